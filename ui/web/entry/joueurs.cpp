// SPDX-FileCopyrightText: 2026 The Malvora developers
// SPDX-License-Identifier: MIT

#include "entry/joueurs.h"

#include "annonces.h"
#include "results/gagnants.h"

#include <charconv>
#include <string>

namespace {

namespace c = conception::joueurs;
using page::val;

constexpr std::string_view nom = "joueurs";

val controle(const conception::Controle &design)
{
    return page::controle(nom, design);
}

} // namespace

joueurs::joueurs(Generateur generateur, void (*terminer_)())
    : jeu(std::move(generateur))
    , terminer(terminer_)
    , fenetre(page::trouver(nom))
    , mél(controle(c::mél))
    , Corriger(controle(c::Corriger))
    , hasard(controle(c::hasard))
    , Valider(controle(c::Valider))
    , grille_jouée(controle(c::grille_jouée))
    , liste_joueurs(controle(c::liste))
    , tirage(controle(c::tirage))
    , quitter(controle(c::quitter))
{
    numéros = std::make_unique<Grille>(controle(c::numéros), [this] { numéros_Click(); });
    page::suivre(fenetre, ecouteurs);
    // Binds a button's click to a member function. The stored callback holds a bare pointer to
    // this window, which is why the destructor drops the listeners itself.
    const auto clic = [this](const val &bouton, void (joueurs::*gestionnaire)()) {
        ecouteurs.push_back(std::make_unique<page::Ecouteur>(
            bouton, "click", [this, gestionnaire](const val &) { (this->*gestionnaire)(); }));
    };
    clic(Corriger, &joueurs::Corriger_Click);
    clic(hasard, &joueurs::hasard_Click);
    clic(Valider, &joueurs::Valider_Click);
    clic(tirage, &joueurs::tirage_Click);
    clic(quitter, &joueurs::quitter_Click);

    Form_Load();
    // The address field has the focus at start, as the page was built. Where the browser gave
    // it none, the program does, unless the player has already gone elsewhere.
    if (!page::focus_pose())
        mél.call<void>("focus");
}

joueurs::~joueurs()
{
    // The listeners and the grid go first, since their callbacks call into this window; only then
    // does its element leave the page.
    ecouteurs.clear();
    numéros.reset();
    fenetre.call<void>("remove");
}

void joueurs::Form_Load()
{
    // The grid shows its numbers as built: the load only starts a game.
    jeu.nouvelle_partie();
}

// True means that the game turned the action down and the player has been told why: the handler
// must then return before it redraws or announces anything.
bool joueurs::refuse(const Reponse &reponse)
{
    if (!reponse.refus)
        return false;
    page::message_erreur(*reponse.refus);
    return true;
}

// Redraws from the game's state alone, so handlers call it after the game has changed, and before
// they announce the result.
void joueurs::afficher_grille()
{
    const EtatJeu &etat = jeu.etat();
    page::ecrire(grille_jouée, etat.texte_grille);
    std::vector<int> cochees;
    // The player's number indexes the grids, so past the maximum no grid is read and every cell
    // ends up unchecked. Numbers are stored from index 1: with three picked, entries 1 to 3 are
    // read.
    if (etat.joueur <= nb_joueurs_max)
        for (int i = 1; i <= etat.nb_numeros; ++i)
            cochees.push_back(c::cellule_de_numero(etat.grilles[etat.joueur][i]));
    numéros->setCochees(cochees);
}

void joueurs::numéros_Click()
{
    const std::string t = numéros->texteCourant();
    int n = 0;
    const auto [fin, erreur] = std::from_chars(t.data(), t.data() + t.size(), n);
    // The whole text must be a number: "12" gives 12, while an empty text fails to parse and "12a"
    // stops before its end. Either of these leaves the game untouched, without a message.
    if (erreur != std::errc() || fin != t.data() + t.size())
        return;
    if (refuse(jeu.ajouter_numero(static_cast<std::int16_t>(n))))
        return;
    afficher_grille();
    page::annoncer(annonces::numero_choisi(t, jeu.etat().texte_grille));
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
    // On a refusal the handler returns before the field is cleared, so the player can correct the
    // address instead of typing it again.
    const Reponse reponse = jeu.valider(page::valeur(mél));
    if (refuse(reponse))
        return;
    page::ajouter_ligne(liste_joueurs, reponse.ligne);
    mél.set("value", val(""));
    afficher_grille();
    mél.call<void>("focus"); // the next player types at once
    page::annoncer(annonces::inscription(reponse.ligne));
}

void joueurs::tirage_Click()
{
    // Built on the first draw, then kept and reused by the later ones.
    if (!fenetre_gagnants)
        fenetre_gagnants = std::make_unique<gagnants>();
    const Tirage resultat = jeu.tirer_au_sort();
    fenetre_gagnants->afficher_tirage(resultat.texte_tirage, resultat.gagnants);
    fenetre_gagnants->montrer();

    // The draw has changed the game, so the entry window follows: the grid is read again and the
    // list of players emptied.
    afficher_grille();
    page::vider_liste(liste_joueurs);
}

void joueurs::quitter_Click()
{
    // Copied to a local first, so that the call does not go through a member of the object it
    // destroys.
    const auto fin = terminer;
    fin(); // destroys this window: nothing after this line may touch it
}
