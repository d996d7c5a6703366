// SPDX-FileCopyrightText: 2026 The Malvora developers
// SPDX-License-Identifier: MIT

// What a screen reader gets from the Qt windows through Qt's accessibility interfaces, the ones
// its AT-SPI bridge serves: windows as windows, the grid as a table of 50 check boxes named by
// their numbers without header cells, each cell's action a click, the lists' lines read but never
// picked, and the labels read by their text.
#include "outils.h"
#include "platform/plateforme.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QTimer>

#include <algorithm>

namespace {

// The events that tell a reader of changes need a live bridge: the session test hears them.
class Lecteur : public FenetreJoueurs
{
public:
    // Short form for the queries below. Qt creates the interface on demand and owns it, so callers
    // must not delete it. The result is null for an object that has none.
    static QAccessibleInterface *lu(QObject *objet)
    {
        return QAccessible::queryAccessibleInterface(objet);
    }
};

TEST_F(Lecteur, EachWindowIsReadAsAWindow)
{
    EXPECT_EQ(lu(fenetre.get())->role(), QAccessible::Window);
    cliquer(tirage);
    // The results window exists only after the draw, so it is looked up after the click.
    EXPECT_EQ(lu(fenetre_gagnants())->role(), QAccessible::Window);
    EXPECT_EQ(lu(fenetre_gagnants())->text(QAccessible::Name), QStringLiteral("Malvora"));
}

TEST_F(Lecteur, GridIsATableOfFiftyCellsNamedByTheirNumbersWithoutHeaders)
{
    QAccessibleInterface *grille = lu(numeros);
    ASSERT_NE(grille, nullptr);
    EXPECT_EQ(grille->role(), QAccessible::Table);
    EXPECT_EQ(grille->text(QAccessible::Name), QStringLiteral("Choix des numéros"));
    ASSERT_NE(grille->tableInterface(), nullptr);
    EXPECT_EQ(grille->tableInterface()->rowCount(), 5);
    EXPECT_EQ(grille->tableInterface()->columnCount(), 10);
    // Five rows of ten make exactly 50 children. Header cells counted as children would raise the
    // number and shift the indexes used below.
    ASSERT_EQ(grille->childCount(), 50);
    for (int i = 0; i < 50; ++i) {
        // Children are numbered row by row, so the index equals the number shown: child 24 is the
        // cell at row 2, column 4.
        QAccessibleInterface *cellule = grille->child(i);
        ASSERT_NE(cellule, nullptr) << i;
        EXPECT_EQ(cellule->role(), QAccessible::CheckBox) << i;
        EXPECT_EQ(cellule->text(QAccessible::Name), QString::number(i));
        // indexOfChild and parent must undo child(i), since a reader walks the tree in both
        // directions.
        EXPECT_EQ(grille->indexOfChild(cellule), i);
        EXPECT_EQ(cellule->parent(), grille);
        ASSERT_NE(cellule->tableCellInterface(), nullptr);
        EXPECT_TRUE(cellule->tableCellInterface()->columnHeaderCells().isEmpty());
        // Compares pointers, not contents: reaching a cell by row and column must give the very
        // interface that child(i) gave.
        EXPECT_EQ(grille->tableInterface()->cellAt(i / 10, i % 10), cellule);
    }
    // The first index past the end gives null and not a header or a stray cell.
    EXPECT_EQ(grille->child(50), nullptr);
    // Both rect() and childAt() work in screen coordinates, so the centre can be passed on
    // unchanged. Cell 24 lies inside the grid, where a shift of one row or column would give
    // another cell.
    const QRect place = grille->child(24)->rect();
    EXPECT_EQ(grille->childAt(place.center().x(), place.center().y()), grille->child(24));
}

TEST_F(Lecteur, PressingCellsPicksTheirNumbersAndAnEighthBringsTheRefusal)
{
    QAccessibleInterface *grille = lu(numeros);
    ASSERT_NE(grille, nullptr);
    // Pressed in this order, the first six go before the dash and 7 after it. All are different,
    // so no press is refused.
    for (int n : {3, 9, 14, 22, 31, 40, 7}) {
        QAccessibleActionInterface *action = grille->child(n)->actionInterface();
        ASSERT_NE(action, nullptr);
        ASSERT_TRUE(action->actionNames().contains(QAccessibleActionInterface::pressAction()));
        action->doAction(QAccessibleActionInterface::pressAction());
        // Lets whatever the press has queued finish before the cell's state and the label are
        // read.
        QCoreApplication::processEvents();
        EXPECT_TRUE(grille->child(n)->state().selected) << "the cell becomes current";
        EXPECT_TRUE(grille->child(n)->state().focused);
    }
    EXPECT_EQ(grille_jouee->text(), QStringLiteral("3 9 14 22 31 40 - 7"));
    EXPECT_EQ(lu(grille_jouee)->text(QAccessible::Name), QStringLiteral("3 9 14 22 31 40 - 7"))
        << "the reader reads the grid being entered";
    // The focus follows the last press and does not stay on the first cell.
    EXPECT_EQ(grille->focusChild(), grille->child(7));

    const BoiteVue boite = cliquer_et_lire([&] {
        grille->child(8)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        // Stays inside the action so that a box opened by a queued event still meets the watcher,
        // which lives only as long as cliquer_et_lire.
        QCoreApplication::processEvents();
    });
    EXPECT_TRUE(boite.vue);
    EXPECT_EQ(boite.titre, plateforme::texte(conception::titre_erreur));
    // The refused 8 leaves the seven numbers as they were.
    EXPECT_EQ(grille_jouee->text(), QStringLiteral("3 9 14 22 31 40 - 7"));
}

// With the box « Erreur » open, a reader's action on a cell or a button does nothing: no number
// picked and no grid drawn behind the box. The cells say they are unavailable until it closes.
TEST_F(Lecteur, NoActionGoesThroughAnOpenErrorBox)
{
    QAccessibleInterface *grille = lu(numeros);
    ASSERT_NE(grille, nullptr);
    // Picks 5 once, so that the second click on it further down is refused and opens the box.
    cliquer_numero(5);
    // These three are filled in while the box is open and checked after it has closed, since the
    // click that opens it does not return before then.
    QString pendant;
    int boites = 0;
    bool indisponible = false;
    // The shared watcher presses OK as soon as it sees a box. This timer takes its place in order
    // to act while the box is still open.
    QTimer minuterie;
    minuterie.setInterval(5);
    QObject::connect(&minuterie, &QTimer::timeout, [&] {
        auto *boite = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!boite)
            return;
        // Has to come before the wait below: that wait runs the event loop, and a timer still
        // ticking every 5 ms would enter this function again.
        minuterie.stop();
        indisponible = grille->child(0)->state().disabled;
        // Two ways past the box are tried: cell 0, which would add a number, and the random
        // button, which would replace the whole grid.
        grille->child(0)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        lu(hasard)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTest::qWait(300); // longer than a button's animated click
        pendant = grille_jouee->text();
        // Adds one for each visible message box, so a second box opened by either action would
        // make the count 2.
        for (QWidget *w : QApplication::topLevelWidgets())
            boites += qobject_cast<QMessageBox *>(w) && w->isVisible();
        // Closes the box, which lets the click on 5 that opened it return.
        boite->button(QMessageBox::Ok)->click();
    });
    minuterie.start();
    cliquer_numero(5); // refused: the box opens
    EXPECT_TRUE(indisponible);
    // One more number would show as "5 0 ", and a random grid would show seven numbers and a dash.
    EXPECT_EQ(pendant, QStringLiteral("5 "));
    EXPECT_EQ(boites, 1);

