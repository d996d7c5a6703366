// SPDX-FileCopyrightText: 2026 The Malvora developers
// SPDX-License-Identifier: MIT

// A start-up probe for the native Windows front-end: builds one window as the program does,
// exits once it has painted it, and prints nothing. Built twice: as the entry window
// (SONDE_JOUEURS) and as the floor it is measured against, a bare window of the same size and
// caption with one line of text.
#include <windows.h>

#include <commctrl.h>

#ifdef SONDE_JOUEURS
#include "entry/joueurs.h"
#endif

namespace {

// Leaves the message loop right after the first paint of the watched window.
LRESULT CALLBACK apres_peinture(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                DWORD_PTR)
{
    const LRESULT resultat = DefSubclassProc(hwnd, message, wParam, lParam);
    if (message == WM_PAINT)
        PostQuitMessage(0);
    return resultat;
}

#ifndef SONDE_JOUEURS
LRESULT CALLBACK procedure_nue(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

HWND fenetre_nue()
{
    WNDCLASSEXW classe{};
    classe.cbSize = sizeof classe;
    classe.lpfnWndProc = procedure_nue;
    classe.hInstance = GetModuleHandleW(nullptr);
    classe.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    classe.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    classe.lpszClassName = L"Sonde";
    RegisterClassExW(&classe);
    RECT r = {0, 0, 557, 418};
    AdjustWindowRectEx(&r, WS_OVERLAPPEDWINDOW, FALSE, 0);
    const HWND fenetre = CreateWindowExW(
        0, L"Sonde", L"Malvora", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
        r.right - r.left, r.bottom - r.top, nullptr, nullptr, classe.hInstance, nullptr);
    CreateWindowExW(0, WC_STATICW, L"Adresse m\u00E9l du joueur :", WS_CHILD | WS_VISIBLE, 8, 8,
                    113, 17, fenetre, nullptr, classe.hInstance, nullptr);
    return fenetre;
}
#endif

} // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int)
{
    const INITCOMMONCONTROLSEX controles = {sizeof controles, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controles);
#ifdef SONDE_JOUEURS
    joueurs entree;
    const HWND fenetre = entree.hwnd();
#else
    const HWND fenetre = fenetre_nue();
#endif
    SetWindowSubclass(fenetre, apres_peinture, 0, 0);
    ShowWindow(fenetre, SW_SHOW);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
