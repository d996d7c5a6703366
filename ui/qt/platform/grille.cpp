// SPDX-FileCopyrightText: 2026 The Malvora developers
// SPDX-License-Identifier: MIT

#include "platform/grille.h"

#include "platform/accessibilite.h"
#include "platform/plateforme.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QStyledItemDelegate>

#include <utility>

namespace {

// Paints a cell in the system window colours, or the highlight colours when it belongs to a
// selection of several cells; the text is right-aligned, never elided, with a 2-pixel margin.
class DelegueCellule : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *peintre, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        const auto *vue = qobject_cast<const QAbstractItemView *>(option.widget);
        // Counts the whole view's selection, not this cell's: a cell selected alone keeps the
        // plain colours and shows only its focus rectangle.
        const bool plusieurs = vue && vue->selectionModel()->selectedIndexes().size() > 1;
        const bool surlignee = plusieurs && option.state.testFlag(QStyle::State_Selected);
        // Taken from the window, because the grid's own palette has its Base replaced in the
        // constructor by the colour shown outside the cells.
        const QPalette systeme =
            option.widget ? option.widget->window()->palette() : QApplication::palette();

        peintre->save();
        peintre->fillRect(option.rect, surlignee ? systeme.highlight() : systeme.base());
        peintre->setPen(systeme.color(surlignee ? QPalette::HighlightedText : QPalette::Text));
        peintre->setFont(option.font);
        // The cell's last pixel column and row belong to the lines Grille::paintEvent draws. In a
        // cell spanning x = 0 to 19 the text ends at 16, leaving 17 and 18 blank before the line
        // at 19.
        peintre->drawText(option.rect.adjusted(1, 0, -3, -1), Qt::AlignRight | Qt::AlignVCenter,
                          index.data().toString());
        if (option.state.testFlag(QStyle::State_HasFocus)) {
            QStyleOptionFocusRect cadre;
            // Copies only the part common to all style options, such as state and palette; the
            // rectangle and background are set next.
            cadre.QStyleOption::operator=(option);
            cadre.rect = option.rect.adjusted(1, 1, -2, -2);
            cadre.backgroundColor =
                surlignee ? systeme.color(QPalette::Highlight) : systeme.color(QPalette::Base);
            option.widget->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &cadre, peintre,
                                                  option.widget);
        }
        peintre->restore();
    }
};

} // namespace

Grille::Grille(int lignes, int colonnes, QWidget *parent)
    : QTableWidget(parent)
{
    accessibilite::installer();
    setShowGrid(false); // drawn by paintEvent, one device pixel wide at every scale
    // The view does not own its delegate; having the grid as parent is what gets it deleted.
    setItemDelegate(new DelegueCellule(this));

    // The headers go before the rows and columns come: hidden, they are never measured, which
    // would load their font for nothing.
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // Lets columns and rows be as narrow as asked, where the style's own minimum could widen them.
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setRowCount(lignes);
    setColumnCount(colonnes);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setEditTriggers(NoEditTriggers);
    setTabKeyNavigation(false);
    setSelectionMode(ContiguousSelection);
    setTextElideMode(Qt::ElideNone);
    setWordWrap(false);
    // Moving the current cell or dragging near an edge does not scroll the view.
    setAutoScroll(false);
    ajusterHauteurLignes();

    // Base fills the viewport where no cell lies; the cells themselves are filled by the delegate
    // from the window's palette.
    QPalette couleurs = palette();
    couleurs.setColor(QPalette::Base, QColor::fromRgb(couleur_hors_cellules));
    setPalette(couleurs);
}

// The lines come after the base class has painted, or the cells' fill would cover them. Each takes
// the last pixel of its column or row: a first column 50 wide has its line at x = 49. They stop at
// the last cell's edge and leave the area beyond bare.
void Grille::paintEvent(QPaintEvent *event)
{
    QTableWidget::paintEvent(event);
    QPainter peintre(viewport());
    peintre.setPen(QPen(QColor::fromRgb(couleur_lignes), 0)); // cosmetic: one device pixel
    const int bas = rowViewportPosition(rowCount() - 1) + rowHeight(rowCount() - 1) - 1;
    const int droite =
        columnViewportPosition(columnCount() - 1) + columnWidth(columnCount() - 1) - 1;
    for (int c = 0; c < columnCount(); ++c) {
        const int x = columnViewportPosition(c) + columnWidth(c) - 1;
        peintre.drawLine(x, 0, x, bas);
    }
    for (int l = 0; l < rowCount(); ++l) {
        const int y = rowViewportPosition(l) + rowHeight(l) - 1;
        peintre.drawLine(0, y, droite, y);
    }
}

void Grille::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange)
        ajusterHauteurLignes();
    QTableWidget::changeEvent(event);
}

void Grille::ajusterHauteurLignes()
{
    // Row height follows the font, hence the call on each font change: a font 16 pixels high gives
    // rows of 19.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 3);
}

void Grille::setLargeurColonne(int colonne, int twips)
{
    setColumnWidth(colonne, plateforme::pixels(twips));
}

void Grille::setTexte(int ligne, int colonne, const QString &texte)
{
    auto *cellule = item(ligne, colonne);
    if (!cellule) {
        cellule = new QTableWidgetItem;
        // Leaves out the editable, drag and check flags that a new item has by default.
        cellule->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        setItem(ligne, colonne, cellule); // ownership passes to the grid
    }
    cellule->setText(texte);
}