    EXPECT_FALSE(grille->child(0)->state().disabled);
    // The same action on the same cell works once the box is gone, so it was the open box that
    // held it back.
    grille->child(0)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCoreApplication::processEvents();
    EXPECT_EQ(grille_jouee->text(), QStringLiteral("5 0 "));
}

TEST_F(Lecteur, TheDrawIsReadFromItsLabel)
{
    cliquer(tirage);
    auto *label = fenetre_gagnants()->findChild<QLabel *>(QStringLiteral("tirage"));
    ASSERT_NE(label, nullptr);
    // Without this check an empty label with an empty name would pass the comparison below.
    EXPECT_FALSE(label->text().isEmpty());
    EXPECT_EQ(lu(label)->text(QAccessible::Name), label->text());
}

// What a reader reads of the grid's cells and of the program's announcements. The events that
// carry them need a live bridge, which this platform has not: the Orca session test hears them.
class Ecoute : public Lecteur
{
public:
    // Lists the numbers whose cells a reader hears as checked. It goes through the children by
    // index, so the result is ascending whatever the order of the clicks. It also checks that each
    // cell can be checked at all.
    std::vector<int> cochees() const
    {
        std::vector<int> cellules;
        QAccessibleInterface *grille = lu(numeros);
        for (int i = 0; i < grille->childCount(); ++i) {
            const QAccessible::State etat = grille->child(i)->state();
            EXPECT_TRUE(etat.checkable) << i;
            if (etat.checked)
                cellules.push_back(i);
        }
        return cellules;
    }

