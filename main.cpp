// SPDX-FileCopyrightText: 2026 The Malvora developers
// SPDX-License-Identifier: MIT

#include "entry/joueurs.h"
#include "platform/plateforme.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // Qt needs this object before any widget exists; declared first, it is also destroyed after
    // the window.
    QApplication application(argc, argv);
    plateforme::identifier_programme();
    joueurs fenetre;
    fenetre.show();
    return QApplication::exec();
}
