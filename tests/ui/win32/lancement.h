// SPDX-FileCopyrightText: 2026 The Malvora developers
// SPDX-License-Identifier: MIT

#pragma once

// A Windows program started as a user starts it, and the entry window it shows.

#include <windows.h>

#include <string>

// A Unix path as Wine shows it to Windows programs: the Unix root is drive Z:.
inline std::wstring chemin_windows(std::wstring chemin)
{
    for (auto &c : chemin)
        if (c == L'/')
            c = L'\\';
    return L"Z:" + chemin;
}

// The game's entry window in a process, once it shows, or null after 20 s.
inline HWND fenetre_du_processus(DWORD processus)
{
    struct Recherche
    {
        DWORD processus;
        HWND fenetre;
    } recherche = {processus, nullptr};
    for (int essai = 0; essai < 400 && !recherche.fenetre; ++essai) {
        EnumWindows(
            [](HWND fenetre, LPARAM parametre) -> BOOL {
                auto *r = reinterpret_cast<Recherche *>(parametre);
                DWORD proprietaire = 0;
                GetWindowThreadProcessId(fenetre, &proprietaire);
                wchar_t classe[32] = {};
                GetClassNameW(fenetre, classe, 32);
                if (proprietaire != r->processus || std::wstring(classe) != L"Malvora.joueurs")
                    return TRUE;
                r->fenetre = fenetre;
                return FALSE;
            },
            reinterpret_cast<LPARAM>(&recherche));
        if (!recherche.fenetre)
            Sleep(50);
    }
    return recherche.fenetre;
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
