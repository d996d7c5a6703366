// SPDX-FileCopyrightText: 2026 The Malvora developers
// SPDX-License-Identifier: MIT

#include "platform/grille.h"

#include "conception.h"
#include "platform/grille_accessible.h"
#include "platform/plateforme.h"

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>

namespace {

// Draws a fixed grid of text cells as a Win32 child control and turns mouse, keyboard and screen
// reader input into a current cell, a selection and NM_CLICK notices to the parent. Texts and
// check states lie row by row, so one index, ligne × colonnes + colonne, serves the storage, the
// posted clicks and, plus one, the accessible child numbers. rectCellule() and cellule_en()
// convert between cells and pixels from the same widths and row height. Changes of the current
// cell pass through rendre_courante(), which also collapses the selection; a drag then moves only
// fin_selection. Painting derives everything from this state, so handlers change it and
// invalidate.
constexpr wchar_t classe[] = L"Malvora.Grille";
constexpr UINT message_clic = WM_APP + 1; // wParam: the cell, ligne × colonnes + colonne

// COLORREF keeps red in its low byte, the reverse of the design's values: 0x336699 gives red 0x33,
// green 0x66, blue 0x99, stored as 0x996633.
COLORREF couleur(std::uint32_t rrggbb)
{
    return RGB((rrggbb >> 16) & 0xFF, (rrggbb >> 8) & 0xFF, rrggbb & 0xFF);
}

} // namespace

// Every column starts 0 wide, so until setLargeurColonne() is called the cells are empty
// rectangles and cellule_en() without `borner` finds none.
Grille::Grille(int lignes, int colonnes, HWND parent, int id, const RECT &place)
    : lignes(lignes)
    , colonnes(colonnes)
    , largeurs(static_cast<std::size_t>(colonnes), 0)
    , textes(static_cast<std::size_t>(lignes * colonnes))
    , cochees(static_cast<std::size_t>(lignes * colonnes), false)
{
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW infos{};
    // The class belongs to the process, not to one grid: the first grid registers it and later
    // ones find it here.
    if (!GetClassInfoExW(instance, classe, &infos)) {
        infos.cbSize = sizeof infos;
        // Without this style the second press of a double click would come as WM_LBUTTONDOWN, and
        // its release would send a second NM_CLICK.
        infos.style = CS_DBLCLKS;
        infos.lpfnWndProc = plateforme::procedure<Grille>;
        infos.hInstance = instance;
        infos.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        infos.lpszClassName = classe;
        RegisterClassExW(&infos);
    }
    // The last argument reaches the window procedure as lpCreateParams in the creation messages,
    // which is how the window is tied to this object. The object must therefore stay at the same
    // address while the window lives.
    CreateWindowExW(WS_EX_CLIENTEDGE, classe, L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP, place.left,
                    place.top, place.right - place.left, place.bottom - place.top, parent,
                    reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, this);
}

Grille::~Grille()
{
    // DestroyWindow sends WM_DESTROY before it returns, so the accessible object is detached while
    // the members it relies on still exist.
    if (fenetre)
        DestroyWindow(fenetre);
}

// Column widths follow the new value at the next paint, but the row height does not: OnSetFont()
// computes it from points_par_pouce. On a change of scale, call this before sending WM_SETFONT.
void Grille::setPointsParPouce(UINT ppp)
{
    points_par_pouce = ppp;
    InvalidateRect(fenetre, nullptr, FALSE);
}

void Grille::setLargeurColonne(int colonne, int twips)
{
    if (colonne < 0 || colonne >= colonnes)
        return;
    largeurs[static_cast<std::size_t>(colonne)] = twips;
    InvalidateRect(fenetre, nullptr, FALSE);
}

void Grille::setTexte(int ligne, int colonne, const std::wstring &texte)
{
    if (!existe(ligne, colonne))
        return;
    textes[static_cast<std::size_t>(ligne * colonnes + colonne)] = texte;
    const RECT r = rectCellule(ligne, colonne);
    InvalidateRect(fenetre, &r, FALSE);
}

std::wstring Grille::texteCourant() const
{
    if (!courante.valide())
        return {};
    return textes[static_cast<std::size_t>(courante.ligne * colonnes + courante.colonne)];
}

std::wstring Grille::texte(int ligne, int colonne) const
{
    if (!existe(ligne, colonne))
        return {};
    return textes[static_cast<std::size_t>(ligne * colonnes + colonne)];
}

