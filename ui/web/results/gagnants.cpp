// SPDX-FileCopyrightText: 2026 The Malvora developers
// SPDX-License-Identifier: MIT

#include "gagnants.h"

#include "annonces.h"

namespace {

namespace c = conception::gagnants;
using page::val;

constexpr std::string_view nom = "gagnants";

val controle(const val &parent, const char *balise, const conception::Controle &design)
{
    return page::controle(parent, balise, nom, design);
}

} // namespace

gagnants::gagnants(val parent)
{
    fenetre = page::creer(parent, "dialog", nom);
    fenetre.call<void>("setAttribute", val("aria-labelledby"), val("gagnants-titre"));
    fenetre.call<void>("setAttribute", val("aria-describedby"), val("gagnants-description"));
    page::ecrire(page::creer(fenetre, "div", "gagnants-titre"), conception::titre);
    page::ecrire(page::creer(fenetre, "p", "gagnants-description"),
                 annonces::description_resultats);
    client = page::creer(fenetre, "div", "gagnants-client");
    client["style"].set("width", page::longueur(c::largeur));
    client["style"].set("height", page::longueur(c::hauteur));

    Label1 = controle(client, "label", c::Label1);
    Label2 = controle(client, "div", c::Label2);
    tirage = controle(client, "div", c::tirage);
    liste_gagnants = controle(client, "select", c::liste);
    retour = controle(client, "button", c::retour);

    Label1.set("htmlFor", page::js(page::id(nom, c::liste)));
    for (val *etiquette : {&Label1, &Label2, &tirage}) {
        (*etiquette)["classList"].call<void>("add", val("etiquette"));
        page::police_times(*etiquette);
    }
    liste_gagnants.set("size", 2); // a list box, not a drop-down
    retour.set("type", val("button"));

    ecouteurs.push_back(std::make_unique<page::Ecouteur>(
        retour, "click", [this](const val &) { retour_Click(); }));
}

gagnants::~gagnants()
{
    ecouteurs.clear();
    fenetre.call<void>("remove");
}

void gagnants::vider_tirage()
{
    page::ecrire(tirage, "");
}

void gagnants::afficher_tirage(const std::string &texte_tirage,
                               const std::vector<std::string> &lignes)
{
    page::ecrire(tirage, texte_tirage);
    for (const auto &ligne : lignes)
        page::ecrire(page::creer(liste_gagnants, "option"), ligne);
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
    const val controle = page::dernier_controle();
    fenetre.call<void>("close");
    page::rendre_focus(controle);
}
