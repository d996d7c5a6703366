// SPDX-FileCopyrightText: 2026 The Malvora developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QAccessibleWidget>
#include <QList>
#include <QPointer>

class Grille;
class Liste;

// What screen readers see of the program's own widgets, through Qt's accessibility (AT-SPI on
// Linux): each top-level window as a window, the number grid as a table of its cells, and each
// list box as a list of its lines.
namespace accessibilite {

// Makes Qt ask this module for the interfaces of the windows and the grid; once is enough.
void installer();

// A widget read as a table whose rows and columns carry no description and are never selected
// whole: what the grid and the lists share.
class TableAccessible : public QAccessibleWidget, public QAccessibleTableInterface
{
public:
    TableAccessible(QWidget *widget, QAccessible::Role role);
    ~TableAccessible() override;

    void *interface_cast(QAccessible::InterfaceType type) override;

    QAccessibleInterface *caption() const override;
    QAccessibleInterface *summary() const override;
    QString columnDescription(int colonne) const override;
    QString rowDescription(int ligne) const override;
    int selectedColumnCount() const override;
    int selectedRowCount() const override;
    QList<int> selectedColumns() const override;
    QList<int> selectedRows() const override;
    bool isColumnSelected(int colonne) const override;
    bool isRowSelected(int ligne) const override;
    bool selectRow(int ligne) override;
    bool selectColumn(int colonne) override;
    bool unselectRow(int ligne) override;
    bool unselectColumn(int colonne) override;

protected:
    // The child at `index`, made by `fabriquer()` on first use and owned by the table until it
    // forgets it.
    template <class Fabrique> QAccessibleInterface *enfant(int index, Fabrique fabriquer) const
    {
        if (enfants.size() <= index)
            enfants.resize(index + 1, 0);
        QAccessible::Id &id = enfants[index];
        if (!id)
            id = QAccessible::registerAccessibleInterface(fabriquer());
        return QAccessible::accessibleInterface(id);
    }
    // Deletes every child made so far.
    void oublierEnfants();
    // One past the highest index of a child made so far.
    int enfantsConnus() const;

private:
    mutable QList<QAccessible::Id> enfants; // by index; 0 where none was made yet
};

// The grid: a table of rows × columns check boxes named by their texts, checked once picked,
// without the hidden headers; the current cell selected, and focused while the grid has the focus.
class GrilleAccessible : public TableAccessible
{
public:
    explicit GrilleAccessible(Grille *grille);

    QAccessible::Role role() const override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *enfant) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *focusChild() const override;

    QAccessibleInterface *cellAt(int ligne, int colonne) const override;
    int selectedCellCount() const override;
    QList<QAccessibleInterface *> selectedCells() const override;
    int columnCount() const override;
    int rowCount() const override;
    void modelChange(QAccessibleTableModelChangeEvent *evenement) override;

private:
    Grille *grille() const;
};

// A part of a widget that has no object and no children of its own: a cell or a line.
class FeuilleAccessible : public QAccessibleInterface
{
public:
    QObject *object() const override;
    QAccessibleInterface *child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface *enfant) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    void setText(QAccessible::Text type, const QString &texte) override;
};

// One cell, a check box: its text as its name, checked once picked, and "press" and "toggle",
// which do what a click on it does.
class CelluleAccessible : public FeuilleAccessible,
                          public QAccessibleTableCellInterface,
                          public QAccessibleActionInterface
{
public:
    CelluleAccessible(Grille *grille, int ligne, int colonne);

    bool isValid() const override;
    QWindow *window() const override;
    QAccessibleInterface *parent() const override;
    QString text(QAccessible::Text type) const override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    bool isSelected() const override;
    QList<QAccessibleInterface *> columnHeaderCells() const override;
    QList<QAccessibleInterface *> rowHeaderCells() const override;
    int columnIndex() const override;
    int rowIndex() const override;
    int columnExtent() const override;
    int rowExtent() const override;
    QAccessibleInterface *table() const override;

    QStringList actionNames() const override;
    void doAction(const QString &action) override;
    QStringList keyBindingsForAction(const QString &action) const override;

private:
    QPointer<Grille> grille;
    int ligne, colonne;
};

// A list box: a list of its lines, named by its name alone. Its lines are read, never picked: a
// reader is told neither that a line is selectable nor that it is not selected.
class ListeAccessible : public TableAccessible
{
public:
    explicit ListeAccessible(Liste *liste);

    QString text(QAccessible::Text type) const override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *enfant) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *focusChild() const override;

    QAccessibleInterface *cellAt(int ligne, int colonne) const override;
    int selectedCellCount() const override;
    QList<QAccessibleInterface *> selectedCells() const override;
    int columnCount() const override;
    int rowCount() const override;
    void modelChange(QAccessibleTableModelChangeEvent *evenement) override;

private:
    Liste *liste() const;
};

// One line of a list box: its text as its name.
class LigneAccessible : public FeuilleAccessible
{
public:
    LigneAccessible(Liste *liste, int ligne);

    bool isValid() const override;
    QWindow *window() const override;
    QAccessibleInterface *parent() const override;
    QString text(QAccessible::Text type) const override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;

    int ligne() const;

private:
    QPointer<Liste> liste;
    int rang;
};

} // namespace accessibilite
