// SPDX-FileCopyrightText: 2026 The Malvora developers
// SPDX-License-Identifier: MIT

#include "platform/fenetre.h"

#include "platform/plateforme.h"
#include "ressources.h"

#include <commctrl.h>

namespace {

constexpr DWORD style_fenetre = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;

// The picture as stored, 600 × 500 at 96 dots per inch; loaded on first use, kept till the end
// and drawn as it is at 96 dots per inch.
HBITMAP fond_96()
{
    static const HBITMAP fond =
        static_cast<HBITMAP>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDB_FOND),
                                        IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    return fond;
}

// A smoothly scaled copy of the picture for `ppp` dots per inch, other than 96.
HBITMAP fond_a(UINT ppp, SIZE &taille)
{
    const HBITMAP source = fond_96();
    BITMAP infos{};
    if (!source || !GetObjectW(source, sizeof infos, &infos))
        return nullptr;
    taille = {MulDiv(infos.bmWidth, static_cast<int>(ppp), USER_DEFAULT_SCREEN_DPI),
              MulDiv(infos.bmHeight, static_cast<int>(ppp), USER_DEFAULT_SCREEN_DPI)};
    if (ppp == USER_DEFAULT_SCREEN_DPI)
        return source;
    const HDC ecran = GetDC(nullptr);
    const HBITMAP copie = CreateCompatibleBitmap(ecran, taille.cx, taille.cy);
    const HDC de = CreateCompatibleDC(ecran), vers = CreateCompatibleDC(ecran);
    const HGDIOBJ ancien_de = SelectObject(de, source), ancien_vers = SelectObject(vers, copie);
    SetStretchBltMode(vers, HALFTONE);
    SetBrushOrgEx(vers, 0, 0, nullptr);
    StretchBlt(vers, 0, 0, taille.cx, taille.cy, de, 0, 0, infos.bmWidth, infos.bmHeight, SRCCOPY);
    SelectObject(de, ancien_de);
    SelectObject(vers, ancien_vers);
    DeleteDC(de);
    DeleteDC(vers);
    ReleaseDC(nullptr, ecran);
    return copie;
}

// The thread's focus watch, held while any window of the program exists.
HHOOK crochet_focus = nullptr;
int nb_fenetres = 0;

} // namespace

Fenetre::Fenetre()
{
    if (nb_fenetres++ == 0)
        crochet_focus = SetWindowsHookExW(WH_CBT, suivre_focus, nullptr, GetCurrentThreadId());
}

Fenetre::~Fenetre()
{
    if (fenetre)
        DestroyWindow(fenetre);
    liberer_ppp();
    if (--nb_fenetres == 0 && crochet_focus) {
        UnhookWindowsHookEx(crochet_focus);
        crochet_focus = nullptr;
    }
}

