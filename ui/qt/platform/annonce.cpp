#include "annonce.h"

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
    QAccessibleEvent montree(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&montree);
}
