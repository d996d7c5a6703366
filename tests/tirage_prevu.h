// SPDX-FileCopyrightText: 2026 The Malvora developers
// SPDX-License-Identifier: MIT

#pragma once

// Knowing a draw in advance: on a stopped clock, a game replays its draws exactly.

#include "jeu.h"

#include <algorithm>
#include <array>
#include <vector>

inline Generateur horloge_arretee(std::uint64_t instant = 42)
{
    return Generateur([instant] { return instant; });
}

// The numbers of draw `rang` (1 for the first) of a game on a clock stopped at `instant`,
// provided no random grid is asked for before it.
inline std::array<std::int16_t, 7> tirage_prevu(std::uint64_t instant, int rang = 1)
{
    Jeu jeu{horloge_arretee(instant)};
    for (int i = 0; i < rang; ++i)
        jeu.tirer_au_sort();
    std::array<std::int16_t, 7> tire{};
    std::copy(jeu.etat().grilles[0].begin() + 1, jeu.etat().grilles[0].end(), tire.begin());
    return tire;
}

// A grid of seven numbers that holds the first `trouves` numbers of the draw, placed last so that
// the one after the dash is among them; the others are the smallest numbers not drawn.
inline std::vector<int> grille_avec(const std::array<std::int16_t, 7> &tire, int trouves)
{
    std::vector<int> grille;
    for (int n = 0; static_cast<int>(grille.size()) < 7 - trouves; ++n)
        if (std::find(tire.begin(), tire.end(), n) == tire.end())
            grille.push_back(n);
    for (int i = 0; i < trouves; ++i)
        grille.push_back(tire[i]);
    return grille;
}
