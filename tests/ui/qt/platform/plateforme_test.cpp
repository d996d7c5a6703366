// SPDX-FileCopyrightText: 2026 The Malvora developers
// SPDX-License-Identifier: MIT

#include "outils.h"

#include "platform/plateforme.h"

#include <QAbstractButton>
#include <QFontInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QScrollBar>

namespace {

// ---- geometry ----------------------------------------------------------

struct Place
{
    // "joueurs" selects the main window; any other value selects the results window.
    const char *fenetre;
    const char *nom;
    // Compared with inherits(), so a subclass passes under its base's name: Frame1 is a Cadre but
    // is listed as a QGroupBox.
    const char *classe;
    // Left and top count from the parent's corner. At 96 dots per inch a pixel is 1440 / 96 = 15
    // twips.
    int left, top, width, height; // twips
    // Null skips the text check, while "" demands an empty text.
    const char *texte;
};

// Names the control in failures, as in "joueurs.Label1"; the window is needed because both have a
// Label1.
void PrintTo(const Place &place, std::ostream *os)
{
    *os << place.fenetre << '.' << place.nom;
}

class Geometrie : public FenetreJoueurs, public testing::WithParamInterface<Place>
{
};

TEST_P(Geometrie, EveryControlSitsAtItsDesignPlaceWithItsText)
{
    const Place &p = GetParam();
    cliquer(tirage); // creates the results window
    // The string_view compares characters; == on the two const char pointers would compare
    // addresses.
    QWidget *racine = std::string_view(p.fenetre) == "joueurs" ? fenetre.get() : fenetre_gagnants();
    ASSERT_NE(racine, nullptr);

    // Name and class must both match. A control with the right name but another class leaves this
    // null, and the ASSERT below reports it.
    QWidget *controle = nullptr;
    for (QWidget *candidat : racine->findChildren<QWidget *>(QString::fromUtf8(p.nom)))
        if (candidat->inherits(p.classe))
            controle = candidat;
    ASSERT_NE(controle, nullptr) << p.nom << " is not a " << p.classe;
    // Label1 of the main window, at 120, 120 and 1695 by 255 twips, must be at 8, 8 and measure
    // 113 by 17 pixels. The listed values are multiples of 15, so the integer division loses
    // nothing.
    EXPECT_EQ(controle->geometry(), QRect(p.left / 15, p.top / 15, p.width / 15, p.height / 15));

    if (p.texte == nullptr)
        return;
    const QString attendu = QString::fromUtf8(p.texte);
    QString texte;
    // These classes share no common accessor for their text. A control of another kind leaves
    // texte empty and so fails against a non-empty expectation.
    if (auto *label = qobject_cast<QLabel *>(controle))
        texte = label->text();
    else if (auto *bouton = qobject_cast<QAbstractButton *>(controle))
        texte = bouton->text();
    else if (auto *cadre = qobject_cast<QGroupBox *>(controle))
        texte = cadre->title();
    EXPECT_EQ(texte, attendu);
}

INSTANTIATE_TEST_SUITE_P(
    Conception, Geometrie,
    testing::Values(
        Place{"joueurs", "Label1", "QLabel", 120, 120, 1695, 255, "Adresse mél du joueur :"},
        Place{"joueurs", "mél", "QLineEdit", 1920, 120, 2295, 285, nullptr},
        Place{"joueurs", "numéros", "QTableWidget", 120, 840, 4155, 2100, nullptr},
        Place{"joueurs", "Label2", "QLabel", 120, 600, 1695, 255, "Choix des numéros :"},
        Place{"joueurs", "Frame1", "QGroupBox", 4800, 960, 3255, 975, "Grille"},
        Place{"joueurs", "grille_jouée", "QLabel", 120, 360, 3015, 495, ""},
        Place{"joueurs", "Corriger", "QPushButton", 4680, 2280, 1095, 495, "Corriger"},
        Place{"joueurs", "hasard", "QPushButton", 5880, 2280, 1095, 495, "Au hasard"},
        Place{"joueurs", "Valider", "QPushButton", 7080, 2280, 1095, 495, "Valider"},
        Place{"joueurs", "Label4", "QLabel", 120, 3240, 1695, 255, "Liste des joueurs :"},
        Place{"joueurs", "joueurs", "QListWidget", 120, 3480, 8055, 1815, nullptr},
        Place{"joueurs", "tirage", "QPushButton", 5760, 5640, 2295, 495, "TIRAGE AU SORT"},
        Place{"joueurs", "quitter", "QPushButton", 120, 5640, 1095, 495, "Quitter"},
        Place{"gagnants", "Label1", "QLabel", 120, 720, 2775, 375, "Liste des gagnants :"},
        Place{"gagnants", "Label2", "QLabel", 120, 120, 2775, 375, "Tirage :"},
        Place{"gagnants", "tirage", "QLabel", 1320, 120, 4095, 375, nullptr},
        Place{"gagnants", "gagnants", "QListWidget", 120, 1200, 7095, 2595, nullptr},
        Place{"gagnants", "retour", "QPushButton", 6000, 3960, 1215, 495, "Retour"}),
    [](const auto &info) {
        // Test names may hold only ASCII letters, digits and underscores. Decomposing turns "é"
        // into "e" plus a combining accent, which the filter then drops: "mél" becomes
        // "joueurs_mel". The filter also takes underscores out of the control's name, so
        // "grille_jouée" gives "joueurs_grillejouee". The window prefix keeps the two "tirage"
        // entries apart.
        return std::string(info.param.fenetre) + "_" +
               QString::fromUtf8(info.param.nom)
                   .normalized(QString::NormalizationForm_D)
                   .remove(QRegularExpression(QStringLiteral("[^A-Za-z0-9]")))
                   .toStdString();
    });

using Fenetres = FenetreJoueurs;

TEST_F(Fenetres, ClientSizesCaptionsAndIconsFollowTheDesign)
{
    // size() leaves out the title bar and borders the desktop adds, so this is the client area
    // alone.
    EXPECT_EQ(fenetre->size(), QSize(557, 418));
    EXPECT_EQ(fenetre->windowTitle(), QStringLiteral("Malvora"));
    cliquer(tirage);
    EXPECT_EQ(fenetre_gagnants()->size(), QSize(487, 309));
    EXPECT_EQ(fenetre_gagnants()->windowTitle(), QStringLiteral("Malvora"));
    // The cast gives both entries one type, without which the braced list could not be deduced.
    for (QWidget *w : {static_cast<QWidget *>(fenetre.get()), fenetre_gagnants()}) {
        const QList<QSize> tailles = w->windowIcon().availableSizes();
        EXPECT_TRUE(tailles.contains(QSize(16, 16)) && tailles.contains(QSize(32, 32)))
            << w->objectName().toStdString();
    }
}

TEST_F(Fenetres, ResizingMovesNothingAndTheRestIsButtonFace)
{
    const QRect avant = numeros->geometry();
    // Larger than the 600 by 500 picture in both directions, which leaves a strip uncovered on the
    // right and another at the bottom.
    fenetre->resize(800, 640);
    QApplication::processEvents();
    EXPECT_EQ(numeros->geometry(), avant);
    const QImage image = fenetre->grab().toImage();
    const QColor face = fenetre->palette().color(QPalette::Button);
    // The three points lie past the corner, past the right edge only and past the bottom edge
    // only, so a picture tiled or stretched in one direction is caught too.
    EXPECT_EQ(image.pixelColor(700, 600), face) << "beyond the picture, both ways";
    EXPECT_EQ(image.pixelColor(650, 10), face);
    EXPECT_EQ(image.pixelColor(10, 550), face);
}

// ---- backgrounds and colours -------------------------------------------

TEST_F(Fenetres, PictureShowsUnscaledThroughTheTransparentLabels)
{
    const QImage fond(QStringLiteral(":/fond.bmp"));
    // Also stops the test when the resource is missing, since an image that fails to load has a
    // size of 0 by 0.
    ASSERT_EQ(fond.size(), QSize(600, 500));
    cliquer(tirage);
    for (QWidget *w : {static_cast<QWidget *>(fenetre.get()), fenetre_gagnants()}) {
        const QImage image = w->grab().toImage();
        for (QLabel *label : w->findChildren<QLabel *>()) {
            // Labels inside the frame have the frame's background behind them, not the picture.
            if (label->parentWidget() != w)
                continue;
            // The top-right corner of a label holds no text: the picture must show there.
            const QPoint coin = label->geometry().topRight();
            // The same coordinates serve both images because the label is a direct child of the
            // window and the picture starts at the window's corner, at its own size.
            EXPECT_EQ(image.pixelColor(coin), fond.pixelColor(coin))
                << w->objectName().toStdString() << '.' << label->objectName().toStdString();
        }
        // A point in the bare margin, above and to the left of the controls, where the window
        // itself must paint the picture.
        EXPECT_EQ(image.pixelColor(1, 1), fond.pixelColor(1, 1));
    }
}

TEST_F(Fenetres, FrameHasTheTooltipBackground)
{
    auto *cadre = enfant<QGroupBox>("Frame1");
    const QImage image = cadre->grab().toImage();
    const QColor info = QApplication::palette().color(QPalette::ToolTipBase);
    // Two points well inside the border and away from the caption: in a frame of 217 by 65 pixels
    // they are 108, 59 and 6, 32.
    EXPECT_EQ(image.pixelColor(image.width() / 2, image.height() - 6), info);
    EXPECT_EQ(image.pixelColor(6, image.height() / 2), info);
}

// ---- fonts -------------------------------------------------------------

TEST_F(Fenetres, TimesControlsUseItsMetricTwinInBold)
{
    cliquer(tirage);
    const std::vector<QWidget *> times = {
        numeros, grille_jouee, fenetre_gagnants()->findChild<QLabel *>(QStringLiteral("Label1")),
        fenetre_gagnants()->findChild<QLabel *>(QStringLiteral("Label2")),
        fenetre_gagnants()->findChild<QLabel *>(QStringLiteral("tirage"))};
    for (QWidget *w : times) {
        // QFontInfo describes the font really used, whereas QFont only repeats the request. A
        // missing family thus shows up here as its substitute.
        const QFontInfo police(w->font());
        EXPECT_EQ(police.family(), QStringLiteral("Liberation Serif"))
            << w->objectName().toStdString();
        EXPECT_TRUE(police.bold());
        EXPECT_EQ(police.pixelSize(), 21); // 15.75 pt at 96 dots per inch
    }
}

TEST_F(Fenetres, EveryLabelAndButtonTextShowsWhole)
{
    cliquer(tirage);
    for (QWidget *w : {static_cast<QWidget *>(fenetre.get()), fenetre_gagnants()}) {
        for (QLabel *label : w->findChildren<QLabel *>()) {
            const QFontMetrics mesure(label->font());
            EXPECT_LE(mesure.horizontalAdvance(label->text()), label->width())
                << label->objectName().toStdString();
            EXPECT_LE(mesure.height(), label->height()) << label->objectName().toStdString();
        }
        for (QPushButton *bouton : w->findChildren<QPushButton *>()) {
            // The 8 pixels across and the 4 down below are room for the button's own border and
            // padding.
            EXPECT_LE(QFontMetrics(bouton->font()).horizontalAdvance(bouton->text()) + 8,
                      bouton->width())
                << bouton->objectName().toStdString();
            EXPECT_LE(QFontMetrics(bouton->font()).height() + 4, bouton->height());
        }
    }
    // The longest draw text, beside "Tirage :".
    QLabel *texte_tirage = fenetre_gagnants()->findChild<QLabel *>(QStringLiteral("tirage"));
    // What the label shows now depends on the draw, so a fixed text of seven two-digit numbers is
    // measured instead. Its trailing space counts, since the displayed grids end with one.
    EXPECT_LE(QFontMetrics(texte_tirage->font())
                  .horizontalAdvance(QStringLiteral("48 47 46 45 44 43 - 42 ")),
              texte_tirage->width());
    EXPECT_LE(QFontMetrics(grille_jouee->font())
                  .horizontalAdvance(QStringLiteral("48 47 46 45 44 43 - 42 ")),
              grille_jouee->width());
}

// ---- the number grid ---------------------------------------------------

TEST_F(Fenetres, GridShowsEveryNumberWholeInFiveVisibleRowsWithoutHeadersOrScrollBars)
{
    EXPECT_FALSE(numeros->horizontalHeader()->isVisible());
    EXPECT_FALSE(numeros->verticalHeader()->isVisible());
    EXPECT_FALSE(numeros->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(numeros->verticalScrollBar()->isVisible());
    // Tab then leaves the grid for the next control instead of stepping through fifty cells.
    EXPECT_FALSE(numeros->tabKeyNavigation());
    EXPECT_EQ(numeros->editTriggers(), QAbstractItemView::NoEditTriggers);

    const QRect vue = numeros->viewport()->rect();
    const QFontMetrics mesure(numeros->font());
    // Five rows of ten hold 0 to 49, the tens giving the row and the units the column: 11 is at
    // row 1, column 1, and 49 at row 4, column 9.
    for (int ligne = 0; ligne < 5; ++ligne)
        for (int colonne = 0; colonne < 10; ++colonne) {
            // 400 / 15 is 26.67, rounded to 27. Ten columns take 270 of the grid's 277 pixels.
            EXPECT_EQ(numeros->columnWidth(colonne), 27); // 400 twips
            const QRect cellule = numeros->visualRect(numeros->model()->index(ligne, colonne));
            EXPECT_TRUE(vue.contains(cellule)) << ligne << ',' << colonne;
            EXPECT_LE(mesure.horizontalAdvance(numeros->item(ligne, colonne)->text()) + 3,
                      cellule.width());
            EXPECT_LE(mesure.height(), cellule.height());
        }

    // "49" is drawn whole: its ink is as wide as the two digits, and the 9's bowl shows top right.
    const QImage image = numeros->viewport()->grab().toImage();
    const QRect derniere = numeros->visualRect(numeros->model()->index(4, 9));
    // Begins as a null rectangle, which a union ignores, so it grows to enclose just the dark
    // pixels.
    QRect encre;
    for (int x = derniere.left(); x <= derniere.right(); ++x)
        for (int y = derniere.top(); y <= derniere.bottom(); ++y)
            if (image.pixelColor(x, y).lightness() < 100)
                encre |= QRect(x, y, 1, 1);
    ASSERT_FALSE(encre.isEmpty());
    // One pixel of tolerance, as the faint edge of a smoothed glyph may not pass the darkness
    // threshold.
    EXPECT_GE(encre.width(), mesure.tightBoundingRect(QStringLiteral("49")).width() - 1);
    bool bol_du_9 = false;
    // Width alone could be fooled by "4" followed by an ellipsis. Its dots sit on the baseline, so
    // dark pixels in the upper half of the last three columns can only come from the digit.
    for (int x = encre.right() - 2; x <= encre.right(); ++x)
        for (int y = encre.top(); y < encre.center().y(); ++y)
            bol_du_9 |= image.pixelColor(x, y).lightness() < 100;
    EXPECT_TRUE(bol_du_9) << "no ellipsis in place of the 9";
}

TEST_F(Fenetres, GridColoursOutsideCellsGridLinesAndCells)
{
    const QImage image = numeros->viewport()->grab().toImage();
    const QRect derniere = numeros->visualRect(numeros->model()->index(0, 9));
    const int droite = derniere.right() + 1;
    // Also keeps the pixel read below inside the image.
    ASSERT_LT(droite + 1, image.width()) << "a strip right of the tenth column";
    EXPECT_EQ(image.pixelColor(droite + 1, 5), QColor(192, 255, 192));
    EXPECT_EQ(image.pixelColor(image.width() - 1, 60), QColor(192, 255, 192));
    // Grid lines close each cell on its last column and row of pixels.
    const QRect premiere = numeros->visualRect(numeros->model()->index(0, 0));
    // QRect::right() and bottom() are the last pixels inside the cell, not the first beyond it, so
    // the line is part of the cell.
    EXPECT_EQ(image.pixelColor(premiere.right(), premiere.top() + 2), QColor(192, 192, 192));
    EXPECT_EQ(image.pixelColor(premiere.left() + 2, premiere.bottom()), QColor(192, 192, 192));
    EXPECT_NE(image.pixelColor(premiere.right() - 1, premiere.top() + 2), QColor(192, 192, 192))
        << "one pixel wide";
    // The cells keep the Base colour of the scheme, unlike the fixed green around them.
    EXPECT_EQ(image.pixelColor(premiere.left() + 2, premiere.top() + 2),
              QApplication::palette().color(QPalette::Base));
}

TEST_F(Fenetres, SingleClickedCellStaysWhileADraggedSelectionIsHighlighted)
{
    cliquer_numero(11);
    QImage image = numeros->viewport()->grab().toImage();
    const QRect onze = numeros->visualRect(numeros->model()->index(1, 1));
    // Sampled near the cell's corner, clear of the digits, so that the background is read and not
    // the ink.
    EXPECT_NE(image.pixelColor(onze.left() + 3, onze.top() + 3),
              QApplication::palette().color(QPalette::Highlight));

    const QRect douze = numeros->visualRect(numeros->model()->index(1, 2));
    // A press on 11 and a release on 12 make a drag, which selects cells but must not count as
    // choosing either number.
    QTest::mousePress(numeros->viewport(), Qt::LeftButton, {}, onze.center());
    QTest::mouseMove(numeros->viewport(), douze.center());
    QTest::mouseRelease(numeros->viewport(), Qt::LeftButton, {}, douze.center());
    // grab() returns a still picture, so a new one is needed after the drag.
    image = numeros->viewport()->grab().toImage();
    EXPECT_EQ(image.pixelColor(douze.left() + 3, douze.top() + 3),
              QApplication::palette().color(QPalette::Highlight));
    EXPECT_EQ(grille_jouee->text(), QStringLiteral("11 ")) << "a drag picks nothing";
}

// ---- accessibility -----------------------------------------------------

TEST_F(Fenetres, LabelsNameTheirControlsForScreenReaders)
{
    // A buddy ties a label to the control it describes, which also lets assistive tools use the
    // label's text for that control.
    EXPECT_EQ(enfant<QLabel>("Label1")->buddy(), mel);
    EXPECT_EQ(enfant<QLabel>("Label2")->buddy(), numeros);
    EXPECT_EQ(enfant<QLabel>("Label4")->buddy(), liste);
    // The vector's type is spelled out because these pointers are of different widget classes.
    for (QWidget *w : std::vector<QWidget *>{mel, numeros, liste, corriger, hasard, valider,
                                             tirage, quitter})
        EXPECT_FALSE(w->accessibleName().isEmpty()) << w->objectName().toStdString();
}

// ---- the error convention ----------------------------------------------

TEST_F(Fenetres, ErrorBoxIsModalTitledErreurWithOneOkAndNoIcon)
{
    bool modale = false;
    // Must exist before message_erreur(), which does not return until the box has closed; after
    // that there would be nothing left to observe.
    GuetteurDeBoite guetteur;
    // Runs from the box's own event loop while message_erreur() is waiting, so the captured
    // reference is still valid. If it never ran in time, modale would stay false and the check
    // below would fail.
    QTimer::singleShot(0, [&] { modale = QApplication::activeModalWidget() != nullptr; });
    plateforme::message_erreur(fenetre.get(), QStringLiteral("Grille incomplète !"));
    ASSERT_TRUE(guetteur.vue.vue);
    EXPECT_TRUE(modale);
    EXPECT_EQ(guetteur.vue.titre, plateforme::texte(conception::titre_erreur));
    EXPECT_EQ(guetteur.vue.texte, QStringLiteral("Grille incomplète !"));
    EXPECT_EQ(guetteur.vue.description, QStringLiteral("Grille incomplète !"))
        << "readers that skip a focusable label read the message from the box";
    EXPECT_EQ(guetteur.vue.nb_boutons, 1);
    EXPECT_TRUE(guetteur.vue.bouton_ok);
    EXPECT_EQ(guetteur.vue.icone, QMessageBox::NoIcon);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "closed before returning";
}

} // namespace
