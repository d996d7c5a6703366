#include "cadre.h"

#include <commctrl.h>

namespace cadre {

namespace {

LRESULT CALLBACK procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                           DWORD_PTR)
{
    switch (message) {
    case WM_ERASEBKGND: {
        RECT client{};
        GetClientRect(hwnd, &client);
        FillRect(reinterpret_cast<HDC>(wParam), &client, GetSysColorBrush(COLOR_INFOBK));
        return 1;
    }
    case WM_CTLCOLORSTATIC:
        return reinterpret_cast<LRESULT>(couleurs(reinterpret_cast<HDC>(wParam)));
    case WM_NCDESTROY:
        RemoveWindowSubclass(hwnd, procedure, 0);
        break;
    }
    return DefSubclassProc(hwnd, message, wParam, lParam);
}

} // namespace

void colorer(HWND groupe)
{
    SetWindowSubclass(groupe, procedure, 0, 0);
}

HBRUSH couleurs(HDC hdc)
{
    SetBkMode(hdc, TRANSPARENT);
    SetBkColor(hdc, GetSysColor(COLOR_INFOBK));
    SetTextColor(hdc, GetSysColor(COLOR_INFOTEXT));
    return GetSysColorBrush(COLOR_INFOBK);
}

} // namespace cadre
