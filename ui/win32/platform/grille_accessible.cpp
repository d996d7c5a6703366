// SPDX-FileCopyrightText: 2026 The Malvora developers
// SPDX-License-Identifier: MIT

#include "platform/grille_accessible.h"

#include "platform/grille.h"

// Answers Active Accessibility calls about the number grid by turning a child id into a cell index
// and asking the live Grille for counts, texts, states and rectangles, so nothing is cached here.
// Methods that reach the grid first test the grille pointer, which deconnecter clears. Those that
// use a child id then pass it through cellule, whose result is split into a row (division by the
// column count) and a column (remainder). Requests about the grid itself that need window
// knowledge, such as its name, state or location, go to the object standard() returns.
GrilleAccessible::GrilleAccessible(Grille &grille)
    : AccessibleStandard(grille.hwnd())
    , grille(&grille)
{}

// COM clients may still hold references when the grid goes. With the pointer null, their later
// calls stop at the test in each method instead of reaching a grid that no longer exists.
void GrilleAccessible::deconnecter()
{
    grille = nullptr;
    AccessibleStandard::deconnecter();
}

// Uses grille without testing it, so callers must do that first. Ids start at 1 because 0 is
// CHILDID_SELF: among 50 cells, id 1 gives index 0, id 50 gives 49 and id 51 gives -2. A result of
// 0 or more also proves that the grid has at least one column, so callers can divide by
// nbColonnes() without a zero test.
long GrilleAccessible::cellule(const VARIANT &enfant) const
{
    // lVal means something only in a VT_I4 variant, so other types, VT_EMPTY included, are refused
    // before it is read.
    if (enfant.vt != VT_I4)
        return -2;
    if (enfant.lVal == CHILDID_SELF)
        return -1;
    const long nombre = grille->nbLignes() * grille->nbColonnes();
    return enfant.lVal >= 1 && enfant.lVal <= nombre ? enfant.lVal - 1 : -2;
}

// ---- IAccessible ------------------------------------------------------------------------

HRESULT GrilleAccessible::get_accChildCount(long *nombre)
{
    if (!grille)
        return CO_E_OBJNOTCONNECTED;
    if (!nombre)
        return E_POINTER;
    *nombre = grille->nbLignes() * grille->nbColonnes();
    return S_OK;
}

HRESULT GrilleAccessible::get_accChild(VARIANT enfant, IDispatch **objet)
{
    if (!grille)
        return CO_E_OBJNOTCONNECTED;
    if (!objet)
        return E_POINTER;
    *objet = nullptr;
    // S_FALSE with a null object tells the client to keep using this object with the child's id.
    // CHILDID_SELF is no child, so it fails like an unknown id.
    return cellule(enfant) >= 0 ? S_FALSE : E_INVALIDARG; // cells are simple elements
}

HRESULT GrilleAccessible::get_accName(VARIANT enfant, BSTR *nom)
{
    if (!grille)
        return CO_E_OBJNOTCONNECTED;
    const long c = cellule(enfant);
    if (c == -2)
        return E_INVALIDARG;
    if (c == -1) {
        IAccessible *s = standard();
        return s ? s->get_accName(enfant, nom) : E_FAIL;
    }
    // Cells run row by row: with 10 columns, index 23 is row 2, column 3.
    return copie_bstr(grille->texte(c / grille->nbColonnes(), c % grille->nbColonnes()), nom);
}

HRESULT GrilleAccessible::get_accValue(VARIANT enfant, BSTR *valeur)
{
    if (!grille)
        return CO_E_OBJNOTCONNECTED;
    // Cleared before the id is checked, so the caller holds no stray pointer on the failure path
    // either.
    if (valeur)
        *valeur = nullptr;
    // A known id, the grid's or a cell's, has no value property; only an unknown id is an argument
    // error.
    return cellule(enfant) == -2 ? E_INVALIDARG : DISP_E_MEMBERNOTFOUND;
}

HRESULT GrilleAccessible::get_accDescription(VARIANT enfant, BSTR *description)
{
    if (!grille)
        return CO_E_OBJNOTCONNECTED;
    if (description)
        *description = nullptr;
    return cellule(enfant) == -2 ? E_INVALIDARG : S_FALSE;
}

HRESULT GrilleAccessible::get_accRole(VARIANT enfant, VARIANT *role)
{
    if (!grille)
        return CO_E_OBJNOTCONNECTED;
    if (!role)
        return E_POINTER;
    const long c = cellule(enfant);
    if (c == -2)
        return E_INVALIDARG;
    *role = entier(c == -1 ? ROLE_SYSTEM_TABLE : ROLE_SYSTEM_CELL);
    return S_OK;
}

