// SPDX-FileCopyrightText: 2026 The Malvora developers
// SPDX-License-Identifier: MIT

#include "platform/plateforme.h"

#include <commctrl.h>

#include <algorithm>
#include <climits>
#include <cmath>

namespace plateforme {

// Gathers the Win32 helpers the windows share: text conversion, list boxes, fonts, colours, window
// placement and the message loop. Text enters as UTF-8 and goes through utf16 before it reaches a
// control. The list functions work together on the horizontal extent, which a list box does not
// maintain itself: ajouter_ligne only widens it, remesurer_liste recomputes it and vider_liste
// resets it. boucle passes each queued message to distribuer, which offers it to the dialog
// manager before normal dispatch.
std::wstring utf16(std::string_view utf8)
{
    std::wstring resultat;
    // Converted in pieces that an int can count, each ending on a character boundary.
    while (!utf8.empty()) {
        std::size_t taille = std::min<std::size_t>(utf8.size(), INT_MAX / 2);
        // utf8[taille] is the first byte left for the next piece. While it is a continuation byte
        // (10xxxxxx), the cut lies inside a character and moves back.
        while (taille < utf8.size() && taille > 0 &&
               (static_cast<unsigned char>(utf8[taille]) & 0xC0) == 0x80)
            --taille;
        const int n = static_cast<int>(taille);
        // The first call only measures and the second writes into the space just added. Lengths
        // are explicit, so no terminator is counted or written.
        const int longueur = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), n, nullptr, 0);
        const std::size_t debut = resultat.size();
        resultat.resize(debut + static_cast<std::size_t>(longueur));
        MultiByteToWideChar(CP_UTF8, 0, utf8.data(), n, resultat.data() + debut, longueur);
        utf8.remove_prefix(taille);
    }
    return resultat;
}

std::string utf8(std::wstring_view utf16)
{
    std::string resultat;
    while (!utf16.empty()) {
        // One UTF-16 unit yields at most 3 bytes of UTF-8, so a quarter of INT_MAX units keeps the
        // byte count within an int.
        std::size_t taille = std::min<std::size_t>(utf16.size(), INT_MAX / 4);
        if (taille < utf16.size() && IS_HIGH_SURROGATE(utf16[taille - 1]))
            --taille; // keep a surrogate pair together
        const int n = static_cast<int>(taille);
        const int longueur =
            WideCharToMultiByte(CP_UTF8, 0, utf16.data(), n, nullptr, 0, nullptr, nullptr);
        const std::size_t debut = resultat.size();
        resultat.resize(debut + static_cast<std::size_t>(longueur));
        WideCharToMultiByte(CP_UTF8, 0, utf16.data(), n, resultat.data() + debut, longueur, nullptr,
                            nullptr);
        utf16.remove_prefix(taille);
    }
    return resultat;
}

// Width and height are rounded on their own, so controls of equal size stay equal in pixels
// wherever they stand. At 96 dots per inch, a left and a width of 22 twips each give 1 pixel, so
// the right edge is 2, where rounding 44 twips at once would give 3.
RECT rect_twips(conception::Twips place, UINT ppp)
{
    const int gauche = pixels(place.left, ppp), haut = pixels(place.top, ppp);
    return {gauche, haut, gauche + pixels(place.width, ppp), haut + pixels(place.height, ppp)};
}

std::wstring texte(HWND fenetre)
{
    // The extra place is for the terminator that GetWindowTextW writes. The length announced may
    // exceed the real one, so the string is then cut to the count actually copied.
    std::wstring resultat(static_cast<std::size_t>(GetWindowTextLengthW(fenetre)) + 1, L'\0');
    const int lus = GetWindowTextW(fenetre, resultat.data(), static_cast<int>(resultat.size()));
    resultat.resize(static_cast<std::size_t>(std::max(lus, 0)));
    return resultat;
}

std::wstring texte_champ(HWND champ)
{
    std::wstring resultat = texte(champ);
    const auto limite = static_cast<std::size_t>(SendMessageW(champ, EM_GETLIMITTEXT, 0, 0));
    if (resultat.size() > limite)
        resultat.resize(limite);
    return resultat;
}