void Fenetre::creer(const wchar_t *classe, int largeur_twips, int hauteur_twips)
{
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW infos{};
    if (!GetClassInfoExW(instance, classe, &infos)) {
        infos.cbSize = sizeof infos;
        infos.lpfnWndProc = plateforme::procedure<Fenetre>;
        infos.hInstance = instance;
        infos.hIcon = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(IDI_MALVORA),
                                                    IMAGE_ICON, GetSystemMetrics(SM_CXICON),
                                                    GetSystemMetrics(SM_CYICON), LR_DEFAULTCOLOR));
        infos.hIconSm = static_cast<HICON>(LoadImageW(
            instance, MAKEINTRESOURCEW(IDI_MALVORA), IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
            GetSystemMetrics(SM_CYSMICON), LR_DEFAULTCOLOR));
        infos.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        infos.lpszClassName = classe;
        RegisterClassExW(&infos);
    }
    largeur = largeur_twips;
    hauteur = hauteur_twips;
    // Sized for the system's dots per inch, where a new window opens, then resized only if the
    // window opened on a monitor of another scale: resizing costs as much as creating.
    points_par_pouce = GetDpiForSystem();
    const SIZE prevue = taille_fenetre();
    const std::wstring titre = plateforme::utf16(conception::titre);
    CreateWindowExW(0, classe, titre.c_str(), style_fenetre, CW_USEDEFAULT, CW_USEDEFAULT,
                    prevue.cx, prevue.cy, nullptr, nullptr, instance, this);
    if (!fenetre)
        return;
    points_par_pouce = GetDpiForWindow(fenetre);
    preparer_ppp();
    const SIZE taille = taille_fenetre();
    if (taille.cx != prevue.cx || taille.cy != prevue.cy)
        SetWindowPos(fenetre, nullptr, 0, 0, taille.cx, taille.cy,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

HWND Fenetre::creer_controle(const wchar_t *classe, const conception::Controle &controle,
                             DWORD style, int id, DWORD style_etendu, HWND parent)
{
    const std::wstring texte = plateforme::utf16(controle.texte);
    const RECT place = plateforme::rect_twips(controle.place, points_par_pouce);
    const HWND controle_cree = CreateWindowExW(
        style_etendu, classe, texte.c_str(), WS_CHILD | WS_VISIBLE | style, place.left, place.top,
        place.right - place.left, place.bottom - place.top, parent ? parent : fenetre,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
    if (controle_cree && lstrcmpiW(classe, WC_BUTTONW) == 0 &&
        (style & BS_TYPEMASK) == BS_PUSHBUTTON)
        plateforme::bouton_sans_defaut(controle_cree);
    return controle_cree;
}

void Fenetre::placer(HWND controle, conception::Twips place) const
{
    const RECT r = plateforme::rect_twips(place, points_par_pouce);
    SetWindowPos(controle, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

SIZE Fenetre::taille_fenetre() const
{
    RECT r = {0, 0, plateforme::pixels(largeur, points_par_pouce),
              plateforme::pixels(hauteur, points_par_pouce)};
    AdjustWindowRectExForDpi(&r, style_fenetre, FALSE, 0, points_par_pouce);
    return {r.right - r.left, r.bottom - r.top};
}

void Fenetre::preparer_ppp()
{
    liberer_ppp();
    police_dialogue = plateforme::police_dialogue(points_par_pouce);
    police_times = plateforme::police_times_gras(points_par_pouce);
    fond = fond_a(points_par_pouce, taille_fond);
    motif_fond = fond ? CreatePatternBrush(fond) : nullptr;
}

void Fenetre::liberer_ppp()
{
    for (HGDIOBJ objet : {static_cast<HGDIOBJ>(police_dialogue), static_cast<HGDIOBJ>(police_times),
                          static_cast<HGDIOBJ>(motif_fond)})
        if (objet)
            DeleteObject(objet);
    if (fond && fond != fond_96()) // the stored picture is shared by every window
        DeleteObject(fond);
    police_dialogue = police_times = nullptr;
    fond = nullptr;
    motif_fond = nullptr;
}

LRESULT Fenetre::traiter(UINT message, WPARAM wParam, LPARAM lParam)
{
    const HWND hwnd = fenetre;
    switch (message) {
    case WM_ERASEBKGND:
        return 1; // WM_PAINT covers every pixel
    case WM_PAINT:
        OnPaint(hwnd);
        return 0;
    case WM_PRINTCLIENT: {
        // Themed controls ask for what lies behind their rounded or see-through parts.
        RECT client{};
        GetClientRect(hwnd, &client);
        peindre_fond(reinterpret_cast<HDC>(wParam), client);
        return 0;
    }
    case WM_ACTIVATE:
        OnActivate(LOWORD(wParam));
        return 0;
    case WM_SETFOCUS:
        // The window itself never keeps the focus: it goes on to the control that had it last.
        if (!IsIconic(hwnd))
            rendre_focus();
        return 0;
    case WM_SIZE:
        // Restored from its button on the task bar, the window gets its focus back here.
        if (wParam != SIZE_MINIMIZED && GetActiveWindow() == hwnd &&
            (GetFocus() == hwnd || GetFocus() == nullptr))
            rendre_focus();
        break;
    case WM_CTLCOLORSTATIC:
        return reinterpret_cast<LRESULT>(
            couleurs_statique(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam)));
    case WM_DPICHANGED:
        OnDpiChanged(HIWORD(wParam), reinterpret_cast<const RECT *>(lParam));
        return 0;
    case WM_SYSCOLORCHANGE:
        // The controls learn of it only from their window.
        for (HWND enfant = GetWindow(hwnd, GW_CHILD); enfant;
             enfant = GetWindow(enfant, GW_HWNDNEXT))
            SendMessageW(enfant, WM_SYSCOLORCHANGE, wParam, lParam);
        InvalidateRect(hwnd, nullptr, TRUE);
        return 0;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

HBRUSH Fenetre::couleurs_statique(HDC hdc, HWND controle)
{
    // The label is filled with the picture, aligned on the window's, so that it looks see-through.
    RECT place{};
    GetWindowRect(controle, &place);
    MapWindowPoints(nullptr, fenetre, reinterpret_cast<POINT *>(&place), 2);
    SetBrushOrgEx(hdc, -place.left, -place.top, nullptr);
    SetBkMode(hdc, TRANSPARENT);
    SetTextColor(hdc, plateforme::texte_sur_fond());
    return motif_fond ? motif_fond : GetSysColorBrush(COLOR_BTNFACE);
}

void Fenetre::OnActivate(UINT etat)
{
    if (etat != WA_INACTIVE && !IsIconic(fenetre))
        rendre_focus();
}

void Fenetre::rendre_focus()
{
    const bool utilisable = focus && IsWindow(focus) && IsChild(fenetre, focus) &&
                            IsWindowVisible(focus) && IsWindowEnabled(focus);
    SetFocus(utilisable ? focus : GetNextDlgTabItem(fenetre, nullptr, FALSE));
}

LRESULT CALLBACK Fenetre::suivre_focus(int code, WPARAM wParam, LPARAM lParam)
{
    // Every control of a window that takes the focus, by click, key, program or screen reader,
    // becomes the one the window gives it back to.
    if (code == HCBT_SETFOCUS) {
        const auto recoit = reinterpret_cast<HWND>(wParam);
        const HWND racine = recoit ? GetAncestor(recoit, GA_ROOT) : nullptr;
        if (racine && racine != recoit &&
            GetWindowLongPtrW(racine, GWLP_WNDPROC) ==
                reinterpret_cast<LONG_PTR>(&plateforme::procedure<Fenetre>)) {
            if (auto *proprietaire =
                    reinterpret_cast<Fenetre *>(GetWindowLongPtrW(racine, GWLP_USERDATA)))
                proprietaire->focus = recoit;
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

void Fenetre::OnPaint(HWND hwnd)
{
    PAINTSTRUCT ps;
    const HDC hdc = BeginPaint(hwnd, &ps);
    peindre_fond(hdc, ps.rcPaint);
    EndPaint(hwnd, &ps);
}

void Fenetre::peindre_fond(HDC hdc, const RECT &zone)
{
    // Button face wherever the picture does not reach.
    const HRGN reste = CreateRectRgnIndirect(&zone);
    const HRGN image = CreateRectRgn(0, 0, taille_fond.cx, taille_fond.cy);
    CombineRgn(reste, reste, image, RGN_DIFF);
    FillRgn(hdc, reste, GetSysColorBrush(COLOR_BTNFACE));
    DeleteObject(reste);
    DeleteObject(image);

    RECT visible{};
    const RECT cadre_image = {0, 0, taille_fond.cx, taille_fond.cy};
    if (fond && IntersectRect(&visible, &zone, &cadre_image)) {
        const HDC memoire = CreateCompatibleDC(hdc);
        const HGDIOBJ ancien = SelectObject(memoire, fond);
        BitBlt(hdc, visible.left, visible.top, visible.right - visible.left,
               visible.bottom - visible.top, memoire, visible.left, visible.top, SRCCOPY);
        SelectObject(memoire, ancien);
        DeleteDC(memoire);
    }
}

void Fenetre::OnDpiChanged(UINT ppp, const RECT *suggere)
{
    // The controls take the new fonts before the old ones go.
    const HFONT anciennes[] = {police_dialogue, police_times};
    police_dialogue = police_times = nullptr;
    points_par_pouce = ppp;
    preparer_ppp();
    disposer();
    for (HFONT police : anciennes)
        DeleteObject(police);
    SetWindowPos(fenetre, nullptr, suggere->left, suggere->top, suggere->right - suggere->left,
                 suggere->bottom - suggere->top, SWP_NOZORDER | SWP_NOACTIVATE);
    InvalidateRect(fenetre, nullptr, TRUE);
}