bool Grille::existe(int ligne, int colonne) const
{
    return ligne >= 0 && ligne < lignes && colonne >= 0 && colonne < colonnes;
}

int Grille::indexCourant() const
{
    return courante.valide() ? courante.ligne * colonnes + courante.colonne : -1;
}

int Grille::indexEn(POINT point) const
{
    const Cellule c = cellule_en(point.x, point.y, false);
    return c.valide() ? c.ligne * colonnes + c.colonne : -1;
}

void Grille::choisir(int ligne, int colonne)
{
    if (existe(ligne, colonne))
        rendre_courante({ligne, colonne});
}

// A modal box disables the top-level window and leaves the grid's own enabled flag set, so the
// root is tested as well.
bool Grille::disponible() const
{
    return IsWindowEnabled(fenetre) && IsWindowEnabled(GetAncestor(fenetre, GA_ROOT));
}

void Grille::cliquer(int ligne, int colonne)
{
    // Both conditions are tested again when the message arrives, since the state may change while
    // it waits in the queue.
    if (existe(ligne, colonne) && disponible())
        PostMessageW(fenetre, message_clic, static_cast<WPARAM>(ligne * colonnes + colonne), 0);
}

void Grille::setCochees(const std::vector<int> &cellules)
{
    // The full new state is built first, so that cells checked before and after raise no event.
    // Indexes out of range are ignored and duplicates do no harm.
    std::vector<bool> nouvelles(cochees.size(), false);
    for (int i : cellules)
        if (i >= 0 && static_cast<std::size_t>(i) < nouvelles.size())
            nouvelles[static_cast<std::size_t>(i)] = true;
    for (std::size_t i = 0; i < nouvelles.size(); ++i)
        if (nouvelles[i] != cochees[i]) {
            // Stored before the event, so a reader that asks back at once gets the new state.
            // Child numbers start at 1, 0 being the control itself: going from {2} to {2, 5}
            // raises one event, for child 6.
            cochees[i] = nouvelles[i];
            NotifyWinEvent(EVENT_OBJECT_STATECHANGE, fenetre, OBJID_CLIENT,
                           static_cast<LONG>(i) + 1);
        }
}

bool Grille::cochee(int index) const
{
    return index >= 0 && static_cast<std::size_t>(index) < cochees.size() &&
           cochees[static_cast<std::size_t>(index)];
}

int Grille::largeur_pixels(int colonne) const
{
    return plateforme::pixels(largeurs[static_cast<std::size_t>(colonne)], points_par_pouce);
}

// Adds up widths already rounded to pixels, as cellule_en() does, so drawing and hit testing agree
// on every edge. With columns of 40, 50 and 60 pixels and rows of 16, cell (2, 1) is {40, 32, 90,
// 48}. The indexes are not checked here.
RECT Grille::rectCellule(int ligne, int colonne) const
{
    int x = 0;
    for (int c = 0; c < colonne; ++c)
        x += largeur_pixels(c);
    const int y = ligne * hauteur_ligne;
    return {x, y, x + largeur_pixels(colonne), y + hauteur_ligne};
}

Grille::Cellule Grille::cellule_en(int x, int y, bool borner) const
{
    if (borner) {
        y = std::max(y, 0);
        x = std::max(x, 0);
    }
    // Tested before the division, which rounds towards zero: y = -5 with rows of 16 would
    // otherwise fall in row 0.
    if (x < 0 || y < 0)
        return {};
    int ligne = y / hauteur_ligne;
    if (ligne >= lignes) {
        if (!borner)
            return {};
        ligne = lignes - 1;
    }
    // `gauche` becomes the right edge of column c, which belongs to the next column: with widths
    // 40, 50 and 60, x = 39 is column 0 and x = 40 is column 1.
    int gauche = 0;
    for (int c = 0; c < colonnes; ++c) {
        gauche += largeur_pixels(c);
        if (x < gauche)
            return {ligne, c};
    }
    return borner ? Cellule{ligne, colonnes - 1} : Cellule{};
}

