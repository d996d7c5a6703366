// SPDX-FileCopyrightText: 2026 The Malvora developers
// SPDX-License-Identifier: MIT

#include "platform/cadre.h"

#include "platform/plateforme.h"

#include <commctrl.h>
#include <uxtheme.h>
#include <vssym32.h>

namespace cadre {

namespace {

// Fills a group frame with its own background and gives the labels inside it matching colours, by
// subclassing the frame. The procedure and the frame's parent both go through couleurs and fond,
// which take their colours from couleurs_de. Nothing is cached, so a change of theme or scheme
// needs only a repaint.
LRESULT CALLBACK procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                           DWORD_PTR)
{
    switch (message) {
    case WM_ERASEBKGND: {
        RECT client{};
        GetClientRect(hwnd, &client);
        fond(reinterpret_cast<HDC>(wParam), client, hwnd);
        return 1;
    }
    case WM_CTLCOLORSTATIC:
        return reinterpret_cast<LRESULT>(couleurs(reinterpret_cast<HDC>(wParam), hwnd));
    case WM_THEMECHANGED:
    case WM_SYSCOLORCHANGE:
        InvalidateRect(hwnd, nullptr, TRUE);
        break;
    case WM_NCDESTROY:
        RemoveWindowSubclass(hwnd, procedure, 0);
        break;
    }
    return DefSubclassProc(hwnd, message, wParam, lParam);
}

} // namespace

Couleurs couleurs_de(HWND groupe)
{
    Couleurs c = {GetSysColor(COLOR_INFOBK), GetSysColor(COLOR_INFOTEXT)};
    COLORREF legende{};
    const HTHEME theme = GetWindowTheme(groupe);
    // Without a theme, or when the caption reads well enough on the tooltip background, the
    // scheme's pair stands.
    if (theme &&
        SUCCEEDED(GetThemeColor(theme, BP_GROUPBOX, GBS_NORMAL, TMT_TEXTCOLOR, &legende)) &&
        plateforme::contraste(legende, c.fond) < plateforme::contraste_minimal) {
        const COLORREF jaune_pale = RGB(255, 255, 225), noir = RGB(0, 0, 0);
        c.texte = legende;
        // A white caption contrasts more with black, so it gets black; a black caption gets the
        // yellow.
        c.fond = plateforme::contraste(legende, jaune_pale) >= plateforme::contraste(legende, noir)
                     ? jaune_pale
                     : noir;
    }
    return c;
}

void colorer(HWND groupe)
{
    // The procedure and the id 0 identify the subclass; RemoveWindowSubclass must be given the
    // same two.
    SetWindowSubclass(groupe, procedure, 0, 0);
}

HBRUSH couleurs(HDC hdc, HWND groupe)
{
    const Couleurs c = couleurs_de(groupe);
    SetBkMode(hdc, TRANSPARENT);
    SetBkColor(hdc, c.fond);
    SetTextColor(hdc, c.texte);
    SetDCBrushColor(hdc, c.fond);
    // A stock brush, which nobody has to delete. Its colour belongs to `hdc`, so it must be set
    // there before each use.
    return static_cast<HBRUSH>(GetStockObject(DC_BRUSH));
}

void fond(HDC hdc, const RECT &zone, HWND groupe)
{
    SetDCBrushColor(hdc, couleurs_de(groupe).fond);
    FillRect(hdc, &zone, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

} // namespace cadre
