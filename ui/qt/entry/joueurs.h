// SPDX-FileCopyrightText: 2026 The Malvora developers
// SPDX-License-Identifier: MIT

#pragma once

#include "jeu.h"
#include "platform/fenetre.h"

#include <memory>

class Annonce;
class Cadre;
class Grille;
class Liste;
class QLabel;
class QLineEdit;
class QPushButton;
class gagnants;

// The entry window: players type their e-mail, pick their grid and register; then the draw.
// It owns the game, which lives as long as the program.
class joueurs : public Fenetre
{
    Q_OBJECT

public:
    explicit joueurs(Generateur generateur = Generateur());
    ~joueurs() override;

protected:
    // The close box ends the program, as "Quitter" does.
    void closeEvent(QCloseEvent *event) override;

private:
    void Form_Load();
    void numéros_Click();
    void Corriger_Click();
    void hasard_Click();
    void Valider_Click();
    void tirage_Click();
    void quitter_Click();

    // Shows a refusal with the error convention; true when there was one.
    bool refuse(const Reponse &reponse);
    // Shows the grid being entered in grille_jouée.
    void afficher_grille();

    Jeu jeu;
    std::unique_ptr<gagnants> fenetre_gagnants; // created hidden by the first draw

    QLabel *Label1;
    QLineEdit *mél;
    Grille *numéros;
    QLabel *Label2;
    Cadre *Frame1;
    QLabel *grille_jouée;
    QPushButton *Corriger;
    QPushButton *hasard;
    QPushButton *Valider;
    QLabel *Label4;
    Liste *liste_joueurs; // objectName "joueurs", like its window
    QPushButton *tirage;
    QPushButton *quitter;
    Annonce *annonce; // what screen readers are told after each action
};
