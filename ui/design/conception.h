// SPDX-FileCopyrightText: 2026 The Malvora developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <string_view>

// The two windows as designed, whatever toolkit draws them: places and sizes in twips, texts in
// UTF-8, fonts and fixed colours. Each front-end turns these into its own controls.
namespace conception {

// 1/1440 of an inch.
struct Twips
{
    int left, top, width, height;
};

// Twips to pixels at `ppp` dots per inch, to the nearest: 15 twips a pixel at 96.
constexpr int pixels(int twips, int ppp = 96)
{
    const long long produit = static_cast<long long>(twips) * ppp;
    return static_cast<int>(produit >= 0 ? (produit + 720) / 1440 : -((-produit + 720) / 1440));
}

// A control: its design name, its place within its parent, its text at start, and what screen
// readers are told of it where the desktop names it itself (its label's text without the colon;
// for the draw's label, its description, the draw being its text).
struct Controle
{
    std::string_view nom;
    Twips place;
    std::string_view texte;
    std::string_view accessible = {};
};

inline constexpr std::string_view titre = "Malvora";
// The title of the box that shows a refusal, with its message and one OK.
inline constexpr std::string_view titre_erreur = "Erreur";

// Times New Roman 15.75 pt bold, in twips: 21 pixels at 96 dots per inch.
inline constexpr std::string_view police_times = "Times New Roman";
inline constexpr int taille_times = 315;

// 0xRRGGBB colours that do not follow the desktop.
inline constexpr std::uint32_t vert_hors_cellules = 0xC0FFC0; // the grid outside its cells
inline constexpr std::uint32_t gris_lignes = 0xC0C0C0;        // the grid's lines

// The entry window, controls in focus order.
namespace joueurs {
inline constexpr int largeur = 8355;
inline constexpr int hauteur = 6270;
inline constexpr Controle Label1 = {"Label1", {120, 120, 1695, 255}, "Adresse mél du joueur :"};
inline constexpr Controle mél = {"mél", {1920, 120, 2295, 285}, "", "Adresse mél du joueur"};
// The longest address `mél` takes, in UTF-16 code units, the unit every toolkit's field counts:
// an address's local part and domain at their longest (64 + 1 + 255), beyond the 254 characters
// a deliverable address can have. Typing or pasting past it goes as far as the field allows.
inline constexpr int longueur_mél = 320;
inline constexpr Controle numéros = {"numéros", {120, 840, 4155, 2100}, "", "Choix des numéros"};
inline constexpr Controle Label2 = {"Label2", {120, 600, 1695, 255}, "Choix des numéros :"};
inline constexpr Controle Frame1 = {"Frame1", {4800, 960, 3255, 975}, "Grille"};
inline constexpr Controle grille_jouée = {"grille_jouée", {120, 360, 3015, 495}, ""}; // in Frame1
inline constexpr Controle Corriger = {"Corriger", {4680, 2280, 1095, 495}, "Corriger"};
inline constexpr Controle hasard = {"hasard", {5880, 2280, 1095, 495}, "Au hasard"};
inline constexpr Controle Valider = {"Valider", {7080, 2280, 1095, 495}, "Valider"};
inline constexpr Controle Label4 = {"Label4", {120, 3240, 1695, 255}, "Liste des joueurs :"};
inline constexpr Controle liste = {"joueurs", {120, 3480, 8055, 1815}, "", "Liste des joueurs"};
inline constexpr Controle tirage = {"tirage", {5760, 5640, 2295, 495}, "TIRAGE AU SORT"};
inline constexpr Controle quitter = {"quitter", {120, 5640, 1095, 495}, "Quitter"};

// The number grid: cell (ligne, colonne) shows 10 × ligne + colonne.
inline constexpr int nb_lignes = 5;
inline constexpr int nb_colonnes = 10;
inline constexpr int largeur_colonne = 400;

constexpr int numero_de_cellule(int ligne, int colonne)
{
    return colonne + nb_colonnes * ligne;
}
// The cell showing number n (0 to 49), by index ligne × nb_colonnes + colonne.
constexpr int cellule_de_numero(int n)
{
    return n;
}
static_assert(cellule_de_numero(numero_de_cellule(4, 9)) == 4 * nb_colonnes + 9);

// The grid's keys, the same on every front-end: the arrows move the current cell by one, Home and
// End to the ends of its row, and with Ctrl held to the first and the last cell; the edges hold.
// Any other key, and these held with Alt or the system key, are not the grid's; no key picks.
enum class ToucheGrille { gauche, droite, haut, bas, debut, fin };

// The cell (by index) that `touche` makes current from `cellule`, Ctrl held or not, in a grid of
// `lignes` × `colonnes` cells; -1 where the key is not the grid's (an arrow with Ctrl).
constexpr int apres_touche(int cellule, ToucheGrille touche, bool ctrl, int lignes = nb_lignes,
                           int colonnes = nb_colonnes)
{
    int ligne = cellule / colonnes, colonne = cellule % colonnes;
    const bool debut_ou_fin = touche == ToucheGrille::debut || touche == ToucheGrille::fin;
    if (ctrl && !debut_ou_fin)
        return -1;
    switch (touche) {
    case ToucheGrille::gauche:
        colonne = colonne > 0 ? colonne - 1 : 0;
        break;
    case ToucheGrille::droite:
        colonne = colonne < colonnes - 1 ? colonne + 1 : colonnes - 1;
        break;
    case ToucheGrille::haut:
        ligne = ligne > 0 ? ligne - 1 : 0;
        break;
    case ToucheGrille::bas:
        ligne = ligne < lignes - 1 ? ligne + 1 : lignes - 1;
        break;
    case ToucheGrille::debut:
    case ToucheGrille::fin:
        colonne = touche == ToucheGrille::debut ? 0 : colonnes - 1;
        if (ctrl)
            ligne = touche == ToucheGrille::debut ? 0 : lignes - 1;
        break;
    }
    return ligne * colonnes + colonne;
}
} // namespace joueurs

// The results window, controls in focus order.
namespace gagnants {
inline constexpr int largeur = 7305;
inline constexpr int hauteur = 4635;
inline constexpr Controle Label1 = {"Label1", {120, 720, 2775, 375}, "Liste des gagnants :"};
inline constexpr Controle Label2 = {"Label2", {120, 120, 2775, 375}, "Tirage :"};
inline constexpr Controle tirage = {"tirage", {1320, 120, 4095, 375}, "", "Tirage"};
inline constexpr Controle liste = {"gagnants", {120, 1200, 7095, 2595}, "", "Liste des gagnants"};
inline constexpr Controle retour = {"retour", {6000, 3960, 1215, 495}, "Retour"};
} // namespace gagnants

} // namespace conception
