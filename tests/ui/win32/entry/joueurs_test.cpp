// SPDX-FileCopyrightText: 2026 The Malvora developers
// SPDX-License-Identifier: MIT

#include "adresses.h"
#include "outils.h"
#include "touches.h"

#include <algorithm>
#include <map>
#include <regex>

namespace {

using Joueurs = FenetreJoueurs;

// ---- load --------------------------------------------------------------

TEST_F(Joueurs, LoadShowsZeroToFortyNineRowByRowWithAnEmptyGridAndFocusInEmail)
{
    EXPECT_EQ(GetFocus(), mel);
    EXPECT_TRUE(texte(grille_jouee).empty());
    // The SS_ alignments are values of one field, not separate flags, so the style is masked with
    // SS_TYPEMASK before it is compared with SS_CENTER.
    EXPECT_EQ(GetWindowLongW(grille_jouee, GWL_STYLE) & SS_TYPEMASK, SS_CENTER);
    EXPECT_TRUE(texte(mel).empty());
    EXPECT_TRUE(lignes(liste).empty());
    // Each cell shows its number: clicking it makes that text current.
    for (int n = 0; n < 50; ++n) {
        // A press 3 pixels inside the cell's top left corner, row n / 10 and column n % 10: 37 is
        // row 3, column 7. No release follows, so the cell becomes current and its number is not
        // picked; fifty picks would pass the seven a grid holds.
        SendMessageW(numeros, WM_LBUTTONDOWN, MK_LBUTTON,
                     MAKELPARAM(fenetre->grille().rectCellule(n / 10, n % 10).left + 3,
                                fenetre->grille().rectCellule(n / 10, n % 10).top + 3));
        EXPECT_EQ(fenetre->grille().texteCourant(), std::to_wstring(n));
        // Ends the mouse capture a press may leave, since no release comes to do it, so that the
        // next press goes to the grid afresh.
        ReleaseCapture();
    }
}

// ---- the road of one game ----------------------------------------------

TEST_F(Joueurs, OneGameFromClicksToTheWinnersLines)
{
    // The window and tirage_prevu are given the same 314, which lets the test know the draw before
    // it happens and choose winning and losing numbers from it.
    creer(314);
    const auto tire = tirage_prevu(314);
    std::vector<int> hors_tirage;
    for (int n = 0; n < 50; ++n)
        if (std::find(tire.begin(), tire.end(), n) == tire.end())
            hors_tirage.push_back(n);

    // Anne clicks, takes back her seventh number, then finishes with the fifth drawn.
    taper(L"anne@exemple.invalid");
    // Two numbers not drawn, four drawn, then a seventh that is not drawn. The seventh brings the
    // dash into the text, and taking it back removes the dash too.
    cliquer_numeros(
        {hors_tirage[0], hors_tirage[1], tire[0], tire[1], tire[2], tire[3], hors_tirage[2]});
    EXPECT_NE(texte(grille_jouee).find(L" - "), std::wstring::npos);
    cliquer(corriger);
    EXPECT_EQ(texte(grille_jouee).find(L'-'), std::wstring::npos);
    cliquer_numero(tire[4]);
    const std::wstring grille_anne = texte(grille_jouee);
    std::wstring attendue;
    // The grid text keeps the order of the clicks and is not sorted: six numbers each followed by
    // a space, then the dash and the seventh with nothing after it. The casts give the braced list
    // a single element type, which a range-for over it needs.
    for (int n :
         {hors_tirage[0], hors_tirage[1], int(tire[0]), int(tire[1]), int(tire[2]), int(tire[3])})
        attendue += std::to_wstring(n) + L' ';
    EXPECT_EQ(grille_anne, attendue + L"- " + std::to_wstring(tire[4]));
    cliquer(valider);
    EXPECT_EQ(lignes(liste), std::vector<std::wstring>{L"anne@exemple.invalid : " + grille_anne});
    EXPECT_TRUE(texte(mel).empty());
    EXPECT_TRUE(texte(grille_jouee).empty());
    EXPECT_EQ(GetFocus(), mel) << "the next player types at once";

    // Bruno finds none; Chloé finds all seven, the last after the dash.
    taper(L"bruno");
    // Indexes 3 to 9 of the numbers not drawn, so Bruno has no match and must be absent from the
    // winners.
    cliquer_numeros({hors_tirage[3], hors_tirage[4], hors_tirage[5], hors_tirage[6], hors_tirage[7],
                     hors_tirage[8], hors_tirage[9]});
    cliquer(valider);
    taper(L"chlo\u00E9");
    // The draw in reverse, so tire[0] comes after the dash. It still counts as a match: the prize
    // depends on which numbers are found and not on where they stand.
    cliquer_numeros({tire[6], tire[5], tire[4], tire[3], tire[2], tire[1], tire[0]});
    cliquer(valider);
    ASSERT_EQ(lignes(liste).size(), 3u);
    // rfind from position 0 can match only at the start, which makes it a prefix test.
    EXPECT_EQ(lignes(liste)[2].rfind(L"chlo\u00E9 : ", 0), 0u);

    // A fourth player starts a grid and types an address, but the draw comes first.
    taper(L"david");
    cliquer_numeros({1, 2});
    cliquer(tirage);

    // Asserted, not expected, because the checks below all use this handle or its children.
    ASSERT_NE(resultats(), nullptr);
    EXPECT_TRUE(IsWindowVisible(resultats()));
    // A modal window would have disabled its owner; here the players' window must go on taking
    // input while the results show.
    EXPECT_TRUE(IsWindowEnabled(hwnd)) << "the results window is not modal";
    EXPECT_EQ(texte(resultat(gagnants::id_tirage)), texte_tirage(tire));
    // Anne holds tire[0] to tire[4], five matches, for 100 €. Chloé holds all seven, for 1000000
    // €. Lines come in the order of registration, and Bruno has none.
    EXPECT_EQ(lignes(resultat(gagnants::id_gagnants)),
              (std::vector<std::wstring>{L"anne@exemple.invalid : 100 \u20AC",
                                         L"chlo\u00E9 : 1000000 \u20AC"}));
    EXPECT_TRUE(lignes(liste).empty());
    EXPECT_TRUE(texte(grille_jouee).empty()) << "the unregistered grid is dropped";
    EXPECT_EQ(texte(mel), L"david") << "the draw leaves the e-mail box alone";

    // The next game starts afresh: the first click is the first number.
    cliquer_numero(8);
    EXPECT_EQ(texte(grille_jouee), L"8 ");
}

TEST_F(Joueurs, RandomGridShowsSevenNumbersAndRegistersWithItsTrailingSpace)
{
    // Three numbers picked by hand before the random grid, to show that it replaces them instead
    // of completing them.
    cliquer_numeros({1, 2, 3});
    cliquer(hasard);
    const std::wstring grille = texte(grille_jouee);
    EXPECT_TRUE(
        std::regex_match(plateforme::utf8(grille), std::regex(R"(^(\d{1,2} ){6}- \d{1,2} $)")))
        << plateforme::utf8(grille);
    // The same draw as the game's own on the same stopped clock.
    Jeu temoin{horloge_arretee(42)};
    // The witness picks one number where the window picked three, and both end with the same text:
    // what was picked by hand has no influence on the random grid.
    temoin.ajouter_numero(1);
    temoin.au_hasard();
    EXPECT_EQ(plateforme::utf8(grille), temoin.etat().texte_grille);
    // One space is an address like any other; only an empty box is refused. The listed line
    // therefore starts with two spaces, the address and the one before the colon.
    taper(L" ");
    cliquer(valider);
    EXPECT_EQ(lignes(liste), std::vector<std::wstring>{L"  : " + grille});
}

TEST_F(Joueurs, NumberTakenBackCanBeClickedAgainWithoutComplaint)
{
    cliquer_numero(12);
    cliquer(corriger);
    // If taking back left 12 marked as picked, this click would open the box of a number already
    // selected.
    const BoiteVue boite = cliquer_et_lire([&] { cliquer_numero(12); });
    EXPECT_FALSE(boite.vue);
    EXPECT_EQ(texte(grille_jouee), L"12 ");
}

// ---- what the mouse does on the grid ------------------------------------

// A gesture as the window system delivers it to the grid, with what it leaves in the grid text.
struct CasGeste
{
    const char *nom;
    std::vector<UINT> messages; // each at the centre of cell 5, or cell 4 for the one marked
    // Only the first message goes to cell 4; all that follow go to cell 5.
    bool depuis_4;              // the press lands on 4, the move and release on 5
    const wchar_t *grille;
};

// GoogleTest finds this by the argument's type and prints the case by its name; without it a
// failure would show the raw bytes of the structure.
void PrintTo(const CasGeste &cas, std::ostream *os)
{
    *os << cas.nom;
}

class GestesSurLaGrille : public FenetreJoueurs, public testing::WithParamInterface<CasGeste>
{
};

TEST_P(GestesSurLaGrille, PickAtMostOnceAndNeverOpenABox)
{
    const auto centre = [this](int n) {
        const RECT r = fenetre->grille().rectCellule(n / 10, n % 10);
        return MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    };
    const BoiteVue boite = cliquer_et_lire([&] {
        bool premier = true;
        for (const UINT message : GetParam().messages) {
            const int cellule = GetParam().depuis_4 && premier ? 4 : 5;
            premier = false;
            // For mouse messages wParam tells which buttons are down, and at the release the left
            // one no longer is.
            const WPARAM boutons = message == WM_LBUTTONUP ? 0 : static_cast<WPARAM>(MK_LBUTTON);
            SendMessageW(numeros, message, boutons, centre(cellule));
        }
        // Handles what the gesture may have posted while boxes are still being watched for, so
        // that a late one is not missed.
        traiter_messages();
    });
    EXPECT_FALSE(boite.vue) << plateforme::utf8(boite.texte);
    EXPECT_EQ(texte(grille_jouee), GetParam().grille);

    // The gesture leaves the grid ready for the next click.
    cliquer_numero(6);
    // A capture or a pressed cell left over from the gesture would spoil this click. After a click
    // on 5 the text becomes "5 6 ", and after the abandoned gesture just "6 ".
    EXPECT_EQ(texte(grille_jouee), std::wstring(GetParam().grille) + L"6 ");
}

// Windows sends the second press of a double click as WM_LBUTTONDBLCLK in place of WM_LBUTTONDOWN.
// Treated as a new pick, it would choose 5 twice and open the refusal box. In the last case the
// press and the release are on different cells, so neither is picked.
INSTANTIATE_TEST_SUITE_P(
    Souris, GestesSurLaGrille,
    testing::Values(CasGeste{"click", {WM_LBUTTONDOWN, WM_LBUTTONUP}, false, L"5 "},
                    CasGeste{"doubleClickPicksOnce",
                             {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP},
                             false,
                             L"5 "},
                    CasGeste{"releaseOnAnotherCellPicksNothing",
                             {WM_LBUTTONDOWN, WM_MOUSEMOVE, WM_LBUTTONUP},
                             true,
                             L""}),
    [](const auto &info) { return std::string(info.param.nom); });

TEST_F(Joueurs, ArrowKeysMoveTheCurrentCellWithoutPickingANumber)
{
    // The click makes 0 current and picks it. Right then leads to 1 and Down to 11, one row of ten
    // further, while the grid text stays at "0 ".
    cliquer_numero(0);
    SendMessageW(numeros, WM_KEYDOWN, VK_RIGHT, 0);
    SendMessageW(numeros, WM_KEYDOWN, VK_DOWN, 0);
    EXPECT_EQ(fenetre->grille().texteCourant(), L"11");
    EXPECT_EQ(texte(grille_jouee), L"0 ");
    // The dialog manager asks this before it uses an arrow itself; without DLGC_WANTARROWS it
    // would move the focus to another control and the grid would never see the key.
    EXPECT_EQ(SendMessageW(numeros, WM_GETDLGCODE, 0, 0) & DLGC_WANTARROWS, DLGC_WANTARROWS);
}

class TouchesDeLaGrille : public FenetreJoueurs, public testing::WithParamInterface<CasTouche>
{
};

TEST_P(TouchesDeLaGrille, MoveTheCurrentCellAsTheSharedTableSaysAndPickNothing)
{
    const CasTouche &cas = GetParam();
    static const std::map<std::string, WPARAM> touches = {
        {"ArrowLeft", VK_LEFT}, {"ArrowRight", VK_RIGHT}, {"ArrowUp", VK_UP},
        {"ArrowDown", VK_DOWN}, {"Home", VK_HOME},        {"End", VK_END}};
    // A key name the map lacks stops the case here with its name, before at() below would throw.
    ASSERT_TRUE(touches.count(cas.touche)) << cas.touche;
    cliquer_numero(cas.de); // the current cell, its number picked
    cliquer(corriger);      // and taken back
    SetFocus(numeros);
    // The modifiers held, in the thread's keyboard state that the grid reads; a key with Alt
    // held comes as WM_SYSKEYDOWN.
    BYTE avant[256] = {};
    // The whole state is saved and put back after the key: it belongs to the thread, so a modifier
    // left down would change the keys of later tests.
    GetKeyboardState(avant);
    BYTE tenues[256];
    std::copy(std::begin(avant), std::end(avant), std::begin(tenues));
    // 0x80 is the bit that means "down". Both the general code and the left-hand one are set, as
    // for a real key, so that either can be read.
    if (cas.ctrl)
        tenues[VK_CONTROL] = tenues[VK_LCONTROL] = 0x80;
    if (cas.alt)
        tenues[VK_MENU] = tenues[VK_LMENU] = 0x80;
    if (cas.meta)
        tenues[VK_LWIN] = 0x80;
    SetKeyboardState(tenues);
    // Bit 29 of lParam is the one Windows sets when Alt is held during the key.
    SendMessageW(numeros, cas.alt ? WM_SYSKEYDOWN : WM_KEYDOWN, touches.at(cas.touche),
                 cas.alt ? 1 << 29 : 0);
    SetKeyboardState(avant);
    EXPECT_EQ(fenetre->grille().texteCourant(), std::to_wstring(cas.vers));
    EXPECT_EQ(texte(grille_jouee), L"");
}

// GoogleTest wants unique names made of letters, digits and underscores, which is why the case
// names carry the modifiers without the plus signs of the table.
INSTANTIATE_TEST_SUITE_P(Table, TouchesDeLaGrille, testing::ValuesIn(cas_touches()),
                         [](const auto &info) { return info.param.nom; });

// ---- what players type or paste ---------------------------------------------

class Adresses : public FenetreJoueurs, public testing::WithParamInterface<CasAdresse>
{
};

TEST_P(Adresses, AreListedAsPutInAndALoneSurrogateAloneBecomesTheReplacementCharacter)
{
    // Copied unit by unit with no transcoding, so that a lone surrogate reaches the box as it is.
    taper(std::wstring(GetParam().mise.begin(), GetParam().mise.end()));
    cliquer(hasard);
    // Read before registering, since a successful registration empties the grid text.
    const std::wstring grille = texte(grille_jouee);
    cliquer(valider);
    const std::wstring montree(GetParam().montree.begin(), GetParam().montree.end());
    EXPECT_EQ(lignes(liste), std::vector<std::wstring>{montree + L" : " + grille});
}

INSTANTIATE_TEST_SUITE_P(Table, Adresses, testing::ValuesIn(cas_adresses()),
                         [](const auto &info) { return info.param.nom; });

TEST_F(Joueurs, AnAddressPastedPastTheLimitIsCutThereAndRegisters)
{
    taper(std::wstring(330, L'\u00E9'));
    EXPECT_EQ(texte(mel), std::wstring(320, L'\u00E9'));
    // Puts the caret at the end with nothing selected. With a selection, the "x" would replace
    // text and could fit without passing the limit.
    SendMessageW(mel, EM_SETSEL, 320, 320);
    SendMessageW(mel, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(L"x"));
    EXPECT_EQ(texte(mel).size(), 320u) << "the full box takes no more";
    cliquer(hasard);
    const std::wstring grille = texte(grille_jouee);
    cliquer(valider);
    EXPECT_EQ(lignes(liste),
              std::vector<std::wstring>{std::wstring(320, L'\u00E9') + L" : " + grille});
}

TEST_F(Joueurs, AnAddressAnotherProgramWritesPastTheLimitRegistersCutThere)
{
    // WM_SETTEXT, as an assistive tool or an automation sends it, is not held to the box's limit.
    const auto longueur = static_cast<std::size_t>(conception::joueurs::longueur_mél);
    // Ten thousand characters, far past the limit. The check is on the registered line, which must
    // hold the first `longueur` of them and no more.
    SetWindowTextW(mel, std::wstring(10000, L'a').c_str());
    cliquer(hasard);
    const std::wstring grille = texte(grille_jouee);
    cliquer(valider);
    EXPECT_EQ(lignes(liste),
              std::vector<std::wstring>{std::wstring(longueur, L'a') + L" : " + grille});
}

TEST_F(Joueurs, PlayersListScrollsSidewaysAsFarAsItsLongestLineAtEveryDpi)
{
    taper(std::wstring(200, L'a') + L"@exemple.invalid");
    cliquer(hasard);
    cliquer(valider);
    RECT client{};
    GetClientRect(liste, &client);
    // A list box does not work out this width itself: the program has to set it, in pixels, and
    // the list scrolls sideways only when it exceeds the visible width.
    const auto etendue_96 = SendMessageW(liste, LB_GETHORIZONTALEXTENT, 0, 0);
    EXPECT_GT(etendue_96, client.right);
    RECT suggere = {10, 10, 10 + 860, 10 + 680};
    // The message a window gets when it moves to a screen of another density: the new DPI in both
    // halves of wParam and the suggested rectangle in lParam.
    SendMessageW(hwnd, WM_DPICHANGED, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&suggere));
    const auto etendue_144 = SendMessageW(liste, LB_GETHORIZONTALEXTENT, 0, 0);
    // From 96 to 144 DPI the text grows by about one half. Asking for more than 6/5 leaves room
    // for font rounding: an extent of 1000 must pass 1200, where about 1500 is likely.
    EXPECT_GT(etendue_144, etendue_96 * 6 / 5) << "measured again in the larger font";
    cliquer(tirage);
    EXPECT_EQ(SendMessageW(liste, LB_GETHORIZONTALEXTENT, 0, 0), 0) << "the emptied list";
}

