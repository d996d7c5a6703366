// SPDX-FileCopyrightText: 2026 The Malvora developers
// SPDX-License-Identifier: MIT

#pragma once

#include "platform/accessible_standard.h"

class Grille;

// What screen readers see of the number grid, through Active Accessibility: a table whose
// children are its cells, child id 1 + row × columns + column, each named by its number, the
// current one selected (and focused while the grid has the focus). A cell's default action does
// what a click on it does. The grid hands it out from WM_GETOBJECT and disconnects it when it
// goes; from then on every call answers CO_E_OBJNOTCONNECTED. What it does not answer itself,
// the window's standard object does (its parent, for one).
class GrilleAccessible final : public AccessibleStandard
{
public:
    explicit GrilleAccessible(Grille &grille);
    void deconnecter() override;

    // IAccessible: the grid as a table, its cells as children
    HRESULT STDMETHODCALLTYPE get_accChildCount(long *nombre) override;
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT enfant, IDispatch **objet) override;
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT enfant, BSTR *nom) override;
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT enfant, BSTR *valeur) override;
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT enfant, BSTR *description) override;
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT enfant, VARIANT *role) override;
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT enfant, VARIANT *etat) override;
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT enfant, BSTR *aide) override;
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR *fichier, VARIANT enfant, long *sujet) override;
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT enfant, BSTR *raccourci) override;
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT *focus) override;
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT *selection) override;
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT enfant, BSTR *action) override;
    HRESULT STDMETHODCALLTYPE accSelect(long drapeaux, VARIANT enfant) override;
    HRESULT STDMETHODCALLTYPE accLocation(long *x, long *y, long *largeur, long *hauteur,
                                          VARIANT enfant) override;
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT depart,
                                          VARIANT *arrivee) override;
    HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT *enfant) override;
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT enfant) override;
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override;
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) override;

protected:
    // The 50 cells are the grid's own children, numbered 1 to 50.
    bool enfants_standard() const override { return false; }

private:
    // The cell of a child id, as an index row × columns + column; -1 for the grid itself,
    // -2 for an id that names nothing.
    long cellule(const VARIANT &enfant) const;

    Grille *grille; // null once disconnected
};