    // The last thing the entry window or the results window told the reader.
    static QString annonce(QWidget *fenetre)
    {
        // A null window is accepted and treated like a window without the "annonce" widget.
        QWidget *objet =
            fenetre ? fenetre->findChild<QWidget *>(QStringLiteral("annonce")) : nullptr;
        // A marker that differs from any expected message, so a missing widget shows up as a plain
        // mismatch in the test that called.
        if (!objet)
            return QStringLiteral("<none>");
        QAccessibleInterface *annonce_lue = lu(objet);
        EXPECT_EQ(annonce_lue->role(), QAccessible::Notification);
        EXPECT_FALSE(objet->isVisible()) << "it is never drawn";
        EXPECT_EQ(objet->focusPolicy(), Qt::NoFocus);
        // The message is the widget's accessible name. It stays there until the next one replaces
        // it, so a test can read it after the event has passed.
        return annonce_lue->text(QAccessible::Name);
    }
};

// Turns a grid's text into numbers that can be compared with cochees(). The text is taken by value
// because the replacement below changes it.
std::vector<int> nombres_de(QString texte)
{
    std::vector<int> nombres;
    // The dash becomes a space, so "40 - 7" turns into "40", three spaces and "7". Skipping empty
    // parts drops that gap and the space at the end of a random grid.
    for (const QString &n : texte.replace(u'-', u' ').split(u' ', Qt::SkipEmptyParts))
        nombres.push_back(n.toInt());
    // The label gives the order of picking and cochees() the ascending order, so both must be
    // sorted alike.
    std::sort(nombres.begin(), nombres.end());
    return nombres;
}

TEST_F(Ecoute, PickedCellsAreCheckedUntilTheGridEmpties)
{
    cliquer_numeros({3, 9, 14});
    EXPECT_EQ(cochees(), (std::vector<int>{3, 9, 14}));

    cliquer(corriger);
    // Takes back the last number picked, 14, and leaves the others checked.
    EXPECT_EQ(cochees(), (std::vector<int>{3, 9}));

    cliquer(hasard);
    EXPECT_EQ(cochees(), nombres_de(grille_jouee->text()))
        << "the random grid replaces the picked numbers";

    taper(mel, QStringLiteral("anne@exemple.invalid"));
    // The random grid drawn above is complete, so with an address typed this registration goes
    // through.
    cliquer(valider);
    EXPECT_TRUE(cochees().empty()) << "the next player starts with an empty grid";

    // Picks two numbers first, because the check after the draw would prove nothing on a grid
    // already empty.
    cliquer_numeros({5, 6});
    cliquer(tirage);
    EXPECT_TRUE(cochees().empty()) << "the draw drops the grid being entered";
}

