// SPDX-FileCopyrightText: 2026 The Malvora developers
// SPDX-License-Identifier: MIT

// Plays the same short game as the Qt screenshots in the real native windows and saves a picture
// of each, frame included, into a folder: joueurs.bmp and gagnants.bmp.
// Run it under Wine, for instance through tools/captures.sh.
#include "entry/joueurs.h"
#include "results/gagnants.h"

#include <commctrl.h>

#include <cstdio>
#include <cwchar>
#include <initializer_list>
#include <optional>
#include <string>

namespace {

// Lets the windows paint what the last actions changed.
void attendre(DWORD millisecondes)
{
    const DWORD fin = GetTickCount() + millisecondes;
    MSG message;
    while (GetTickCount() < fin) {
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        Sleep(10);
    }
}

void cliquer_numeros(const joueurs &fenetre, std::initializer_list<int> numeros)
{
    const HWND grille = fenetre.grille().hwnd();
    for (int n : numeros) {
        const RECT r = fenetre.grille().rectCellule(n / 10, n % 10);
        const LPARAM point = MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2);
        SendMessageW(grille, WM_LBUTTONDOWN, MK_LBUTTON, point);
        SendMessageW(grille, WM_LBUTTONUP, 0, point);
    }
}

void cliquer(HWND fenetre, int id)
{
    SendMessageW(GetDlgItem(fenetre, id), BM_CLICK, 0, 0);
}

// The window as the screen shows it, frame included, as a 24-bit bottom-up BMP file.
bool capturer(HWND fenetre, const std::wstring &chemin)
{
    SetForegroundWindow(fenetre);
    attendre(300);
    RECT r{};
    GetWindowRect(fenetre, &r);
    const int l = r.right - r.left, h = r.bottom - r.top;
    const HDC ecran = GetDC(nullptr);
    const HDC memoire = CreateCompatibleDC(ecran);
    const HBITMAP image = CreateCompatibleBitmap(ecran, l, h);
    const HGDIOBJ ancienne = SelectObject(memoire, image);
    BitBlt(memoire, 0, 0, l, h, ecran, r.left, r.top, SRCCOPY);
    SelectObject(memoire, ancienne);

    BITMAPINFOHEADER entete{};
    entete.biSize = sizeof entete;
    entete.biWidth = l;
    entete.biHeight = h;
    entete.biPlanes = 1;
    entete.biBitCount = 24;
    const int pas = (l * 3 + 3) / 4 * 4;
    std::string pixels(static_cast<std::size_t>(pas) * static_cast<std::size_t>(h), '\0');
    GetDIBits(memoire, image, 0, static_cast<UINT>(h), pixels.data(),
              reinterpret_cast<BITMAPINFO *>(&entete), DIB_RGB_COLORS);
    DeleteObject(image);
    DeleteDC(memoire);
    ReleaseDC(nullptr, ecran);

    BITMAPFILEHEADER fichier{};
    fichier.bfType = 0x4D42;
    fichier.bfOffBits = sizeof fichier + sizeof entete;
    fichier.bfSize = fichier.bfOffBits + static_cast<DWORD>(pixels.size());
    FILE *sortie = _wfopen(chemin.c_str(), L"wb");
    if (!sortie)
        return false;
    const bool ecrit = std::fwrite(&fichier, sizeof fichier, 1, sortie) == 1 &&
                       std::fwrite(&entete, sizeof entete, 1, sortie) == 1 &&
                       std::fwrite(pixels.data(), pixels.size(), 1, sortie) == 1;
    return std::fclose(sortie) == 0 && ecrit;
}

// A window as a monitor of `ppp` dots per inch shows it, as Windows moves it there.
void changer_ppp(HWND fenetre, int largeur_twips, int hauteur_twips, UINT ppp)
{
    RECT r = {0, 0, conception::pixels(largeur_twips, static_cast<int>(ppp)),
              conception::pixels(hauteur_twips, static_cast<int>(ppp))};
    AdjustWindowRectExForDpi(&r, static_cast<DWORD>(GetWindowLongPtrW(fenetre, GWL_STYLE)), FALSE,
                             0, ppp);
    RECT place{};
    GetWindowRect(fenetre, &place);
    OffsetRect(&r, place.left - r.left, place.top - r.top);
    SendMessageW(fenetre, WM_DPICHANGED, MAKEWPARAM(ppp, ppp), reinterpret_cast<LPARAM>(&r));
}

