// SPDX-FileCopyrightText: 2026 The Malvora developers
// SPDX-License-Identifier: MIT

// A start-up probe: builds one window as the program does, exits once it has painted it, and
// prints nothing. Built twice: as the entry window (SONDE_JOUEURS) and as the floor it is
// measured against, a bare window of the same size and caption with one line of text.
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QTimer>
#include <QWidget>

#ifdef SONDE_JOUEURS
#include "entry/joueurs.h"
#endif

namespace {

// Leaves the event loop right after the first paint of the watched window.
class ApresPeinture : public QObject
{
public:
    explicit ApresPeinture(QWidget *fenetre)
        : fenetre(fenetre)
    {}

protected:
    bool eventFilter(QObject *objet, QEvent *event) override
    {
        if (objet == fenetre && event->type() == QEvent::Paint)
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        return false;
    }

private:
    QWidget *fenetre;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
#ifdef SONDE_JOUEURS
    joueurs fenetre;
#else
    QWidget fenetre;
    fenetre.setWindowTitle(QStringLiteral("Malvora"));
    fenetre.resize(557, 418);
    QLabel texte(QStringLiteral("Adresse mél du joueur :"), &fenetre);
    texte.move(8, 8);
#endif
    ApresPeinture guet(&fenetre);
    fenetre.installEventFilter(&guet);
    fenetre.show();
    return QApplication::exec();
}
