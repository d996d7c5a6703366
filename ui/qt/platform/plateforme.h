// SPDX-FileCopyrightText: 2026 The Malvora developers
// SPDX-License-Identifier: MIT

#pragma once

#include "conception.h"

#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QRect>
#include <QString>
#include <QWidget>

#include <string>

// The window-system operations both windows rely on.
namespace plateforme {

using conception::Twips;

// Twips to logical pixels, to the nearest: 15 twips a pixel at 96 dots per inch.
constexpr int pixels(int twips)
{
    return conception::pixels(twips);
}

QRect rect_twips(Twips place);

inline QString texte(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// A text as UTF-8, a lone surrogate (which a paste or an input method can bring) as U+FFFD and
// every other character as it is: what the other front-ends keep of the same text.
std::string utf8(QString texte);

// Gives a control its design name and its place.
template <typename Widget> Widget *placer(Widget *widget, const conception::Controle &controle)
{
    widget->setObjectName(texte(controle.nom));
    widget->setGeometry(rect_twips(controle.place));
    return widget;
}

// Names the program after its desktop entry, before its first window opens: the Wayland app_id
// and the class of the X11 WM_CLASS, by which the desktop's shell ties the windows to the entry.
void identifier_programme();

// The palette the windows are drawn with: the desktop's own when it is light, otherwise the light
// system colours that the pale picture and the frame were designed around, so that every text
// keeps its contrast whatever scheme the desktop hands over.
QPalette palette_claire(const QPalette &systeme);

// Places a window, before it is first shown, one caption height below and right of another, as
// a new window cascades, then moves it wholly inside the available area of that window's screen.
void cascader(QWidget *fenetre, const QWidget *depuis);

// The small dialog font of the controls that set no font of their own.
QFont police_dialogue();
// Times New Roman 15.75 pt bold (21 pixels at 96 dots per inch).
QFont police_times_gras();

// Sets a label's text and tells screen readers that what it reads changed.
void afficher(QLabel *etiquette, const QString &texte);

// Beep, then a modal box titled "Erreur" with the message and one OK button; returns once closed.
void message_erreur(QWidget *parent, const QString &message);
// Shows without blocking the other windows, restored if it was minimized, and in front.
void montrer(QWidget *fenetre);
// Hides the window; it and its controls keep their contents.
void cacher(QWidget *fenetre);
// Ends the program at once: every window closes, no further handler runs.
void terminer();

} // namespace plateforme
