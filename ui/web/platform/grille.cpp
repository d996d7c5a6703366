// SPDX-FileCopyrightText: 2026 The Malvora developers
// SPDX-License-Identifier: MIT

#include "grille.h"

#include <algorithm>
#include <charconv>

using page::val;

Grille::Grille(val element_, int lignes_, int colonnes_, std::function<void()> clic_)
    : element(std::move(element_))
    , lignes(lignes_)
    , colonnes(colonnes_)
    , clic(std::move(clic_))
{
    const val trouvees = element.call<val>("querySelectorAll", val("[role=checkbox]"));
    const int nombre = trouvees["length"].as<int>();
    for (int i = 0; i < nombre; ++i)
        cellules.push_back(trouvees[i]);
    cochees_affichees.assign(cellules.size(), false);
    ecouteurs.push_back(
        std::make_unique<page::Ecouteur>(element, "click", [this](const val &e) { OnClick(e); }));
    ecouteurs.push_back(std::make_unique<page::Ecouteur>(element, "keydown",
                                                         [this](const val &e) { OnKeyDown(e); }));
    ecouteurs.push_back(std::make_unique<page::Ecouteur>(element, "focusin",
                                                         [this](const val &e) { OnFocusIn(e); }));
}

int Grille::indice(const val &case_) const
{
    if (case_.isNull() || !element.call<bool>("contains", case_))
        return -1;
    const std::string index =
        page::utf8(case_["firstChild"].call<val>("getAttribute", val("data-cellule")));
    int cellule = -1;
    std::from_chars(index.data(), index.data() + index.size(), cellule);
    return cellule >= 0 && static_cast<std::size_t>(cellule) < cellules.size() ? cellule : -1;
}

std::string Grille::texteCourant() const
{
    return page::utf8(cellules[static_cast<std::size_t>(courante)]["textContent"]);
}

void Grille::setCochees(const std::vector<int> &indices)
{
    std::vector<bool> cochees(cellules.size(), false);
    for (const int i : indices)
        if (i >= 0 && static_cast<std::size_t>(i) < cochees.size())
            cochees[static_cast<std::size_t>(i)] = true;
    // Only the cells that change: each call into the page costs.
    for (std::size_t n = 0; n < cellules.size(); ++n)
        if (cochees[n] != cochees_affichees[n])
            cellules[n].call<void>("setAttribute", val("aria-checked"),
                                   val(cochees[n] ? "true" : "false"));
    cochees_affichees = std::move(cochees);
}

void Grille::rendreCourante(int cellule)
{
    cellules[static_cast<std::size_t>(courante)].set("tabIndex", -1);
    cellules[static_cast<std::size_t>(courante)]["classList"].call<void>("remove", val("courante"));
    courante = cellule;
    cellules[static_cast<std::size_t>(courante)].set("tabIndex", 0);
    cellules[static_cast<std::size_t>(courante)]["classList"].call<void>("add", val("courante"));
}

void Grille::OnClick(const val &evenement)
{
    // The second click of a double click: the first one has picked already.
    if (evenement["detail"].as<int>() >= 2)
        return;
    // A press on one cell released on another reaches a row or the grid, not a cell.
    const int cellule =
        indice(evenement["target"].call<val>("closest", val("[role=gridcell]")));
    if (cellule < 0)
        return;
    rendreCourante(cellule);
    clic();
}

void Grille::OnFocusIn(const val &evenement)
{
    // However the focus came to a cell (a screen reader, a script, a click), the keys move on
    // from there.
    const int cellule =
        indice(evenement["target"].call<val>("closest", val("[role=gridcell]")));
    if (cellule >= 0 && cellule != courante)
        rendreCourante(cellule);
}

void Grille::OnKeyDown(const val &evenement)
{
    // A grid's keys move the current cell: the arrows, Home and End along the row, Ctrl+Home and
    // Ctrl+End to the first and last cells. Any other key held with Alt, Ctrl or Meta is the
    // browser's.
    const std::string touche = page::utf8(evenement["key"]);
    const bool ctrl = evenement["ctrlKey"].as<bool>();
    const bool debut_ou_fin = touche == "Home" || touche == "End";
    if (evenement["altKey"].as<bool>() || evenement["metaKey"].as<bool>() ||
        (ctrl && !debut_ou_fin))
        return;
    int ligne = courante / colonnes, colonne = courante % colonnes;
    if (touche == "ArrowLeft")
        colonne = std::max(colonne - 1, 0);
    else if (touche == "ArrowRight")
        colonne = std::min(colonne + 1, colonnes - 1);
    else if (touche == "ArrowUp")
        ligne = std::max(ligne - 1, 0);
    else if (touche == "ArrowDown")
        ligne = std::min(ligne + 1, lignes - 1);
    else if (debut_ou_fin) {
        colonne = touche == "Home" ? 0 : colonnes - 1;
        if (ctrl)
            ligne = touche == "Home" ? 0 : lignes - 1;
    } else
        return;
    // At the grid's edges too: an arrow there does not scroll the page.
    evenement.call<void>("preventDefault");
    rendreCourante(ligne * colonnes + colonne);
    cellules[static_cast<std::size_t>(courante)].call<void>("focus");
}
