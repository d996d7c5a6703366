// SPDX-FileCopyrightText: 2026 The Malvora developers
// SPDX-License-Identifier: MIT

#include "platform/accessible_standard.h"

// Passes a screen reader's calls on to the standard object that Active Accessibility makes for a
// window's client area, created when a call first needs it. Each IAccessible method tests the
// connection, obtains the object from standard() and returns its answer unchanged. The count of
// references starts at one, the creator's, and the last Release deletes the object. A reader may
// hold it longer than the window lives, which is why deconnecter cuts it off from the window
// instead of deleting it.
AccessibleStandard::AccessibleStandard(HWND fenetre)
    : fenetre(fenetre)
{}

AccessibleStandard::~AccessibleStandard()
{
    if (objet_standard)
        objet_standard->Release();
}

LRESULT AccessibleStandard::repondre(WPARAM wParam)
{
    // LresultFromObject takes the references it needs for the reader; the caller keeps its own and
    // must still release it.
    return LresultFromObject(__uuidof(IAccessible), wParam, static_cast<IAccessible *>(this));
}

// Clearing fenetre is what makes this final: were only objet_standard dropped, the next call to
// standard() would create it again.
void AccessibleStandard::deconnecter()
{
    fenetre = nullptr;
    if (objet_standard) {
        objet_standard->Release();
        objet_standard = nullptr;
    }
}

// The pointer returned is borrowed: the one reference belongs to this object, and callers must not
// release it.
IAccessible *AccessibleStandard::standard()
{
    if (!objet_standard && fenetre)
        CreateStdAccessibleObject(fenetre, OBJID_CLIENT, __uuidof(IAccessible),
                                  reinterpret_cast<void **>(&objet_standard));
    return objet_standard;
}

// The length is passed, so an empty text gives a valid empty BSTR and S_OK, not a failure. The
// receiver frees the copy with SysFreeString.
HRESULT AccessibleStandard::copie_bstr(const std::wstring &texte, BSTR *sortie)
{
    if (!sortie)
        return E_POINTER;
    *sortie = SysAllocStringLen(texte.data(), static_cast<UINT>(texte.size()));
    return *sortie ? S_OK : E_OUTOFMEMORY;
}

VARIANT AccessibleStandard::entier(long valeur)
{
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_I4;
    v.lVal = valeur;
    return v;
}

// ---- IUnknown and IDispatch ---------------------------------------------------------------

HRESULT AccessibleStandard::QueryInterface(REFIID iid, void **objet)
{
    if (!objet)
        return E_POINTER;
    // The three interfaces form a single line of inheritance, so one pointer serves for them all,
    // and a request for IUnknown gives the same identity each time.
    if (iid == IID_IUnknown || iid == IID_IDispatch || iid == __uuidof(IAccessible)) {
        *objet = static_cast<IAccessible *>(this);
        AddRef();
        return S_OK;
    }
    *objet = nullptr;
    // The enumerator belongs to the standard object: its references are counted there, and asking
    // it for IAccessible leads to that object, not to this one.
    if (iid == IID_IEnumVARIANT && enfants_standard() && connecte()) {
        IAccessible *s = standard();
        return s ? s->QueryInterface(iid, objet) : E_NOINTERFACE;
    }
    return E_NOINTERFACE;
}

ULONG AccessibleStandard::AddRef()
{
    return static_cast<ULONG>(InterlockedIncrement(&references));
}

ULONG AccessibleStandard::Release()
{
    // The count is kept in a local because no member may be read after delete this.
    const LONG reste = InterlockedDecrement(&references);
    if (reste == 0)
        delete this;
    return static_cast<ULONG>(reste);
}

// Zero says that there is no type information, in agreement with GetTypeInfo.
HRESULT AccessibleStandard::GetTypeInfoCount(UINT *nombre)
{
    if (!nombre)
        return E_POINTER;
    *nombre = 0;
    return S_OK;
}

HRESULT AccessibleStandard::GetTypeInfo(UINT, LCID, ITypeInfo **)
{
    return E_NOTIMPL;
}

HRESULT AccessibleStandard::GetIDsOfNames(REFIID, LPOLESTR *, UINT, LCID, DISPID *)
{
    return E_NOTIMPL;
}

// Callers that work only by name through IDispatch get nothing here; they have to use the
// IAccessible methods.
HRESULT AccessibleStandard::Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS *, VARIANT *, EXCEPINFO *,
                                   UINT *)
{
    return E_NOTIMPL;
}

// ---- IAccessible, as the standard object answers it ---------------------------------------

