// SPDX-FileCopyrightText: 2026 The Malvora developers
// SPDX-License-Identifier: MIT

#pragma once

#include "jeu.h"
#include "platform/annonce.h"
#include "platform/fenetre.h"
#include "platform/grille.h"

#include <memory>
#include <optional>

class gagnants;

// The entry window: players type their e-mail, pick their grid and register; then the draw.
// It owns the game, which lives as long as the program.
class joueurs : public Fenetre
{
public:
    // Control identifiers; none is IDOK or IDCANCEL, so Enter and Escape press no button.
    enum Id : int {
        id_Label1 = 100,
        id_mél,
        id_numéros,
        id_Label2,
        id_Frame1,
        id_grille_jouée,
        id_Corriger,
        id_hasard,
        id_Valider,
        id_Label4,
        id_joueurs,
        id_tirage,
        id_quitter,
    };

    explicit joueurs(Generateur generateur = Generateur());
    ~joueurs() override;

    // The results window, or null until the first draw has created it.
    gagnants *fenetre_gagnants() const { return resultats.get(); }
    // The number grid, for placing clicks on its cells.
    const Grille &grille() const { return *numéros; }

protected:
    void disposer() override;
    LRESULT traiter(UINT message, WPARAM wParam, LPARAM lParam) override;
    HBRUSH couleurs_statique(HDC hdc, HWND controle) override;
    // The frame's area is its own colour, for the themed frame that asks what lies behind it.
    void peindre_fond(HDC hdc, const RECT &zone) override;

private:
    void Form_Load();
    void numéros_Click();
    void Corriger_Click();
    void hasard_Click();
    void Valider_Click();
    void tirage_Click();
    void quitter_Click();

    void OnCommand(HWND hwnd, int id, HWND controle, UINT code);
    LRESULT OnNotify(HWND hwnd, int id, NMHDR *avis);
    void OnDestroy(HWND hwnd);

    // Shows a refusal with the error convention; true when there was one.
    bool refuse(const Reponse &reponse);
    // Shows the grid being entered in grille_jouée, its numbers checked in the grid.
    void afficher_grille();
    // Tells screen readers what an action did (UTF-8).
    void annoncer(const std::string &message);

    Jeu jeu;
    std::unique_ptr<gagnants> resultats; // created hidden by the first draw

    HWND Label1 = nullptr;
    HWND mél = nullptr;
    std::unique_ptr<Grille> numéros;
    HWND Label2 = nullptr;
    HWND Frame1 = nullptr;
    HWND grille_jouée = nullptr;
    HWND Corriger = nullptr;
    HWND hasard = nullptr;
    HWND Valider = nullptr;
    HWND Label4 = nullptr;
    HWND liste_joueurs = nullptr; // named "joueurs" in the design, like its window
    HWND tirage = nullptr;
    HWND quitter = nullptr;
    std::unique_ptr<Annonce> annonce; // what screen readers are told after each action
};
