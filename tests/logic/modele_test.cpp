// SPDX-FileCopyrightText: 2026 The Malvora developers
// SPDX-License-Identifier: MIT

// Many random operations on Jeu, each checked against a small model of the rules written here
// from scratch: grid text, counters, players' lines, winners' lines and every refusal.
#include "jeu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace std::string_literals;

// What the rules say the game holds, kept without looking at Jeu's own bookkeeping.
struct Modele
{
    struct Inscrit
    {
        std::string mel;
        std::vector<int> grille;
    };

    // In order of registration: the entry at index k is the player in the game's row k + 1.
    std::vector<Inscrit> inscrits;
    std::vector<int> grille;
    // Kept beside the numbers because it cannot be derived from them alone: the same grid ends
    // with "- 7" when clicked and with "- 7 " when filled at random.
    std::string texte;

    // Text of numbers drawn by the game: a space after each one, the last included, and the dash
    // before index 6, the seventh.
    static std::string texte_tire(const std::vector<int> &numeros)
    {
        std::string t;
        for (std::size_t k = 0; k < numeros.size(); ++k)
            t += (k == 6 ? "- "s : ""s) + std::to_string(numeros[k]) + " ";
        return t;
    }

    // An empty result means the click is accepted. The order of the tests is part of the rules:
    // the limit of players first, then the full grid, then the repeated number.
    std::string_view refus_clic(int n) const
    {
        if (inscrits.size() == 100)
            return refus::cent_joueurs;
        if (grille.size() == 7)
            return refus::sept_numeros;
        if (std::count(grille.begin(), grille.end(), n))
            return refus::deja_selectionne;
        return {};
    }

    // Call only when refus_clic returned nothing. The number is stored first, so the size already
    // includes it: six or fewer means "n ", and the seventh adds "- n" with no space.
    void clic(int n)
    {
        grille.push_back(n);
        texte += grille.size() < 7 ? std::to_string(n) + " " : "- " + std::to_string(n);
    }

    // The grid must not be empty, as pop_back would then be undefined. At most six numbers remain,
    // so the rebuilt text never needs a dash, however the grid was made.
    void corriger()
    {
        grille.pop_back();
        texte.clear();
        for (int n : grille)
            texte += std::to_string(n) + " ";
    }

    std::string_view refus_inscription(const std::string &mel) const
    {
        if (mel.empty())
            return refus::mel_manquant;
        if (grille.size() != 7)
            return refus::grille_incomplete;
        return {};
    }

    // Builds the line and stores the grid before clearing both; the caller has already checked the
    // email and the size.
    std::string inscrire(const std::string &mel)
    {
        const std::string ligne = mel + " : " + texte;
        inscrits.push_back({mel, grille});
        grille.clear();
        texte.clear();
        return ligne;
    }

    std::vector<std::string> gagnants(const std::vector<int> &tire) const
    {
        // Indexed by numbers found. The three empty entries only keep the indices aligned, since
        // fewer than three hits add no line.
        static constexpr std::array<const char *, 8> prix = {"",   "",    "",     "1",
                                                             "10", "100", "1000", "1000000"};
        std::vector<std::string> lignes;
        for (const Inscrit &inscrit : inscrits) {
            int bons = 0;
            // The draw has no repeats, so each count is 0 or 1 and the sum is the number of hits.
            for (int n : inscrit.grille)
                bons += static_cast<int>(std::count(tire.begin(), tire.end(), n));
            if (bons >= 3)
                lignes.push_back(inscrit.mel + " : " + prix[bons] + " €");
        }
        return lignes;
    }
};

// The s suffix keeps the full length, without which the entry with a zero byte would be cut short.
// The empty string is there to provoke the refusal, and "€ : 7" contains the separator itself.
const std::vector<std::string> adresses = {""s,
                                           " "s,
                                           "anne@exemple.invalid"s,
                                           "chloé"s,
                                           "€ : 7"s,
                                           "\xF0\x9F\x8E\xB2 dé"s,
                                           "nul\0au milieu"s,
                                           std::string(3000, 'x')};

// Reads all seven cells whatever the count, so it suits only the draw in row 0 or a row that has
// just been filled.
std::vector<int> lire_grille(const Jeu &jeu, int ligne)
{
    const auto &rangee = jeu.etat().grilles[ligne];
    return {rangee.begin() + 1, rangee.end()};
}

// A failed ASSERT leaves only this function, which is why callers wrap it in
// ASSERT_NO_FATAL_FAILURE to stop as well.
void verifier_tirage_possible(const std::vector<int> &numeros)
{
    ASSERT_EQ(numeros.size(), 7u);
    for (int n : numeros) {
        ASSERT_GE(n, 0);
        ASSERT_LE(n, 49);
        ASSERT_EQ(std::count(numeros.begin(), numeros.end(), n), 1) << n << " twice";
    }
}

class ContreLeModele : public testing::TestWithParam<std::uint32_t>
{
};

