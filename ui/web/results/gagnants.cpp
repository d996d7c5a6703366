// SPDX-FileCopyrightText: 2026 The Malvora developers
// SPDX-License-Identifier: MIT

#include "results/gagnants.h"

#include "annonces.h"

namespace {

namespace c = conception::gagnants;
using page::val;

constexpr std::string_view nom = "gagnants";

val controle(const conception::Controle &design)
{
    return page::controle(nom, design);
}

} // namespace

gagnants::gagnants()
    : fenetre(page::trouver(nom))
    , tirage(controle(c::tirage))
    , liste_gagnants(controle(c::liste))
    , retour(controle(c::retour))
{
    ecouteurs.push_back(
        std::make_unique<page::Ecouteur>(retour, "click", [this](const val &) { retour_Click(); }));
}

gagnants::~gagnants()
{
    // The click callback captures this, so its listener comes off before the window's element
    // leaves the page.
    ecouteurs.clear();
    fenetre.call<void>("remove");
}

void gagnants::afficher_tirage(const std::string &texte_tirage,
                               const std::vector<std::string> &lignes)
{
    page::ecrire(tirage, texte_tirage);
    // Lines go after those the list already holds; the first one added removes the empty group,
    // which stays when `lignes` is empty.
    for (const auto &ligne : lignes)
        page::ajouter_ligne(liste_gagnants, ligne);
    page::annoncer(annonces::tirage(texte_tirage, lignes));
}

void gagnants::montrer()
{
    if (!fenetre["open"].as<bool>())
        fenetre.call<void>("show");
    liste_gagnants.call<void>("focus");
}

void gagnants::retour_Click()
{
    // This window never calls suivre() on itself, so the click on `retour` leaves this at the
    // control last used in the followed window; when null or gone from the page, rendre_focus()
    // does nothing.
    const val controle = page::dernier_controle();
    fenetre.call<void>("close");
    page::rendre_focus(controle);
}