TEST_F(Ecoute, CellsSayTheyCanBeToggledSoThatReadersSpeakTheirCheckedState)
{
    QAccessibleActionInterface *action = lu(numeros)->child(12)->actionInterface();
    ASSERT_NE(action, nullptr);
    // The exact list is compared, so both another action and another order fail the test. Press
    // has to stay as well, since the other tests use it.
    EXPECT_EQ(action->actionNames(),
              (QStringList{QAccessibleActionInterface::pressAction(), QStringLiteral("toggle")}));
    action->doAction(QStringLiteral("toggle"));
    QCoreApplication::processEvents();
    EXPECT_EQ(grille_jouee->text(), QStringLiteral("12 ")) << "toggling a cell clicks it";
}

// An action, and what a reader is told after it; empty when the refusal's box says it.
struct CasAnnonce
{
    const char *nom;
    // avant sets the scene and its announcements are not checked; action is the step whose message
    // is compared.
    std::function<void(FenetreJoueurs &)> avant, action;
    // A function and not a text because some messages depend on the state after the action: the
    // random grid's numbers are known only from the label.
    std::function<QString(FenetreJoueurs &)> attendue;
};

void PrintTo(const CasAnnonce &cas, std::ostream *os)
{
    *os << cas.nom;
}

class Annonces : public Ecoute, public testing::WithParamInterface<CasAnnonce>
{
};

TEST_P(Annonces, EachActionIsToldAsANotificationThatNeverTakesTheFocus)
{
    GetParam().avant(*this);
    // Kept to show, for a refusal, that the message is still the one from before the action.
    const QString avant = annonce(fenetre.get());
    const BoiteVue boite = cliquer_et_lire([&] { GetParam().action(*this); });
    // Once a draw has been made, its message is looked for in the results window; before that, the
    // entry window carries the messages.
    QWidget *fenetre_annonce = fenetre_gagnants() ? fenetre_gagnants() : fenetre.get();
    // An empty function marks a refusal. It must be caught here, because calling it further down
    // would throw.
    if (!GetParam().attendue) {
        EXPECT_EQ(annonce(fenetre.get()), avant) << "nothing more is told";
        EXPECT_TRUE(boite.vue) << "a refusal is read from its box";
        return;
    }
    EXPECT_FALSE(boite.vue);
    // The expected text is computed now, after the action, so that it can read the label as the
    // action left it.
    EXPECT_EQ(annonce(fenetre_annonce), GetParam().attendue(*this));
    EXPECT_NE(QApplication::focusWidget()->objectName(), QStringLiteral("annonce"));
}

// For cases that start from the untouched window.
const auto rien = [](FenetreJoueurs &) {};

