#include "accessible_annote.h"

namespace {

bool soi(const VARIANT &enfant)
{
    return enfant.vt == VT_I4 && enfant.lVal == CHILDID_SELF;
}

HRESULT texte_bstr(const std::wstring &texte, BSTR *sortie)
{
    if (!sortie)
        return E_POINTER;
    *sortie = SysAllocStringLen(texte.data(), static_cast<UINT>(texte.size()));
    return *sortie ? S_OK : E_OUTOFMEMORY;
}

} // namespace

AccessibleAnnote::AccessibleAnnote(HWND fenetre)
{
    CreateStdAccessibleObject(fenetre, OBJID_CLIENT, __uuidof(IAccessible),
                              reinterpret_cast<void **>(&standard));
}

AccessibleAnnote::~AccessibleAnnote()
{
    deconnecter();
}

void AccessibleAnnote::deconnecter()
{
    if (standard) {
        standard->Release();
        standard = nullptr;
    }
}

LRESULT AccessibleAnnote::repondre(WPARAM wParam)
{
    return LresultFromObject(__uuidof(IAccessible), wParam, static_cast<IAccessible *>(this));
}

HRESULT AccessibleAnnote::QueryInterface(REFIID iid, void **objet)
{
    if (!objet)
        return E_POINTER;
    if (iid == IID_IUnknown || iid == IID_IDispatch || iid == __uuidof(IAccessible)) {
        *objet = static_cast<IAccessible *>(this);
        AddRef();
        return S_OK;
    }
    *objet = nullptr;
    return E_NOINTERFACE;
}

ULONG AccessibleAnnote::AddRef()
{
    return static_cast<ULONG>(InterlockedIncrement(&references));
}

ULONG AccessibleAnnote::Release()
{
    const LONG reste = InterlockedDecrement(&references);
    if (reste == 0)
        delete this;
    return static_cast<ULONG>(reste);
}

HRESULT AccessibleAnnote::GetTypeInfoCount(UINT *nombre)
{
    if (!nombre)
        return E_POINTER;
    *nombre = 0;
    return S_OK;
}

HRESULT AccessibleAnnote::GetTypeInfo(UINT, LCID, ITypeInfo **)
{
    return E_NOTIMPL;
}

HRESULT AccessibleAnnote::GetIDsOfNames(REFIID, LPOLESTR *, UINT, LCID, DISPID *)
{
    return E_NOTIMPL;
}

HRESULT AccessibleAnnote::Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS *, VARIANT *, EXCEPINFO *,
                                 UINT *)
{
    return E_NOTIMPL;
}

// ---- what is its own ----------------------------------------------------------------------

HRESULT AccessibleAnnote::get_accName(VARIANT enfant, BSTR *sortie)
{
    if (!standard)
        return CO_E_OBJNOTCONNECTED;
    if (soi(enfant) && !nom.empty())
        return texte_bstr(nom, sortie);
    return standard->get_accName(enfant, sortie);
}

HRESULT AccessibleAnnote::get_accDescription(VARIANT enfant, BSTR *sortie)
{
    if (!standard)
        return CO_E_OBJNOTCONNECTED;
    if (soi(enfant) && !description.empty())
        return texte_bstr(description, sortie);
    return standard->get_accDescription(enfant, sortie);
}

HRESULT AccessibleAnnote::get_accRole(VARIANT enfant, VARIANT *sortie)
{
    if (!standard)
        return CO_E_OBJNOTCONNECTED;
    if (soi(enfant) && role != 0) {
        if (!sortie)
            return E_POINTER;
        VariantInit(sortie);
        sortie->vt = VT_I4;
        sortie->lVal = role;
        return S_OK;
    }
    return standard->get_accRole(enfant, sortie);
}

// ---- the standard object's ----------------------------------------------------------------

#define MALVORA_TRANSMETTRE(appel)                                                                 \
    if (!standard)                                                                                 \
        return CO_E_OBJNOTCONNECTED;                                                               \
    return standard->appel

HRESULT AccessibleAnnote::get_accParent(IDispatch **parent)
{
    MALVORA_TRANSMETTRE(get_accParent(parent));
}

HRESULT AccessibleAnnote::get_accChildCount(long *nombre)
{
    MALVORA_TRANSMETTRE(get_accChildCount(nombre));
}

HRESULT AccessibleAnnote::get_accChild(VARIANT enfant, IDispatch **objet)
{
    MALVORA_TRANSMETTRE(get_accChild(enfant, objet));
}

HRESULT AccessibleAnnote::get_accValue(VARIANT enfant, BSTR *valeur)
{
    MALVORA_TRANSMETTRE(get_accValue(enfant, valeur));
}

HRESULT AccessibleAnnote::get_accState(VARIANT enfant, VARIANT *etat)
{
    MALVORA_TRANSMETTRE(get_accState(enfant, etat));
}

HRESULT AccessibleAnnote::get_accHelp(VARIANT enfant, BSTR *aide)
{
    MALVORA_TRANSMETTRE(get_accHelp(enfant, aide));
}

HRESULT AccessibleAnnote::get_accHelpTopic(BSTR *fichier, VARIANT enfant, long *sujet)
{
    MALVORA_TRANSMETTRE(get_accHelpTopic(fichier, enfant, sujet));
}

HRESULT AccessibleAnnote::get_accKeyboardShortcut(VARIANT enfant, BSTR *raccourci)
{
    MALVORA_TRANSMETTRE(get_accKeyboardShortcut(enfant, raccourci));
}

HRESULT AccessibleAnnote::get_accFocus(VARIANT *focus)
{
    MALVORA_TRANSMETTRE(get_accFocus(focus));
}

HRESULT AccessibleAnnote::get_accSelection(VARIANT *selection)
{
    MALVORA_TRANSMETTRE(get_accSelection(selection));
}

HRESULT AccessibleAnnote::get_accDefaultAction(VARIANT enfant, BSTR *action)
{
    MALVORA_TRANSMETTRE(get_accDefaultAction(enfant, action));
}

HRESULT AccessibleAnnote::accSelect(long drapeaux, VARIANT enfant)
{
    MALVORA_TRANSMETTRE(accSelect(drapeaux, enfant));
}

HRESULT AccessibleAnnote::accLocation(long *x, long *y, long *largeur, long *hauteur,
                                      VARIANT enfant)
{
    MALVORA_TRANSMETTRE(accLocation(x, y, largeur, hauteur, enfant));
}

HRESULT AccessibleAnnote::accNavigate(long direction, VARIANT depart, VARIANT *arrivee)
{
    MALVORA_TRANSMETTRE(accNavigate(direction, depart, arrivee));
}

HRESULT AccessibleAnnote::accHitTest(long x, long y, VARIANT *enfant)
{
    MALVORA_TRANSMETTRE(accHitTest(x, y, enfant));
}

HRESULT AccessibleAnnote::accDoDefaultAction(VARIANT enfant)
{
    MALVORA_TRANSMETTRE(accDoDefaultAction(enfant));
}

HRESULT AccessibleAnnote::put_accName(VARIANT enfant, BSTR texte)
{
    MALVORA_TRANSMETTRE(put_accName(enfant, texte));
}

HRESULT AccessibleAnnote::put_accValue(VARIANT enfant, BSTR texte)
{
    MALVORA_TRANSMETTRE(put_accValue(enfant, texte));
}

#undef MALVORA_TRANSMETTRE