// ---- refusals ----------------------------------------------------------

struct CasRefus
{
    const char *nom;
    // Brings the window to the state where the action is refused. It is kept apart from the action
    // so that the test can read the controls between the two.
    std::function<void(FenetreJoueurs &)> avant;
    std::function<void(FenetreJoueurs &)> action;
    const char *message;
};

void PrintTo(const CasRefus &cas, std::ostream *os)
{
    *os << cas.nom;
}

class RefusAffiches : public FenetreJoueurs, public testing::WithParamInterface<CasRefus>
{
};

TEST_P(RefusAffiches, ShowTheErrorBoxOwnedByTheWindowAndLeaveEveryControlAsItWas)
{
    GetParam().avant(*this);
    const std::wstring grille_avant = texte(grille_jouee);
    const std::wstring mel_avant = texte(mel);
    const auto lignes_avant = lignes(liste);

    // Runs the action and reports on the message box it opened, with its texts, buttons and owner.
    const BoiteVue boite = cliquer_et_lire([&] { GetParam().action(*this); });

    ASSERT_TRUE(boite.vue) << "no message box";
    EXPECT_EQ(boite.titre, plateforme::utf16(conception::titre_erreur));
    EXPECT_EQ(boite.texte, w(GetParam().message));
    EXPECT_EQ(boite.nb_boutons, 1);
    EXPECT_TRUE(boite.bouton_ok);
    EXPECT_FALSE(boite.icone);
    // The owner matters: an owned box stays above the players' window and keeps it disabled until
    // it is answered.
    EXPECT_EQ(boite.proprietaire, hwnd);
    EXPECT_EQ(texte(grille_jouee), grille_avant);
    EXPECT_EQ(texte(mel), mel_avant);
    EXPECT_EQ(lignes(liste), lignes_avant);
}

