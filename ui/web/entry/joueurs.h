// SPDX-FileCopyrightText: 2026 The Malvora developers
// SPDX-License-Identifier: MIT

#pragma once

#include "jeu.h"
#include "platform/grille.h"
#include "platform/page.h"

#include <memory>

class gagnants;

// The entry window: players type their e-mail, pick their grid and register; then the draw.
// It owns the game, and the results window from the first draw on.
class joueurs
{
public:
    // Attaches to the window as built into the page. `terminer` ends the page: called by
    // Quitter, it destroys this window.
    joueurs(Generateur generateur, void (*terminer)());
    ~joueurs();

private:
    void Form_Load();
    void numéros_Click();
    void Corriger_Click();
    void hasard_Click();
    void Valider_Click();
    void tirage_Click();
    void quitter_Click();

    bool refuse(const Reponse &reponse);
    void afficher_grille();

    Jeu jeu;
    void (*terminer)();
    std::unique_ptr<gagnants> fenetre_gagnants;

    // The window and its controls, in focus order.
    page::val fenetre, mél, Corriger, hasard, Valider, grille_jouée, liste_joueurs, tirage, quitter;
    std::unique_ptr<Grille> numéros;
    std::vector<std::unique_ptr<page::Ecouteur>> ecouteurs;
};
