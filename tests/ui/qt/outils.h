// SPDX-FileCopyrightText: 2026 The Malvora developers
// SPDX-License-Identifier: MIT

#pragma once

// What the window tests share: a driven entry window and a catcher of modal boxes.

#include "entry/joueurs.h"
#include "tirage_prevu.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>

// The window's top-level results window, or null while no draw has created it.
inline QWidget *fenetre_gagnants()
{
    for (QWidget *fenetre : QApplication::topLevelWidgets())
        if (fenetre->objectName() == QLatin1String("gagnants"))
            return fenetre;
    return nullptr;
}

// The draw text that a draw of these seven numbers shows.
inline QString texte_tirage(const std::array<std::int16_t, 7> &tire)
{
    QString texte;
    for (int k = 0; k < 7; ++k)
        texte += (k == 6 ? QStringLiteral("- ") : QString()) + QString::number(tire[k]) + u' ';
    return texte;
}

// Types text as the keyboard would; QTest::keyClicks takes ASCII only.
inline void taper(QWidget *champ, const QString &texte)
{
    for (const QChar c : texte)
        QTest::sendKeyEvent(QTest::Click, champ, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// What a modal box showed before it was closed.
struct BoiteVue
{
    bool vue = false;
    QString titre;
    QString texte;
    QString description; // what a screen reader reads of the box besides its title
    int nb_boutons = 0;
    bool bouton_ok = false;
    QMessageBox::Icon icone = QMessageBox::NoIcon;
    QPalette palette;
    QFont police;
};

// Watches for the next modal message box, records it and presses its OK button.
class GuetteurDeBoite
{
public:
    GuetteurDeBoite()
    {
        minuterie.setInterval(5);
        QObject::connect(&minuterie, &QTimer::timeout, [this] {
            auto *boite = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!boite)
                return;
            minuterie.stop();
            vue.vue = true;
            vue.titre = boite->windowTitle();
            vue.texte = boite->text();
            if (QAccessibleInterface *lue = QAccessible::queryAccessibleInterface(boite))
                vue.description = lue->text(QAccessible::Description);
            vue.nb_boutons = int(boite->buttons().size());
            vue.bouton_ok = boite->button(QMessageBox::Ok) != nullptr;
            vue.icone = boite->icon();
            vue.palette = boite->palette();
            vue.police = boite->font();
            boite->button(QMessageBox::Ok) ? boite->button(QMessageBox::Ok)->click()
                                           : boite->reject();
        });
        minuterie.start();
    }

    BoiteVue vue;

private:
    QTimer minuterie;
};

// An entry window on a stopped clock, with its controls found by their design names.
class FenetreJoueurs : public testing::Test
{
public:
    void SetUp() override { creer(42); }

    void creer(std::uint64_t instant)
    {
        fenetre = std::make_unique<joueurs>(horloge_arretee(instant));
        fenetre->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fenetre.get()));
        mel = enfant<QLineEdit>("mél");
        numeros = enfant<QTableWidget>("numéros");
        grille_jouee = enfant<QLabel>("grille_jouée");
        liste = enfant<QListWidget>("joueurs");
        corriger = enfant<QPushButton>("Corriger");
        hasard = enfant<QPushButton>("hasard");
        valider = enfant<QPushButton>("Valider");
        tirage = enfant<QPushButton>("tirage");
        quitter = enfant<QPushButton>("quitter");
    }

    template <typename T> T *enfant(const char *nom) const
    {
        T *controle = fenetre->findChild<T *>(QString::fromUtf8(nom));
        EXPECT_NE(controle, nullptr) << nom;
        return controle;
    }

    void cliquer(QPushButton *bouton) { QTest::mouseClick(bouton, Qt::LeftButton); }

    void cliquer_numero(int n)
    {
        const QRect cellule = numeros->visualRect(numeros->model()->index(n / 10, n % 10));
        QTest::mouseClick(numeros->viewport(), Qt::LeftButton, {}, cellule.center());
    }

    void cliquer_numeros(const std::vector<int> &liste_numeros)
    {
        for (int n : liste_numeros)
            cliquer_numero(n);
    }

    // Clicks and answers the message box that the click opens, if any.
    BoiteVue cliquer_et_lire(const std::function<void()> &action)
    {
        GuetteurDeBoite guetteur;
        action();
        return guetteur.vue;
    }

    void TearDown() override { fenetre.reset(); }

    std::unique_ptr<joueurs> fenetre;
    QLineEdit *mel = nullptr;
    QTableWidget *numeros = nullptr;
    QLabel *grille_jouee = nullptr;
    QListWidget *liste = nullptr;
    QPushButton *corriger = nullptr;
    QPushButton *hasard = nullptr;
    QPushButton *valider = nullptr;
    QPushButton *tirage = nullptr;
    QPushButton *quitter = nullptr;
};