// Disconnected, no call reaches the standard object; E_FAIL when it could not be made.
#define MALVORA_STANDARD(appel)                                                                    \
    if (!connecte())                                                                               \
        return CO_E_OBJNOTCONNECTED;                                                               \
    IAccessible *s = standard();                                                                   \
    return s ? s->appel : E_FAIL

HRESULT AccessibleStandard::get_accParent(IDispatch **parent)
{
    // The macro declares a variable and returns, so it must be the whole body of the method.
    MALVORA_STANDARD(get_accParent(parent));
}

// The count, get_accChild, accNavigate and accHitTest all speak of the standard object's children.
// A derived class that numbers its own children has to override them together, or a reader would
// mix the two sets.
HRESULT AccessibleStandard::get_accChildCount(long *nombre)
{
    MALVORA_STANDARD(get_accChildCount(nombre));
}

HRESULT AccessibleStandard::get_accChild(VARIANT enfant, IDispatch **objet)
{
    MALVORA_STANDARD(get_accChild(enfant, objet));
}

// AccessibleAnnote comes here when it has no name of its own to give.
HRESULT AccessibleStandard::get_accName(VARIANT enfant, BSTR *nom)
{
    MALVORA_STANDARD(get_accName(enfant, nom));
}

HRESULT AccessibleStandard::get_accValue(VARIANT enfant, BSTR *valeur)
{
    MALVORA_STANDARD(get_accValue(enfant, valeur));
}

HRESULT AccessibleStandard::get_accDescription(VARIANT enfant, BSTR *description)
{
    MALVORA_STANDARD(get_accDescription(enfant, description));
}

HRESULT AccessibleStandard::get_accRole(VARIANT enfant, VARIANT *role)
{
    MALVORA_STANDARD(get_accRole(enfant, role));
}

HRESULT AccessibleStandard::get_accState(VARIANT enfant, VARIANT *etat)
{
    MALVORA_STANDARD(get_accState(enfant, etat));
}

HRESULT AccessibleStandard::get_accHelp(VARIANT enfant, BSTR *aide)
{
    MALVORA_STANDARD(get_accHelp(enfant, aide));
}

HRESULT AccessibleStandard::get_accHelpTopic(BSTR *fichier, VARIANT enfant, long *sujet)
{
    MALVORA_STANDARD(get_accHelpTopic(fichier, enfant, sujet));
}

HRESULT AccessibleStandard::get_accKeyboardShortcut(VARIANT enfant, BSTR *raccourci)
{
    MALVORA_STANDARD(get_accKeyboardShortcut(enfant, raccourci));
}

HRESULT AccessibleStandard::get_accFocus(VARIANT *focus)
{
    MALVORA_STANDARD(get_accFocus(focus));
}

HRESULT AccessibleStandard::get_accSelection(VARIANT *selection)
{
    MALVORA_STANDARD(get_accSelection(selection));
}

HRESULT AccessibleStandard::get_accDefaultAction(VARIANT enfant, BSTR *action)
{
    MALVORA_STANDARD(get_accDefaultAction(enfant, action));
}

// Unlike the getters, this asks for an action, and the standard object carries it out on the
// window.
HRESULT AccessibleStandard::accSelect(long drapeaux, VARIANT enfant)
{
    MALVORA_STANDARD(accSelect(drapeaux, enfant));
}

HRESULT AccessibleStandard::accLocation(long *x, long *y, long *largeur, long *hauteur,
                                        VARIANT enfant)
{
    MALVORA_STANDARD(accLocation(x, y, largeur, hauteur, enfant));
}

HRESULT AccessibleStandard::accNavigate(long direction, VARIANT depart, VARIANT *arrivee)
{
    MALVORA_STANDARD(accNavigate(direction, depart, arrivee));
}

HRESULT AccessibleStandard::accHitTest(long x, long y, VARIANT *enfant)
{
    MALVORA_STANDARD(accHitTest(x, y, enfant));
}

HRESULT AccessibleStandard::accDoDefaultAction(VARIANT enfant)
{
    MALVORA_STANDARD(accDoDefaultAction(enfant));
}

// The text goes to the standard object only: a name given through AccessibleAnnote::setNom stays,
// and get_accName goes on answering it.
HRESULT AccessibleStandard::put_accName(VARIANT enfant, BSTR texte)
{
    MALVORA_STANDARD(put_accName(enfant, texte));
}

HRESULT AccessibleStandard::put_accValue(VARIANT enfant, BSTR texte)
{
    MALVORA_STANDARD(put_accValue(enfant, texte));
}

#undef MALVORA_STANDARD
