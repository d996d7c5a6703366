// SPDX-FileCopyrightText: 2026 The Malvora developers
// SPDX-License-Identifier: MIT

#include "jeu.h"
#include "tirage_prevu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

// Stands for a press on "Corriger" in a script of clicks.
constexpr int C = -1;

// Replays a script through the game's own operations and drops each reply, so a refused click
// passes without failing the test. Cases such as {3, 3, 9, 3} rely on that: the second and third
// presses on 3 are refused and the script simply goes on. C is negative, so it cannot be mistaken
// for a number of the grid, 0 included.
void jouer(Jeu &jeu, const std::vector<int> &actions)
{
    for (int action : actions) {
        if (action == C)
            jeu.corriger();
        else
            jeu.ajouter_numero(static_cast<std::int16_t>(action));
    }
}

// Copies the current player's row, but only as far as the numbers counted so far. That bound
// matters because a number taken back stays in its cell: after {12, 5, 40, C, C} the row still
// holds 5, yet the result is {12}. With no number picked, the two iterators meet and the result is
// empty.
std::vector<std::int16_t> grille_en_cours(const Jeu &jeu)
{
    // Rows are indexed by player, and within a row the numbers start at cell 1, hence the + 1 on
    // both ends.
    const auto &ligne = jeu.etat().grilles[jeu.etat().joueur];
    return {ligne.begin() + 1, ligne.begin() + 1 + jeu.etat().nb_numeros};
}

// Seven different numbers, "- " before the seventh and " " after each one.
const std::regex forme_tiree(R"((\d{1,2} ){6}- \d{1,2} )");

// Reads back every run of digits in order, treating spaces and the dash alike as separators: "3 9
// 14 22 31 40 - 7" gives seven numbers, the last one 7 and not -7. It lets a test compare the text
// with the row without caring about the layout.
std::vector<int> numeros_du_texte(const std::string &texte)
{
    std::vector<int> numeros;
    // Needs a name and must live as long as the loop: the iterator keeps a pointer to the
    // expression, not a copy.
    const std::regex nombre(R"(\d+)");
    for (auto it = std::sregex_iterator(texte.begin(), texte.end(), nombre);
         it != std::sregex_iterator(); ++it)
        numeros.push_back(std::stoi(it->str()));
    return numeros;
}

// ---- deja_choisi -------------------------------------------------------

TEST(DejaChoisi, FreshGameKnowsNoNumberNotEvenTheZerosOfItsRows)
{
    Jeu jeu{horloge_arretee()};
    // Zero is a number a player may pick, so the zeros of an untouched row must not count as
    // picks. The loop covers the whole playable range, from 0 to 49.
    for (std::int16_t n = 0; n <= 49; ++n)
        EXPECT_FALSE(jeu.deja_choisi(n)) << n;
}

TEST(DejaChoisi, LooksOnlyAtTheNumbersCountedSoFar)
{
    Jeu jeu{horloge_arretee()};
    jouer(jeu, {12, 5, 40});
    EXPECT_TRUE(jeu.deja_choisi(5));
    EXPECT_FALSE(jeu.deja_choisi(7));
    // Two presses bring the count from three to one. The 5 sits in the second cell, now beyond the
    // count, while 12 in the first is still within it.
    jouer(jeu, {C, C});
    EXPECT_FALSE(jeu.deja_choisi(5)) << "5 is still in the row but no longer counted";
    EXPECT_TRUE(jeu.deja_choisi(12));
}

// ---- grid text ---------------------------------------------------------

struct CasTexte
{
    // Also becomes the end of the test's name, so it must be unique in its list and hold no space
    // or punctuation.
    const char *nom;
    std::vector<int> actions;
    std::string texte;
};

// GoogleTest finds this overload through the type's namespace and prints the name when a case
// fails, in place of a dump of the structure's bytes.
void PrintTo(const CasTexte &cas, std::ostream *os)
{
    *os << cas.nom;
}