// A dark colour scheme: light texts on dark windows, buttons and tooltips, for as long as it lives.
class SchemaSombre
{
public:
    SchemaSombre()
    {
        const COLORREF sombres[] = {RGB(32, 32, 32),    RGB(255, 255, 255), RGB(43, 43, 43),
                                    RGB(255, 255, 255), RGB(0, 0, 0),       RGB(255, 255, 255),
                                    RGB(0, 120, 215),   RGB(255, 255, 255), RGB(160, 160, 160)};
        for (int i = 0; i < 9; ++i)
            avant[i] = GetSysColor(elements[i]);
        SetSysColors(9, elements, sombres);
    }
    ~SchemaSombre() { SetSysColors(9, elements, avant); }

private:
    static constexpr int elements[] = {COLOR_WINDOW,    COLOR_WINDOWTEXT,    COLOR_BTNFACE,
                                       COLOR_BTNTEXT,   COLOR_INFOBK,        COLOR_INFOTEXT,
                                       COLOR_HIGHLIGHT, COLOR_HIGHLIGHTTEXT, COLOR_GRAYTEXT};
    COLORREF avant[9] = {};
};

} // namespace

// captures_win32 FOLDER [sombre] [DPI]: under a dark scheme, at another monitor's dots per inch.
int wmain(int argc, wchar_t *argv[])
{
    if (argc < 2) {
        std::fputs("usage: captures_win32 FOLDER [sombre] [DPI]\n", stderr);
        return 2;
    }
    const std::wstring dossier = std::wstring(argv[1]) + L"\\";
    UINT ppp = USER_DEFAULT_SCREEN_DPI;
    std::optional<SchemaSombre> sombre;
    for (int i = 2; i < argc; ++i) {
        if (std::wstring(argv[i]) == L"sombre")
            sombre.emplace();
        else
            ppp = static_cast<UINT>(std::wcstoul(argv[i], nullptr, 10));
    }
    const INITCOMMONCONTROLSEX controles = {sizeof controles, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controles);

    // A fixed clock: the same pictures every time.
    joueurs entree(Generateur([] { return std::uint64_t{20261212}; }));
    const HWND fenetre = entree.hwnd();
    SetWindowPos(fenetre, nullptr, 40, 40, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    ShowWindow(fenetre, SW_SHOW);
    if (ppp != USER_DEFAULT_SCREEN_DPI)
        changer_ppp(fenetre, conception::joueurs::largeur, conception::joueurs::hauteur, ppp);
    const HWND mel = GetDlgItem(fenetre, joueurs::id_mél);

    SetWindowTextW(mel, L"anne@exemple.invalid");
    cliquer_numeros(entree, {3, 14, 15, 9, 26, 5, 35});
    cliquer(fenetre, joueurs::id_Valider);
    SetWindowTextW(mel, L"bruno.lef\u00E8vre@exemple.invalid");
    cliquer(fenetre, joueurs::id_hasard);
    cliquer(fenetre, joueurs::id_Valider);
    SetWindowTextW(mel, L"chlo\u00E9@exemple.invalid");
    cliquer_numeros(entree, {7, 21, 42});
    bool ecrit = capturer(fenetre, dossier + L"joueurs.bmp");

    // Chloé takes a random grid instead, then enough players for the draw to have winners.
    cliquer(fenetre, joueurs::id_hasard);
    cliquer(fenetre, joueurs::id_Valider);
    for (int i = 0; i < 97; ++i) { // up to the 100 players a game holds
        SetWindowTextW(mel, (L"joueur" + std::to_wstring(i + 1) + L"@exemple.invalid").c_str());
        cliquer(fenetre, joueurs::id_hasard);
        cliquer(fenetre, joueurs::id_Valider);
    }
    cliquer(fenetre, joueurs::id_tirage);
    if (!entree.fenetre_gagnants()) {
        std::fputs("the draw showed no results window\n", stderr);
        return 1;
    }
    const HWND resultats = entree.fenetre_gagnants()->hwnd();
    if (ppp != USER_DEFAULT_SCREEN_DPI)
        changer_ppp(resultats, conception::gagnants::largeur, conception::gagnants::hauteur, ppp);
    ecrit = capturer(resultats, dossier + L"gagnants.bmp") && ecrit;
    if (!ecrit)
        std::fputs("cannot write the pictures\n", stderr);
    return ecrit ? 0 : 1;
}
