// SPDX-FileCopyrightText: 2026 The Malvora developers
// SPDX-License-Identifier: MIT

#pragma once

#include "conception.h"

#include <QTableWidget>

// The number grid control: fixed rows and columns of text cells, no header, no scroll bar,
// not editable; a click makes the clicked cell current, then emits cellClicked; the design's keys
// move the current cell (conception::joueurs::apres_touche), and no key picks. Screen readers
// see a table of cells named by their texts, whose action is a click (accessibilite.h).
class Grille : public QTableWidget
{
    Q_OBJECT

public:
    Grille(int lignes, int colonnes, QWidget *parent);

    void setLargeurColonne(int colonne, int twips);
    void setTexte(int ligne, int colonne, const QString &texte);
    // Text of the current cell; empty when there is none.
    QString texteCourant() const;
    // Does what a click on a cell does, once the events already queued have run: the focus, the
    // cell current, cellClicked. Returns at once, so that a screen reader asking for it is not
    // held while a box the click opens waits. Does nothing while unavailable.
    void cliquer(int ligne, int colonne);
    // False while the grid is disabled or a modal box keeps the player from its window: no
    // reader's action reaches it then.
    bool disponible() const;
    // The cells that screen readers report checked, by index (ligne × colonnes + colonne); the
    // others are unchecked. Their look does not change. Tells the readers of every change.
    void setCochees(const QList<int> &cellules);
    bool cochee(int ligne, int colonne) const;

    // The part of the control that no cell covers.
    static constexpr QRgb couleur_hors_cellules = 0xFF000000 | conception::vert_hors_cellules;
    static constexpr QRgb couleur_lignes = 0xFF000000 | conception::gris_lignes;

protected:
    // Grid lines on the right and bottom edge of each cell, one device pixel wide.
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    // Tell screen readers of the current cell by its place among the cells alone: the table
    // view's own events count the hidden headers in.
    void currentChanged(const QModelIndex &courant, const QModelIndex &precedent) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // Rows take the default height for the grid's font: its line height and 3 pixels.
    void ajusterHauteurLignes();

    QList<bool> cochees; // by index, all false at first
};