QString Grille::texteCourant() const
{
    const auto *cellule = currentItem();
    return cellule ? cellule->text() : QString();
}

// A modal box blocks the grid unless it is the grid's own window.
bool Grille::disponible() const
{
    const QWidget *modale = QApplication::activeModalWidget();
    return isEnabled() && (!modale || modale == window());
}

void Grille::cliquer(int ligne, int colonne)
{
    if (ligne < 0 || ligne >= rowCount() || colonne < 0 || colonne >= columnCount() ||
        !disponible())
        return;
    // Queued, so the caller gets control back before any handler of cellClicked runs, even one
    // that opens a modal box. With the grid as context, Qt drops the call if the grid is destroyed
    // first.
    QMetaObject::invokeMethod(
        this,
        [this, ligne, colonne] {
            if (!disponible()) // a modal box has opened since
                return;
            setFocus(Qt::OtherFocusReason);
            // The current cell moves before the signal, so a handler that calls texteCourant reads
            // the clicked cell.
            setCurrentCell(ligne, colonne);
            emit cellClicked(ligne, colonne);
        },
        Qt::QueuedConnection);
}

// Replaces the whole set of checked cells, given as row × columns + column. Indexes out of range
// are skipped and duplicates change nothing.
void Grille::setCochees(const QList<int> &cellules)
{
    QList<bool> nouvelles(rowCount() * columnCount(), false);
    for (int i : cellules)
        if (i >= 0 && i < nouvelles.size())
            nouvelles[i] = true;
    // On the first call, or after a change of size, the former state counts as all unchecked, so
    // that both lists can be compared index by index.
    if (cochees.size() != nouvelles.size())
        cochees = QList<bool>(nouvelles.size(), false);
    // The new state is stored before any event goes out, so a reader that answers by asking for a
    // cell's state finds it up to date through cochee. Going from {3, 5} to {5, 7} reports cells 3
    // and 7 only.
    const QList<bool> anciennes = std::exchange(cochees, nouvelles);
    if (!QAccessible::isActive())
        return;
    QAccessibleInterface *table = QAccessible::queryAccessibleInterface(this);
    for (int i = 0; i < nouvelles.size(); ++i) {
        if (nouvelles[i] == anciennes[i])
            continue;
        QAccessible::State change;
        // Marks which state changed, not its new value, so it is true for a cell being unchecked
        // too.
        change.checked = true;
        QAccessibleStateChangeEvent evenement(table->child(i), change);
        QAccessible::updateAccessibility(&evenement);
    }
}

bool Grille::cochee(int ligne, int colonne) const
{
    const int i = ligne * columnCount() + colonne;
    // Row and column are checked separately because the index alone can mislead: with 10 columns,
    // row 0, column 10 would read row 1, column 0. Before the first setCochees the list is empty
    // and the answer is false.
    return ligne >= 0 && ligne < rowCount() && colonne >= 0 && colonne < columnCount() &&
           i < cochees.size() && cochees[i];
}

void Grille::currentChanged(const QModelIndex &courant, const QModelIndex &precedent)
{
    // Calls past QTableView, whose version sends an accessibility event numbered with the headers
    // counted in. Here children are cells only: with 10 columns, row 2, column 3 is child 23.
    QAbstractItemView::currentChanged(courant, precedent);
    if (!QAccessible::isActive() || !courant.isValid())
        return;
    const int enfant = courant.row() * columnCount() + courant.column();
    QAccessibleEvent selection(this, QAccessible::Selection);
    selection.setChild(enfant);
    QAccessible::updateAccessibility(&selection);
    // Without this test, a move made by the program would draw the reader to a grid that lacks the
    // keyboard focus.
    if (hasFocus()) {
        QAccessibleEvent focus(this, QAccessible::Focus);
        focus.setChild(enfant);
        QAccessible::updateAccessibility(&focus);
    }
}

void Grille::keyPressEvent(QKeyEvent *event)
{
    // The design's keys (conception::joueurs::apres_touche), and no other: the table view's own
    // (Page Up and Down, a number typed to find its cell, copying) are not the grid's elsewhere.
    namespace c = conception::joueurs;
    using T = c::ToucheGrille;
    T touche;
    switch (event->key()) {
    case Qt::Key_Left:
        touche = T::gauche;
        break;
    case Qt::Key_Right:
        touche = T::droite;
        break;
    case Qt::Key_Up:
        touche = T::haut;
        break;
    case Qt::Key_Down:
        touche = T::bas;
        break;
    case Qt::Key_Home:
        touche = T::debut;
        break;
    case Qt::Key_End:
        touche = T::fin;
        break;
    default:
        event->ignore();
        return;
    }
    const Qt::KeyboardModifiers modificateurs = event->modifiers();
    const QModelIndex courant = currentIndex();
    // With no current cell, the move is reckoned from the first one.
    const int depart = courant.isValid() ? courant.row() * columnCount() + courant.column() : 0;
    // Alt and Meta combinations get -1 and are ignored below, which leaves them to the parent
    // widget; Control is passed on as a flag.
    const int cellule = modificateurs & (Qt::AltModifier | Qt::MetaModifier)
                            ? -1
                            : c::apres_touche(depart, touche, modificateurs & Qt::ControlModifier,
                                              rowCount(), columnCount());
    if (cellule < 0) {
        event->ignore();
        return;
    }
    // Turns the index back into a cell: 23 with 10 columns is row 2, column 3.
    setCurrentCell(cellule / columnCount(), cellule % columnCount());
}