// The selection is the rectangle between two opposite corners. A drag may go up or left, hence the
// minimum and maximum: from (3, 4) to (1, 2) it covers rows 1 to 3 and columns 2 to 4.
bool Grille::selectionnee(Cellule c) const
{
    if (!ancre.valide() || !fin_selection.valide())
        return false;
    return c.ligne >= std::min(ancre.ligne, fin_selection.ligne) &&
           c.ligne <= std::max(ancre.ligne, fin_selection.ligne) &&
           c.colonne >= std::min(ancre.colonne, fin_selection.colonne) &&
           c.colonne <= std::max(ancre.colonne, fin_selection.colonne);
}

// Moves the anchor and the selection's end along with the current cell, so any wider selection is
// dropped, even when the cell is already current. The whole control is repainted because the old
// selection may have covered any part of it.
void Grille::rendre_courante(Cellule c)
{
    const bool nouvelle = !(c == courante);
    courante = ancre = fin_selection = c;
    InvalidateRect(fenetre, nullptr, FALSE);
    // Readers hear only of a real change. The focus event needs the keyboard focus; a grid that
    // gets it later raises that event from WM_SETFOCUS.
    if (nouvelle && c.valide()) {
        const LONG enfant = indexCourant() + 1;
        NotifyWinEvent(EVENT_OBJECT_SELECTION, fenetre, OBJID_CLIENT, enfant);
        if (GetFocus() == fenetre)
            NotifyWinEvent(EVENT_OBJECT_FOCUS, fenetre, OBJID_CLIENT, enfant);
    }
}

// The notice carries no cell, so the current cell must be set beforehand for the parent to read.
// SendMessageW returns only once the parent has finished, perhaps after a box it opened has
// closed, so callers do this last.
void Grille::notifier_clic()
{
    NMHDR avis{};
    avis.hwndFrom = fenetre;
    avis.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID(fenetre));
    avis.code = NM_CLICK;
    SendMessageW(GetParent(fenetre), WM_NOTIFY, avis.idFrom, reinterpret_cast<LPARAM>(&avis));
}

