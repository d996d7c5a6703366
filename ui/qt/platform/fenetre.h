// SPDX-FileCopyrightText: 2026 The Malvora developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QWidget>

// A top-level window of the program: its caption, icon, client size and the background picture.
class Fenetre : public QWidget
{
    Q_OBJECT

public:
    Fenetre(const QString &nom, int largeur_twips, int hauteur_twips);

    // True while a modal box of the program keeps the player from this window, as an error box
    // does from its owner. The window drops every action that reaches it then: it was sent by a
    // reader's action or another program, not made by the player.
    bool bloquee() const;

protected:
    // Follows the desktop's colour scheme, kept light.
    bool event(QEvent *event) override;
    // The picture unscaled from the top-left corner, clipped; button face beyond it.
    void paintEvent(QPaintEvent *event) override;
};