class TexteGrille : public testing::TestWithParam<CasTexte>
{
};

// Checks the two records of one grid, the text shown and the numbers in the row, against each
// other as well as against the expected text. A change that updates just one of them fails here
// even if the text looks right.
TEST_P(TexteGrille, ShowsTheGridExactlyAsThePlayerBuiltIt)
{
    Jeu jeu{horloge_arretee()};
    jouer(jeu, GetParam().actions);
    EXPECT_EQ(jeu.etat().texte_grille, GetParam().texte);
    // The row holds 16-bit numbers and the parser returns int, so the copy into a vector of int is
    // what makes the two comparable.
    const auto grille = grille_en_cours(jeu);
    EXPECT_EQ(numeros_du_texte(jeu.etat().texte_grille),
              std::vector<int>(grille.begin(), grille.end()));
}

// The seventh click adds "- 7" with no space after it, where each earlier click adds its number
// and a space. Taking it back must therefore restore "3 9 14 22 31 40 " exactly, dash gone and
// last space kept. In the last case, {3, 3, 9, 3} must read "3 9 " as if the two refused clicks
// had never happened.
INSTANTIATE_TEST_SUITE_P(
    Clics, TexteGrille,
    testing::Values(
        CasTexte{"empty", {}, ""}, CasTexte{"zeroIsANumberLikeAnyOther", {0}, "0 "},
        CasTexte{"sixNumbersEachFollowedBySpace", {3, 9, 14, 22, 31, 40}, "3 9 14 22 31 40 "},
        CasTexte{"seventhAfterDashWithNoTrailingSpace",
                 {3, 9, 14, 22, 31, 40, 7},
                 "3 9 14 22 31 40 - 7"},
        CasTexte{"takeBackDropsTheDash", {3, 9, 14, 22, 31, 40, 7, C}, "3 9 14 22 31 40 "},
        CasTexte{"takeBackThenPickAgain", {3, 9, 14, 22, 31, 40, 7, C, 49}, "3 9 14 22 31 40 - 49"},
        CasTexte{"sameNumberAgainAfterTakingItBack", {5, C, 5}, "5 "},
        CasTexte{"takeBackToEmpty", {12, 5, C, C}, ""},
        CasTexte{"refusedClicksLeaveNoTrace", {3, 3, 9, 3}, "3 9 "}),
    [](const auto &info) { return std::string(info.param.nom); });

// ---- refusals ----------------------------------------------------------

struct CasRefus
{
    const char *nom;
    // Clicks played before the operation under test; their replies are not checked, so they should
    // all be ones the game accepts.
    std::vector<int> avant;
    // Takes the game as a parameter because each test builds its own; the reply it returns is the
    // one examined.
    std::function<Reponse(Jeu &)> operation;
    std::string_view message;
};

void PrintTo(const CasRefus &cas, std::ostream *os)
{
    *os << cas.nom;
}

class Refus : public testing::TestWithParam<CasRefus>
{
};

// Holds each refusal to three promises: the exact message, no line for the players' list, and a
// state equal to the one before the call.
TEST_P(Refus, ExplainsItselfAndChangesNothing)
{
    Jeu jeu{horloge_arretee()};
    jouer(jeu, GetParam().avant);
    // Has to be a copy. A reference would follow the game and the last comparison would set the
    // state against itself.
    const EtatJeu avant = jeu.etat();
    const Reponse reponse = GetParam().operation(jeu);
    // Stops the test here when nothing was refused, since the next line reads the optional's
    // value.
    ASSERT_TRUE(reponse.refus.has_value());
    EXPECT_EQ(*reponse.refus, GetParam().message);
    EXPECT_TRUE(reponse.ligne.empty());
    EXPECT_EQ(jeu.etat(), avant);
}

