// SPDX-FileCopyrightText: 2026 The Malvora developers
// SPDX-License-Identifier: MIT

#include "platform/accessibilite.h"

#include "platform/annonce.h"
#include "platform/fenetre.h"
#include "platform/grille.h"
#include "platform/liste.h"

#include <QAccessible>
#include <QWindow>

namespace accessibilite {

namespace {

// Qt calls this when it needs an accessible interface for an object, and takes over the one
// returned. The grid and the list get table interfaces that make their own cells and lines; the
// other two classes keep Qt's widget interface and change only its role.
QAccessibleInterface *fabrique(const QString &, QObject *objet)
{
    if (auto *grille = qobject_cast<Grille *>(objet))
        return new GrilleAccessible(grille);
    if (auto *liste = qobject_cast<Liste *>(objet))
        return new ListeAccessible(liste);
    if (auto *annonce = qobject_cast<Annonce *>(objet))
        return new QAccessibleWidget(annonce, QAccessible::Notification);
    if (auto *fenetre = qobject_cast<Fenetre *>(objet))
        return new QAccessibleWidget(fenetre, QAccessible::Window);
    // Null leaves the object to Qt's other factories, so ordinary buttons, labels and fields keep
    // their standard interfaces.
    return nullptr;
}

} // namespace

void installer()
{
    // The initialiser of a local static runs on the first call only, so calling installer again
    // changes nothing.
    static const bool fait = [] {
        QAccessible::installFactory(fabrique);
        return true;
    }();
    Q_UNUSED(fait);
}

// ---- what tables share ------------------------------------------------------------------

TableAccessible::TableAccessible(QWidget *widget, QAccessible::Role role)
    : QAccessibleWidget(widget, role)
{}

// The children go with their table, since they would otherwise stay registered with Qt after it.
TableAccessible::~TableAccessible()
{
    oublierEnfants();
}

// Deletes the child interfaces through Qt's registry, by id, then empties the list so that no
// stale id can be looked up. Children asked for later are made afresh.
void TableAccessible::oublierEnfants()
{
    for (QAccessible::Id id : std::as_const(enfants))
        if (id)
            QAccessible::deleteAccessibleInterface(id);
    enfants.clear();
}

// The length of the id list, zero slots included: it bounds the indexes handed out so far rather
// than counting live interfaces.
int TableAccessible::enfantsConnus() const
{
    return enfants.size();
}

void *TableAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // The cast to the exact interface type matters: the result travels as void *, and with several
    // base classes the address of that base can differ from this.
    if (type == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessibleInterface *TableAccessible::caption() const
{
    return nullptr;
}

QAccessibleInterface *TableAccessible::summary() const
{
    return nullptr;
}

QString TableAccessible::columnDescription(int) const
{
    return {};
}

QString TableAccessible::rowDescription(int) const
{
    return {};
}

int TableAccessible::selectedColumnCount() const
{
    // Selection is never reported by whole rows or columns; the tables answer cell by cell through
    // selectedCells.
    return 0;
}

int TableAccessible::selectedRowCount() const
{
    return 0;
}

QList<int> TableAccessible::selectedColumns() const
{
    return {};
}

QList<int> TableAccessible::selectedRows() const
{
    return {};
}

bool TableAccessible::isColumnSelected(int) const
{
    return false;
}

bool TableAccessible::isRowSelected(int) const
{
    return false;
}

bool TableAccessible::selectRow(int)
{
    // False tells the caller that nothing was selected: this request and the three like it leave
    // the widget untouched.
    return false;
}

bool TableAccessible::selectColumn(int)
{
    return false;
}

bool TableAccessible::unselectRow(int)
{
    return false;
}

bool TableAccessible::unselectColumn(int)
{
    return false;
}

// ---- the grid ---------------------------------------------------------------------------

GrilleAccessible::GrilleAccessible(Grille *grille)
    : TableAccessible(grille, QAccessible::Table)
{}

// The unchecked cast holds because the constructor accepts nothing but a Grille.
Grille *GrilleAccessible::grille() const
{
    return static_cast<Grille *>(widget());
}

QAccessible::Role GrilleAccessible::role() const
{
    return QAccessible::Table;
}

// Children are numbered row by row, without headers: 5 rows of 10 columns give 50 children, 0 to
// 49.
int GrilleAccessible::childCount() const
{
    return rowCount() * columnCount();
}

QAccessibleInterface *GrilleAccessible::child(int index) const
{
    // Also covers a grid with no columns: its childCount is 0, so the divisions below are never
    // reached.
    if (index < 0 || index >= childCount())
        return nullptr;
    return enfant(index, [this, index] {
        // Index 37 with ten columns becomes row 3, column 7; indexOfChild does the reverse.
        return new CelluleAccessible(grille(), index / columnCount(), index % columnCount());
    });
}

int GrilleAccessible::indexOfChild(const QAccessibleInterface *enfant) const
{
    // The const_cast is there only because Qt's tableCellInterface is not a const method; nothing
    // is modified.
    auto *cellule =
        enfant ? const_cast<QAccessibleInterface *>(enfant)->tableCellInterface() : nullptr;
    // The parent test rejects a cell of another table, whose row and column would give a plausible
    // but wrong index here.
    if (!cellule || enfant->parent() != this)
        return -1;
    return cellule->rowIndex() * columnCount() + cellule->columnIndex();
}

QAccessibleInterface *GrilleAccessible::childAt(int x, int y) const
{
    // Readers give screen coordinates, while indexAt expects them relative to the viewport, the
    // scrolled area inside the widget's border.
    const QPoint point = grille()->viewport()->mapFromGlobal(QPoint(x, y));
    const QModelIndex index = grille()->indexAt(point);
    return index.isValid() ? cellAt(index.row(), index.column()) : nullptr;
}

// Gives the current cell even when the grid lacks keyboard focus; the cell's own state tells
// whether it is focused. With no current cell the result is null.
QAccessibleInterface *GrilleAccessible::focusChild() const
{
    const QModelIndex courant = grille()->currentIndex();
    return courant.isValid() ? cellAt(courant.row(), courant.column()) : nullptr;
}

QAccessibleInterface *GrilleAccessible::cellAt(int ligne, int colonne) const
{
    // Row and column are tested separately because their combined index could still be valid: row
    // 0, column 12 would give 12, which is row 1, column 2.
    if (ligne < 0 || ligne >= rowCount() || colonne < 0 || colonne >= columnCount())
        return nullptr;
    return child(ligne * columnCount() + colonne);
}

// Selected means current here, not picked, so the count is at most one however many numbers are
// checked.
int GrilleAccessible::selectedCellCount() const
{
    return grille()->currentIndex().isValid() ? 1 : 0;
}

QList<QAccessibleInterface *> GrilleAccessible::selectedCells() const
{
    // Goes through focusChild so that the selected cell and the focused one cannot differ.
    QAccessibleInterface *courante = focusChild();
    return courante ? QList<QAccessibleInterface *>{courante} : QList<QAccessibleInterface *>{};
}

int GrilleAccessible::columnCount() const
{
    return grille()->columnCount();
}

int GrilleAccessible::rowCount() const
{
    return grille()->rowCount();
}

void GrilleAccessible::modelChange(QAccessibleTableModelChangeEvent *)
{
    // The grid keeps its rows and columns for its whole life.
}

// ---- what cells and lines share ---------------------------------------------------------

QObject *FeuilleAccessible::object() const
{
    // No QObject stands behind a cell or a line, so Qt cannot drop the interface when an object
    // dies; TableAccessible has to delete it.
    return nullptr;
}

QAccessibleInterface *FeuilleAccessible::child(int) const
{
    return nullptr;
}

int FeuilleAccessible::childCount() const
{
    return 0;
}

int FeuilleAccessible::indexOfChild(const QAccessibleInterface *) const
{
    return -1;
}

QAccessibleInterface *FeuilleAccessible::childAt(int, int) const
{
    return nullptr;
}

// Ignored: a reader cannot rename or edit a cell or a line.
void FeuilleAccessible::setText(QAccessible::Text, const QString &)
{}

// ---- one cell ---------------------------------------------------------------------------

CelluleAccessible::CelluleAccessible(Grille *grille, int ligne, int colonne)
    : grille(grille)
    , ligne(ligne)
    , colonne(colonne)
{}

bool CelluleAccessible::isValid() const
{
    // False once the grid is gone, or if the position lies outside it.
    return grille && ligne < grille->rowCount() && colonne < grille->columnCount();
}

QWindow *CelluleAccessible::window() const
{
    return grille ? grille->window()->windowHandle() : nullptr;
}

QAccessibleInterface *CelluleAccessible::parent() const
{
    return grille ? QAccessible::queryAccessibleInterface(grille) : nullptr;
}

QString CelluleAccessible::text(QAccessible::Text type) const
{
    // Only the name is answered, the number shown in the cell; other kinds of text stay empty.
    if (!grille || type != QAccessible::Name)
        return {};
    const QTableWidgetItem *cellule = grille->item(ligne, colonne);
    return cellule ? cellule->text() : QString();
}

QRect CelluleAccessible::rect() const
{
    if (!grille)
        return {};
    const QRect place = grille->visualRect(grille->model()->index(ligne, colonne));
    // Only the corner needs converting from viewport to screen coordinates; the size is the same
    // in both.
    return QRect(grille->viewport()->mapToGlobal(place.topLeft()), place.size());
}

QAccessible::Role CelluleAccessible::role() const
{
    // A check box, not a plain cell: readers speak a check box's state whatever the toolkit, while
    // some ignore a Qt table cell's "toggle" action, and with it whether the cell is checked.
    return QAccessible::CheckBox;
}

// Keeps two notions apart: checked is a picked number, selected is the current cell. A cell can be
// either, both or neither.
QAccessible::State CelluleAccessible::state() const
{
    QAccessible::State etat;
    if (!grille)
        return etat;
    etat.selectable = true;
    etat.focusable = true;
    etat.checkable = true;
    etat.checked = grille->cochee(ligne, colonne);
    etat.disabled = !grille->disponible(); // behind a modal box
    if (isSelected()) {
        etat.selected = true;
        // The current cell counts as focused only while the grid itself has the keyboard.
        etat.focused = grille->hasFocus();
    }
    return etat;
}

void *CelluleAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TableCellInterface)
        return static_cast<QAccessibleTableCellInterface *>(this);
    if (type == QAccessible::ActionInterface)
        return static_cast<QAccessibleActionInterface *>(this);
    // Any other interface is refused, so readers see a cell that can be located in a table and
    // clicked, and no more.
    return nullptr;
}

