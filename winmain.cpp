// SPDX-FileCopyrightText: 2026 The Malvora developers
// SPDX-License-Identifier: MIT

#include "entry/joueurs.h"
#include "platform/plateforme.h"

#include <commctrl.h>
#include <ole2.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int affichage)
{
    // A single-threaded apartment, in which the grid hands screen readers its accessible object.
    const HRESULT ole = OleInitialize(nullptr);
    const INITCOMMONCONTROLSEX controles = {sizeof controles, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controles);
    int code = 1; // the system refused the window: nothing to wait for
    {
        joueurs fenetre;
        if (fenetre.hwnd()) {
            ShowWindow(fenetre.hwnd(), affichage);
            UpdateWindow(fenetre.hwnd());
            code = plateforme::boucle();
        }
    }
    if (SUCCEEDED(ole))
        OleUninitialize();
    return code;
}
