// SPDX-FileCopyrightText: 2026 The Malvora developers
// SPDX-License-Identifier: MIT

#pragma once

#include "platform/page.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// The number grid control, as built into the page: rows of check boxes, one of them current, the
// only one the Tab key reaches. A click, a tap or a screen reader's action on a cell makes it
// current, then calls `clic`; a double click does so once, and a press released on another cell
// not at all. A cell that gets the focus in any way becomes current. The arrows, Home and End
// move the current cell; no key picks a number.
class Grille
{
public:
    // The design's grid (conception::joueurs), as built into `element`.
    Grille(page::val element, std::function<void()> clic);
    Grille(const Grille &) = delete;
    Grille &operator=(const Grille &) = delete;

    // Text of the current cell.
    std::string texteCourant() const;
    // The cells that read as checked, by index (ligne × nb_colonnes + colonne); the others read
    // unchecked. Their look does not change.
    void setCochees(const std::vector<int> &cellules);

private:
    void OnClick(const page::val &evenement);
    void OnKeyDown(const page::val &evenement);
    void OnFocusIn(const page::val &evenement);
    void rendreCourante(int cellule);
    // The index of a cell of this grid (its gridcell element), or -1 for anything else.
    int indice(const page::val &case_) const;

    page::val element;
    std::function<void()> clic;
    std::vector<page::val> cellules;     // by index
    std::vector<bool> cochees_affichees; // what each says of itself
    int courante = 0;
    std::vector<std::unique_ptr<page::Ecouteur>> ecouteurs;
};