// The returned function runs long after this call, when the test does. The numbers are therefore
// captured by value, while the address is only a pointer and must be a literal.
auto taper_puis_cliquer(const wchar_t *adresse, std::vector<int> numeros)
{
    return [adresse, numeros](FenetreJoueurs &f) {
        f.taper(adresse);
        f.cliquer_numeros(numeros);
    };
}

auto clic_numero(int n)
{
    return [n](FenetreJoueurs &f) { f.cliquer_numero(n); };
}

// A pointer to member, because the handles do not exist yet when the cases are listed and are new
// in each test. The handle is read from the fixture at the time of the click.
auto clic_sur(HWND FenetreJoueurs::*bouton)
{
    return [bouton](FenetreJoueurs &f) { f.cliquer(f.*bouton); };
}

// Fills the game to its limit of 100 players, each with a random grid to need only one click. It
// returns void because the ASSERT macros require it.
void inscrire_cent_joueurs(FenetreJoueurs &f)
{
    for (int p = 1; p <= 100; ++p) {
        f.taper(L"joueur" + std::to_wstring(p));
        f.cliquer(f.hasard);
        f.cliquer(f.valider);
    }
    ASSERT_EQ(lignes(f.liste).size(), 100u);
}

// Seven different numbers without 8, so that a click on 8 is refused for being the eighth and not
// for being picked twice. The last, 7, is the one after the dash.
const std::vector<int> sept = {3, 9, 14, 22, 31, 40, 7};

