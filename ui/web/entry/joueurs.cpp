// SPDX-FileCopyrightText: 2026 The Malvora developers
// SPDX-License-Identifier: MIT

#include "joueurs.h"

#include "annonces.h"
#include "gagnants.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace {

namespace c = conception::joueurs;
using page::val;

constexpr std::string_view nom = "joueurs";

std::string id(const conception::Controle &controle)
{
    return page::id(nom, controle);
}

val controle(const val &parent, const char *balise, const conception::Controle &design)
{
    return page::controle(parent, balise, nom, design);
}

val bouton(const val &parent, const conception::Controle &design)
{
    val element = controle(parent, "button", design);
    element.set("type", val("button"));
    return element;
}

val etiquette(const val &parent, const conception::Controle &design, const conception::Controle &de)
{
    val element = controle(parent, "label", design);
    element.set("htmlFor", page::js(id(de)));
    element["classList"].call<void>("add", val("etiquette"));
    return element;
}

} // namespace

joueurs::joueurs(val parent, Generateur generateur, void (*terminer_)())
    : jeu(std::move(generateur))
    , terminer(terminer_)
{
    fenetre = page::creer(parent, "main", nom);
    fenetre["classList"].call<void>("add", val("fenetre"));
    fenetre["style"].set("width", page::longueur(c::largeur));
    fenetre["style"].set("height", page::longueur(c::hauteur));

    Label1 = etiquette(fenetre, c::Label1, c::mél);
    mél = controle(fenetre, "input", c::mél);
    numéros = controle(fenetre, "div", c::numéros);
    Label2 = controle(fenetre, "div", c::Label2);
    Frame1 = page::creer(fenetre, "fieldset", id(c::Frame1));
    page::placer(Frame1, c::Frame1.place);
    page::ecrire(page::creer(Frame1, "legend"), c::Frame1.texte);
    grille_jouée = controle(Frame1, "div", c::grille_jouée);
    Corriger = bouton(fenetre, c::Corriger);
    hasard = bouton(fenetre, c::hasard);
    Valider = bouton(fenetre, c::Valider);
    Label4 = etiquette(fenetre, c::Label4, c::liste);
    liste_joueurs = controle(fenetre, "select", c::liste);

    tirage = bouton(fenetre, c::tirage);
    quitter = bouton(fenetre, c::quitter);

    mél.set("type", val("text"));
    mél.set("maxLength", c::longueur_mél);
    mél.set("autocomplete", val("off"));
    mél.set("spellcheck", false);
    Label2["classList"].call<void>("add", val("etiquette"));
    page::police_times(numéros);
    page::police_times(grille_jouée);
    liste_joueurs.set("size", 2); // a list box, not a drop-down
    numéros.call<void>("setAttribute", val("role"), val("grid"));
    numéros.call<void>("setAttribute", val("aria-labelledby"), page::js(id(c::Label2)));
    numéros["style"].set("backgroundColor", page::couleur(conception::vert_hors_cellules));
    numéros["style"].call<void>("setProperty", val("--lignes"),
                                page::couleur(conception::gris_lignes));
    numéros["style"].call<void>("setProperty", val("--colonne"),
                                page::longueur(c::largeur_colonne));

    page::suivre(fenetre, ecouteurs);
    ecouteurs.push_back(std::make_unique<page::Ecouteur>(
        numéros, "click", [this](const val &e) { numéros_Click(e); }));
    ecouteurs.push_back(std::make_unique<page::Ecouteur>(
        numéros, "keydown", [this](const val &e) { numéros_KeyDown(e); }));
    ecouteurs.push_back(std::make_unique<page::Ecouteur>(
        Corriger, "click", [this](const val &) { Corriger_Click(); }));
    ecouteurs.push_back(
        std::make_unique<page::Ecouteur>(hasard, "click", [this](const val &) { hasard_Click(); }));
    ecouteurs.push_back(std::make_unique<page::Ecouteur>(Valider, "click",
                                                         [this](const val &) { Valider_Click(); }));
    ecouteurs.push_back(
        std::make_unique<page::Ecouteur>(tirage, "click", [this](const val &) { tirage_Click(); }));
    ecouteurs.push_back(std::make_unique<page::Ecouteur>(quitter, "click",
                                                         [this](const val &) { quitter_Click(); }));

    Form_Load();
    mél.call<void>("focus");
}

joueurs::~joueurs()
{
    ecouteurs.clear();
    fenetre.call<void>("remove");
}

void joueurs::Form_Load()
{
    for (int ligne = 0; ligne < c::nb_lignes; ++ligne) {
        val rangee = page::creer(numéros, "div");
        rangee.call<void>("setAttribute", val("role"), val("row"));
        for (int colonne = 0; colonne < c::nb_colonnes; ++colonne) {
            val case_ = page::creer(rangee, "div");
            case_.call<void>("setAttribute", val("role"), val("gridcell"));
            val cellule = page::creer(case_, "span");
            cellule.call<void>("setAttribute", val("role"), val("checkbox"));
            cellule.call<void>("setAttribute", val("aria-checked"), val("false"));
            cellule.set("tabIndex", -1);
            cellule.call<void>("setAttribute", val("data-cellule"),
                               val(std::to_string(ligne * c::nb_colonnes + colonne)));
            page::ecrire(cellule, std::to_string(c::numero_de_cellule(ligne, colonne)));
            cellules.push_back(cellule);
            cochees_affichees.push_back(false);
        }
    }
    rendre_courante(0);
    jeu.nouvelle_partie();
}