// Keeps the narrowing to 16 bits in one place, so that the cases below can pass plain integers.
Reponse ajouter(Jeu &jeu, int n)
{
    return jeu.ajouter_numero(static_cast<std::int16_t>(n));
}

// Several cases fix the order of the checks, not just their messages. Clicking 3 when the grid is
// full and already holds 3 must report seven numbers, so fullness is tested before repetition.
// Registering {3} with no email breaks two rules, and the missing email must be the one reported.
INSTANTIATE_TEST_SUITE_P(Messages, Refus,
                         testing::Values(CasRefus{"eighthNumberEvenIfNew",
                                                  {3, 9, 14, 22, 31, 40, 7},
                                                  [](Jeu &j) { return ajouter(j, 8); },
                                                  "Déjà 7 numéros sélectionnés !"},
                                         CasRefus{"eighthNumberAlreadyInGrid",
                                                  {3, 9, 14, 22, 31, 40, 7},
                                                  [](Jeu &j) { return ajouter(j, 3); },
                                                  "Déjà 7 numéros sélectionnés !"},
                                         CasRefus{"sameNumberTwice",
                                                  {3},
                                                  [](Jeu &j) { return ajouter(j, 3); },
                                                  "Numéro déjà sélectionné !"},
                                         CasRefus{"takeBackOnEmptyGrid",
                                                  {},
                                                  [](Jeu &j) { return j.corriger(); },
                                                  "Aucun numéro sélectionné !"},
                                         CasRefus{"takeBackPastEmpty",
                                                  {4, C},
                                                  [](Jeu &j) { return j.corriger(); },
                                                  "Aucun numéro sélectionné !"},
                                         CasRefus{"registerWithoutEmail",
                                                  {3, 9, 14, 22, 31, 40, 7},
                                                  [](Jeu &j) { return j.valider(""); },
                                                  "Saisir le mél du joueur !"},
                                         CasRefus{"emptyEmailComesBeforeIncompleteGrid",
                                                  {3},
                                                  [](Jeu &j) { return j.valider(""); },
                                                  "Saisir le mél du joueur !"},
                                         CasRefus{"registerSixNumbers",
                                                  {3, 9, 14, 22, 31, 40},
                                                  [](Jeu &j) { return j.valider("a@b.invalid"); },
                                                  "Grille incomplète !"},
                                         CasRefus{"registerEmptyGrid",
                                                  {},
                                                  [](Jeu &j) { return j.valider("a@b.invalid"); },
                                                  "Grille incomplète !"}),
                         [](const auto &info) { return std::string(info.param.nom); });

TEST(Succes, SuccessfulOperationsCarryNoRefusal)
{
    // The order of the four calls matters, as each prepares the next: one number is picked so that
    // there is one to take back, and the random fill gives the complete grid that registration
    // demands.
    Jeu jeu{horloge_arretee()};
    EXPECT_FALSE(jeu.ajouter_numero(1).refus);
    EXPECT_FALSE(jeu.corriger().refus);
    EXPECT_FALSE(jeu.au_hasard().refus);
    EXPECT_FALSE(jeu.valider("x").refus);
}

// ---- random fill -------------------------------------------------------

TEST(AuHasard, ReplacesWhateverWasPickedBySevenDifferentNumbers)
{
    // Each round has its own clock value, so a bad grid can be found again from its instant.
    for (std::uint64_t instant = 0; instant < 300; ++instant) {
        Jeu jeu{horloge_arretee(instant)};
        // Starts from a partly filled grid to show that the random fill replaces the picks: adding
        // to them would leave more than seven numbers or keep 1, 2 and 3 in front.
        jouer(jeu, {1, 2, 3});
        ASSERT_FALSE(jeu.au_hasard().refus);

        const std::string &texte = jeu.etat().texte_grille;
        // The pattern must match the whole text, which settles the count, the place of the dash
        // and the final space at once.
        ASSERT_TRUE(std::regex_match(texte, forme_tiree)) << '"' << texte << '"';
        const auto grille = grille_en_cours(jeu);
        ASSERT_EQ(grille.size(), 7u);
        // A set keeps one copy of each value, so a size of seven means that no number came up
        // twice.
        EXPECT_EQ(std::set<std::int16_t>(grille.begin(), grille.end()).size(), 7u) << texte;
        EXPECT_EQ(numeros_du_texte(texte), std::vector<int>(grille.begin(), grille.end()));
    }
}

