// SPDX-FileCopyrightText: 2026 The Malvora developers
// SPDX-License-Identifier: MIT

#pragma once

#include "platform/accessible_standard.h"

#include <string>

// The standard object of a window's client area with its own name, role or description where
// they are set; everything else is the standard object's.
class AccessibleAnnote final : public AccessibleStandard
{
public:
    using AccessibleStandard::AccessibleStandard;

    void setNom(const std::wstring &texte) { nom = texte; }
    void setRole(long valeur) { role = valeur; }
    void setDescription(const std::wstring &texte) { description = texte; }

    HRESULT STDMETHODCALLTYPE get_accName(VARIANT enfant, BSTR *sortie) override;
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT enfant, BSTR *sortie) override;
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT enfant, VARIANT *sortie) override;

private:
    std::wstring nom, description; // empty: the standard object's
    long role = 0;                 // 0: the standard object's
};