void joueurs::rendre_courante(int cellule)
{
    cellules[courante].set("tabIndex", -1);
    cellules[courante]["classList"].call<void>("remove", val("courante"));
    courante = cellule;
    cellules[courante].set("tabIndex", 0);
    cellules[courante]["classList"].call<void>("add", val("courante"));
}

bool joueurs::refuse(const Reponse &reponse)
{
    if (!reponse.refus)
        return false;
    page::message_erreur(*reponse.refus);
    return true;
}

void joueurs::afficher_grille()
{
    const EtatJeu &etat = jeu.etat();
    page::ecrire(grille_jouée, etat.texte_grille);
    std::vector<bool> cochees(cellules.size(), false);
    if (etat.joueur <= nb_joueurs_max)
        for (int i = 1; i <= etat.nb_numeros; ++i)
            cochees[c::cellule_de_numero(etat.grilles[etat.joueur][i])] = true;
    // Only the cells that change: each call into the page costs.
    for (std::size_t n = 0; n < cellules.size(); ++n)
        if (cochees[n] != cochees_affichees[n])
            cellules[n].call<void>("setAttribute", val("aria-checked"),
                                   val(cochees[n] ? "true" : "false"));
    cochees_affichees = std::move(cochees);
}

void joueurs::numéros_Click(const val &evenement)
{
    // The second click of a double click: the first one has picked already.
    if (evenement["detail"].as<int>() >= 2)
        return;
    // A press on one cell released on another reaches a row or the grid, not a cell.
    const val case_ = evenement["target"].call<val>("closest", val("[role=gridcell]"));
    if (case_.isNull() || !numéros.call<bool>("contains", case_))
        return;
    const std::string index =
        page::utf8(case_["firstChild"].call<val>("getAttribute", val("data-cellule")));
    int cellule = -1;
    std::from_chars(index.data(), index.data() + index.size(), cellule);
    if (cellule < 0 || static_cast<std::size_t>(cellule) >= cellules.size())
        return;
    rendre_courante(cellule);

    const std::string t = page::utf8(cellules[courante]["textContent"]);
    int n = 0;
    const auto [fin, erreur] = std::from_chars(t.data(), t.data() + t.size(), n);
    if (erreur != std::errc() || fin != t.data() + t.size())
        return;
    if (refuse(jeu.ajouter_numero(static_cast<std::int16_t>(n))))
        return;
    afficher_grille();
    page::annoncer(annonces::numero_choisi(t, jeu.etat().texte_grille));
}

void joueurs::numéros_KeyDown(const val &evenement)
{
    // A grid's keys move the current cell: the arrows, Home and End along the row, Ctrl+Home and
    // Ctrl+End to the first and last cells. No key picks a number, and any other key held with
    // Alt, Ctrl or Meta is the browser's.
    const std::string touche = page::utf8(evenement["key"]);
    const bool ctrl = evenement["ctrlKey"].as<bool>();
    const bool debut_ou_fin = touche == "Home" || touche == "End";
    if (evenement["altKey"].as<bool>() || evenement["metaKey"].as<bool>() ||
        (ctrl && !debut_ou_fin))
        return;
    int ligne = courante / c::nb_colonnes, colonne = courante % c::nb_colonnes;
    if (touche == "ArrowLeft")
        colonne = std::max(colonne - 1, 0);
    else if (touche == "ArrowRight")
        colonne = std::min(colonne + 1, c::nb_colonnes - 1);
    else if (touche == "ArrowUp")
        ligne = std::max(ligne - 1, 0);
    else if (touche == "ArrowDown")
        ligne = std::min(ligne + 1, c::nb_lignes - 1);
    else if (debut_ou_fin) {
        colonne = touche == "Home" ? 0 : c::nb_colonnes - 1;
        if (ctrl)
            ligne = touche == "Home" ? 0 : c::nb_lignes - 1;
    } else
        return;
    // At the grid's edges too: an arrow there does not scroll the page.
    evenement.call<void>("preventDefault");
    rendre_courante(ligne * c::nb_colonnes + colonne);
    cellules[courante].call<void>("focus");
}

void joueurs::Corriger_Click()
{
    if (refuse(jeu.corriger()))
        return;
    afficher_grille();
    page::annoncer(annonces::grille(jeu.etat().texte_grille));
}

void joueurs::hasard_Click()
{
    if (refuse(jeu.au_hasard()))
        return;
    afficher_grille();
    page::annoncer(annonces::grille(jeu.etat().texte_grille));
}

void joueurs::Valider_Click()
{
    const Reponse reponse = jeu.valider(page::valeur(mél));
    if (refuse(reponse))
        return;
    page::ecrire(page::creer(liste_joueurs, "option"), reponse.ligne);
    mél.set("value", val(""));
    afficher_grille();
    mél.call<void>("focus"); // the next player types at once
    page::annoncer(annonces::inscription(reponse.ligne));
}

void joueurs::tirage_Click()
{
    if (!fenetre_gagnants)
        fenetre_gagnants = std::make_unique<gagnants>(fenetre["parentNode"]);
    fenetre_gagnants->vider_tirage();
    const Tirage resultat = jeu.tirer_au_sort();
    fenetre_gagnants->afficher_tirage(resultat.texte_tirage, resultat.gagnants);
    fenetre_gagnants->montrer();

    afficher_grille();
    liste_joueurs.set("textContent", val(""));
}

void joueurs::quitter_Click()
{
    const auto fin = terminer;
    fin(); // destroys this window: nothing after this line may touch it
}
