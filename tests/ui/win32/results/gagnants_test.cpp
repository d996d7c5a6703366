// SPDX-FileCopyrightText: 2026 The Malvora developers
// SPDX-License-Identifier: MIT

#include "outils.h"

namespace {

using Gagnants = FenetreJoueurs;

// Registers one player who finds all seven numbers of the coming draw.
void inscrire_gagnant(FenetreJoueurs &f, const std::wstring &adresse,
                      const std::array<std::int16_t, 7> &tire)
{
    f.taper(adresse);
    for (int n : tire)
        f.cliquer_numero(n);
    f.cliquer(f.valider);
}

TEST_F(Gagnants, FirstDrawCreatesTheWindowShownBesideTheEntryWindow)
{
    EXPECT_EQ(resultats(), nullptr) << "no results window before the first draw";
    cliquer(tirage);
    ASSERT_NE(resultats(), nullptr);
    EXPECT_TRUE(IsWindowVisible(resultats()));
    EXPECT_TRUE(IsWindowEnabled(hwnd));
    // The predicted draw must be the one the first click produces; tests that draw twice pass 2 as
    // second argument for the next one.
    EXPECT_EQ(texte(resultat(gagnants::id_tirage)), texte_tirage(tirage_prevu(42)));
    EXPECT_TRUE(lignes(resultat(gagnants::id_gagnants)).empty()) << "a draw without players";
    // One caption height below and right of the entry window, wholly on the screen.
    RECT entree{}, fenetre_resultats{};
    GetWindowRect(hwnd, &entree);
    GetWindowRect(resultats(), &fenetre_resultats);
    EXPECT_GT(fenetre_resultats.left, entree.left);
    EXPECT_GT(fenetre_resultats.top, entree.top);
    MONITORINFO ecran{};
    // GetMonitorInfoW fails unless cbSize is set first; rcWork would then stay empty and the last
    // check would fail.
    ecran.cbSize = sizeof ecran;
    GetMonitorInfoW(MonitorFromWindow(hwnd, MONITOR_DEFAULTTONEAREST), &ecran);
    RECT dedans{};
    // The intersection equals the window's rectangle only if no edge passes the work area, which
    // leaves out the taskbar.
    IntersectRect(&dedans, &fenetre_resultats, &ecran.rcWork);
    EXPECT_TRUE(EqualRect(&dedans, &fenetre_resultats));
}

TEST_F(Gagnants, RetourHidesAndKeepsTheListThatTheNextDrawExtends)
{
    // Both draws are predicted beforehand, so each player can be given the winning grid just
    // before the matching click.
    const auto premier = tirage_prevu(42, 1);
    const auto second = tirage_prevu(42, 2);
    inscrire_gagnant(*this, L"anne", premier);
    cliquer(tirage);
    const HWND fenetre_resultats = resultats();
    cliquer(resultat(gagnants::id_retour));
    EXPECT_FALSE(IsWindowVisible(fenetre_resultats));
    // A hidden window's controls still answer messages, so the list can be read after Retour.
    EXPECT_EQ(lignes(resultat(gagnants::id_gagnants)),
              std::vector<std::wstring>{L"anne : 1000000 \u20AC"});

    inscrire_gagnant(*this, L"b\u00E9a", second);
    cliquer(tirage);
    EXPECT_EQ(resultats(), fenetre_resultats) << "shown again, never made anew";
    EXPECT_TRUE(IsWindowVisible(fenetre_resultats));
    EXPECT_EQ(texte(resultat(gagnants::id_tirage)), texte_tirage(second));
    // Winners are appended in draw order: anne from the first draw stays ahead of the one added by
    // the second.
    EXPECT_EQ(lignes(resultat(gagnants::id_gagnants)),
              (std::vector<std::wstring>{L"anne : 1000000 \u20AC", L"b\u00E9a : 1000000 \u20AC"}));
}

TEST_F(Gagnants, DrawWhileShownUpdatesInPlaceAndLeavesTheListWithoutWinners)
{
    // Nobody is registered, so neither draw can add a line to the list.
    cliquer(tirage);
    const HWND fenetre_resultats = resultats();
    cliquer(tirage);
    EXPECT_EQ(resultats(), fenetre_resultats);
    EXPECT_TRUE(IsWindowVisible(fenetre_resultats));
    EXPECT_EQ(texte(resultat(gagnants::id_tirage)), texte_tirage(tirage_prevu(42, 2)));
    EXPECT_TRUE(lignes(resultat(gagnants::id_gagnants)).empty());
}

TEST_F(Gagnants, CloseBoxHidesLikeRetourAndTheProgramGoesOn)
{
    inscrire_gagnant(*this, L"anne", tirage_prevu(42));
    cliquer(tirage);
    const HWND fenetre_resultats = resultats();
    // The close box sends this same command. Default handling would end in destroying the window,
    // hence the IsWindow check before the visibility one.
    SendMessageW(fenetre_resultats, WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_TRUE(IsWindow(fenetre_resultats));
    EXPECT_FALSE(IsWindowVisible(fenetre_resultats));
    EXPECT_EQ(lignes(resultat(gagnants::id_gagnants)).size(), 1u);
    MSG fin;
    // PostQuitMessage would make a WM_QUIT show up here; the filter ignores other messages.
    EXPECT_FALSE(PeekMessageW(&fin, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE));
}

TEST_F(Gagnants, DrawRestoresTheWindowWhenItWasMinimized)
{
    cliquer(tirage);
    ShowWindow(resultats(), SW_MINIMIZE);
    ASSERT_TRUE(IsIconic(resultats()));
    cliquer(tirage);
    EXPECT_FALSE(IsIconic(resultats()));
    // A minimized window also counts as visible, so the IsIconic check is the one that proves the
    // restoring.
    EXPECT_TRUE(IsWindowVisible(resultats()));
}

TEST_F(Gagnants, EachWindowGetsItsFocusBackWhenReactivated)
{
    cliquer(tirage);
    ASSERT_EQ(GetActiveWindow(), resultats());
    // IsChild is false for the window itself, so the focus must be on a control inside it. By
    // default, activation would put it on the top-level window.
    EXPECT_TRUE(IsChild(resultats(), GetFocus())) << "the results window takes the focus";
    SetActiveWindow(hwnd);
    SetFocus(numeros); // the player goes back to the grid
    SetActiveWindow(resultats());
    EXPECT_TRUE(IsChild(resultats(), GetFocus()));
    SetActiveWindow(hwnd);
    EXPECT_EQ(GetFocus(), numeros) << "back where the player left it";
}

TEST_F(Gagnants, EnterAndEscapeLeaveRetourUnpressedSpacePressesIt)
{
    cliquer(tirage);
    ASSERT_TRUE(IsWindowVisible(resultats()));
    SetFocus(resultat(gagnants::id_gagnants));
    touche(VK_TAB, true);
    // The keys below prove something only if Retour has the focus; otherwise they would leave the
    // window open for another reason.
    ASSERT_EQ(GetFocus(), resultat(gagnants::id_retour));
    for (WPARAM code : {VK_RETURN, VK_ESCAPE})
        touche(code, true);
    EXPECT_TRUE(IsWindowVisible(resultats())) << "Enter or Escape pressed Retour";
    EXPECT_EQ(GetFocus(), resultat(gagnants::id_retour));
    touche(VK_SPACE, false);
    EXPECT_FALSE(IsWindowVisible(resultats()));
}

TEST_F(Gagnants, FocusMovesBetweenTheListAndRetourOnly)
{
    cliquer(tirage);
    const HWND liste_gagnants = resultat(gagnants::id_gagnants);
    const HWND retour = resultat(gagnants::id_retour);
    // The search wraps round, so list to Retour and Retour to list form a closed loop with no
    // third tab stop.
    EXPECT_EQ(GetNextDlgTabItem(resultats(), liste_gagnants, FALSE), retour);
    EXPECT_EQ(GetNextDlgTabItem(resultats(), retour, FALSE), liste_gagnants);
}

TEST_F(Gagnants, NewestWinnerLineScrollsIntoView)
{
    const auto tire = tirage_prevu(42);
    // Thirty addresses, joueur0 to joueur29, share the winning grid, which gives thirty lines with
    // indexes 0 to 29.
    for (int p = 0; p < 30; ++p)
        inscrire_gagnant(*this, L"joueur" + std::to_wstring(p), tire);
    cliquer(tirage);
    const HWND liste_gagnants = resultat(gagnants::id_gagnants);
    ASSERT_EQ(lignes(liste_gagnants).size(), 30u);
    RECT derniere{};
    // The rectangle is in the list's client coordinates even for a line out of view: scrolled off
    // above, its top is negative; still below, its bottom exceeds the client height. The two
    // comparisons together demand the whole line.
    SendMessageW(liste_gagnants, LB_GETITEMRECT, 29, reinterpret_cast<LPARAM>(&derniere));
    RECT client{};
    GetClientRect(liste_gagnants, &client);
    EXPECT_GE(derniere.top, 0);
    EXPECT_LE(derniere.bottom, client.bottom);
}

} // namespace
