// SPDX-FileCopyrightText: 2026 The Malvora developers
// SPDX-License-Identifier: MIT

#include "outils.h"

#include <QCloseEvent>

namespace {

// Drives the results window of the Qt interface through its own controls and checks what it keeps
// from one draw to the next. The helpers look each control up again by object name, so they need a
// draw to have created the window first. Tests that expect exact winners call creer(11), ask
// tirage_prevu for the coming draw and register grids built from it before clicking tirage. The
// focus tests start from resultats_actifs() instead.
class Gagnants : public FenetreJoueurs
{
public:
    QLabel *label_tirage()
    {
        return fenetre_gagnants()->findChild<QLabel *>(QStringLiteral("tirage"));
    }
    QListWidget *liste_gagnants()
    {
        return fenetre_gagnants()->findChild<QListWidget *>(QStringLiteral("gagnants"));
    }
    QPushButton *retour()
    {
        return fenetre_gagnants()->findChild<QPushButton *>(QStringLiteral("retour"));
    }

    // The results window after a draw, active, with the focus on its list.
    QWidget *resultats_actifs()
    {
        cliquer(tirage);
        QWidget *resultats = fenetre_gagnants();
        resultats->activateWindow();
        // Focus only counts in the active window, and activation may come later than the request,
        // hence the wait before setFocus(). A fatal ASSERT needs a function returning void, so a
        // timeout is only recorded here.
        EXPECT_TRUE(QTest::qWaitForWindowActive(resultats));
        liste_gagnants()->setFocus();
        return resultats;
    }

    void inscrire(const QString &adresse, const std::vector<int> &grille)
    {
        taper(mel, adresse);
        cliquer_numeros(grille);
        cliquer(valider);
    }
};

TEST_F(Gagnants, CreatedHiddenByTheFirstDrawShownThenHiddenByRetourAndAccumulating)
{
    creer(11);
    EXPECT_EQ(fenetre_gagnants(), nullptr) << "no results window before the first draw";

    const auto premier = tirage_prevu(11, 1);
    inscrire(QStringLiteral("anne"), grille_avec(premier, 3));
    // Two matching numbers win nothing, so the list below holds anne alone, whose three numbers
    // bring 1 €.
    inscrire(QStringLiteral("bruno"), grille_avec(premier, 2));
    cliquer(tirage);
    QWidget *resultats = fenetre_gagnants();
    ASSERT_NE(resultats, nullptr);
    EXPECT_TRUE(resultats->isVisible());
    EXPECT_EQ(resultats->windowTitle(), QStringLiteral("Malvora"));
    EXPECT_FALSE(resultats->isModal());
    EXPECT_TRUE(fenetre->isEnabled()) << "the entry window stays usable";
    EXPECT_EQ(liste_gagnants()->count(), 1);
    EXPECT_EQ(liste_gagnants()->item(0)->text(), QStringLiteral("anne : 1 €"));

    cliquer(retour());
    EXPECT_FALSE(resultats->isVisible());
    EXPECT_EQ(fenetre_gagnants(), resultats) << "hidden, not destroyed";

    const auto deuxieme = tirage_prevu(11, 2);
    inscrire(QStringLiteral("chloé"), grille_avec(deuxieme, 4));
    cliquer(tirage);
    EXPECT_EQ(fenetre_gagnants(), resultats);
    EXPECT_TRUE(resultats->isVisible());
    EXPECT_EQ(label_tirage()->text(), texte_tirage(deuxieme))
        << "the label shows the latest draw only";
    // The list grows across draws: anne keeps row 0 from the first one, and chloé, with four
    // numbers of the second, is appended at row 1 for 10 €.
    ASSERT_EQ(liste_gagnants()->count(), 2);
    EXPECT_EQ(liste_gagnants()->item(0)->text(), QStringLiteral("anne : 1 €"));
    EXPECT_EQ(liste_gagnants()->item(1)->text(), QStringLiteral("chloé : 10 €"));

    // A draw without winners while the window is shown: new text, same window, same list.
    const QString texte_deuxieme = label_tirage()->text();
    cliquer(tirage);
    EXPECT_EQ(fenetre_gagnants(), resultats);
    EXPECT_TRUE(resultats->isVisible());
    EXPECT_NE(label_tirage()->text(), texte_deuxieme);
    EXPECT_EQ(liste_gagnants()->count(), 2);
}

TEST_F(Gagnants, CloseBoxHidesTheWindowLikeRetourAndKeepsItsContents)
{
    creer(11);
    // All seven numbers match, which gives the 1000000 € line read back after closing.
    inscrire(QStringLiteral("anne"), grille_avec(tirage_prevu(11), 7));
    cliquer(tirage);
    QWidget *resultats = fenetre_gagnants();
    ASSERT_NE(resultats, nullptr);
    resultats->close();
    EXPECT_FALSE(resultats->isVisible());
    EXPECT_TRUE(fenetre->isVisible());
    EXPECT_EQ(fenetre_gagnants(), resultats);
    EXPECT_EQ(liste_gagnants()->item(0)->text(), QStringLiteral("anne : 1000000 €"));
}

TEST_F(Gagnants, FocusMovesBetweenTheListAndRetourOnly)
{
    QWidget *resultats = resultats_actifs();
    QTest::keyClick(liste_gagnants(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), retour());
    QTest::keyClick(retour(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), liste_gagnants());
    // A QDialog would by default close on Escape and click a default button on Enter; this window
    // must do neither.
    for (Qt::Key touche : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape})
        QTest::keyClick(liste_gagnants(), touche);
    EXPECT_TRUE(resultats->isVisible()) << "neither Enter nor Escape presses Retour";
}

TEST_F(Gagnants, EnterAndEscapeLeaveRetourUnpressedSpacePressesIt)
{
    QWidget *resultats = resultats_actifs();
    QTest::keyClick(liste_gagnants(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), retour());
    for (Qt::Key touche : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape})
        QTest::keyClick(retour(), touche);
    EXPECT_TRUE(resultats->isVisible()) << "Enter or Escape pressed Retour";
    // Space is the counter-check: it shows that the button does answer the keyboard, so the three
    // keys ignored above mean something.
    QTest::keyClick(retour(), Qt::Key_Space);
    EXPECT_FALSE(resultats->isVisible());
}

} // namespace