bool CelluleAccessible::isSelected() const
{
    // With no current cell Qt gives row and column -1, which match no cell.
    return grille && grille->currentRow() == ligne && grille->currentColumn() == colonne;
}

QList<QAccessibleInterface *> CelluleAccessible::columnHeaderCells() const
{
    return {};
}

QList<QAccessibleInterface *> CelluleAccessible::rowHeaderCells() const
{
    return {};
}

int CelluleAccessible::columnIndex() const
{
    return colonne;
}

int CelluleAccessible::rowIndex() const
{
    return ligne;
}

int CelluleAccessible::columnExtent() const
{
    return 1;
}

int CelluleAccessible::rowExtent() const
{
    return 1;
}

QAccessibleInterface *CelluleAccessible::table() const
{
    // The grid is both the parent in the tree and the table that the cell belongs to.
    return parent();
}

namespace {
// A check box's own action, in GTK's spelling, which readers know, not Qt's "Toggle"; it clicks
// too, as "press" does.
const QString basculer = QStringLiteral("toggle");
} // namespace

QStringList CelluleAccessible::actionNames() const
{
    return {pressAction(), basculer};
}

void CelluleAccessible::doAction(const QString &action)
{
    // Both names lead to the same click, and an unknown name does nothing. The checked state is
    // not touched here; the grid is left to handle the click.
    if (grille && (action == pressAction() || action == basculer))
        grille->cliquer(ligne, colonne);
}

