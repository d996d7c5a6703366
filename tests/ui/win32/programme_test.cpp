// SPDX-FileCopyrightText: 2026 The Malvora developers
// SPDX-License-Identifier: MIT

// malvora.exe itself, started as a user starts it: it shows the entry window and its message loop
// ends with the window.
#include "entry/joueurs.h"
#include "lancement.h"
#include "outils.h"
#include "results/gagnants.h"

#include <ole2.h>
#include <oleacc.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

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

// ---- a screen reader in another process, reading and acting on the running game ----

// Lets this process's own messages run while the game's process does its work, until `fini`
// holds or a few seconds have passed.
template <typename Condition> bool attendre(Condition fini, int essais = 250)
{
    for (int essai = 0; essai < essais; ++essai) {
        if (fini())
            return true;
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&message);
        Sleep(20);
    }
    return fini();
}

// malvora.exe running, read from this process as a reader reads it.
class JeuLu : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(SUCCEEDED(OleInitialize(nullptr)));
        ASSERT_TRUE(demarrer_jeu(processus));
        fenetre = fenetre_du_processus(processus.dwProcessId);
        ASSERT_NE(fenetre, nullptr);
    }

    void TearDown() override
    {
        for (HWND boite : fenetres_du_processus(
                 processus.dwProcessId, plateforme::utf16(conception::titre_erreur).c_str()))
            PostMessageW(boite, WM_COMMAND, IDOK, 0);
        if (fenetre)
            PostMessageW(fenetre, WM_CLOSE, 0, 0);
        if (processus.hProcess) {
            if (WaitForSingleObject(processus.hProcess, 20000) != WAIT_OBJECT_0)
                TerminateProcess(processus.hProcess, 99);
            CloseHandle(processus.hThread);
            CloseHandle(processus.hProcess);
        }
        OleUninitialize();
    }

    // The results window, after a draw pressed as a click on its button reports it.
    HWND gagnants_apres_un_tirage()
    {
        PostMessageW(fenetre, WM_COMMAND, MAKEWPARAM(joueurs::id_tirage, BN_CLICKED), 0);
        std::vector<HWND> trouvees;
        attendre([&] {
            trouvees = fenetres_du_processus(processus.dwProcessId, nullptr, L"Malvora.gagnants");
            return !trouvees.empty();
        });
        return trouvees.empty() ? nullptr : trouvees.front();
    }

    std::vector<HWND> boites_erreur() const
    {
        return fenetres_du_processus(processus.dwProcessId,
                                     plateforme::utf16(conception::titre_erreur).c_str());
    }

    PROCESS_INFORMATION processus{};
    HWND fenetre = nullptr;
};

// Windows names an edit box or a list box after the static text just before it in the window
// order (Wine does not, so the order itself is read): each must come right after its own label.
TEST_F(JeuLu, EachFieldAndListComesRightAfterItsOwnLabel)
{
    const HWND resultats = gagnants_apres_un_tirage();
    ASSERT_NE(resultats, nullptr);
    const std::map<HWND, std::wstring> etiquettes = {
        {GetDlgItem(fenetre, joueurs::id_mél), L"Adresse mél du joueur :"},
        {GetDlgItem(fenetre, joueurs::id_joueurs), L"Liste des joueurs :"},
        {GetDlgItem(resultats, gagnants::id_gagnants), L"Liste des gagnants :"},
    };
    int lus = 0;
    for (HWND parent : {fenetre, resultats})
        for (HWND controle = GetWindow(parent, GW_CHILD); controle;
             controle = GetWindow(controle, GW_HWNDNEXT)) {
            const std::wstring genre = classe(controle);
            if (genre != L"Edit" && genre != L"ListBox")
                continue;
            ++lus;
            const auto attendue = etiquettes.find(controle);
            ASSERT_NE(attendue, etiquettes.end()) << "a field no label names";
            const HWND avant = GetWindow(controle, GW_HWNDPREV);
            EXPECT_EQ(classe(avant), L"Static") << "before the control " << attendue->second << " names";
            EXPECT_EQ(texte(avant), attendue->second)
                << "the control that " << attendue->second << " names takes its name from a neighbour";
        }
    EXPECT_EQ(lus, 3);
}

