// SPDX-FileCopyrightText: 2026 The Malvora developers
// SPDX-License-Identifier: MIT

#include "platform/liste.h"

#include <QAccessible>
#include <QFocusEvent>

Liste::Liste(QWidget *parent)
    : QListWidget(parent)
{}

void Liste::ajouter(const QString &ligne)
{
    addItem(ligne);
    scrollToBottom();
}

void Liste::focusInEvent(QFocusEvent *event)
{
    // Makes a line current if none is and tells readers, but before they hear of the list itself
    // taking the focus, which hides it: the current line's focus follows, once the events already
    // queued have run.
    QListWidget::focusInEvent(event);
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!hasFocus() || currentRow() < 0 || !QAccessible::isActive())
                return;
            QAccessibleEvent ligne(this, QAccessible::Focus);
            ligne.setChild(currentRow());
            QAccessible::updateAccessibility(&ligne);
        },
        Qt::QueuedConnection);
}