// The two cases of registering separate the checks: a full grid with no address, then an address
// with two numbers. With 100 players the refusal comes at the first number or at the random grid,
// before there is anything to register.
INSTANTIATE_TEST_SUITE_P(
    Clics, RefusAffiches,
    testing::Values(CasRefus{"eighthNumber", taper_puis_cliquer(L"", sept), clic_numero(8),
                             "Déjà 7 numéros sélectionnés !"},
                    CasRefus{"sameNumberTwice", taper_puis_cliquer(L"", {3}), clic_numero(3),
                             "Numéro déjà sélectionné !"},
                    CasRefus{"takeBackOnEmptyGrid", taper_puis_cliquer(L"", {}),
                             clic_sur(&FenetreJoueurs::corriger), "Aucun numéro sélectionné !"},
                    CasRefus{"registerWithoutEmailKeepsTheSevenNumbers",
                             taper_puis_cliquer(L"", sept), clic_sur(&FenetreJoueurs::valider),
                             "Saisir le mél du joueur !"},
                    CasRefus{"registerIncompleteGridKeepsTheEmail",
                             taper_puis_cliquer(L"anne@exemple.invalid", {3, 9}),
                             clic_sur(&FenetreJoueurs::valider), "Grille incomplète !"},
                    CasRefus{"hundredFirstPlayerClicksANumber", inscrire_cent_joueurs,
                             clic_numero(5), "Déjà 100 joueurs inscrits !"},
                    CasRefus{"hundredFirstPlayerAsksForARandomGrid", inscrire_cent_joueurs,
                             clic_sur(&FenetreJoueurs::hasard), "Déjà 100 joueurs inscrits !"}),
    [](const auto &info) { return std::string(info.param.nom); });