// A reader that reads a window whole asks its client object for all its children at once
// (AccessibleChildren): each must come back as an object with a name and a role, as many as the
// window says it has.
TEST_F(JeuLu, EveryChildOfBothWindowsAnswersWithItsNameAndRole)
{
    const HWND resultats = gagnants_apres_un_tirage();
    ASSERT_NE(resultats, nullptr);
    for (HWND lue : {fenetre, resultats}) {
        IAccessible *objet = nullptr;
        ASSERT_EQ(AccessibleObjectFromWindow(lue, OBJID_CLIENT, __uuidof(IAccessible),
                                             reinterpret_cast<void **>(&objet)),
                  S_OK);
        long nombre = 0;
        EXPECT_EQ(objet->get_accChildCount(&nombre), S_OK);
        EXPECT_GE(nombre, 5);
        std::vector<VARIANT> enfants(static_cast<std::size_t>(nombre));
        long obtenus = 0;
        EXPECT_EQ(AccessibleChildren(objet, 0, nombre, enfants.data(), &obtenus), S_OK);
        EXPECT_EQ(obtenus, nombre);
        for (long i = 0; i < obtenus; ++i) {
            VARIANT &v = enfants[static_cast<std::size_t>(i)];
            IAccessible *porteur = objet;
            VARIANT id = enfant(CHILDID_SELF);
            IAccessible *propre = nullptr;
            if (v.vt == VT_DISPATCH && v.pdispVal) {
                // A control's window: read through its client object, as a reader does (Wine
                // answers little on the window object itself).
                IAccessible *objet_fenetre = nullptr;
                HWND controle = nullptr;
                if (SUCCEEDED(v.pdispVal->QueryInterface(__uuidof(IAccessible),
                                                         reinterpret_cast<void **>(&objet_fenetre)))) {
                    WindowFromAccessibleObject(objet_fenetre, &controle);
                    objet_fenetre->Release();
                }
                ASSERT_NE(controle, nullptr) << "child " << i;
                ASSERT_EQ(AccessibleObjectFromWindow(controle, OBJID_CLIENT, __uuidof(IAccessible),
                                                     reinterpret_cast<void **>(&propre)),
                          S_OK);
                porteur = propre;
            } else {
                id = v;
            }
            VARIANT role;
            VariantInit(&role);
            BSTR nom = nullptr;
            EXPECT_EQ(porteur->get_accRole(id, &role), S_OK) << "child " << i;
            EXPECT_EQ(role.vt, VT_I4) << "child " << i;
            EXPECT_TRUE(SUCCEEDED(porteur->get_accName(id, &nom))) << "child " << i;
            SysFreeString(nom);
            if (propre)
                propre->Release();
            VariantClear(&v);
        }
        objet->Release();
    }
}

// With the box « Erreur » open over the entry window, a reader's action on a cell or a button
// does nothing: no number picked behind the box, no second box. The cells say they are
// unavailable; once the box is closed they answer again.
TEST_F(JeuLu, NoActionGoesThroughAnOpenErrorBox)
{
    IAccessible *grille = nullptr;
    ASSERT_EQ(AccessibleObjectFromWindow(GetDlgItem(fenetre, joueurs::id_numéros), OBJID_CLIENT,
                                         __uuidof(IAccessible), reinterpret_cast<void **>(&grille)),
              S_OK);
    // The grid being entered lies within the frame.
    struct Recherche
    {
        int id;
        HWND trouvee;
    } recherche = {joueurs::id_grille_jouée, nullptr};
    EnumChildWindows(
        fenetre,
        [](HWND controle, LPARAM parametre) -> BOOL {
            auto *r = reinterpret_cast<Recherche *>(parametre);
            if (GetDlgCtrlID(controle) == r->id)
                r->trouvee = controle;
            return !r->trouvee;
        },
        reinterpret_cast<LPARAM>(&recherche));
    const HWND grille_jouee = recherche.trouvee;
    ASSERT_NE(grille_jouee, nullptr);
    EXPECT_EQ(grille->accDoDefaultAction(enfant(6)), S_OK); // the number 5
    EXPECT_TRUE(attendre([&] { return texte(grille_jouee) == L"5 "; }));
    EXPECT_EQ(grille->accDoDefaultAction(enfant(6)), S_OK);
    ASSERT_TRUE(attendre([&] { return boites_erreur().size() == 1; })) << "no refusal box";

    EXPECT_TRUE(FAILED(grille->accDoDefaultAction(enfant(1)))) << "the number 0, behind the box";
    VARIANT etat;
    VariantInit(&etat);
    EXPECT_EQ(grille->get_accState(enfant(1), &etat), S_OK);
    EXPECT_EQ(etat.lVal & STATE_SYSTEM_UNAVAILABLE, STATE_SYSTEM_UNAVAILABLE);
    // A button's default action, as Windows' own object for a button carries it out.
    DWORD_PTR resultat = 0;
    SendMessageTimeoutW(GetDlgItem(fenetre, joueurs::id_Corriger), BM_CLICK, 0, 0,
                        SMTO_ABORTIFHUNG, 5000, &resultat);
    SendMessageTimeoutW(GetDlgItem(fenetre, joueurs::id_Valider), BM_CLICK, 0, 0,
                        SMTO_ABORTIFHUNG, 5000, &resultat);
    attendre([] { return false; }, 25);
    EXPECT_EQ(texte(grille_jouee), L"5 ");
    EXPECT_EQ(boites_erreur().size(), 1u);

    for (HWND boite : boites_erreur())
        PostMessageW(boite, WM_COMMAND, IDOK, 0);
    ASSERT_TRUE(attendre([&] { return boites_erreur().empty(); }));
    EXPECT_TRUE(attendre([&] { return IsWindowEnabled(fenetre) != FALSE; }));
    VariantInit(&etat);
    EXPECT_EQ(grille->get_accState(enfant(1), &etat), S_OK);
    EXPECT_EQ(etat.lVal & STATE_SYSTEM_UNAVAILABLE, 0);
    EXPECT_EQ(grille->accDoDefaultAction(enfant(1)), S_OK);
    EXPECT_TRUE(attendre([&] { return texte(grille_jouee) == L"5 0 "; }));
    grille->Release();
}

} // namespace
