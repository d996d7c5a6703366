// SPDX-FileCopyrightText: 2026 The Malvora developers
// SPDX-License-Identifier: MIT

#pragma once

// A Windows program started as a user starts it, and the entry window it shows.

#include <windows.h>

#include <string>
#include <vector>

// A Unix path as Wine shows it to Windows programs: the Unix root is drive Z:.
inline std::wstring chemin_windows(std::wstring chemin)
{
    for (auto &c : chemin)
        if (c == L'/')
            c = L'\\';
    return L"Z:" + chemin;
}

inline std::wstring classe(HWND fenetre)
{
    wchar_t nom[64] = {};
    GetClassNameW(fenetre, nom, 64);
    return nom;
}

// The visible top-level windows of a process with the caption and the class given (null: any).
inline std::vector<HWND> fenetres_du_processus(DWORD processus, const wchar_t *titre,
                                               const wchar_t *classe_voulue = nullptr)
{
    struct Recherche
    {
        DWORD processus;
        const wchar_t *titre;
        const wchar_t *classe;
        std::vector<HWND> trouvees;
    } recherche = {processus, titre, classe_voulue, {}};
    EnumWindows(
        [](HWND fenetre, LPARAM parametre) -> BOOL {
            auto *r = reinterpret_cast<Recherche *>(parametre);
            DWORD proprietaire = 0;
            GetWindowThreadProcessId(fenetre, &proprietaire);
            wchar_t texte[64] = {};
            GetWindowTextW(fenetre, texte, 64);
            if (proprietaire == r->processus && IsWindowVisible(fenetre) &&
                (!r->titre || std::wstring(texte) == r->titre) &&
                (!r->classe || classe(fenetre) == r->classe))
                r->trouvees.push_back(fenetre);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&recherche));
    return recherche.trouvees;
}

// The game's entry window in a process, once it shows, or null after 20 s.
inline HWND fenetre_du_processus(DWORD processus)
{
    for (int essai = 0; essai < 400; ++essai) {
        const std::vector<HWND> trouvees =
            fenetres_du_processus(processus, nullptr, L"Malvora.joueurs");
        if (!trouvees.empty())
            return trouvees.front();
        Sleep(50);
    }
    return nullptr;
}

// Runs a command line to its end and gives its exit code, or -1 if it could not start or did not
// end within `delai` milliseconds.
inline long executer(std::wstring ligne, DWORD delai = 120000)
{
    STARTUPINFOW demarrage{};
    demarrage.cb = sizeof demarrage;
    PROCESS_INFORMATION processus{};
    if (!CreateProcessW(nullptr, ligne.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &demarrage, &processus))
        return -1;
    DWORD code = static_cast<DWORD>(-1);
    if (WaitForSingleObject(processus.hProcess, delai) == WAIT_OBJECT_0)
        GetExitCodeProcess(processus.hProcess, &code);
    else
        TerminateProcess(processus.hProcess, code);
    CloseHandle(processus.hThread);
    CloseHandle(processus.hProcess);
    return static_cast<long>(code);
}