TEST_F(Joueurs, AfterAHundredPlayersTheDrawOpensTheNextGame)
{
    inscrire_cent_joueurs(*this);
    cliquer(tirage);
    EXPECT_TRUE(lignes(liste).empty());
    // The same click that is refused while 100 players are registered; the draw has emptied the
    // game, so it now picks.
    const BoiteVue boite = cliquer_et_lire([&] { cliquer_numero(5); });
    EXPECT_FALSE(boite.vue) << plateforme::utf8(boite.texte);
    EXPECT_EQ(texte(grille_jouee), L"5 ");
}

// ---- keyboard ----------------------------------------------------------

TEST_F(Joueurs, TabFollowsTheDesignOrderThroughTheFocusableControlsOnly)
{
    const std::vector<HWND> ordre = {mel,     numeros, corriger, hasard,
                                     valider, liste,   tirage,   quitter};
    // Checked in both directions, with the modulo closing the circle: from quitter, at index 7,
    // the next is mel, at index 0, and back again.
    for (std::size_t i = 0; i < ordre.size(); ++i) {
        EXPECT_EQ(GetNextDlgTabItem(hwnd, ordre[i], FALSE), ordre[(i + 1) % ordre.size()]) << i;
        EXPECT_EQ(GetNextDlgTabItem(hwnd, ordre[(i + 1) % ordre.size()], TRUE), ordre[i]) << i;
    }
}

