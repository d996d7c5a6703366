// SPDX-FileCopyrightText: 2026 The Malvora developers
// SPDX-License-Identifier: MIT

#pragma once

#include "platform/fenetre.h"

#include <string>
#include <vector>

class Annonce;
class Liste;
class QLabel;
class QPushButton;

// The results window: the latest draw and every winner since the program started.
// Created hidden by the first draw, then only shown and hidden.
class gagnants : public Fenetre
{
    Q_OBJECT

public:
    gagnants();

    // Shows the draw text and appends its winners' lines below the earlier ones; screen readers
    // are told both.
    void afficher_tirage(const std::string &texte_tirage, const std::vector<std::string> &lignes);

protected:
    // The close box hides the window, as "Retour" does.
    void closeEvent(QCloseEvent *event) override;

private:
    void retour_Click();

    QLabel *Label1;
    QLabel *Label2;
    QLabel *tirage;
    Liste *liste_gagnants; // objectName "gagnants", like its window
    QPushButton *retour;
    Annonce *annonce; // what screen readers are told of each draw
};
