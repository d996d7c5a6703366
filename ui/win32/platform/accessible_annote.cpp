// SPDX-FileCopyrightText: 2026 The Malvora developers
// SPDX-License-Identifier: MIT

#include "platform/accessible_annote.h"

namespace {

// Answers name, description and role with the values set on the object, but only while it is
// connected and only about itself (CHILDID_SELF). Questions about a child, values not set and
// calls after disconnection go to AccessibleStandard, which forwards or refuses them.
bool soi(const VARIANT &enfant)
{
    return enfant.vt == VT_I4 && enfant.lVal == CHILDID_SELF;
}

} // namespace

HRESULT AccessibleAnnote::get_accName(VARIANT enfant, BSTR *sortie)
{
    if (connecte() && soi(enfant) && !nom.empty())
        return copie_bstr(nom, sortie);
    return AccessibleStandard::get_accName(enfant, sortie);
}

HRESULT AccessibleAnnote::get_accDescription(VARIANT enfant, BSTR *sortie)
{
    if (connecte() && soi(enfant) && !description.empty())
        return copie_bstr(description, sortie);
    return AccessibleStandard::get_accDescription(enfant, sortie);
}

HRESULT AccessibleAnnote::get_accRole(VARIANT enfant, VARIANT *sortie)
{
    if (connecte() && soi(enfant) && role != 0) {
        // The two text getters leave this test to copie_bstr; here it must precede the write.
        if (!sortie)
            return E_POINTER;
        *sortie = entier(role);
        return S_OK;
    }
    return AccessibleStandard::get_accRole(enfant, sortie);
}