QStringList CelluleAccessible::keyBindingsForAction(const QString &) const
{
    return {};
}

// ---- a list box ------------------------------------------------------------------------

ListeAccessible::ListeAccessible(Liste *liste)
    : TableAccessible(liste, QAccessible::List)
{}

Liste *ListeAccessible::liste() const
{
    // Sound for the same reason as in GrilleAccessible: the constructor takes only a Liste.
    return static_cast<Liste *>(widget());
}

QString ListeAccessible::text(QAccessible::Text type) const
{
    // Its name and description, and no other text: a reader would speak any other (its help, say)
    // after the name, as if the name were said twice.
    if (type == QAccessible::Name || type == QAccessible::Description)
        return QAccessibleWidget::text(type);
    return {};
}

int ListeAccessible::childCount() const
{
    return liste()->count();
}

QAccessibleInterface *ListeAccessible::child(int index) const
{
    // Callers rely on this range test: focusChild may pass -1 when no line is current, and cellAt
    // passes its row unchecked.
    if (index < 0 || index >= childCount())
        return nullptr;
    return enfant(index, [this, index] { return new LigneAccessible(liste(), index); });
}

int ListeAccessible::indexOfChild(const QAccessibleInterface *enfant) const
{
    // All three tests must come before the cast below, which is not checked at run time: they make
    // sure the interface is a line, and one of this list.
    if (!enfant || enfant->role() != QAccessible::ListItem || enfant->parent() != this)
        return -1;
    return static_cast<const LigneAccessible *>(enfant)->ligne();
}