HRESULT GrilleAccessible::get_accState(VARIANT enfant, VARIANT *etat)
{
    if (!grille)
        return CO_E_OBJNOTCONNECTED;
    if (!etat)
        return E_POINTER;
    const long c = cellule(enfant);
    if (c == -2)
        return E_INVALIDARG;
    if (c == -1) {
        IAccessible *s = standard();
        return s ? s->get_accState(enfant, etat) : E_FAIL;
    }
    long drapeaux = STATE_SYSTEM_SELECTABLE | STATE_SYSTEM_FOCUSABLE;
    if (!grille->disponible())
        drapeaux |= STATE_SYSTEM_UNAVAILABLE;
    if (grille->cochee(static_cast<int>(c)))
        drapeaux |= STATE_SYSTEM_CHECKED;
    // c is 0 or more here, so a negative current index matches no cell.
    if (c == grille->indexCourant()) {
        drapeaux |= STATE_SYSTEM_SELECTED;
        // The keyboard focus belongs to the window, not to a cell; the current cell is reported as
        // focused only while the grid's window has it.
        if (GetFocus() == grille->hwnd())
            drapeaux |= STATE_SYSTEM_FOCUSED;
    }
    *etat = entier(drapeaux);
    return S_OK;
}

HRESULT GrilleAccessible::get_accHelp(VARIANT enfant, BSTR *aide)
{
    if (!grille)
        return CO_E_OBJNOTCONNECTED;
    if (aide)
        *aide = nullptr;
    return cellule(enfant) == -2 ? E_INVALIDARG : S_FALSE;
}

// Clears both outputs before testing the connection, so they are set even when the answer is
// CO_E_OBJNOTCONNECTED.
HRESULT GrilleAccessible::get_accHelpTopic(BSTR *fichier, VARIANT, long *sujet)
{
    if (fichier)
        *fichier = nullptr;
    if (sujet)
        *sujet = 0;
    return grille ? DISP_E_MEMBERNOTFOUND : CO_E_OBJNOTCONNECTED;
}

HRESULT GrilleAccessible::get_accKeyboardShortcut(VARIANT enfant, BSTR *raccourci)
{
    if (!grille)
        return CO_E_OBJNOTCONNECTED;
    if (raccourci)
        *raccourci = nullptr;
    return cellule(enfant) == -2 ? E_INVALIDARG : S_FALSE;
}

HRESULT GrilleAccessible::get_accFocus(VARIANT *focus)
{
    if (!grille)
        return CO_E_OBJNOTCONNECTED;
    if (!focus)
        return E_POINTER;
    VariantInit(focus);
    // Focus elsewhere leaves the variant empty, which with S_FALSE means that nothing here has it.
    if (GetFocus() != grille->hwnd())
        return S_FALSE;
    // Index 0 becomes id 1. With no current cell, the grid itself is named as the focused element.
    const int courant = grille->indexCourant();
    *focus = entier(courant >= 0 ? courant + 1 : CHILDID_SELF);
    return S_OK;
}

HRESULT GrilleAccessible::get_accSelection(VARIANT *selection)
{
    if (!grille)
        return CO_E_OBJNOTCONNECTED;
    if (!selection)
        return E_POINTER;
    VariantInit(selection);
    const int courant = grille->indexCourant();
    // Unlike get_accFocus, this does not depend on the keyboard focus: the current cell stays
    // selected when the focus leaves.
    if (courant < 0)
        return S_FALSE;
    *selection = entier(courant + 1);
    return S_OK;
}

HRESULT GrilleAccessible::get_accDefaultAction(VARIANT enfant, BSTR *action)
{
    if (!grille)
        return CO_E_OBJNOTCONNECTED;
    if (action)
        *action = nullptr;
    const long c = cellule(enfant);
    if (c == -2)
        return E_INVALIDARG;
    return c == -1 ? S_FALSE : copie_bstr(L"Cliquer", action);
}

HRESULT GrilleAccessible::accSelect(long drapeaux, VARIANT enfant)
{
    if (!grille)
        return CO_E_OBJNOTCONNECTED;
    const long c = cellule(enfant);
    if (c < 0)
        return c == -1 ? S_FALSE : E_INVALIDARG;
    if (drapeaux & SELFLAG_TAKEFOCUS)
        SetFocus(grille->hwnd());
    // Taking the focus also makes the cell current, because get_accFocus reports the current cell
    // and would otherwise name another one.
    if (drapeaux & (SELFLAG_TAKEFOCUS | SELFLAG_TAKESELECTION))
        grille->choisir(c / grille->nbColonnes(), c % grille->nbColonnes());
    return S_OK;
}

