// SPDX-FileCopyrightText: 2026 The Malvora developers
// SPDX-License-Identifier: MIT

#include "platform/annonce.h"

#include <QAccessible>

Annonce::Annonce(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("annonce"));
    setGeometry(0, 0, 0, 0);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void Annonce::annoncer(const QString &message)
{
    setAccessibleName(message);
    if (!QAccessible::isActive())
        return;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // An announcement, which readers speak as it is, without the notification's role.
    QAccessibleAnnouncementEvent annonce(this, message);
    QAccessible::updateAccessibility(&annonce);
#else
    QAccessibleEvent montree(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&montree);
#endif
}
