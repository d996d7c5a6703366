// SPDX-FileCopyrightText: 2026 The Malvora developers
// SPDX-License-Identifier: MIT

#include "platform/annonce.h"

#include "platform/accessible_annote.h"

namespace {
// Speaks messages to screen readers through a child window that shows nothing. annoncer stores the
// text, names the window with it and raises the events; a reader then asks for the object by
// WM_GETOBJECT. traiter creates that object at the first request, from the stored text, and cuts
// it off at WM_DESTROY.
constexpr wchar_t classe[] = L"Malvora.Annonce";
} // namespace

Annonce::Annonce(HWND parent)
{
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW infos{};
    if (!GetClassInfoExW(instance, classe, &infos)) {
        infos.cbSize = sizeof infos;
        infos.lpfnWndProc = plateforme::procedure<Annonce>;
        infos.hInstance = instance;
        infos.lpszClassName = classe;
        RegisterClassExW(&infos);
    }
    // Visible, so that readers take it for a live object, but of no size: nothing shows.
    CreateWindowExW(0, classe, L"", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, parent, nullptr, instance,
                    this);
}

Annonce::~Annonce()
{
    // WM_DESTROY arrives during this call, while the members still exist, and releases the
    // accessible object.
    if (fenetre)
        DestroyWindow(fenetre);
}

void Annonce::annoncer(const std::wstring &message)
{
    texte = message;
    SetWindowTextW(fenetre, texte.c_str());
    if (accessible)
        accessible->setNom(texte);
    // Raised after the name is in place, because a reader may ask for it as soon as it hears of
    // the event.
    NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, fenetre, OBJID_CLIENT, CHILDID_SELF);
    NotifyWinEvent(EVENT_SYSTEM_ALERT, fenetre, OBJID_CLIENT, CHILDID_SELF);
}

LRESULT Annonce::traiter(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT ps;
        // The empty pair marks the area as painted; without it WM_PAINT would keep coming.
        BeginPaint(fenetre, &ps);
        EndPaint(fenetre, &ps);
        return 0;
    }
    case WM_ERASEBKGND:
        return 1;
    case WM_NCHITTEST:
        return HTTRANSPARENT;
    case WM_GETOBJECT:
        // OBJID_CLIENT is a negative 32-bit value, so lParam is cut to 32 bits before the
        // comparison.
        if (static_cast<LONG>(lParam) == OBJID_CLIENT) {
            if (!accessible) {
                accessible = new AccessibleAnnote(fenetre);
                accessible->setRole(ROLE_SYSTEM_ALERT);
                accessible->setNom(texte);
            }
            return accessible->repondre(wParam);
        }
        break;
    case WM_DESTROY:
        if (accessible) {
            // Disconnected before it is released: a reader's own references may keep the object
            // alive after the window.
            accessible->deconnecter();
            accessible->Release();
            accessible = nullptr;
        }
        break;
    }
    return DefWindowProcW(fenetre, message, wParam, lParam);
}
