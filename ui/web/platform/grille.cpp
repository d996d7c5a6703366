// SPDX-FileCopyrightText: 2026 The Malvora developers
// SPDX-License-Identifier: MIT

#include "platform/grille.h"

#include <charconv>
#include <functional>
#include <map>
#include <string>

using page::val;

Grille::Grille(val element_, std::function<void()> clic_)
    : element(std::move(element_))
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
    const int cellule = indice(evenement["target"].call<val>("closest", val("[role=gridcell]")));
    if (cellule < 0)
        return;
    rendreCourante(cellule);
    clic();
}

void Grille::OnFocusIn(const val &evenement)
{
    // However the focus came to a cell (a screen reader, a script, a click), the keys move on
    // from there.
    const int cellule = indice(evenement["target"].call<val>("closest", val("[role=gridcell]")));
    if (cellule >= 0 && cellule != courante)
        rendreCourante(cellule);
}

void Grille::OnKeyDown(const val &evenement)
{
    // The design's keys (conception::joueurs::apres_touche); any other, and any held with Alt or
    // Meta, is the browser's.
    namespace c = conception::joueurs;
    using T = c::ToucheGrille;
    static const std::map<std::string, T, std::less<>> touches = {
        {"ArrowLeft", T::gauche}, {"ArrowRight", T::droite}, {"ArrowUp", T::haut},
        {"ArrowDown", T::bas},    {"Home", T::debut},        {"End", T::fin}};
    if (evenement["altKey"].as<bool>() || evenement["metaKey"].as<bool>())
        return;
    const auto touche = touches.find(page::utf8(evenement["key"]));
    if (touche == touches.end())
        return;
    const int cellule = c::apres_touche(courante, touche->second, evenement["ctrlKey"].as<bool>());
    if (cellule < 0 || static_cast<std::size_t>(cellule) >= cellules.size())
        return;
    // At the grid's edges too: an arrow there does not scroll the page.
    evenement.call<void>("preventDefault");
    rendreCourante(cellule);
    cellules[static_cast<std::size_t>(courante)].call<void>("focus");
}