// What any of the buttons changes when it is pressed.
struct Etat
{
    std::wstring grille;
    std::size_t nb_joueurs;
    bool resultats;
    bool fenetre;
    bool operator==(const Etat &) const = default;
};

struct BoutonAuClavier
{
    const char *nom;
    // Counts the grid and the list too, though they are not buttons: the grid is stop 1 and the
    // list stop 5, hence 4 for Valider and 6 for tirage.
    int tabulations; // from the e-mail box
};

void PrintTo(const BoutonAuClavier &b, std::ostream *os)
{
    *os << b.nom;
}

class ClavierSurBouton : public FenetreJoueurs, public testing::WithParamInterface<BoutonAuClavier>
{
public:
    Etat etat() const
    {
        // Pressing quitter destroys the window, so its controls are read only while it exists;
        // afterwards the text is empty and the count is 0.
        return {IsWindow(hwnd) ? texte(grille_jouee) : L"",
                IsWindow(hwnd) ? lignes(liste).size() : 0, resultats() != nullptr,
                IsWindow(hwnd) != FALSE};
    }
};

TEST_P(ClavierSurBouton, EnterAndEscapePressNothingSpacePressesIt)
{
    taper(L"anne");
    // With an address and a full grid, each of the five buttons has a visible effect: a number
    // taken back, another grid, a player listed, the results shown or the window gone. Even the
    // same seven numbers drawn at random would differ in text, by the trailing space.
    cliquer_numeros(sept);
    SetFocus(mel);
    for (int i = 0; i < GetParam().tabulations; ++i)
        touche(VK_TAB, true);
    const HWND bouton = GetFocus();
    wchar_t classe[16] = {};
    GetClassNameW(bouton, classe, 16);
    ASSERT_EQ(lstrcmpiW(classe, L"Button"), 0) << "Tab did not reach a button";

    const Etat avant = etat();
    const BoiteVue boite = cliquer_et_lire([&] {
        for (WPARAM code : {VK_RETURN, VK_ESCAPE, VK_RETURN})
            touche(code, true);
    });
    EXPECT_FALSE(boite.vue);
    EXPECT_TRUE(etat() == avant) << "Enter or Escape pressed " << GetParam().nom;
    EXPECT_EQ(GetFocus(), bouton) << "the focus left the button";
    // The dialog manager likes to turn the focused button into BS_DEFPUSHBUTTON, the one that
    // Enter presses. The plain style must survive the keys.
    EXPECT_EQ(GetWindowLongPtrW(bouton, GWL_STYLE) & BS_TYPEMASK, BS_PUSHBUTTON)
        << "the button became the default one";

    touche(VK_SPACE, false);
    EXPECT_FALSE(etat() == avant) << "Space did not press " << GetParam().nom;
}

