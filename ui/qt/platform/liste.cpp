#include "liste.h"

#include <QAccessible>
#include <QFocusEvent>

Liste::Liste(QWidget *parent)
    : QListWidget(parent)
{}

void Liste::ajouter(const QString &ligne)
{
    addItem(ligne);
    selectionModel()->setCurrentIndex(model()->index(count() - 1, 0),
                                      QItemSelectionModel::NoUpdate);
    scrollToBottom();
}

void Liste::focusInEvent(QFocusEvent *event)
{
    QListWidget::focusInEvent(event);
    // Readers hear of the list taking the focus after this handler: the current line's focus
    // follows it, once the events already queued have run.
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
