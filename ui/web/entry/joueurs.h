// SPDX-FileCopyrightText: 2026 The Malvora developers
// SPDX-License-Identifier: MIT

#pragma once

#include "jeu.h"
#include "page.h"

#include <memory>

class gagnants;

// The entry window: players type their e-mail, pick their grid and register; then the draw.
// It owns the game, and the results window from the first draw on.
class joueurs
{
public:
    // `terminer` ends the page: called by Quitter, it destroys this window.
    joueurs(page::val parent, Generateur generateur, void (*terminer)());
    ~joueurs();

private:
    void Form_Load();
    void numéros_Click(const page::val &evenement);
    void numéros_KeyDown(const page::val &evenement);
    void Corriger_Click();
    void hasard_Click();
    void Valider_Click();
    void tirage_Click();
    void quitter_Click();

    bool refuse(const Reponse &reponse);
    void afficher_grille();
    void rendre_courante(int cellule);

    Jeu jeu;
    void (*terminer)();
    std::unique_ptr<gagnants> fenetre_gagnants;

    // The window and its controls, in focus order (val has no empty state: undefined until made).
    page::val fenetre = page::val::undefined();
    page::val Label1 = page::val::undefined(), mél = page::val::undefined(),
              numéros = page::val::undefined(), Label2 = page::val::undefined(),
              Frame1 = page::val::undefined(), grille_jouée = page::val::undefined(),
              Corriger = page::val::undefined(), hasard = page::val::undefined(),
              Valider = page::val::undefined(), Label4 = page::val::undefined(),
              liste_joueurs = page::val::undefined(), tirage = page::val::undefined(),
              quitter = page::val::undefined();
    std::vector<page::val> cellules;    // the 50 check boxes, by number
    std::vector<bool> cochees_affichees; // what each says of itself, checked or not
    int courante = 0;                // the grid's current cell
    std::vector<std::unique_ptr<page::Ecouteur>> ecouteurs;
};
