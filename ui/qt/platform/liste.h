#pragma once

#include <QListWidget>

// A list box of lines, unsorted, one line per item. The line added last is the current one,
// without being selected, so that a screen reader reads it when the list takes the focus, and
// the arrows move from it to every other line.
class Liste : public QListWidget
{
    Q_OBJECT

public:
    explicit Liste(QWidget *parent);

    // Appends a line at the end, makes it current and scrolls it into view.
    void ajouter(const QString &ligne);

protected:
    void focusInEvent(QFocusEvent *event) override;
};
