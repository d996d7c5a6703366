// SPDX-FileCopyrightText: 2026 The Malvora developers
// SPDX-License-Identifier: MIT

#include "joueurs.h"
#include "plateforme.h"

#include <QApplication>

// Creates the application before the window, as Qt widgets require, and returns the event loop's
// exit code.
int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    plateforme::identifier_programme();
    joueurs fenetre;
    fenetre.show();
    return QApplication::exec();
}
