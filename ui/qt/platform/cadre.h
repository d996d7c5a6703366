// SPDX-FileCopyrightText: 2026 The Malvora developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QGroupBox>

// A group frame: its caption over a gap in an etched border, filled with one flat background
// colour.
class Cadre : public QGroupBox
{
    Q_OBJECT

public:
    Cadre(const QString &titre, QWidget *parent);

    void setCouleurFond(const QColor &couleur);
    // Where the caption is drawn, within the frame.
    QRect rectLegende() const;

    // Pixels of background between the caption and the border on each side.
    static constexpr int marge_legende = 2;
    // Left edge of the caption within the frame.
    static constexpr int retrait_legende = 8;

protected:
    void paintEvent(QPaintEvent *event) override;
};
