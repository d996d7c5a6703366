// SPDX-FileCopyrightText: 2026 The Malvora developers
// SPDX-License-Identifier: MIT

#pragma once

#include <string>
#include <string_view>
#include <vector>

// What a screen reader is told after each action, in the words a sighted player reads on screen;
// both front-ends say the same.
namespace annonces {

inline constexpr std::string_view description_resultats = "Résultats du tirage";

// The grid being entered, as the frame « Grille » shows it.
inline std::string grille(std::string_view texte)
{
    return texte.empty() ? std::string("Grille vide") : "Grille : " + std::string(texte);
}

// A number picked: the number, then the grid so far.
inline std::string numero_choisi(std::string_view numero, std::string_view texte_grille)
{
    return std::string(numero) + ". " + grille(texte_grille);
}

// A registration: the line added to the players list.
inline std::string inscription(std::string_view ligne)
{
    return "Liste des joueurs : " + std::string(ligne);
}

// A draw: its numbers, then this draw's winners in order, or that there are none. The draw's text
// ends with a space, which the sentence drops before its full stop.
inline std::string tirage(std::string_view texte, const std::vector<std::string> &gagnants)
{
    while (!texte.empty() && texte.back() == ' ')
        texte.remove_suffix(1);
    std::string annonce = "Tirage : " + std::string(texte) + ". ";
    if (gagnants.empty())
        return annonce + "Aucun gagnant.";
    annonce +=
        gagnants.size() == 1 ? "1 gagnant : " : std::to_string(gagnants.size()) + " gagnants : ";
    for (std::size_t i = 0; i < gagnants.size(); ++i)
        annonce += (i ? " ; " : "") + gagnants[i];
    return annonce + ".";
}

} // namespace annonces
