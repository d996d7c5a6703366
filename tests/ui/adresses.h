// SPDX-FileCopyrightText: 2026 The Malvora developers
// SPDX-License-Identifier: MIT

#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

// The addresses that every front-end registers alike, from tests/ui/adresses.txt, which the
// build hands over as `table_adresses` (adresses_table.h) so that a test under Wine needs no file.
#include "adresses_table.h"

struct CasAdresse
{
    std::string nom;
    std::u16string mise;    // what goes into the e-mail box
    std::u16string montree; // the address as the players list shows it
};

inline void PrintTo(const CasAdresse &cas, std::ostream *os)
{
    *os << cas.nom;
}

// UTF-16 code units from the table's notation: \uXXXX one unit, any other character itself.
inline std::u16string unites(std::string_view texte)
{
    std::u16string resultat;
    for (std::size_t i = 0; i < texte.size(); ++i) {
        if (texte.substr(i, 2) == "\\u" && i + 6 <= texte.size()) {
            resultat +=
                static_cast<char16_t>(std::stoi(std::string(texte.substr(i + 2, 4)), nullptr, 16));
            i += 5;
        } else
            resultat += static_cast<char16_t>(static_cast<unsigned char>(texte[i]));
    }
    return resultat;
}

inline std::vector<CasAdresse> cas_adresses()
{
    std::vector<CasAdresse> table;
    std::string_view reste = table_adresses;
    while (!reste.empty()) {
        const std::size_t fin = reste.find('\n');
        const std::string_view ligne = reste.substr(0, fin);
        reste.remove_prefix(fin == std::string_view::npos ? reste.size() : fin + 1);
        if (ligne.empty() || ligne.front() == '#')
            continue;
        const std::size_t t1 = ligne.find('\t'), t2 = ligne.find('\t', t1 + 1);
        table.push_back({std::string(ligne.substr(0, t1)),
                         unites(ligne.substr(t1 + 1, t2 - t1 - 1)), unites(ligne.substr(t2 + 1))});
    }
    return table;
}
