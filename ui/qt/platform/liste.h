// SPDX-FileCopyrightText: 2026 The Malvora developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QListWidget>

// A list box of lines, unsorted, one line per item. When it takes the focus, a screen reader
// hears which line has it (the first, until the arrows move it), so that every line is read.
class Liste : public QListWidget
{
    Q_OBJECT

public:
    explicit Liste(QWidget *parent);

    // Appends a line at the end and scrolls it into view.
    void ajouter(const QString &ligne);

protected:
    void focusInEvent(QFocusEvent *event) override;
};
