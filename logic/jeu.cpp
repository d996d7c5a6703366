// SPDX-FileCopyrightText: 2026 The Malvora developers
// SPDX-License-Identifier: MIT

#include "jeu.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Runs the lottery on one table. Picks fill the row of the player being entered, a full grid is
// registered under an e-mail, and a draw fills row 0, scores the registered rows and opens the
// next game. Rows are not wiped: joueur and nb_numeros tell live cells from stale ones, so code
// that reads grilles must stay within them. Entry operations test their refusals before changing
// any state.
Reponse refuser(std::string_view message)
{
    return Reponse{message, {}};
}

// A drawn number as the random fill and the draw write it: "- " before the seventh, " " after each.
void ecrire_numero_tire(std::string &texte, int k, std::int16_t n)
{
    if (k == numeros_par_grille)
        texte += "- ";
    texte += std::to_string(n);
    texte += ' ';
}

} // namespace

std::int16_t numero_de(float u)
{
    // Exact in double: u has 24 significant bits. u < 1 keeps the result at 49 or below.
    return static_cast<std::int16_t>(std::floor(static_cast<double>(u) * 50.0));
}

Jeu::Jeu(Generateur generateur)
    : generateur(std::move(generateur))
{
    nouvelle_partie();
}

void Jeu::nouvelle_partie()
{
    joueur = 1;
    nb_numeros = 0;
    texte_grille.clear();
}

bool Jeu::deja_choisi(std::int16_t n) const
{
    const auto &ligne = grilles[joueur];
    // The search stops at position nb_numeros, since later cells may hold numbers from an earlier
    // grid.
    return std::find(ligne.begin() + 1, ligne.begin() + 1 + nb_numeros, n) !=
           ligne.begin() + 1 + nb_numeros;
}

std::int16_t Jeu::tirer_numero()
{
    return numero_de(generateur.suivant());
}

std::int16_t Jeu::nb_bons(int p) const
{
    if (p < 1 || p > nb_joueurs_max)
        return 0;
    std::int16_t bons = 0;
    // Both rows hold distinct numbers, so the count cannot pass 7 and is a valid index into gain.
    for (int i = 1; i <= numeros_par_grille; ++i)
        for (int j = 1; j <= numeros_par_grille; ++j)
            if (grilles[p][i] == grilles[0][j])
                ++bons;
    return bons;
}

Reponse Jeu::ajouter_numero(std::int16_t n)
{
    // After the hundredth registration joueur is 101, a row grilles does not have, so this test
    // must precede deja_choisi.
    if (joueur > nb_joueurs_max)
        return refuser(refus::cent_joueurs);
    if (nb_numeros >= numeros_par_grille)
        return refuser(refus::sept_numeros);
    if (deja_choisi(n))
        return refuser(refus::deja_selectionne);

    ++nb_numeros;
    grilles[joueur][nb_numeros] = n;
    if (nb_numeros < numeros_par_grille) {
        texte_grille += std::to_string(n);
        texte_grille += ' ';
    } else {
        texte_grille += "- ";
        texte_grille += std::to_string(n);
    }
    return {};
}

Reponse Jeu::corriger()
{
    if (nb_numeros < 1)
        return refuser(refus::aucun_numero);

    --nb_numeros;
    texte_grille.clear();
    // At most six numbers remain, so the "- " before the seventh is not needed.
    for (int i = 1; i <= nb_numeros; ++i) {
        texte_grille += std::to_string(grilles[joueur][i]);
        texte_grille += ' ';
    }
    return {};
}

Reponse Jeu::au_hasard()
{
    if (joueur > nb_joueurs_max)
        return refuser(refus::cent_joueurs);

    generateur.ressemer();
    texte_grille.clear();
    nb_numeros = 0;
    auto &ligne = grilles[joueur];
    for (int k = 1; k <= numeros_par_grille; ++k) {
        // The candidate sits at k while nb_numeros is still k - 1, so deja_choisi does not compare
        // it with itself.
        ligne[k] = tirer_numero();
        while (deja_choisi(ligne[k]))
            ligne[k] = tirer_numero();
        ecrire_numero_tire(texte_grille, k, ligne[k]);
        nb_numeros = static_cast<std::int16_t>(k);
    }
    return {};
}

Reponse Jeu::valider(const std::string &mel)
{
    if (mel.empty())
        return refuser(refus::mel_manquant);
    // This also stops a 101st player, whose count stays at 0.
    if (nb_numeros != numeros_par_grille)
        return refuser(refus::grille_incomplete);

    mels[joueur] = mel;
    Reponse reponse;
    reponse.ligne = mel + " : " + texte_grille;
    ++joueur;
    nb_numeros = 0;
    texte_grille.clear();
    return reponse;
}

Tirage Jeu::tirer_au_sort()
{
    generateur.ressemer();
    Tirage tirage;
    auto &tire = grilles[0];
    for (int k = 1; k <= numeros_par_grille; ++k) {
        std::int16_t d = tirer_numero();
        // Only positions 1 to k - 1 are searched; the rest still hold the previous draw.
        while (std::find(tire.begin() + 1, tire.begin() + k, d) != tire.begin() + k)
            d = tirer_numero();
        tire[k] = d;
        ecrire_numero_tire(tirage.texte_tirage, k, d);
    }

    // A grid not yet validated is left out: with joueur at 4, players 1 to 3 are scored.
    const int dernier = joueur - 1;
    for (int p = 1; p <= dernier; ++p) {
        const std::int32_t prix = gain[nb_bons(p)];
        if (prix > 0)
            tirage.gagnants.push_back(mels[p] + " : " + std::to_string(prix) + " €");
    }

    // Resets joueur, so it must follow the scoring; row 0 stays readable through etat().
    nouvelle_partie();
    return tirage;
}
