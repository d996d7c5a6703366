#include "joueurs.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    joueurs fenetre;
    fenetre.show();
    return QApplication::exec();
}
