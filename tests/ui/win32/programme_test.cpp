// SPDX-FileCopyrightText: 2026 The Malvora developers
// SPDX-License-Identifier: MIT

// malvora.exe itself, started as a user starts it: it shows the entry window and its message loop
// ends with the window.
#include "joueurs.h"
#include "lancement.h"

#include <ole2.h>
#include <oleacc.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <vector>

#include <string>

namespace {

std::wstring classe(HWND fenetre)
{
    wchar_t nom[32] = {};
    GetClassNameW(fenetre, nom, 32);
    return nom;
}

// The control that has the keyboard focus in another thread, once it is `attendue`, or the last
// one seen after a few seconds.
HWND focus_de(DWORD fil, HWND attendue = nullptr)
{
    GUITHREADINFO infos{};
    infos.cbSize = sizeof infos;
    for (int essai = 0; essai < 100; ++essai) {
        GetGUIThreadInfo(fil, &infos);
        if (!attendue || infos.hwndFocus == attendue)
            break;
        Sleep(20);
    }
    return infos.hwndFocus;
}

// Starts malvora.exe as a user does and waits until it waits for input.
bool demarrer_jeu(PROCESS_INFORMATION &processus)
{
    std::wstring ligne = L"\"" + chemin_windows(MALVORA_EXE) + L"\"";
    STARTUPINFOW demarrage{};
    demarrage.cb = sizeof demarrage;
    if (!CreateProcessW(nullptr, ligne.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &demarrage, &processus))
        return false;
    WaitForInputIdle(processus.hProcess, 20000);
    return true;
}

class Programme : public testing::TestWithParam<UINT>
{
};

TEST_P(Programme, StartsOnTheEntryWindowAndEndsWithIt)
{
    PROCESS_INFORMATION processus{};
    ASSERT_TRUE(demarrer_jeu(processus));
    const HWND fenetre = fenetre_du_processus(processus.dwProcessId);
    EXPECT_NE(fenetre, nullptr);
    if (fenetre) {
        EXPECT_TRUE(IsWindowVisible(fenetre));
        wchar_t titre[32] = {};
        GetWindowTextW(fenetre, titre, 32);
        EXPECT_STREQ(titre, L"Malvora");
        // The focus starts in the e-mail box, and the message loop lets Tab move it on.
        const DWORD fil = GetWindowThreadProcessId(fenetre, nullptr);
        const HWND mel = GetDlgItem(fenetre, joueurs::id_mél);
        EXPECT_EQ(focus_de(fil, mel), mel);
        PostMessageW(mel, WM_KEYDOWN, VK_TAB, 0);
        EXPECT_EQ(classe(focus_de(fil, GetDlgItem(fenetre, joueurs::id_numéros))),
                  L"Malvora.Grille");
        if (GetParam() == WM_CLOSE)
            PostMessageW(fenetre, WM_CLOSE, 0, 0);
        else // "Quitter", as a click on it reports
            PostMessageW(fenetre, WM_COMMAND, MAKEWPARAM(GetParam(), BN_CLICKED), 0);
    }
    const bool fini = WaitForSingleObject(processus.hProcess, 20000) == WAIT_OBJECT_0;
    if (!fini)
        TerminateProcess(processus.hProcess, 99);
    EXPECT_TRUE(fini);
    DWORD code = 99;
    GetExitCodeProcess(processus.hProcess, &code);
    EXPECT_EQ(code, 0u);
    CloseHandle(processus.hThread);
    CloseHandle(processus.hProcess);
}

INSTANTIATE_TEST_SUITE_P(Par, Programme, testing::Values(UINT{WM_CLOSE}, UINT{joueurs::id_quitter}),
                         [](const auto &info) {
                             return std::string(info.param == WM_CLOSE ? "closeBox" : "quitter");
                         });

// The alerts that another process raised, as a screen reader's hook hears them.
std::vector<std::wstring> alertes_entendues;

void CALLBACK entendre_alerte(HWINEVENTHOOK, DWORD, HWND fenetre, LONG objet, LONG enfant, DWORD,
                              DWORD)
{
    IAccessible *lu = nullptr;
    VARIANT id;
    VariantInit(&id);
    if (FAILED(AccessibleObjectFromEvent(fenetre, objet, enfant, &lu, &id)))
        return;
    VARIANT role;
    VariantInit(&role);
    BSTR nom = nullptr;
    if (SUCCEEDED(lu->get_accRole(id, &role)) && role.vt == VT_I4 &&
        role.lVal == ROLE_SYSTEM_ALERT && SUCCEEDED(lu->get_accName(id, &nom)) && nom)
        alertes_entendues.emplace_back(nom, SysStringLen(nom));
    SysFreeString(nom);
    lu->Release();
}

// A screen reader in a process of its own: it activates a cell of the running game through the
// grid's object, hears the alert that says the pick, and reads the cell as checked.
TEST(ProgrammeLu, AReaderInAnotherProcessPicksACellAndHearsIt)
{
    ASSERT_TRUE(SUCCEEDED(OleInitialize(nullptr)));
    PROCESS_INFORMATION processus{};
    ASSERT_TRUE(demarrer_jeu(processus));
    const HWND fenetre = fenetre_du_processus(processus.dwProcessId);
    ASSERT_NE(fenetre, nullptr);

    alertes_entendues.clear();
    const HWINEVENTHOOK crochet =
        SetWinEventHook(EVENT_SYSTEM_ALERT, EVENT_SYSTEM_ALERT, nullptr, entendre_alerte,
                        processus.dwProcessId, 0, WINEVENT_OUTOFCONTEXT);
    EXPECT_NE(crochet, nullptr);
    IAccessible *grille = nullptr;
    EXPECT_EQ(AccessibleObjectFromWindow(GetDlgItem(fenetre, joueurs::id_numéros), OBJID_CLIENT,
                                         __uuidof(IAccessible), reinterpret_cast<void **>(&grille)),
              S_OK);
    if (grille) {
        VARIANT cellule;
        VariantInit(&cellule);
        cellule.vt = VT_I4;
        cellule.lVal = 13; // the number 12
        EXPECT_EQ(grille->accDoDefaultAction(cellule), S_OK);
        for (int essai = 0; essai < 250 && alertes_entendues.empty(); ++essai) {
            MSG message;
            while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
                DispatchMessageW(&message);
            Sleep(20);
        }
        EXPECT_EQ(alertes_entendues, std::vector<std::wstring>{L"12. Grille : 12 "});
        VARIANT etat;
        VariantInit(&etat);
        EXPECT_EQ(grille->get_accState(cellule, &etat), S_OK);
        EXPECT_EQ(etat.lVal & STATE_SYSTEM_CHECKED, STATE_SYSTEM_CHECKED);
        grille->Release();
    }
    if (crochet)
        UnhookWinEvent(crochet);

    PostMessageW(fenetre, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(processus.hProcess, 20000) != WAIT_OBJECT_0)
        TerminateProcess(processus.hProcess, 99);
    CloseHandle(processus.hThread);
    CloseHandle(processus.hProcess);
    OleUninitialize();
}

} // namespace