INSTANTIATE_TEST_SUITE_P(Boutons, ClavierSurBouton,
                         testing::Values(BoutonAuClavier{"Corriger", 2},
                                         BoutonAuClavier{"hasard", 3},
                                         BoutonAuClavier{"Valider", 4},
                                         BoutonAuClavier{"tirage", 6},
                                         BoutonAuClavier{"quitter", 7}),
                         [](const auto &info) { return std::string(info.param.nom); });

TEST_F(Joueurs, EnterAndEscapeInTheOtherControlsPressNoButtonEither)
{
    taper(L"anne");
    // The grid is full and the address typed, so an Enter that reached Valider would register
    // without any box; the empty list below proves that it did not.
    cliquer_numeros(sept);
    const BoiteVue boite = cliquer_et_lire([&] {
        for (HWND controle : {mel, numeros, liste}) {
            SetFocus(controle);
            for (WPARAM code : {VK_RETURN, VK_ESCAPE})
                touche(code, true);
            EXPECT_EQ(GetFocus(), controle) << "the focus left a control for its window";
        }
    });
    EXPECT_FALSE(boite.vue);
    EXPECT_TRUE(lignes(liste).empty()) << "Enter registered";
    EXPECT_EQ(texte(mel), L"anne");
    EXPECT_TRUE(IsWindow(hwnd)) << "Escape quit";
}

