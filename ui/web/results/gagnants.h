// SPDX-FileCopyrightText: 2026 The Malvora developers
// SPDX-License-Identifier: MIT

#pragma once

#include "page.h"

#include <memory>
#include <string>
#include <vector>

// The results window: the latest draw and every winner since the page opened. A window over the
// page that leaves the entry window usable; made hidden at the first draw, then shown and hidden.
class gagnants
{
public:
    explicit gagnants(page::val parent);
    ~gagnants();

    void vider_tirage();
    // The draw's text, and its winners' lines appended below the earlier ones.
    void afficher_tirage(const std::string &texte_tirage, const std::vector<std::string> &lignes);
    // Shows the window, in front, with the focus in it; Retour gives the focus back to the
    // control the player was last on in the entry window.
    void montrer();

private:
    void retour_Click();

    // val has no empty state: undefined until made.
    page::val fenetre = page::val::undefined(), client = page::val::undefined();
    page::val Label1 = page::val::undefined(), Label2 = page::val::undefined(),
              tirage = page::val::undefined(), liste_gagnants = page::val::undefined(),
              retour = page::val::undefined();
    std::vector<std::unique_ptr<page::Ecouteur>> ecouteurs;
};
