// SPDX-FileCopyrightText: 2026 The Malvora developers
// SPDX-License-Identifier: MIT

#pragma once

#include <oleacc.h>
#include <windows.h>

#include <string>

// What Active Accessibility makes of a window's client area by itself (its standard object), as
// a base for an object that answers some of it its own way: every IAccessible call not overridden
// goes to the standard object. A window hands it out from WM_GETOBJECT (repondre) and disconnects
// it when it goes; from then on every call answers CO_E_OBJNOTCONNECTED.
class AccessibleStandard : public IAccessible
{
public:
    explicit AccessibleStandard(HWND fenetre);
    AccessibleStandard(const AccessibleStandard &) = delete;
    AccessibleStandard &operator=(const AccessibleStandard &) = delete;

    // The answer to WM_GETOBJECT's wParam for OBJID_CLIENT.
    LRESULT repondre(WPARAM wParam);
    virtual void deconnecter();

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void **objet) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;

    // IDispatch: readers use the IAccessible methods themselves.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT *nombre) override;
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo **) override;
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR *, UINT, LCID, DISPID *) override;
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS *, VARIANT *,
                                     EXCEPINFO *, UINT *) override;

    // IAccessible, as the standard object answers it
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch **parent) override;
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
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT enfant, BSTR texte) override;
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT enfant, BSTR texte) override;

protected:
    virtual ~AccessibleStandard();

    // True when this object's children are the standard object's: it then hands out the standard
    // object's enumeration of them (IEnumVARIANT), which AccessibleChildren asks for. An object
    // that numbers children of its own answers false, and is enumerated by number, 1 to
    // accChildCount.
    virtual bool enfants_standard() const { return true; }

    bool connecte() const { return fenetre != nullptr; }
    // The window's standard object, made on first use; null once disconnected.
    IAccessible *standard();

    // Every caller gets its own copy of a text.
    static HRESULT copie_bstr(const std::wstring &texte, BSTR *sortie);
    static VARIANT entier(long valeur);

private:
    LONG references = 1;
    HWND fenetre;                          // null once disconnected
    IAccessible *objet_standard = nullptr; // owned
};
