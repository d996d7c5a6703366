// SPDX-FileCopyrightText: 2026 The Malvora developers
// SPDX-License-Identifier: MIT

#pragma once

#include "platform/annonce.h"
#include "platform/fenetre.h"

#include <memory>

#include <string>

class AccessibleAnnote;
#include <vector>

// The results window: the latest draw and every winner since the program started.
// Created hidden by the first draw, then only shown and hidden.
class gagnants : public Fenetre
{
public:
    enum Id : int {
        id_Label1 = 100,
        id_Label2,
        id_tirage,
        id_gagnants,
        id_retour,
    };

    gagnants();
    ~gagnants() override;

    // Shows the draw text and appends its winners' lines below the earlier ones (UTF-8); screen
    // readers are told both.
    void afficher_tirage(const std::string &texte_tirage, const std::vector<std::string> &lignes);

protected:
    void disposer() override;
    LRESULT traiter(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void retour_Click();

    void OnCommand(HWND hwnd, int id, HWND controle, UINT code);

    HWND Label1 = nullptr;
    HWND Label2 = nullptr;
    HWND tirage = nullptr;
    HWND liste_gagnants = nullptr; // named "gagnants" in the design, like its window
    HWND retour = nullptr;
    std::unique_ptr<Annonce> annonce;       // what screen readers are told of each draw
    std::wstring a_annoncer;                // the latest draw's, until it is told
    AccessibleAnnote *accessible = nullptr; // the window as readers see it, from WM_GETOBJECT
};
