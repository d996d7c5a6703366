// SPDX-FileCopyrightText: 2026 The Malvora developers
// SPDX-License-Identifier: MIT

#pragma once

#include "platform/plateforme.h"

#include <windows.h>

#include <string>

class AccessibleAnnote;

// Tells a screen reader what an action did, whatever has the focus and without moving it: a child
// window of no size, never drawn, that readers see as an alert named by the message, and whose
// EVENT_SYSTEM_ALERT they present. Each window owns one.
class Annonce
{
public:
    explicit Annonce(HWND parent);
    Annonce(const Annonce &) = delete;
    Annonce &operator=(const Annonce &) = delete;
    ~Annonce();

    HWND hwnd() const { return fenetre; }
    void annoncer(const std::wstring &message);

private:
    friend LRESULT CALLBACK plateforme::procedure<Annonce>(HWND, UINT, WPARAM, LPARAM);
    LRESULT traiter(UINT message, WPARAM wParam, LPARAM lParam);

    HWND fenetre = nullptr;
    std::wstring texte;
    AccessibleAnnote *accessible = nullptr; // one reference, from the first WM_GETOBJECT
};