namespace {

// Width in pixels of a line in the list's font, and a little margin.
int largeur_ligne(HDC hdc, const std::wstring &ligne)
{
    SIZE taille{};
    GetTextExtentPoint32W(hdc, ligne.c_str(),
                          static_cast<int>(std::min<std::size_t>(ligne.size(), INT_MAX)), &taille);
    return taille.cx + GetSystemMetrics(SM_CXEDGE) * 2;
}

// Runs `mesurer(hdc)` with the list's font selected and returns what it returns.
template <typename Mesure> int avec_police(HWND liste, Mesure mesurer)
{
    const HDC hdc = GetDC(liste);
    // The DC comes with its own font, so the list's font must be selected for the measure to match
    // what is drawn. The former object goes back before the DC is released.
    const HGDIOBJ ancienne =
        SelectObject(hdc, reinterpret_cast<HFONT>(SendMessageW(liste, WM_GETFONT, 0, 0)));
    const int resultat = mesurer(hdc);
    SelectObject(hdc, ancienne);
    ReleaseDC(liste, hdc);
    return resultat;
}

} // namespace

void afficher(HWND etiquette, const std::wstring &texte)
{
    SetWindowTextW(etiquette, texte.c_str());
    NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, etiquette, OBJID_CLIENT, CHILDID_SELF);
}

void ajouter_ligne(HWND liste, const std::wstring &ligne)
{
    const LRESULT rang =
        SendMessageW(liste, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(ligne.c_str()));
    // LB_ERR and LB_ERRSPACE are negative: no line was added, so there is nothing to scroll to or
    // measure.
    if (rang < 0)
        return;
    SendMessageW(liste, LB_SETTOPINDEX, static_cast<WPARAM>(rang), 0);
    const int largeur = avec_police(liste, [&](HDC hdc) { return largeur_ligne(hdc, ligne); });
    // Grows only, so a short line added after a long one leaves the long one fully reachable.
    if (largeur > SendMessageW(liste, LB_GETHORIZONTALEXTENT, 0, 0))
        SendMessageW(liste, LB_SETHORIZONTALEXTENT, static_cast<WPARAM>(largeur), 0);
}

