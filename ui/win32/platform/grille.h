// SPDX-FileCopyrightText: 2026 The Malvora developers
// SPDX-License-Identifier: MIT

#pragma once

#include "platform/plateforme.h"

#include <windows.h>

class GrilleAccessible;

#include <string>
#include <vector>

// The number grid control: fixed rows and columns of text cells drawn with GDI, no header, no
// scroll bar, not editable. A press makes the pressed cell current and starts a selection that a
// drag extends; a release on the same cell sends WM_NOTIFY NM_CLICK to the parent, except the
// release that ends a double click, whose first click has already sent it. The arrow
// keys move the current cell. Cells in the window colours, a selection of several cells in the
// highlight colours, the current cell marked while the grid has the focus. Screen readers see a
// table of cells named by their texts (GrilleAccessible), whose default action is a click, some of
// them checked.
class Grille
{
public:
    // Creates the control as a child of `parent`; the parent's WM_SETFONT sets the cell font.
    Grille(int lignes, int colonnes, HWND parent, int id, const RECT &place);
    Grille(const Grille &) = delete;
    Grille &operator=(const Grille &) = delete;
    ~Grille();

    HWND hwnd() const { return fenetre; }

    // The dots per inch that column widths in twips are converted at; 96 until set.
    void setPointsParPouce(UINT ppp);
    void setLargeurColonne(int colonne, int twips);
    void setTexte(int ligne, int colonne, const std::wstring &texte);
    // Text of the current cell; empty when there is none.
    std::wstring texteCourant() const;
    // Where cell (ligne, colonne) lies in the control's client area.
    RECT rectCellule(int ligne, int colonne) const;

    int nbLignes() const { return lignes; }
    int nbColonnes() const { return colonnes; }
    std::wstring texte(int ligne, int colonne) const;
    // The current cell as ligne × colonnes + colonne; -1 when there is none.
    int indexCourant() const;
    // The cell under a point of the client area, as above; -1 outside the cells.
    int indexEn(POINT point) const;
    // Makes a cell current, as the arrow keys do.
    void choisir(int ligne, int colonne);
    // Does what a click on a cell does, once the messages already queued have run: the focus, the
    // cell current, NM_CLICK to the parent. Returns at once, so that a screen reader asking for
    // it is not held while a box the click opens waits. Does nothing while unavailable.
    void cliquer(int ligne, int colonne);
    // False while the grid or its window is disabled, as a modal box disables its owner: no
    // reader's action reaches it then.
    bool disponible() const;
    // The cells that screen readers report checked, by index as above; the others are not. Their
    // look does not change. Tells the readers of every change.
    void setCochees(const std::vector<int> &cellules);
    bool cochee(int index) const;

private:
    struct Cellule
    {
        int ligne = -1, colonne = -1;
        bool operator==(const Cellule &) const = default;
        bool valide() const { return ligne >= 0; }
    };

    friend LRESULT CALLBACK plateforme::procedure<Grille>(HWND, UINT, WPARAM, LPARAM);
    LRESULT traiter(UINT message, WPARAM wParam, LPARAM lParam);

    void OnPaint();
    void OnLButtonDown(int x, int y);
    void OnLButtonDblClk(int x, int y);
    void OnMouseMove(int x, int y);
    void OnLButtonUp(int x, int y);
    void OnKeyDown(UINT touche);
    void OnSetFont(HFONT nouvelle);

    // The cell under a point of the client area; invalid outside the cells unless `borner`,
    // which takes the nearest cell instead.
    Cellule cellule_en(int x, int y, bool borner) const;
    bool selectionnee(Cellule c) const;
    bool existe(int ligne, int colonne) const;
    int largeur_pixels(int colonne) const;
    void rendre_courante(Cellule c);
    void notifier_clic();

    HWND fenetre = nullptr;
    int lignes, colonnes;
    UINT points_par_pouce = USER_DEFAULT_SCREEN_DPI;
    std::vector<int> largeurs;        // in twips
    std::vector<std::wstring> textes; // row by row
    std::vector<bool> cochees;        // row by row
    HFONT police = nullptr;           // not owned
    int hauteur_ligne = 16;           // the font's height and 3 pixels
    Cellule courante, ancre, pressee; // ancre: where the selection started
    Cellule fin_selection;
    GrilleAccessible *accessible = nullptr; // one reference, from the first WM_GETOBJECT
};
