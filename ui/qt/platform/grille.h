#pragma once

#include "conception.h"

#include <QTableWidget>

// The number grid control: fixed rows and columns of text cells, no header, no scroll bar,
// not editable; a click makes the clicked cell current, then emits cellClicked.
class Grille : public QTableWidget
{
    Q_OBJECT

public:
    Grille(int lignes, int colonnes, QWidget *parent);

    void setLargeurColonne(int colonne, int twips);
    void setTexte(int ligne, int colonne, const QString &texte);
    // Text of the current cell; empty when there is none.
    QString texteCourant() const;

    // The part of the control that no cell covers.
    static constexpr QRgb couleur_hors_cellules = 0xFF000000 | conception::vert_hors_cellules;
    static constexpr QRgb couleur_lignes = 0xFF000000 | conception::gris_lignes;

protected:
    // Grid lines on the right and bottom edge of each cell, one device pixel wide.
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // Rows take the default height for the grid's font: its line height and 3 pixels.
    void ajusterHauteurLignes();
};
