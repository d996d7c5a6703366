// SPDX-FileCopyrightText: 2026 The Malvora developers
// SPDX-License-Identifier: MIT

#pragma once

#include "conception.h"

#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

// The window-system operations both windows rely on.
namespace plateforme {

// UTF-8 to UTF-16 and back, exactly; an ill-formed sequence becomes U+FFFD.
std::wstring utf16(std::string_view utf8);
std::string utf8(std::wstring_view utf16);

// Twips to pixels at the window's dots per inch, to the nearest.
inline int pixels(int twips, UINT ppp)
{
    return conception::pixels(twips, static_cast<int>(ppp));
}
RECT rect_twips(conception::Twips place, UINT ppp);

// The whole text of a window or control.
std::wstring texte(HWND fenetre);
// What an edit box holds, never longer than its own limit (EM_LIMITTEXT), whatever wrote it:
// typing and pasting stop there, but WM_SETTEXT, which another program can send, does not.
std::wstring texte_champ(HWND champ);
// Sets a label's text and tells screen readers that what it reads changed.
void afficher(HWND etiquette, const std::wstring &texte);

// Appends a line at the end of a list box, shows it, and lets the list scroll sideways as far as
// its longest line.
void ajouter_ligne(HWND liste, const std::wstring &ligne);
// Every line of a list box, in order.
std::vector<std::wstring> lignes(HWND liste);
// Measures every line of a list box again, after its font changed.
void remesurer_liste(HWND liste);
// Removes every line of a list box.
void vider_liste(HWND liste);

// The standard dialog font, 8 points; the caller owns it.
HFONT police_dialogue(UINT ppp);
// Times New Roman 15.75 pt bold (21 pixels at 96 dots per inch); the caller owns it.
HFONT police_times_gras(UINT ppp);

// The WCAG 2.1 contrast ratio of two colours, from 1 (the same) to 21 (black and white).
double contraste(COLORREF a, COLORREF b);
// What every text keeps against what lies behind it.
inline constexpr double contraste_minimal = 4.5;

// A text colour that reads on the pale picture: the system's window text when it is dark,
// black under a scheme whose texts are light.
COLORREF texte_sur_fond();

// Beep, then a modal box owned by `parent`, titled "Erreur", with the message and one OK button;
// returns once closed.
void message_erreur(HWND parent, std::wstring_view message);
// Shows without blocking the other windows, restored if it was minimized, and in front.
void montrer(HWND fenetre);
// Hides the window; it and its controls keep their contents.
void cacher(HWND fenetre);
// Places a window, before it is first shown, one caption height below and right of another, as
// a new window cascades, then moves it wholly inside the work area of that window's monitor.
void cascader(HWND fenetre, HWND depuis);

// The window procedure of a window class whose every window belongs to an object of type T, given
// as CreateWindowExW's last argument: the object's `fenetre` holds the window from WM_NCCREATE to
// WM_NCDESTROY, and T::traiter(message, wParam, lParam) answers every message in between.
template <typename T>
LRESULT CALLBACK procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto *objet = reinterpret_cast<T *>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (message == WM_NCCREATE) {
        objet = static_cast<T *>(reinterpret_cast<CREATESTRUCTW *>(lParam)->lpCreateParams);
        objet->fenetre = hwnd;
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(objet));
    }
    if (!objet)
        return DefWindowProcW(hwnd, message, wParam, lParam);
    const LRESULT resultat = objet->traiter(message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
        objet->fenetre = nullptr;
    }
    return resultat;
}

// A push button that is never the window's default: Tab does not make it one, so Enter does not
// press it; Space still does, as it presses any focused button.
void bouton_sans_defaut(HWND bouton);

// Delivers one message of the program's queue: Tab and the arrow keys move the focus between the
// controls, as in a dialog; Enter and Escape press no button.
void distribuer(MSG &message);
// Delivers the user's actions to the windows until the program ends; returns its exit code.
int boucle();

} // namespace plateforme