HRESULT GrilleAccessible::accLocation(long *x, long *y, long *largeur, long *hauteur,
                                      VARIANT enfant)
{
    if (!grille)
        return CO_E_OBJNOTCONNECTED;
    if (!x || !y || !largeur || !hauteur)
        return E_POINTER;
    const long c = cellule(enfant);
    if (c == -2)
        return E_INVALIDARG;
    if (c == -1) {
        IAccessible *s = standard();
        return s ? s->accLocation(x, y, largeur, hauteur, enfant) : E_FAIL;
    }
    RECT r = grille->rectCellule(c / grille->nbColonnes(), c % grille->nbColonnes());
    // A RECT is laid out as two POINTs, so a count of 2 converts both corners from client to
    // screen coordinates, which accLocation must return.
    MapWindowPoints(grille->hwnd(), nullptr, reinterpret_cast<POINT *>(&r), 2);
    *x = r.left;
    *y = r.top;
    *largeur = r.right - r.left;
    *hauteur = r.bottom - r.top;
    return S_OK;
}

HRESULT GrilleAccessible::accNavigate(long direction, VARIANT depart, VARIANT *arrivee)
{
    if (!grille)
        return CO_E_OBJNOTCONNECTED;
    if (!arrivee)
        return E_POINTER;
    VariantInit(arrivee);
    const long c = cellule(depart);
    const long colonnes = grille->nbColonnes(), nombre = grille->nbLignes() * colonnes;
    if (c == -2)
        return E_INVALIDARG;
    if (c == -1) {
        // First and last child make sense only from the grid, giving ids 1 and nombre; from a cell
        // they fall to the default case below.
        if (direction == NAVDIR_FIRSTCHILD || direction == NAVDIR_LASTCHILD) {
            *arrivee = entier(direction == NAVDIR_FIRSTCHILD ? 1 : nombre);
            return S_OK;
        }
        IAccessible *s = standard();
        return s ? s->accNavigate(direction, depart, arrivee) : E_FAIL;
    }
    // Targets are computed as indices and checked together after the switch. With 10 columns and
    // 50 cells, down from 45 gives 55 and up from 3 gives -7, both out of range.
    long vers = -1;
    switch (direction) {
    case NAVDIR_NEXT:
        vers = c + 1;
        break;
    case NAVDIR_PREVIOUS:
        vers = c - 1;
        break;
    case NAVDIR_RIGHT:
        // Left and right stop at the row's edge, while next and previous run on into the
        // neighbouring row: with 10 columns, from index 9 right gives -1 but next gives 10.
        vers = c % colonnes + 1 < colonnes ? c + 1 : -1;
        break;
    case NAVDIR_LEFT:
        vers = c % colonnes > 0 ? c - 1 : -1;
        break;
    case NAVDIR_DOWN:
        vers = c + colonnes;
        break;
    case NAVDIR_UP:
        vers = c - colonnes;
        break;
    default:
        return E_INVALIDARG;
    }
    if (vers < 0 || vers >= nombre)
        return S_FALSE;
    *arrivee = entier(vers + 1);
    return S_OK;
}

HRESULT GrilleAccessible::accHitTest(long x, long y, VARIANT *enfant)
{
    if (!grille)
        return CO_E_OBJNOTCONNECTED;
    if (!enfant)
        return E_POINTER;
    VariantInit(enfant);
    POINT p = {x, y};
    ScreenToClient(grille->hwnd(), &p);
    RECT client{};
    GetClientRect(grille->hwnd(), &client);
    if (!PtInRect(&client, p))
        return S_FALSE;
    // A point in the client area but on no cell still hits the grid, hence CHILDID_SELF rather
    // than S_FALSE.
    const int c = grille->indexEn(p);
    *enfant = entier(c >= 0 ? c + 1 : CHILDID_SELF);
    return S_OK;
}

HRESULT GrilleAccessible::accDoDefaultAction(VARIANT enfant)
{
    if (!grille)
        return CO_E_OBJNOTCONNECTED;
    const long c = cellule(enfant);
    // Only cells have a default action, which agrees with get_accDefaultAction giving the grid
    // none.
    if (c < 0)
        return c == -1 ? DISP_E_MEMBERNOTFOUND : E_INVALIDARG;
    if (!grille->disponible())
        return E_ACCESSDENIED; // behind a modal box: the box is to be answered first
    grille->cliquer(c / grille->nbColonnes(), c % grille->nbColonnes());
    return S_OK;
}

HRESULT GrilleAccessible::put_accName(VARIANT, BSTR)
{
    return grille ? E_NOTIMPL : CO_E_OBJNOTCONNECTED;
}

HRESULT GrilleAccessible::put_accValue(VARIANT, BSTR)
{
    return grille ? E_NOTIMPL : CO_E_OBJNOTCONNECTED;
}