std::vector<std::wstring> lignes(HWND liste)
{
    std::vector<std::wstring> textes;
    const auto nombre = static_cast<int>(SendMessageW(liste, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < nombre; ++i) {
        std::wstring ligne(static_cast<std::size_t>(SendMessageW(liste, LB_GETTEXTLEN, i, 0)) + 1,
                           L'\0');
        const auto lus = SendMessageW(liste, LB_GETTEXT, i, reinterpret_cast<LPARAM>(ligne.data()));
        ligne.resize(static_cast<std::size_t>(std::max<LRESULT>(lus, 0)));
        textes.push_back(std::move(ligne));
    }
    return textes;
}

void remesurer_liste(HWND liste)
{
    // Starts from 0 rather than the present extent, so a smaller font narrows the scrolling range;
    // an empty list gives 0.
    const int largeur = avec_police(liste, [liste](HDC hdc) {
        int plus_large = 0;
        for (const std::wstring &ligne : lignes(liste))
            plus_large = std::max(plus_large, largeur_ligne(hdc, ligne));
        return plus_large;
    });
    SendMessageW(liste, LB_SETHORIZONTALEXTENT, static_cast<WPARAM>(largeur), 0);
}

void vider_liste(HWND liste)
{
    SendMessageW(liste, LB_RESETCONTENT, 0, 0);
    // Emptying the list leaves its extent as it was, and ajouter_ligne never reduces it, so it is
    // reset here.
    SendMessageW(liste, LB_SETHORIZONTALEXTENT, 0, 0);
}

HFONT police_dialogue(UINT ppp)
{
    // 8 points, the size of the classic dialogs; "MS Shell Dlg" maps to the system's dialog face.
    return CreateFontW(-MulDiv(8, static_cast<int>(ppp), 72), 0, 0, 0, FW_NORMAL, FALSE, FALSE,
                       FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                       DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, L"MS Shell Dlg");
}

HFONT police_times_gras(UINT ppp)
{
    // FF_ROMAN lets the font mapper fall back on a metric-compatible serif face.
    const std::wstring nom = utf16(conception::police_times);
    return CreateFontW(-pixels(conception::taille_times, ppp), 0, 0, 0, FW_BOLD, FALSE, FALSE,
                       FALSE, DEFAULT_CHARSET, OUT_TT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       VARIABLE_PITCH | FF_ROMAN, nom.c_str());
}

COLORREF texte_sur_fond()
{
    const COLORREF systeme = GetSysColor(COLOR_WINDOWTEXT);
    // The weights add up to 1000, so the result runs from 0 to 255000 and the threshold is
    // mid-grey. A grey of 127 gives 127000 and is kept; 128 gives 128000 and is replaced by black.
    const int clarte =
        299 * GetRValue(systeme) + 587 * GetGValue(systeme) + 114 * GetBValue(systeme);
    return clarte < 128 * 1000 ? systeme : RGB(0, 0, 0);
}

double contraste(COLORREF a, COLORREF b)
{
    const auto luminance = [](COLORREF c) {
        const auto canal = [](int v) {
            const double s = v / 255.0;
            return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * canal(GetRValue(c)) + 0.7152 * canal(GetGValue(c)) +
               0.0722 * canal(GetBValue(c));
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

void message_erreur(HWND parent, std::wstring_view message)
{
    MessageBeep(MB_OK);
    // A string_view need not end with a null character, which MessageBoxW requires, hence the
    // copy.
    const std::wstring texte(message);
    MessageBoxW(parent, texte.c_str(), utf16(conception::titre_erreur).c_str(), MB_OK);
}

void montrer(HWND fenetre)
{
    // SW_SHOW would leave a minimized window minimized.
    ShowWindow(fenetre, IsIconic(fenetre) ? SW_RESTORE : SW_SHOW);
    SetForegroundWindow(fenetre);
}

void cacher(HWND fenetre)
{
    ShowWindow(fenetre, SW_HIDE);
}

void cascader(HWND fenetre, HWND depuis)
{
    RECT origine{}, client{}, cadre{};
    GetWindowRect(depuis, &origine);
    GetClientRect(depuis, &client);
    MapWindowPoints(depuis, nullptr, reinterpret_cast<POINT *>(&client), 2);
    // Distance from the top of the frame to the top of the client area, both in screen
    // coordinates. When it is not positive, a fixed step of 30 pixels serves instead.
    const int legende = client.top - origine.top;
    const int pas = legende > 0 ? legende : 30;
    GetWindowRect(fenetre, &cadre);
    const int largeur = cadre.right - cadre.left, hauteur = cadre.bottom - cadre.top;

    MONITORINFO ecran{};
    ecran.cbSize = sizeof ecran;
    GetMonitorInfoW(MonitorFromWindow(depuis, MONITOR_DEFAULTTONEAREST), &ecran);
    const RECT &travail = ecran.rcWork;
    // Right and bottom limits come first, left and top last, so a window larger than the work area
    // keeps its top left corner visible. With a work area from 0 to 1920, a 600-pixel window
    // wanted at 1530 goes to 1320; one 2000 wide gets -80, then 0.
    int x = std::min<int>(origine.left + pas, travail.right - largeur);
    int y = std::min<int>(origine.top + pas, travail.bottom - hauteur);
    x = std::max<int>(x, travail.left);
    y = std::max<int>(y, travail.top);
    SetWindowPos(fenetre, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

namespace {

LRESULT CALLBACK sans_defaut(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                             DWORD_PTR)
{
    // The dialog manager asks with this message whether a button can be the default. With both
    // bits removed, it does not treat this one as such, while the other codes pass through.
    if (message == WM_GETDLGCODE)
        return DefSubclassProc(hwnd, message, wParam, lParam) &
               ~static_cast<LRESULT>(DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON);
    // A subclass must be removed before its window is gone; the message then continues down the
    // chain as usual.
    if (message == WM_NCDESTROY)
        RemoveWindowSubclass(hwnd, sans_defaut, 0);
    return DefSubclassProc(hwnd, message, wParam, lParam);
}

} // namespace

void bouton_sans_defaut(HWND bouton)
{
    SetWindowSubclass(bouton, sans_defaut, 0, 0);
}

void distribuer(MSG &message)
{
    // The dialog manager answers Enter and Escape with IDOK and IDCANCEL, which no control has.
    const HWND active = GetActiveWindow();
    // This works for ordinary windows too, not just dialogs. A message it has handled must not be
    // dispatched again, or the key would act twice.
    if (active && IsDialogMessageW(active, &message))
        return;
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

int boucle()
{
    MSG message;
    BOOL lu;
    // GetMessageW has three outcomes despite its BOOL type: 0 for WM_QUIT, whose wParam is the
    // exit code, -1 for an error, and another value for a message to deliver.
    while ((lu = GetMessageW(&message, nullptr, 0, 0)) != 0) {
        if (lu == -1)
            return 1;
        distribuer(message);
    }
    return static_cast<int>(message.wParam);
}

} // namespace plateforme
