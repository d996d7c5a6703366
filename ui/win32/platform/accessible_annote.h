#pragma once

#include <oleacc.h>
#include <windows.h>

#include <string>

// The standard object of a window's client area, as Active Accessibility makes it, with its own
// name, role or description where they are set; everything else is the standard object's. The
// window hands it out from WM_GETOBJECT (repondre) and disconnects it when it goes; from then on
// every call answers CO_E_OBJNOTCONNECTED.
class AccessibleAnnote final : public IAccessible
{
public:
    explicit AccessibleAnnote(HWND fenetre);
    AccessibleAnnote(const AccessibleAnnote &) = delete;
    AccessibleAnnote &operator=(const AccessibleAnnote &) = delete;

    void setNom(const std::wstring &texte) { nom = texte; }
    void setRole(long valeur) { role = valeur; }
    void setDescription(const std::wstring &texte) { description = texte; }

    // The answer to WM_GETOBJECT's wParam for OBJID_CLIENT.
    LRESULT repondre(WPARAM wParam);
    void deconnecter();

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

    // IAccessible
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch **parent) override;
    HRESULT STDMETHODCALLTYPE get_accChildCount(long *nombre) override;
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT enfant, IDispatch **objet) override;
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT enfant, BSTR *sortie) override;
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT enfant, BSTR *valeur) override;
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT enfant, BSTR *sortie) override;
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT enfant, VARIANT *sortie) override;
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

private:
    ~AccessibleAnnote();

    LONG references = 1;
    IAccessible *standard = nullptr; // owned; null once disconnected
    std::wstring nom, description;   // empty: the standard object's
    long role = 0;                   // 0: the standard object's
};
