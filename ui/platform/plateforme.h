#pragma once

#include <QFont>
#include <QPalette>
#include <QRect>
#include <QString>
#include <QWidget>

// The window-system operations both windows rely on.
namespace plateforme {

// Twips to logical pixels, to the nearest: 15 twips a pixel at 96 dots per inch.
constexpr int pixels(int twips)
{
    return (twips + 7) / 15;
}

// A control's place within its parent, in twips.
struct Twips
{
    int left, top, width, height;
};

QRect rect_twips(Twips place);

// Gives a control its design name and its place.
template <typename Controle> Controle *placer(Controle *controle, const char *nom, Twips place)
{
    controle->setObjectName(QString::fromUtf8(nom));
    controle->setGeometry(rect_twips(place));
    return controle;
}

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

// Beep, then a modal box titled "Erreur" with the message and one OK button; returns once closed.
void message_erreur(QWidget *parent, const QString &message);
// Shows without blocking the other windows, restored if it was minimized, and in front.
void montrer(QWidget *fenetre);
// Hides the window; it and its controls keep their contents.
void cacher(QWidget *fenetre);
// Ends the program at once: every window closes, no further handler runs.
void terminer();

} // namespace plateforme
