// SPDX-FileCopyrightText: 2026 The Malvora developers
// SPDX-License-Identifier: MIT

#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

// The grid's keys that every front-end answers alike, from tests/ui/touches.txt, which the build
// hands over as `table_touches` (touches_table.h) so that a test under Wine needs no file.
#include "touches_table.h"

struct CasTouche
{
    int de;                     // the number of the current cell before the key
    std::string touche;         // the key's name, as the page's events give it: "ArrowLeft", "End"
    bool ctrl, alt, meta;       // the modifiers held before it
    int vers;                   // the number of the current cell after it
    bool prise;                 // whether the grid takes the key, or leaves it to others
    std::string nom;            // for the test's name: "from23ControlHome"
};

inline void PrintTo(const CasTouche &cas, std::ostream *os)
{
    *os << cas.nom;
}

inline std::vector<CasTouche> cas_touches()
{
    std::vector<CasTouche> table;
    std::string_view reste = table_touches;
    while (!reste.empty()) {
        const std::size_t fin = reste.find('\n');
        const std::string_view ligne = reste.substr(0, fin);
        reste.remove_prefix(fin == std::string_view::npos ? reste.size() : fin + 1);
        if (ligne.empty() || ligne.front() == '#')
            continue;
        std::vector<std::string_view> champs;
        for (std::size_t debut = 0;;) {
            const std::size_t tab = ligne.find('\t', debut);
            champs.push_back(ligne.substr(debut, tab - debut));
            if (tab == std::string_view::npos)
                break;
            debut = tab + 1;
        }
        if (champs.size() != 4)
            continue;
        CasTouche cas{std::stoi(std::string(champs[0])), {}, false, false, false,
                      std::stoi(std::string(champs[2])), champs[3] == "oui", {}};
        std::string_view touche = champs[1];
        cas.nom = "from" + std::string(champs[0]);
        for (std::size_t plus; (plus = touche.find('+')) != std::string_view::npos;) {
            const std::string_view modificateur = touche.substr(0, plus);
            cas.ctrl |= modificateur == "Control";
            cas.alt |= modificateur == "Alt";
            cas.meta |= modificateur == "Meta";
            cas.nom += modificateur;
            touche.remove_prefix(plus + 1);
        }
        cas.touche = std::string(touche);
        cas.nom += cas.touche;
        table.push_back(std::move(cas));
    }
    return table;
}
