// SPDX-FileCopyrightText: 2026 The Malvora developers
// SPDX-License-Identifier: MIT

#include "platform/cadre.h"

#include <QPainter>
#include <QStyleOptionGroupBox>
#include <qdrawutil.h>

Cadre::Cadre(const QString &titre, QWidget *parent)
    : QGroupBox(titre, parent)
{
    // Qt fills the widget with the palette's Window colour before paintEvent runs; setCouleurFond
    // changes that same colour, so paintEvent has only the border and caption to draw.
    setAutoFillBackground(true);
}

void Cadre::setCouleurFond(const QColor &couleur)
{
    QPalette couleurs = palette();
    couleurs.setColor(QPalette::Window, couleur);
    setPalette(couleurs);
}

QRect Cadre::rectLegende() const
{
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    QRect legende =
        style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, this);
    legende.moveLeft(retrait_legende); // after a short run of the border, as on Windows
    return legende;
}

void Cadre::paintEvent(QPaintEvent *)
{
    QPainter peintre(this);
    const QRect legende = rectLegende();
    // The border's top edge runs through the middle of the caption: one 16 pixels high from y = 0
    // puts it at y = 7.
    const int haut = legende.center().y();

    // An etched border, broken where the caption sits.
    peintre.setClipRegion(QRegion(rect()) - legende.adjusted(-marge_legende, 0, marge_legende, 0));
    qDrawShadeRect(&peintre, rect().adjusted(0, haut, -1, -1), palette(), true, 1, 0);
    // The caption lies inside the area just clipped out, so the clip has to go before its text is
    // drawn.
    peintre.setClipping(false);
    style()->drawItemText(&peintre, legende,
                          Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, palette(),
                          isEnabled(), title(), QPalette::WindowText);
}
