// SPDX-FileCopyrightText: 2026 The Malvora developers
// SPDX-License-Identifier: MIT

// Plays a short game in the real windows and saves a picture of each into a folder:
// joueurs.png (players registered, a grid being entered) and gagnants.png (after a draw).
// Run it under a display, for instance through tools/captures.sh.
#include "entry/joueurs.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTextStream>

namespace {

void cliquer_numeros(QTableWidget *grille, std::initializer_list<int> numeros)
{
    for (int n : numeros) {
        const QRect cellule = grille->visualRect(grille->model()->index(n / 10, n % 10));
        QTest::mouseClick(grille->viewport(), Qt::LeftButton, {}, cellule.center());
    }
}

// Types text as key presses; keyClicks takes ASCII only.
void taper(QWidget *champ, const QString &texte)
{
    for (const QChar c : texte)
        QTest::sendKeyEvent(QTest::Click, champ, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

QWidget *fenetre(const QString &nom)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == nom && w->isWindow())
            return w;
    return nullptr;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    if (argc != 2) {
        QTextStream(stderr) << "usage: captures FOLDER\n";
        return 2;
    }
    const QDir dossier(QString::fromLocal8Bit(argv[1]));

    // A fixed clock: the same pictures every time.
    joueurs entree(Generateur([] { return std::uint64_t{20261212}; }));
    entree.show();
    if (!QTest::qWaitForWindowExposed(&entree))
        return 1;

    auto *mel = entree.findChild<QLineEdit *>(QStringLiteral("mél"));
    auto *grille = entree.findChild<QTableWidget *>(QStringLiteral("numéros"));
    auto *valider = entree.findChild<QPushButton *>(QStringLiteral("Valider"));
    auto *hasard = entree.findChild<QPushButton *>(QStringLiteral("hasard"));
    auto *tirage = entree.findChild<QPushButton *>(QStringLiteral("tirage"));

    taper(mel, QStringLiteral("anne@exemple.invalid"));
    cliquer_numeros(grille, {3, 14, 15, 9, 26, 5, 35});
    QTest::mouseClick(valider, Qt::LeftButton);
    taper(mel, QStringLiteral("bruno.lefèvre@exemple.invalid"));
    QTest::mouseClick(hasard, Qt::LeftButton);
    QTest::mouseClick(valider, Qt::LeftButton);
    taper(mel, QStringLiteral("chloé@exemple.invalid"));
    cliquer_numeros(grille, {7, 21, 42});
    QTest::qWait(200);
    bool ecrit = entree.grab().save(dossier.filePath(QStringLiteral("joueurs.png")));

    // Chloé takes a random grid instead, then enough players for the draw to have winners.
    QTest::mouseClick(hasard, Qt::LeftButton);
    QTest::mouseClick(valider, Qt::LeftButton);
    for (int i = 0; i < 97; ++i) { // up to the 100 players a game holds
        taper(mel, QStringLiteral("joueur%1@exemple.invalid").arg(i + 1));
        QTest::mouseClick(hasard, Qt::LeftButton);
        QTest::mouseClick(valider, Qt::LeftButton);
    }
    QTest::mouseClick(tirage, Qt::LeftButton);
    QWidget *resultats = fenetre(QStringLiteral("gagnants"));
    if (!resultats) {
        QTextStream(stderr) << "the draw showed no results window\n";
        return 1;
    }
    if (!QTest::qWaitForWindowExposed(resultats))
        return 1;
    QTest::qWait(200);
    ecrit = resultats->grab().save(dossier.filePath(QStringLiteral("gagnants.png"))) && ecrit;
    if (!ecrit)
        QTextStream(stderr) << "cannot write into " << dossier.absolutePath() << '\n';
    return ecrit ? 0 : 1;
}