TEST(AuHasard, ReseedsFromTheClockSoTwoPressesGiveDifferentGrids)
{
    Jeu jeu{horloge_arretee()};
    jeu.au_hasard();
    // Copied because the second press rewrites the text. The comparison is on the text, so the
    // same seven numbers in another order would also count as a different grid.
    const std::string premiere = jeu.etat().texte_grille;
    jeu.au_hasard();
    EXPECT_NE(jeu.etat().texte_grille, premiere);
}

TEST(AuHasard, RandomGridCanBeTakenBackAndCompletedByClicks)
{
    Jeu jeu{horloge_arretee()};
    jeu.au_hasard();
    // Must be read before the number is taken back: afterwards the helper would return six
    // numbers, and grille[6] below would be past the end.
    const auto grille = grille_en_cours(jeu);
    jeu.corriger();
    EXPECT_EQ(jeu.etat().nb_numeros, 6);
    EXPECT_EQ(jeu.etat().texte_grille.find('-'), std::string::npos);
    EXPECT_TRUE(jeu.ajouter_numero(grille[6]).refus == std::nullopt);
    // Compares the last character with the number's units digit, for instance '0' for 40 or '7'
    // for 7. The text of a random grid ends with a space, so this also shows that the clicked form
    // replaced it.
    EXPECT_EQ(jeu.etat().texte_grille.back(), static_cast<char>('0' + grille[6] % 10))
        << "a clicked seventh number ends the text";
}

// ---- registration ------------------------------------------------------

struct CasLigne
{
    const char *nom;
    std::string mel;
    // The whole line expected in the players' list, with the email, the separator " : " and the
    // grid text.
    std::string ligne;
};

void PrintTo(const CasLigne &cas, std::ostream *os)
{
    *os << cas.nom;
}

// The parameterized tests run under the name Lignes/Inscription, so the plain tests of the
// Inscription suite further down do not clash with them.
class Inscription : public testing::TestWithParam<CasLigne>
{
};

TEST_P(Inscription, ListLineIsTheEmailAsTypedThenTheGridText)
{
    Jeu jeu{horloge_arretee()};
    // Deliberately out of order: the line must keep the order of the clicks and not sort the
    // numbers.
    jouer(jeu, {3, 14, 15, 9, 26, 5, 35});
    const Reponse reponse = jeu.valider(GetParam().mel);
    ASSERT_FALSE(reponse.refus);
    EXPECT_EQ(reponse.ligne, GetParam().ligne);
    // A new game registers its first player in row 1, so the email is looked up there, byte for
    // byte as typed.
    EXPECT_EQ(jeu.etat().mels[1], GetParam().mel);
}

