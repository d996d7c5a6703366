// What a screen reader gets from the Qt windows through Qt's accessibility interfaces, the ones
// its AT-SPI bridge serves: windows as windows, the grid as a table of 50 cells named by their
// numbers without header cells, each cell's action a click, and the labels read by their text.
#include "outils.h"

#include <QAccessible>
#include <QAccessibleActionInterface>

namespace {

// The events that tell a reader of changes need a live bridge: the session test hears them.
class Lecteur : public FenetreJoueurs
{
public:
    static QAccessibleInterface *lu(QObject *objet)
    {
        return QAccessible::queryAccessibleInterface(objet);
    }
};

TEST_F(Lecteur, EachWindowIsReadAsAWindow)
{
    EXPECT_EQ(lu(fenetre.get())->role(), QAccessible::Window);
    cliquer(tirage);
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
    ASSERT_EQ(grille->childCount(), 50);
    for (int i = 0; i < 50; ++i) {
        QAccessibleInterface *cellule = grille->child(i);
        ASSERT_NE(cellule, nullptr) << i;
        EXPECT_EQ(cellule->role(), QAccessible::Cell) << i;
        EXPECT_EQ(cellule->text(QAccessible::Name), QString::number(i));
        EXPECT_EQ(grille->indexOfChild(cellule), i);
        EXPECT_EQ(cellule->parent(), grille);
        ASSERT_NE(cellule->tableCellInterface(), nullptr);
        EXPECT_TRUE(cellule->tableCellInterface()->columnHeaderCells().isEmpty());
        EXPECT_EQ(grille->tableInterface()->cellAt(i / 10, i % 10), cellule);
    }
    EXPECT_EQ(grille->child(50), nullptr);
    const QRect place = grille->child(24)->rect();
    EXPECT_EQ(grille->childAt(place.center().x(), place.center().y()), grille->child(24));
}

TEST_F(Lecteur, PressingCellsPicksTheirNumbersAndAnEighthBringsTheRefusal)
{
    QAccessibleInterface *grille = lu(numeros);
    ASSERT_NE(grille, nullptr);
    for (int n : {3, 9, 14, 22, 31, 40, 7}) {
        QAccessibleActionInterface *action = grille->child(n)->actionInterface();
        ASSERT_NE(action, nullptr);
        ASSERT_TRUE(action->actionNames().contains(QAccessibleActionInterface::pressAction()));
        action->doAction(QAccessibleActionInterface::pressAction());
        QCoreApplication::processEvents();
        EXPECT_TRUE(grille->child(n)->state().selected) << "the cell becomes current";
        EXPECT_TRUE(grille->child(n)->state().focused);
    }
    EXPECT_EQ(grille_jouee->text(), QStringLiteral("3 9 14 22 31 40 - 7"));
    EXPECT_EQ(lu(grille_jouee)->text(QAccessible::Name), QStringLiteral("3 9 14 22 31 40 - 7"))
        << "the reader reads the grid being entered";
    EXPECT_EQ(grille->focusChild(), grille->child(7));

    const BoiteVue boite = cliquer_et_lire([&] {
        grille->child(8)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCoreApplication::processEvents();
    });
    EXPECT_TRUE(boite.vue);
    EXPECT_EQ(boite.titre, QStringLiteral("Erreur"));
    EXPECT_EQ(grille_jouee->text(), QStringLiteral("3 9 14 22 31 40 - 7"));
}

TEST_F(Lecteur, TheDrawIsReadFromItsLabel)
{
    cliquer(tirage);
    auto *label = fenetre_gagnants()->findChild<QLabel *>(QStringLiteral("tirage"));
    ASSERT_NE(label, nullptr);
    EXPECT_FALSE(label->text().isEmpty());
    EXPECT_EQ(lu(label)->text(QAccessible::Name), label->text());
}

} // namespace