QAccessibleInterface *ListeAccessible::childAt(int x, int y) const
{
    const QModelIndex index = liste()->indexAt(liste()->viewport()->mapFromGlobal(QPoint(x, y)));
    return index.isValid() ? child(index.row()) : nullptr;
}

QAccessibleInterface *ListeAccessible::focusChild() const
{
    // Unlike the grid, the list reports a focused child only while it holds the keyboard focus.
    return liste()->hasFocus() ? child(liste()->currentRow()) : nullptr;
}

QAccessibleInterface *ListeAccessible::cellAt(int ligne, int colonne) const
{
    // With a single column, a line's row is also its child index.
    return colonne == 0 ? child(ligne) : nullptr;
}

int ListeAccessible::selectedCellCount() const
{
    // Lines are for reading only: none is reported as selected, even the current one.
    return 0;
}

QList<QAccessibleInterface *> ListeAccessible::selectedCells() const
{
    return {};
}

int ListeAccessible::columnCount() const
{
    return 1;
}

int ListeAccessible::rowCount() const
{
    return childCount();
}

void ListeAccessible::modelChange(QAccessibleTableModelChangeEvent *evenement)
{
    // Lines come at the end, where no line was read yet; anything else renumbers them.
    if (evenement->modelChangeType() != QAccessibleTableModelChangeEvent::RowsInserted ||
        evenement->firstRow() < enfantsConnus())
        oublierEnfants();
}

// ---- one line ---------------------------------------------------------------------------

LigneAccessible::LigneAccessible(Liste *liste, int ligne)
    : liste(liste)
    , rang(ligne)
{}

int LigneAccessible::ligne() const
{
    // Fixed when the interface is made: it does not follow a line that moves, hence the clearing
    // in modelChange.
    return rang;
}

bool LigneAccessible::isValid() const
{
    // The rank can lie past the end once the list has been shortened or emptied. text, rect and
    // state test this first, as item then returns null.
    return liste && rang < liste->count();
}

QWindow *LigneAccessible::window() const
{
    return liste ? liste->window()->windowHandle() : nullptr;
}

QAccessibleInterface *LigneAccessible::parent() const
{
    return liste ? QAccessible::queryAccessibleInterface(liste) : nullptr;
}

QString LigneAccessible::text(QAccessible::Text type) const
{
    if (!isValid() || type != QAccessible::Name)
        return {};
    return liste->item(rang)->text();
}

QRect LigneAccessible::rect() const
{
    if (!isValid())
        return {};
    // The item's rectangle is relative to the viewport, as for a grid cell, and its corner is
    // mapped to the screen in the same way.
    const QRect place = liste->visualItemRect(liste->item(rang));
    return QRect(liste->viewport()->mapToGlobal(place.topLeft()), place.size());
}

QAccessible::Role LigneAccessible::role() const
{
    return QAccessible::ListItem;
}

QAccessible::State LigneAccessible::state() const
{
    QAccessible::State etat;
    // A line that no longer exists is marked invalid and returned at once, because the tests below
    // need its item.
    if (!isValid()) {
        etat.invalid = true;
        return etat;
    }
    etat.focusable = true;
    etat.focused = liste->hasFocus() && liste->currentRow() == rang;
    // Invisible is about the whole list being hidden; offscreen below is about this line being
    // scrolled out of view.
    etat.invisible = !liste->isVisible();
    // A line that shows even partly still intersects the viewport and so is not offscreen.
    etat.offscreen =
        !liste->viewport()->rect().intersects(liste->visualItemRect(liste->item(rang)));
    return etat;
}

} // namespace accessibilite