INSTANTIATE_TEST_SUITE_P(
    Actions, Annonces,
    testing::Values(
        CasAnnonce{"pickSaysTheNumberAndTheGrid",
                   [](FenetreJoueurs &f) {
                       // The message gives the number just picked, then the whole grid as the
                       // label shows it, including the space after 14.
                       f.cliquer_numeros({3, 9});
                   },
                   [](FenetreJoueurs &f) { f.cliquer_numero(14); },
                   [](FenetreJoueurs &) { return QStringLiteral("14. Grille : 3 9 14 "); }},
        CasAnnonce{
            "seventhPickSaysTheDash",
            [](FenetreJoueurs &f) {
                // Six numbers fill the part before the dash, so the next pick is the one that
                // brings the dash into the message.
                f.cliquer_numeros({3, 9, 14, 22, 31, 40});
            },
            [](FenetreJoueurs &f) { f.cliquer_numero(7); },
            [](FenetreJoueurs &) { return QStringLiteral("7. Grille : 3 9 14 22 31 40 - 7"); }},
        CasAnnonce{"takeBackSaysTheGridLeft",
                   [](FenetreJoueurs &f) {
                       // With 9 taken back, "3 " remains. The message names only the grid that is
                       // left and not the number removed.
                       f.cliquer_numeros({3, 9});
                   },
                   [](FenetreJoueurs &f) { f.cliquer(f.corriger); },
                   [](FenetreJoueurs &) { return QStringLiteral("Grille : 3 "); }},
        CasAnnonce{"takeBackOfTheLastNumberSaysTheGridIsEmpty",
                   [](FenetreJoueurs &f) { f.cliquer_numero(3); },
                   [](FenetreJoueurs &f) { f.cliquer(f.corriger); },
                   [](FenetreJoueurs &) { return QStringLiteral("Grille vide"); }},
        CasAnnonce{
            "randomGridSaysTheGrid", rien, [](FenetreJoueurs &f) { f.cliquer(f.hasard); },
            [](FenetreJoueurs &f) { return QStringLiteral("Grille : ") + f.grille_jouee->text(); }},
        CasAnnonce{"registrationSaysTheNewLine",
                   [](FenetreJoueurs &f) {
                       taper(f.mel, QStringLiteral("anne@exemple.invalid"));
                       // The grid is complete before the action, so the action is the registration
                       // alone and its message is the new line behind the list's name.
                       f.cliquer_numeros({3, 9, 14, 22, 31, 40, 7});
                   },
                   [](FenetreJoueurs &f) { f.cliquer(f.valider); },
                   [](FenetreJoueurs &) {
                       return QStringLiteral(
                           "Liste des joueurs : anne@exemple.invalid : 3 9 14 22 31 40 - 7");
                   }},
        CasAnnonce{"drawWithoutWinnersSaysSo", rien, [](FenetreJoueurs &f) { f.cliquer(f.tirage); },
                   [](FenetreJoueurs &) {
                       // 42 is the instant SetUp gives the window's clock, so the expected draw is
                       // the one shown. Its text ends with a space, which trimmed() removes so
                       // that the full stop follows the last number directly.
                       return QStringLiteral("Tirage : ") +
                              texte_tirage(tirage_prevu(42)).trimmed() +
                              QStringLiteral(". Aucun gagnant.");
                   }},
        CasAnnonce{"drawSaysItsWinners",
                   [](FenetreJoueurs &f) {
                       // Three players with 3, 1 and 4 numbers found. Each is fully registered
                       // before the next, because valider empties both the address box and the
                       // grid.
                       for (auto [adresse, trouves] :
                            {std::pair{"anne", 3}, std::pair{"bruno", 1}, std::pair{"chloé", 4}}) {
                           taper(f.mel, QString::fromUtf8(adresse));
                           f.cliquer_numeros(grille_avec(tirage_prevu(42), trouves));
                           f.cliquer(f.valider);
                       }
                   },
                   [](FenetreJoueurs &f) { f.cliquer(f.tirage); },
                   [](FenetreJoueurs &) {
                       // Three found pay 1 € and four pay 10 €. Bruno's single number pays
                       // nothing, so three players give "2 gagnants", listed in the order they
                       // registered.
                       return QStringLiteral("Tirage : ") +
                              texte_tirage(tirage_prevu(42)).trimmed() +
                              QStringLiteral(". 2 gagnants : anne : 1 € ; chloé : 10 €.");
                   }},
        CasAnnonce{"refusalIsLeftToItsBox", rien, [](FenetreJoueurs &f) { f.cliquer(f.corriger); },
                   nullptr}),
    [](const auto &info) { return std::string(info.param.nom); });

TEST_F(Lecteur, ListsGiveTheFocusToALineThatTheArrowsMoveToEveryOther)
{
    for (const char *adresse : {"anne", "bruno", "chloé"}) {
        taper(mel, QString::fromUtf8(adresse));
        cliquer(hasard);
        cliquer(valider);
    }
    // Row -1 means that no line is current. If adding lines set one, the first line gaining the
    // focus below would not be due to the focus.
    EXPECT_EQ(liste->currentRow(), -1) << "adding lines moves no focus line";
    EXPECT_TRUE(liste->selectedItems().isEmpty());

    // Taking the focus gives it to the first line, which a reader reads; the arrows reach the
    // others and come back to it.
    liste->setFocus(Qt::TabFocusReason);
    // Lets the focus change take effect before the current row is read.
    QCoreApplication::processEvents();
    // The arrow steps below count from row 0, so the test stops if the list starts anywhere else.
    ASSERT_EQ(liste->currentRow(), 0);
    EXPECT_EQ(lu(liste)->focusChild()->text(QAccessible::Name), liste->item(0)->text());
    QTest::keyClick(liste, Qt::Key_Down);
    QTest::keyClick(liste, Qt::Key_Down);
    // Two steps down from row 0 reach the last of the three lines, and two steps up come back to
    // the first.
    EXPECT_EQ(liste->currentRow(), 2);
    QTest::keyClick(liste, Qt::Key_Up);
    QTest::keyClick(liste, Qt::Key_Up);
    EXPECT_EQ(liste->currentRow(), 0);
}

