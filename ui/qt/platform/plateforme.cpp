// SPDX-FileCopyrightText: 2026 The Malvora developers
// SPDX-License-Identifier: MIT

#include "platform/plateforme.h"

#include <QAccessible>
#include <QApplication>
#include <QFontDatabase>
#include <QMessageBox>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace plateforme {

QRect rect_twips(Twips place)
{
    return QRect(pixels(place.left), pixels(place.top), pixels(place.width), pixels(place.height));
}

void identifier_programme()
{
    QCoreApplication::setApplicationName(QStringLiteral(MALVORA_IDENTIFIANT));
    QGuiApplication::setDesktopFileName(QStringLiteral(MALVORA_IDENTIFIANT));
}

QPalette palette_claire(const QPalette &systeme)
{
    const bool claire =
        systeme.color(QPalette::WindowText).lightness() <
            systeme.color(QPalette::Window).lightness() &&
        systeme.color(QPalette::Text).lightness() < systeme.color(QPalette::Base).lightness() &&
        systeme.color(QPalette::ToolTipText).lightness() <
            systeme.color(QPalette::ToolTipBase).lightness();
    if (claire)
        return systeme;

    // The classic light system colours.
    const QColor face(0xF0, 0xF0, 0xF0);
    QPalette p(Qt::black, face, Qt::white, QColor(0xA0, 0xA0, 0xA0), QColor(0xA0, 0xA0, 0xA0),
               Qt::black, Qt::white, Qt::white, face);
    p.setColor(QPalette::Midlight, QColor(0xE3, 0xE3, 0xE3));
    p.setColor(QPalette::Shadow, QColor(0x69, 0x69, 0x69));
    p.setColor(QPalette::AlternateBase, QColor(0xF7, 0xF7, 0xF7));
    p.setColor(QPalette::Highlight, QColor(0x00, 0x63, 0xB1));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::ToolTipBase, QColor(0xFF, 0xFF, 0xE1));
    p.setColor(QPalette::ToolTipText, Qt::black);
    p.setColor(QPalette::PlaceholderText, QColor(0x6D, 0x6D, 0x6D));
    p.setColor(QPalette::Link, QColor(0x00, 0x66, 0xCC));
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, QColor(0x6D, 0x6D, 0x6D));
    return p;
}

void cascader(QWidget *fenetre, const QWidget *depuis)
{
    const QRect cadre_depuis = depuis->frameGeometry();
    const QSize bords = cadre_depuis.size() - depuis->size();
    const int legende = depuis->geometry().top() - cadre_depuis.top();
    const int pas = legende > 0 ? legende : 30;
    QRect cadre(cadre_depuis.topLeft() + QPoint(pas, pas), fenetre->size() + bords);

    const QRect disponible = depuis->screen()->availableGeometry();
    if (cadre.right() > disponible.right())
        cadre.moveRight(disponible.right());
    if (cadre.bottom() > disponible.bottom())
        cadre.moveBottom(disponible.bottom());
    cadre.moveLeft(std::max(cadre.left(), disponible.left()));
    cadre.moveTop(std::max(cadre.top(), disponible.top()));
    fenetre->move(cadre.topLeft());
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

namespace {

// Times New Roman where it is installed, else its metric-compatible Liberation Serif, which
// fontconfig would pick for it but only after a costly search through its fallbacks; else the
// design's name, left to that search. Looked up once.
QString famille_times()
{
    static const QString famille = [] {
        const QStringList installees = QFontDatabase::families();
        for (const QString &candidate :
             {texte(conception::police_times), QStringLiteral("Liberation Serif")})
            if (installees.contains(candidate, Qt::CaseInsensitive))
                return candidate;
        return texte(conception::police_times);
    }();
    return famille;
}

} // namespace

QFont police_times_gras()
{
    QFont police(famille_times());
    police.setStyleHint(QFont::Serif);
    police.setPixelSize(pixels(conception::taille_times));
    police.setBold(true);
    return police;
}

void afficher(QLabel *etiquette, const QString &texte)
{
    etiquette->setText(texte);
    QAccessibleEvent evenement(etiquette, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&evenement);
}

void message_erreur(QWidget *parent, const QString &message)
{
    QApplication::beep();
    QMessageBox boite(QMessageBox::NoIcon, texte(conception::titre_erreur), message,
                      QMessageBox::Ok, parent);
    // A secondary window takes the application's palette and font, not its owner's.
    boite.setPalette(parent->palette());
    boite.setFont(parent->font());
    // Readers that skip a focusable label (Orca 51 does, and Qt makes the message's label
    // focusable) read an alert's description instead.
    boite.setAccessibleDescription(message);
    boite.exec();
}

void montrer(QWidget *fenetre)
{
    fenetre->setWindowState(fenetre->windowState() & ~Qt::WindowMinimized);
    fenetre->show();
    fenetre->raise();
    fenetre->activateWindow();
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

std::string utf8(QString texte)
{
    // Qt's own encoder would write '?' for it.
    for (qsizetype i = 0; i < texte.size(); ++i) {
        if (texte.at(i).isHighSurrogate() && i + 1 < texte.size() &&
            texte.at(i + 1).isLowSurrogate())
            ++i;
        else if (texte.at(i).isSurrogate())
            texte[i] = QChar::ReplacementCharacter;
    }
    return texte.toStdString();
}

} // namespace plateforme