// ---- focus ------------------------------------------------------------

TEST_F(Joueurs, MinimizedAndRestoredTheWindowGivesTheFocusBackWhereThePlayerLeftIt)
{
    // Earlier the focus was on the draw button when the player went to the results window.
    SetFocus(tirage);
    cliquer(tirage);
    ASSERT_TRUE(IsWindowVisible(resultats()));
    SetForegroundWindow(hwnd);
    traiter_messages();
    SetFocus(numeros); // then came back and clicked on the grid
    // Minimized and restored first by the system commands of the title bar, then by ShowWindow, as
    // another program might do it. The focus must come back after both.
    for (WPARAM commande : {SC_MINIMIZE, SC_RESTORE}) {
        SendMessageW(hwnd, WM_SYSCOMMAND, commande, 0);
        traiter_messages();
    }
    ShowWindow(hwnd, SW_MINIMIZE);
    ShowWindow(hwnd, SW_RESTORE);
    SetForegroundWindow(hwnd);
    traiter_messages();
    EXPECT_EQ(GetFocus(), numeros);
}

TEST_F(Joueurs, AfterAnErrorBoxTheFocusIsBackOnTheButtonThatOpenedIt)
{
    SetFocus(valider);
    // Nothing has been typed or picked, so Valider is refused and opens its box.
    const BoiteVue boite = cliquer_et_lire([&] { touche(VK_SPACE, false); });
    ASSERT_TRUE(boite.vue);
    traiter_messages();
    EXPECT_EQ(GetFocus(), valider);
}

TEST_F(Joueurs, TheWindowNeverKeepsTheFocusForItself)
{
    SetFocus(liste);
    // Focus given to the window itself must be passed on to the control that had it last, or the
    // keys would go nowhere.
    SetFocus(hwnd);
    traiter_messages();
    EXPECT_EQ(GetFocus(), liste);
}

// ---- quitting ----------------------------------------------------------

class Quitter : public FenetreJoueurs, public testing::WithParamInterface<bool>
{
};

TEST_P(Quitter, EndsTheProgramAtOnceEvenWithTheResultsWindowShown)
{
    const bool par_la_case = GetParam();
    cliquer(tirage);
    ASSERT_TRUE(IsWindowVisible(resultats()));
    // Kept now, so that the same window can be checked once the program has ended.
    const HWND fenetre_resultats = resultats();
    if (par_la_case)
        SendMessageW(hwnd, WM_SYSCOMMAND, SC_CLOSE, 0);
    else
        cliquer(quitter);
    EXPECT_FALSE(IsWindow(hwnd));
    EXPECT_FALSE(IsWindow(fenetre_resultats));
    MSG fin;
    // Takes the WM_QUIT out of the thread's queue as well as checking for it; left there, it would
    // end the message loop of a later test.
    EXPECT_TRUE(PeekMessageW(&fin, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
}

INSTANTIATE_TEST_SUITE_P(Par, Quitter, testing::Values(true, false), [](const auto &info) {
    return std::string(info.param ? "closeBox" : "quitterButton");
});

} // namespace