TEST_F(Lecteur, ListLinesAreReadNeverPickedAndTheListSaysItsNameOnce)
{
    for (const char *adresse : {"anne", "bruno"}) {
        taper(mel, QString::fromUtf8(adresse));
        cliquer(hasard);
        cliquer(valider);
    }
    // This one interface is kept to the end of the test and must follow the list as the draw
    // empties it and new lines arrive.
    QAccessibleInterface *lue = lu(liste);
    EXPECT_EQ(lue->role(), QAccessible::List);
    EXPECT_EQ(lue->text(QAccessible::Name), QStringLiteral("Liste des joueurs"));
    // The list's name must not be repeated in its help or value text, as both would be spoken
    // after it.
    for (QAccessible::Text autre : {QAccessible::Help, QAccessible::Value})
        EXPECT_TRUE(lue->text(autre).isEmpty()) << "a reader says it after the name: " << autre;

    // A click highlights a line; neither it nor the others are said to be selected or not.
    liste->setFocus(Qt::TabFocusReason);
    // The line's rectangle is in the viewport's coordinates, so the viewport receives the click.
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {},
                      liste->visualItemRect(liste->item(1)).center());
    // Confirms that the list itself does select the line. The state read below is then really held
    // back from the reader and not just unset.
    ASSERT_TRUE(liste->item(1)->isSelected());
    ASSERT_EQ(lue->childCount(), 2);
    for (int i = 0; i < 2; ++i) {
        QAccessibleInterface *ligne = lue->child(i);
        ASSERT_NE(ligne, nullptr);
        EXPECT_EQ(ligne->role(), QAccessible::ListItem);
        EXPECT_EQ(ligne->text(QAccessible::Name), liste->item(i)->text());
        EXPECT_EQ(ligne->parent(), lue);
        EXPECT_EQ(lue->indexOfChild(ligne), i);
        EXPECT_FALSE(ligne->state().selectable) << i;
        EXPECT_FALSE(ligne->state().selected) << i;
        // Only the clicked line, number 1, has the focus. This is how a reader knows the current
        // line, since it hears nothing of a selection.
        EXPECT_EQ(ligne->state().focused, i == 1) << i;
    }
    EXPECT_EQ(lue->focusChild(), lue->child(1));

    // The draw empties the list, for readers too; the next lines are read afresh.
    cliquer(tirage);
    // Same interface as before the draw: it must count the lines anew, and child(0) must give null
    // and not a line that has gone.
    EXPECT_EQ(lue->childCount(), 0);
    EXPECT_EQ(lue->child(0), nullptr);
    taper(mel, QStringLiteral("chloé"));
    cliquer(hasard);
    cliquer(valider);
    ASSERT_EQ(lue->childCount(), 1);
    // Index 0 now stands for another line. Chloé's text must be read here and not the one
    // remembered for Anne.
    EXPECT_EQ(lue->child(0)->text(QAccessible::Name), liste->item(0)->text());
}

TEST_F(Lecteur, ResultsWindowSaysWhatItIsBeyondItsCaption)
{
    cliquer(tirage);
    QAccessibleInterface *resultats = lu(fenetre_gagnants());
    EXPECT_EQ(resultats->text(QAccessible::Name), QStringLiteral("Malvora"));
    // The name is only the window's caption, so the description is what tells a reader that this
    // window holds the results of the draw.
    EXPECT_EQ(resultats->text(QAccessible::Description), QStringLiteral("Résultats du tirage"));
}

} // namespace