LRESULT Grille::traiter(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    // OnPaint() covers the whole client area, so erasing first would only add flicker.
    case WM_ERASEBKGND:
        return 1;
    case WM_PAINT:
        OnPaint();
        return 0;
    case WM_LBUTTONDOWN:
        OnLButtonDown(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
        return 0;
    case WM_LBUTTONDBLCLK:
        OnLButtonDblClk(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
        return 0;
    case WM_MOUSEMOVE:
        OnMouseMove(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
        return 0;
    case WM_LBUTTONUP:
        OnLButtonUp(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
        return 0;
    // Losing the capture for whatever reason cancels the pending click.
    case WM_CAPTURECHANGED:
        pressee = {};
        return 0;
    case WM_KEYDOWN:
        OnKeyDown(static_cast<UINT>(wParam));
        return 0;
    // Keeps a dialog's keyboard handling from using the arrows to move between controls; Tab still
    // leaves the grid.
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS;
    case WM_SETFOCUS:
        if (courante.valide())
            NotifyWinEvent(EVENT_OBJECT_FOCUS, fenetre, OBJID_CLIENT, indexCourant() + 1);
        InvalidateRect(fenetre, nullptr, FALSE);
        return 0;
    case WM_KILLFOCUS:
    case WM_SYSCOLORCHANGE:
        InvalidateRect(fenetre, nullptr, FALSE);
        return 0;
    case message_clic: {
        // Posted by a reader's action: dropped if a modal box has opened since.
        const auto i = static_cast<int>(wParam);
        // The index is checked before it is split into row and column: with 5 columns, 13 becomes
        // row 2, column 3.
        if (i < 0 || i >= lignes * colonnes || !disponible())
            return 0;
        SetFocus(fenetre);
        rendre_courante({i / colonnes, i % colonnes});
        notifier_clic();
        return 0;
    }
    case WM_GETOBJECT:
        if (static_cast<LONG>(lParam) == OBJID_CLIENT) {
            // Created at the first request and kept for later ones. LresultFromObject takes the
            // references it needs, so the one held here stays until WM_DESTROY.
            if (!accessible)
                accessible = new GrilleAccessible(*this);
            return LresultFromObject(__uuidof(IAccessible), wParam, accessible);
        }
        break;
    case WM_DESTROY:
        if (accessible) {
            // A reader may still hold references after this Release, so the object can outlive the
            // grid and is disconnected from it first.
            accessible->deconnecter();
            accessible->Release();
            accessible = nullptr;
        }
        break;
    case WM_SETFONT:
        OnSetFont(reinterpret_cast<HFONT>(wParam));
        if (LOWORD(lParam))
            InvalidateRect(fenetre, nullptr, FALSE);
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(police);
    }
    return DefWindowProcW(fenetre, message, wParam, lParam);
}

// For example, at 144 dots per inch a font of height -18 is measured at -12; if that gives a line
// of 15 pixels, the row is 18 at 96 and 27 once scaled back. The caller keeps ownership of the
// font and must keep it alive while the grid uses it.
void Grille::OnSetFont(HFONT nouvelle)
{
    police = nouvelle;
    // Rows take the default height for the font, its line height and 3 pixels, as at 96 dots per
    // inch, then scaled like the control: they fill the same share of it at every scale, which
    // the font's own line height, not proportional to its size, would not.
    LOGFONTW description{};
    // With no font set, measures the same stock font that OnPaint() falls back to.
    GetObjectW(police ? police : GetStockObject(DEFAULT_GUI_FONT), sizeof description,
               &description);
    const int ppp = static_cast<int>(points_par_pouce);
    description.lfHeight = MulDiv(description.lfHeight, USER_DEFAULT_SCREEN_DPI, ppp);
    const HFONT police_96 = CreateFontIndirectW(&description);
    const HDC hdc = GetDC(fenetre);
    const HGDIOBJ ancienne = SelectObject(hdc, police_96);
    TEXTMETRICW mesures{};
    GetTextMetricsW(hdc, &mesures);
    // A font still selected in a device context must not be deleted, so the previous one goes back
    // first.
    SelectObject(hdc, ancienne);
    ReleaseDC(fenetre, hdc);
    DeleteObject(police_96);
    hauteur_ligne = MulDiv(mesures.tmHeight + 3, ppp, USER_DEFAULT_SCREEN_DPI);
}

void Grille::OnPaint()
{
    PAINTSTRUCT ps;
    const HDC ecran = BeginPaint(fenetre, &ps);
    RECT client{};
    GetClientRect(fenetre, &client);
    // Drawn off screen, then copied in one go: no flicker while a drag repaints.
    const HDC hdc = CreateCompatibleDC(ecran);
    const HBITMAP image = CreateCompatibleBitmap(ecran, client.right, client.bottom);
    const HGDIOBJ ancienne_image = SelectObject(hdc, image);

    // Fills everything first; what the cells do not cover keeps this colour.
    const HBRUSH hors_cellules = CreateSolidBrush(couleur(conception::vert_hors_cellules));
    FillRect(hdc, &client, hors_cellules);
    DeleteObject(hors_cellules);

    // A single selected cell is not highlighted: only the focus mark shows it.
    const bool surligner = ancre.valide() && !(fin_selection == ancre); // several cells

    const HGDIOBJ ancienne_police =
        SelectObject(hdc, police ? police : GetStockObject(DEFAULT_GUI_FONT));
    SetBkMode(hdc, TRANSPARENT);
    const HPEN trait = CreatePen(PS_SOLID, 1, couleur(conception::gris_lignes));
    const HGDIOBJ ancien_trait = SelectObject(hdc, trait);
    for (int l = 0; l < lignes; ++l) {
        for (int c = 0; c < colonnes; ++c) {
            const RECT r = rectCellule(l, c);
            const bool vive = surligner && selectionnee({l, c});
            FillRect(hdc, &r, GetSysColorBrush(vive ? COLOR_HIGHLIGHT : COLOR_WINDOW));
            SetTextColor(hdc, GetSysColor(vive ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
            // Leaves room for the grid lines and a small right margin: in a 40 × 16 cell at the
            // origin, the text gets x from 1 to 37 and y from 0 to 15.
            RECT zone = {r.left + 1, r.top, r.right - 3, r.bottom - 1};
            const std::wstring &texte = textes[static_cast<std::size_t>(l * colonnes + c)];
            DrawTextW(hdc, texte.c_str(), static_cast<int>(texte.size()), &zone,
                      DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP);
            // The grid lines: each cell's right and bottom edges.
            MoveToEx(hdc, r.right - 1, r.top, nullptr);
            // LineTo leaves out its end point. The second line therefore starts by drawing the
            // corner, and aims one pixel past the left edge so that the edge itself is drawn.
            LineTo(hdc, r.right - 1, r.bottom - 1);
            LineTo(hdc, r.left - 1, r.bottom - 1);
            if (GetFocus() == fenetre && courante == Cellule{l, c}) {
                const RECT marque = {r.left + 1, r.top + 1, r.right - 2, r.bottom - 2};
                SetTextColor(hdc, GetSysColor(COLOR_WINDOWTEXT));
                SetBkColor(hdc, GetSysColor(vive ? COLOR_HIGHLIGHT : COLOR_WINDOW));
                DrawFocusRect(hdc, &marque);
            }
        }
    }
    SelectObject(hdc, ancien_trait);
    DeleteObject(trait);
    SelectObject(hdc, ancienne_police);

    // Only the invalid part is copied, though the whole image was drawn.
    BitBlt(ecran, ps.rcPaint.left, ps.rcPaint.top, ps.rcPaint.right - ps.rcPaint.left,
           ps.rcPaint.bottom - ps.rcPaint.top, hdc, ps.rcPaint.left, ps.rcPaint.top, SRCCOPY);
    SelectObject(hdc, ancienne_image);
    DeleteObject(image);
    DeleteDC(hdc);
    EndPaint(fenetre, &ps);
}

// A press outside the cells takes the focus but keeps the current cell and selection. On a cell,
// the capture makes the moves and the release arrive here even when the pointer leaves the
// control.
void Grille::OnLButtonDown(int x, int y)
{
    SetFocus(fenetre);
    const Cellule c = cellule_en(x, y, false);
    if (!c.valide())
        return;
    rendre_courante(c);
    pressee = c;
    SetCapture(fenetre);
}

void Grille::OnLButtonDblClk(int x, int y)
{
    // The second press of a double click: the first one has already clicked, so this one only
    // presses, and its release reports nothing.
    OnLButtonDown(x, y);
    // The capture stays, so a drag from the second press still extends the selection.
    pressee = {};
}

void Grille::OnMouseMove(int x, int y)
{
    if (GetCapture() != fenetre || !ancre.valide())
        return;
    // Takes the nearest cell, so dragging past an edge still extends the selection along it. The
    // current cell stays where the press was.
    const Cellule c = cellule_en(x, y, true);
    // Most moves stay within one cell and need no repaint.
    if (c == fin_selection)
        return;
    fin_selection = c;
    InvalidateRect(fenetre, nullptr, FALSE);
}

void Grille::OnLButtonUp(int x, int y)
{
    // Copied before ReleaseCapture, which sends WM_CAPTURECHANGED at once. A drag that leaves the
    // cell and comes back to it still counts as a click.
    const Cellule depart = pressee;
    if (GetCapture() == fenetre)
        ReleaseCapture(); // clears pressee through WM_CAPTURECHANGED
    if (!depart.valide() || !(cellule_en(x, y, false) == depart))
        return;
    notifier_clic();
}

void Grille::OnKeyDown(UINT touche)
{
    // The design's keys (conception::joueurs::apres_touche). Alt's come as WM_SYSKEYDOWN; with
    // the Windows key held, a key is the system's.
    namespace c = conception::joueurs;
    using T = c::ToucheGrille;
    T quelle;
    switch (touche) {
    case VK_LEFT:
        quelle = T::gauche;
        break;
    case VK_RIGHT:
        quelle = T::droite;
        break;
    case VK_UP:
        quelle = T::haut;
        break;
    case VK_DOWN:
        quelle = T::bas;
        break;
    case VK_HOME:
        quelle = T::debut;
        break;
    case VK_END:
        quelle = T::fin;
        break;
    default:
        return;
    }
    // GetKeyState sets the high bit of its SHORT while the key is down, which makes the value
    // negative.
    const auto tenue = [](int code) { return GetKeyState(code) < 0; };
    if (tenue(VK_LWIN) || tenue(VK_RWIN))
        return;
    // With no current cell yet, the move is reckoned from the first cell.
    const Cellule depart = courante.valide() ? courante : Cellule{0, 0};
    const int cellule = c::apres_touche(depart.ligne * colonnes + depart.colonne, quelle,
                                        tenue(VK_CONTROL), lignes, colonnes);
    // A negative result leaves the current cell and the selection as they are.
    if (cellule < 0)
        return;
    rendre_courante({cellule / colonnes, cellule % colonnes});
}
