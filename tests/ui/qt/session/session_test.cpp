// SPDX-FileCopyrightText: 2026 The Malvora developers
// SPDX-License-Identifier: MIT

// The real windows in a real desktop session, on whichever platform Qt was started (xcb under an
// X server, wayland under a compositor): the game is played through to its end and the desktop is
// told the program's id. Started by session.sh, which brings the session up and down.
#include "outils.h"

#include "platform/plateforme.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <memory>
#include <string>

namespace {

// Every message Qt prints but the debugging ones.
QStringList messages_qt;

void noter(QtMsgType type, const QMessageLogContext &, const QString &texte)
{
    if (type != QtDebugMsg)
        messages_qt << texte;
}

bool sous_x11()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

// The class part of a window's WM_CLASS, as the X server holds it. Read through popen, not
// QProcess: under qemu-user 7.2 (Debian 12), QProcess cannot start a program (its clone with
// CLONE_PIDFD fails), and the test runs there for the ARM builds.
std::string classe_x11(const QWidget *fenetre)
{
    const std::string commande = "xprop -id " + std::to_string(fenetre->winId()) + " WM_CLASS";
    std::unique_ptr<FILE, int (*)(FILE *)> xprop(popen(commande.c_str(), "r"), pclose);
    if (!xprop)
        return {};
    std::string sortie;
    std::array<char, 256> morceau{};
    while (std::fgets(morceau.data(), morceau.size(), xprop.get()))
        sortie += morceau.data();
    // WM_CLASS(STRING) = "instance", "class"
    const QStringList parties = QString::fromLocal8Bit(sortie).split(u'"');
    return parties.size() >= 4 ? parties.at(3).toStdString() : std::string();
}

class Session : public FenetreJoueurs
{
public:
    void SetUp() override
    {
        messages_qt.clear();
        FenetreJoueurs::SetUp();
    }
};

TEST_F(Session, GameRunsToItsEndAndTheDesktopKnowsBothWindowsAsTheEntry)
{
    // Set, not typed: a headless compositor has no keyboard, and Qt's Wayland input context does
    // not survive a key event without one.
    mel->setText(QStringLiteral("anne@exemple.invalid"));
    cliquer(hasard);
    cliquer(valider);
    ASSERT_EQ(liste->count(), 1);

    cliquer(tirage);
    QWidget *resultats = fenetre_gagnants();
    ASSERT_NE(resultats, nullptr);
    EXPECT_TRUE(resultats->isVisible());
    EXPECT_TRUE(QTest::qWaitForWindowExposed(resultats));
    EXPECT_EQ(liste->count(), 0);

    if (sous_x11()) {
        EXPECT_EQ(classe_x11(fenetre.get()), MALVORA_IDENTIFIANT);
        EXPECT_EQ(classe_x11(resultats), MALVORA_IDENTIFIANT);
    }

    auto *retour = resultats->findChild<QPushButton *>(QStringLiteral("retour"));
    ASSERT_NE(retour, nullptr);
    cliquer(retour);
    EXPECT_FALSE(resultats->isVisible());

    QTimer::singleShot(0, quitter, [this] { cliquer(quitter); });
    EXPECT_EQ(QApplication::exec(), 0);

    EXPECT_TRUE(messages_qt.isEmpty()) << messages_qt.join(u'\n').toStdString();
}

TEST_F(Session, RefusalBoxOpensAndClosesWithoutAWord)
{
    const BoiteVue vue = cliquer_et_lire([this] { cliquer(corriger); });
    EXPECT_TRUE(vue.vue);
    EXPECT_EQ(vue.titre, plateforme::texte(conception::titre_erreur));
    EXPECT_TRUE(messages_qt.isEmpty()) << messages_qt.join(u'\n').toStdString();
}

} // namespace

int main(int argc, char *argv[])
{
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    qInstallMessageHandler(noter);
    QApplication application(argc, argv);
    plateforme::identifier_programme();
    return RUN_ALL_TESTS();
}
