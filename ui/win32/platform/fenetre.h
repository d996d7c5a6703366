// SPDX-FileCopyrightText: 2026 The Malvora developers
// SPDX-License-Identifier: MIT

#pragma once

#include "conception.h"
#include "platform/plateforme.h"

#include <windows.h>

// A top-level window of the program: its caption, icon, client size and background picture,
// its fonts, and the controls placed on it in twips at the window's dots per inch. Each derived
// window registers its own class and answers its own messages in traiter().
class Fenetre
{
public:
    Fenetre(const Fenetre &) = delete;
    Fenetre &operator=(const Fenetre &) = delete;
    virtual ~Fenetre();

    HWND hwnd() const { return fenetre; }
    // The window's dots per inch: 96 at 100 %.
    UINT ppp() const { return points_par_pouce; }

protected:
    Fenetre();

    // Registers the class once and creates the window, hidden, with the client size in twips.
    void creer(const wchar_t *classe, int largeur_twips, int hauteur_twips);
    // Creates a control, as a child of `parent` or of the window, at its place in twips.
    HWND creer_controle(const wchar_t *classe, const conception::Controle &controle, DWORD style,
                        int id, DWORD style_etendu = 0, HWND parent = nullptr);

    // Places every control for the current dots per inch and gives each its font.
    virtual void disposer() = 0;
    // Answers one message; what it does not handle goes to Fenetre::traiter.
    virtual LRESULT traiter(UINT message, WPARAM wParam, LPARAM lParam);
    // Paints what lies behind the controls within `zone` of the client area: the picture from the
    // top-left corner, button face beyond it.
    virtual void peindre_fond(HDC hdc, const RECT &zone);
    // The brush and colours a static control is drawn with: by default, the picture behind it.
    virtual HBRUSH couleurs_statique(HDC hdc, HWND controle);

    void placer(HWND controle, conception::Twips place) const;

    HFONT police_dialogue = nullptr; // both owned, remade when the dots per inch change
    HFONT police_times = nullptr;

private:
    friend LRESULT CALLBACK plateforme::procedure<Fenetre>(HWND, UINT, WPARAM, LPARAM);

    void OnPaint(HWND hwnd);
    void OnActivate(UINT etat);
    // Gives the focus to the control that had it last, or to the first one.
    void rendre_focus();
    static LRESULT CALLBACK suivre_focus(int code, WPARAM wParam, LPARAM lParam);
    void OnDpiChanged(UINT ppp, const RECT *suggere);
    void preparer_ppp();
    void liberer_ppp();
    SIZE taille_fenetre() const;

    HWND fenetre = nullptr;
    HWND focus = nullptr; // the control of this window that had the focus last
    UINT points_par_pouce = USER_DEFAULT_SCREEN_DPI;
    int largeur = 0, hauteur = 0; // client size in twips
    HBITMAP fond = nullptr;       // the picture at the window's dots per inch
    HBRUSH motif_fond = nullptr;  // the same picture as a brush, for the labels
    SIZE taille_fond{};
};
