// SPDX-FileCopyrightText: 2026 The Malvora developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QWidget>

// Tells a screen reader what an action did, whatever has the focus and without moving it: an
// object of the notification role that is never drawn and whose name is the message. From Qt 6.8
// it announces the message; before, it reports itself shown each time. Each window owns one.
class Annonce : public QWidget
{
    Q_OBJECT

public:
    explicit Annonce(QWidget *parent);

    void annoncer(const QString &message);
};
