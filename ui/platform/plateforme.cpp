#include "plateforme.h"

#include <QApplication>
#include <QMessageBox>
#include <QWidget>

namespace plateforme {

QRect rect_twips(Twips place)
{
    return QRect(pixels(place.left), pixels(place.top), pixels(place.width), pixels(place.height));
}

QFont police_dialogue()
{
    // Arial-compatible; at 10 pixels "Adresse mél du joueur :" fits its 113-pixel label as on
    // Windows.
    QFont police(QStringLiteral("Liberation Sans"));
    police.setStyleHint(QFont::SansSerif);
    police.setPixelSize(10);
    return police;
}

QFont police_times_gras()
{
    // Resolves to the metric-compatible Liberation Serif where Times New Roman is missing.
    QFont police(QStringLiteral("Times New Roman"));
    police.setStyleHint(QFont::Serif);
    police.setPixelSize(21);
    police.setBold(true);
    return police;
}

void message_erreur(QWidget *parent, const QString &message)
{
    QApplication::beep();
    QMessageBox boite(QMessageBox::NoIcon, QStringLiteral("Erreur"), message, QMessageBox::Ok,
                      parent);
    boite.exec();
}

void montrer(QWidget *fenetre)
{
    fenetre->show();
    fenetre->raise();
}

void cacher(QWidget *fenetre)
{
    fenetre->hide();
}

void terminer()
{
    // exit, not quit: quit would first ask each window whether it agrees to close.
    QCoreApplication::exit(0);
}

} // namespace plateforme