// Nothing is trimmed or converted. The email made of one space gives a line starting with two, its
// own and that of the separator. For arbitrary bytes the length 4 is given explicitly, otherwise
// the string would stop at the zero byte after "a". Only an empty email is refused, and that case
// is among the refusals above.
INSTANTIATE_TEST_SUITE_P(
    Lignes, Inscription,
    testing::Values(CasLigne{"plain", "x", "x : 3 14 15 9 26 5 - 35"},
                    CasLigne{"oneSpaceIsAnEmail", " ", "  : 3 14 15 9 26 5 - 35"},
                    CasLigne{"notTrimmed", "  a@b.invalid\t", "  a@b.invalid\t : 3 14 15 9 26 5 - 35"},
                    CasLigne{"accentsAndEuroKept", "éloïse€@café.fr",
                             "éloïse€@café.fr : 3 14 15 9 26 5 - 35"},
                    CasLigne{"anyBytes", std::string("a\0b\xff", 4),
                             std::string("a\0b\xff", 4) + " : 3 14 15 9 26 5 - 35"},
                    CasLigne{"veryLong", std::string(100'000, 'm'),
                             std::string(100'000, 'm') + " : 3 14 15 9 26 5 - 35"}),
    [](const auto &info) { return std::string(info.param.nom); });

TEST(Inscription, RandomGridLineEndsWithASpace)
{
    Jeu jeu{horloge_arretee()};
    jeu.au_hasard();
    // Copied first, because registering empties the grid text for the next player.
    const std::string texte = jeu.etat().texte_grille;
    EXPECT_EQ(jeu.valider("x").ligne, "x : " + texte);
    EXPECT_EQ(texte.back(), ' ');
}

TEST(Inscription, NextPlayerStartsEmptyInTheNextRowAndLeavesThePreviousOneAlone)
{
    Jeu jeu{horloge_arretee()};
    jouer(jeu, {3, 9, 14, 22, 31, 40, 7});
    jeu.valider("premier");
    EXPECT_EQ(jeu.etat().joueur, 2);
    EXPECT_EQ(jeu.etat().nb_numeros, 0);
    EXPECT_EQ(jeu.etat().texte_grille, "");

    // Picks 3 again on purpose: the search for repeated numbers must look at the current row and
    // not at the one just registered.
    jouer(jeu, {3, 10, 11});
    EXPECT_EQ(grille_en_cours(jeu), (std::vector<std::int16_t>{3, 10, 11}))
        << "3 belongs to the previous player only";
    // Row 1 is read to its end and not up to nb_numeros, which by now counts the second player's
    // numbers.
    const auto &premier = jeu.etat().grilles[1];
    EXPECT_EQ(std::vector<std::int16_t>(premier.begin() + 1, premier.end()),
              (std::vector<std::int16_t>{3, 9, 14, 22, 31, 40, 7}));
    EXPECT_EQ(jeu.etat().mels[1], "premier");
}

// ---- draw and scoring --------------------------------------------------

TEST(Tirage, SevenDifferentNumbersWrittenWithTheDashAndATrailingSpace)
{
    for (std::uint64_t instant = 0; instant < 300; ++instant) {
        Jeu jeu{horloge_arretee(instant)};
        const Tirage tirage = jeu.tirer_au_sort();
        ASSERT_TRUE(std::regex_match(tirage.texte_tirage, forme_tiree)) << tirage.texte_tirage;
        // Row 0 belongs to the draw and players start at row 1, so the numbers drawn are read from
        // there.
        const auto &tire = jeu.etat().grilles[0];
        EXPECT_EQ(std::set<std::int16_t>(tire.begin() + 1, tire.end()).size(), 7u);
        EXPECT_EQ(numeros_du_texte(tirage.texte_tirage),
                  std::vector<int>(tire.begin() + 1, tire.end()));
        EXPECT_TRUE(tirage.gagnants.empty()) << "nobody registered";
    }
}

TEST(Tirage, ReplaysUnderTheSameClockSoATestCanKnowItInAdvance)
{
    // Two forecasts for one instant must agree, and those for 5 and 6 must differ. The scoring
    // tests below depend on the first property, as they build grids from a draw that has not yet
    // taken place.
    EXPECT_EQ(tirage_prevu(5), tirage_prevu(5));
    EXPECT_NE(tirage_prevu(5), tirage_prevu(6));
}

struct CasGain
{
    // How many of the player's numbers are in the draw, from 0 to 7.
    int trouves;
    std::string fin_de_ligne; // empty: no line
};

void PrintTo(const CasGain &cas, std::ostream *os)
{
    *os << cas.trouves << " found";
}

class Gain : public testing::TestWithParam<CasGain>
{
};

// Forecasts the draw for instant 99, builds a grid with the wanted number of hits, then lets a
// game on the same instant draw for real. Only clicks and one registration come before the draw; a
// random fill there could use up random numbers and spoil the forecast.
TEST_P(Gain, PrizeFollowsTheNumbersFoundCountingTheOneAfterTheDash)
{
    const auto tire = tirage_prevu(99);
    Jeu jeu{horloge_arretee(99)};
    jouer(jeu, grille_avec(tire, GetParam().trouves));
    ASSERT_FALSE(jeu.valider("x").refus);

    const Tirage tirage = jeu.tirer_au_sort();
    // A check on the method itself: if the draw differs from the forecast, the test stops here and
    // says so, where the later lines would look like wrong prizes.
    ASSERT_EQ(jeu.etat().grilles[0][1], tire[0]) << "the replayed draw must match";
    EXPECT_EQ(jeu.nb_bons(1), GetParam().trouves);
    // Under three numbers found, the player must have no line at all, not a line with a prize of
    // zero.
    if (GetParam().fin_de_ligne.empty())
        EXPECT_TRUE(tirage.gagnants.empty());
    else
        EXPECT_EQ(tirage.gagnants, std::vector<std::string>{"x" + GetParam().fin_de_ligne});
}

// Each number found beyond three multiplies the prize by ten, from 1 € for three to 1000 € for
// six; the seventh jumps to 1000000 €.
INSTANTIATE_TEST_SUITE_P(Bareme, Gain,
                         testing::Values(CasGain{0, ""}, CasGain{1, ""}, CasGain{2, ""},
                                         CasGain{3, " : 1 €"}, CasGain{4, " : 10 €"},
                                         CasGain{5, " : 100 €"}, CasGain{6, " : 1000 €"},
                                         CasGain{7, " : 1000000 €"}),
                         [](const auto &info) {
                             // Gives names such as 3Found, made of letters and digits as
                             // GoogleTest requires.
                             return std::to_string(info.param.trouves) + "Found";
                         });

TEST(Tirage, NbBonsCountsOnlyRegisteredRowsInRange)
{
    Jeu jeu{horloge_arretee()};
    // Row 0 is the draw's and players occupy rows 1 to 100, so 0, -3 and 101 name no player and
    // must give 0.
    EXPECT_EQ(jeu.nb_bons(0), 0);
    EXPECT_EQ(jeu.nb_bons(-3), 0);
    EXPECT_EQ(jeu.nb_bons(101), 0);
}

TEST(Tirage, WholeGameWinnersInRegistrationOrderThenNextGameAtRowOne)
{
    const auto tire = tirage_prevu(7);
    Jeu jeu{horloge_arretee(7)};

    // With 3, 0, 7, 2 and 5 numbers found, the first, third and fifth players win. The same email
    // appears twice to show that grids are scored one by one: it earns two separate lines, 1 € and
    // 100 €, with another winner between them.
    const std::vector<std::pair<std::string, int>> joueurs = {
        {"anne@exemple.invalid", 3}, {"bruno", 0}, {"chloé", 7}, {"david", 2}, {"anne@exemple.invalid", 5}};
    for (const auto &[mel, trouves] : joueurs) {
        jouer(jeu, grille_avec(tire, trouves));
        ASSERT_FALSE(jeu.valider(mel).refus) << mel;
    }
    // Both numbers are in the coming draw, so a grid wrongly kept after the draw would show up in
    // the count and text checked below.
    jouer(jeu, {tire[0], tire[1]}); // dropped by the draw: never registered

    const Tirage tirage = jeu.tirer_au_sort();
    EXPECT_EQ(tirage.gagnants, (std::vector<std::string>{
                                   "anne@exemple.invalid : 1 €",
                                   "chloé : 1000000 €",
                                   "anne@exemple.invalid : 100 €",
                               }));

    EXPECT_EQ(jeu.etat().joueur, 1);
    EXPECT_EQ(jeu.etat().nb_numeros, 0);
    EXPECT_EQ(jeu.etat().texte_grille, "");

    // The next game overwrites from row 1; stale rows above are not scored.
    jouer(jeu, grille_avec(tire, 0));
    // The prefix "suivant : " is ten characters long, hence the 10.
    EXPECT_EQ(jeu.valider("suivant").ligne.substr(0, 10), "suivant : ");
    EXPECT_EQ(jeu.etat().mels[1], "suivant");
    // The draw does not wipe the old rows: row 3 still holds its email, so scoring must stop at
    // the players registered in the current game.
    EXPECT_EQ(jeu.etat().mels[3], "chloé");
    const Tirage deuxieme = jeu.tirer_au_sort();
    // This second draw is not forecast, so the list may well be empty. The test only requires that
    // no line belongs to a player of the first game.
    for (const auto &ligne : deuxieme.gagnants)
        EXPECT_EQ(ligne.rfind("suivant : ", 0), 0u) << ligne;
}

// ---- capacity ----------------------------------------------------------

class CentJoueurs : public testing::Test
{
protected:
    // Registers as many players as a game takes, with a random fill as the shortest way to a
    // complete grid. A failed assertion here makes GoogleTest skip the test's body.
    void SetUp() override
    {
        for (int p = 1; p <= 100; ++p) {
            ASSERT_FALSE(jeu.au_hasard().refus) << p;
            ASSERT_FALSE(jeu.valider("joueur" + std::to_string(p)).refus) << p;
        }
    }

    // GoogleTest builds a new fixture for each test, so each starts from its own hundred players
    // and may draw without disturbing the others.
    Jeu jeu{horloge_arretee()};
};

TEST_F(CentJoueurs, HundredFirstPlayerCannotPickAnyNumber)
{
    // After a hundred registrations the current player is 101, a position from which nothing can
    // be registered.
    ASSERT_EQ(jeu.etat().joueur, 101);
    const EtatJeu avant = jeu.etat();
    EXPECT_EQ(jeu.ajouter_numero(0).refus, refus::cent_joueurs);
    EXPECT_EQ(jeu.au_hasard().refus, refus::cent_joueurs);
    // Taking back and registering keep their ordinary refusals: the grid of player 101 is empty
    // and can never be filled, so neither mentions the limit.
    EXPECT_EQ(jeu.corriger().refus, refus::aucun_numero);
    EXPECT_EQ(jeu.valider("encore un").refus, refus::grille_incomplete);
    EXPECT_EQ(jeu.etat(), avant);
}

TEST_F(CentJoueurs, DrawScoresAllHundredAndTheNextGameTakesPlayersAgain)
{
    jeu.tirer_au_sort();
    // The emails outlive the draw; only the player number, the count and the text go back to their
    // starting values.
    for (int p = 1; p <= 100; ++p)
        EXPECT_EQ(jeu.etat().mels[p], "joueur" + std::to_string(p));
    EXPECT_EQ(jeu.etat().joueur, 1);
    EXPECT_FALSE(jeu.ajouter_numero(0).refus);
    EXPECT_FALSE(jeu.au_hasard().refus);
}

TEST_F(CentJoueurs, EveryRegisteredGridIsScoredInTheDraw)
{
    // Whatever the draw, the 100 grids' prizes must add up to their lines.
    const Tirage tirage = jeu.tirer_au_sort();
    // Counts the rows whose number of hits has a prize, read after the draw while row 0 still
    // holds it. The total must match the winners' lines, so a player left out or listed twice is
    // noticed.
    std::size_t gagnants = 0;
    for (int p = 1; p <= 100; ++p)
        if (gain[jeu.nb_bons(p)] > 0)
            ++gagnants;
    EXPECT_EQ(tirage.gagnants.size(), gagnants);
}

} // namespace