TEST_P(ContreLeModele, RandomOperationsAgreeWithTheRulesAfterEveryStep)
{
    const std::uint32_t graine = GetParam();
    // The standard fixes this generator's sequence, and the plain remainders below avoid
    // distributions, whose results vary between libraries. A seed and step from a failure message
    // can thus be replayed.
    std::mt19937 hasard(graine);
    // On a stopped clock a copy of the game foretells the next draw, so that players can aim at
    // it and every prize turns up.
    Jeu jeu{Generateur([graine] { return graine; })};
    // Draws on a copy made at the moment of the call, leaving the real game and its generator
    // untouched.
    const auto prochain_tirage = [&jeu] {
        Jeu copie = jeu;
        copie.tirer_au_sort();
        return lire_grille(copie, 0);
    };
    Modele modele;
    int cap_atteint = 0;
    std::array<int, 8> gains_vus{};

    for (int pas = 0; pas < 60'000; ++pas) {
        SCOPED_TRACE("seed " + std::to_string(graine) + ", step " + std::to_string(pas));
        // About two steps in a thousand are draws, some 120 in a run. The others are roughly 55%
        // clicks, 10% take-backs, 5% random fills and 30% registrations.
        const int tirage_au_sort = static_cast<int>(hasard() % 1000);
        const int choix = static_cast<int>(hasard() % 100);
        std::string_view refus_attendu;
        Reponse reponse;

        if (tirage_au_sort < 2) {
            const Tirage tirage = jeu.tirer_au_sort();
            const std::vector<int> tire = lire_grille(jeu, 0);
            ASSERT_NO_FATAL_FAILURE(verifier_tirage_possible(tire));
            ASSERT_EQ(tirage.texte_tirage, Modele::texte_tire(tire));
            // Must come before the model is reset below, as it needs the players of the game just
            // ended.
            ASSERT_EQ(tirage.gagnants, modele.gagnants(tire));
            for (const auto &inscrit : modele.inscrits) {
                const auto bons =
                    std::count_if(inscrit.grille.begin(), inscrit.grille.end(), [&tire](int n) {
                        // The count, 0 or 1, serves as the yes or no that count_if expects.
                        return std::count(tire.begin(), tire.end(), n);
                    });
                ++gains_vus[bons];
            }
            modele = Modele{};
        } else if (choix < 55) {
            const int n =
                hasard() % 8 ? prochain_tirage()[hasard() % 7] : static_cast<int>(hasard() % 50);
            // Here and in the other branches the model decides first, from the state before the
            // call, and changes only if it accepts.
            refus_attendu = modele.refus_clic(n);
            reponse = jeu.ajouter_numero(static_cast<std::int16_t>(n));
            if (refus_attendu.empty())
                modele.clic(n);
        } else if (choix < 65) {
            refus_attendu = modele.grille.empty() ? refus::aucun_numero : std::string_view{};
            reponse = jeu.corriger();
            if (refus_attendu.empty())
                modele.corriger();
        } else if (choix < 70) {
            refus_attendu =
                modele.inscrits.size() == 100 ? refus::cent_joueurs : std::string_view{};
            reponse = jeu.au_hasard();
            if (refus_attendu.empty()) {
                // The model cannot guess a random grid, so it checks that the numbers are possible
                // and adopts them. The text is still its own, and is compared below.
                const std::vector<int> grille = lire_grille(jeu, jeu.etat().joueur);
                ASSERT_NO_FATAL_FAILURE(verifier_tirage_possible(grille));
                modele.grille = grille;
                modele.texte = Modele::texte_tire(grille);
            }
        } else {
            const std::string &mel = adresses[hasard() % adresses.size()];
            refus_attendu = modele.refus_inscription(mel);
            reponse = jeu.valider(mel);
            if (refus_attendu.empty()) {
                // The model registers the player inside the assertion, which evaluates its
                // arguments once.
                ASSERT_EQ(reponse.ligne, modele.inscrire(mel));
            }
        }

        cap_atteint += refus_attendu == refus::cent_joueurs;
        // Turns "no refusal" into an empty view, the model's own way of saying so, and covers
        // draws too, where both stay empty.
        ASSERT_EQ(reponse.refus.value_or(std::string_view{}), refus_attendu);
        ASSERT_EQ(jeu.etat().texte_grille, modele.texte);
        ASSERT_EQ(jeu.etat().nb_numeros, static_cast<int>(modele.grille.size()));
        // Players are numbered from 1, so none registered means player 1 and a hundred means 101.
        ASSERT_EQ(jeu.etat().joueur, static_cast<int>(modele.inscrits.size()) + 1);
    }
    // Guards against a run that passes without having met the limit or each of the winning counts.
    EXPECT_GT(cap_atteint, 0) << "the run never reached 100 players";
    for (int bons = 3; bons <= 7; ++bons)
        EXPECT_GT(gains_vus[bons], 0) << "no grid ever found " << bons << " numbers";
}

INSTANTIATE_TEST_SUITE_P(Graines, ContreLeModele, testing::Values(1u, 2026u, 90210u));

} // namespace
