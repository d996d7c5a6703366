// SPDX-FileCopyrightText: 2026 The Malvora developers
// SPDX-License-Identifier: MIT

#pragma once

#include "platform/page.h"

#include <memory>
#include <string>
#include <vector>

// The results window: the latest draw and every winner since the page opened. A window beside or
// under the entry window that leaves it usable; in the page as built, closed; attached at the
// first draw, then shown and hidden.
class gagnants
{
public:
    gagnants();
    ~gagnants();

    // The draw's text, and its winners' lines appended below the earlier ones.
    void afficher_tirage(const std::string &texte_tirage, const std::vector<std::string> &lignes);
    // Shows the window, in front, with the focus in it; Retour gives the focus back to the
    // control the player was last on in the entry window.
    void montrer();

private:
    void retour_Click();

    page::val fenetre, tirage, liste_gagnants, retour;
    std::vector<std::unique_ptr<page::Ecouteur>> ecouteurs;
};
