// SPDX-FileCopyrightText: 2026 The Malvora developers
// SPDX-License-Identifier: MIT

// The windows on real desktops: colour schemes, a minimized results window, focus after a
// registration, lists that follow their newest line, the frame's caption, first placement.
#include "outils.h"

#include "platform/cadre.h"
#include "platform/plateforme.h"

#include <QScreen>

#include <cmath>

namespace {

// WCAG 2.1 contrast ratio of two opaque colours, 1 to 21.
double contraste(const QColor &a, const QColor &b)
{
    // Relative luminance of an sRGB colour: each channel, 0 to 1, is made linear and then weighted
    // by how bright the eye finds it. White gives 1 and black 0, so their contrast is 1.05 / 0.05
    // = 21.
    const auto luminance = [](const QColor &c) {
        const auto canal = [](double v) {
            return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * canal(c.redF()) + 0.7152 * canal(c.greenF()) + 0.0722 * canal(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    // Putting the lighter colour on top makes the order of the arguments irrelevant; two equal
    // colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QPalette palette_sombre()
{
    // As a dark desktop scheme hands it over; the tooltip colours of some themes stay light.
    QPalette p(QColor(0xF0, 0xF0, 0xF0), QColor(0x35, 0x35, 0x35));
    p.setColor(QPalette::Base, QColor(0x2A, 0x2A, 0x2A));
    p.setColor(QPalette::Text, QColor(0xF0, 0xF0, 0xF0));
    // Light ink on a light tooltip background, a contrast of only about 1.1 to 1. A widget that
    // paints itself with ToolTipBase therefore cannot rely on ToolTipText being readable on it.
    p.setColor(QPalette::ToolTipBase, QColor(0xFF, 0xFF, 0xDC));
    p.setColor(QPalette::ToolTipText, QColor(0xF0, 0xF0, 0xF0));
    p.setColor(QPalette::Highlight, QColor(0x2A, 0x82, 0xDA));
    p.setColor(QPalette::HighlightedText, Qt::black);
    return p;
}

struct Schema
{
    const char *nom;
    // A function rather than a ready palette, so that QApplication::style() is asked when SetUp()
    // runs, not when the test values are listed.
    QPalette (*palette)();
};

// GoogleTest finds this through the argument's namespace, so it has to stay beside Schema;
// failures then show the scheme's name instead of raw bytes.
void PrintTo(const Schema &s, std::ostream *os)
{
    *os << s.nom;
}

class Schemas : public FenetreJoueurs, public testing::WithParamInterface<Schema>
{
public:
    void SetUp() override
    {
        systeme = QApplication::palette();
        // Set before the base SetUp(), so that what it creates starts out in the tested scheme.
        QApplication::setPalette(GetParam().palette());
        FenetreJoueurs::SetUp();
    }
    void TearDown() override
    {
        FenetreJoueurs::TearDown();
        // The palette belongs to the whole application: unless it is put back, later tests would
        // run in this scheme.
        QApplication::setPalette(systeme);
    }

    QPalette systeme;
};

TEST_P(Schemas, EveryTextKeepsAtLeastFourAndAHalfToOneAgainstWhatIsBehindIt)
{
    // The results window exists only once a draw has been made.
    cliquer(tirage);
    // Labels lying directly on a window have the picture behind them, not a palette colour, so
    // their ink is held against these two greens.
    const QColor pale(0xCC, 0xFF, 0xCC), vif(0x33, 0xFF, 0x99);
    // Starts at the highest possible ratio, so that any lower pair replaces it; one assertion at
    // the end then names the worst offender.
    double pire = 21;
    std::string ou;
    const auto verifier = [&](const QString &nom, const QColor &texte, const QColor &fond) {
        const double c = contraste(texte, fond);
        if (c < pire) {
            pire = c;
            ou = nom.toStdString();
        }
    };

    for (QWidget *w : {static_cast<QWidget *>(fenetre.get()), fenetre_gagnants()}) {
        for (QLabel *label : w->findChildren<QLabel *>()) {
            // A label may draw with a role other than WindowText, so it is asked which one it
            // uses.
            const QColor encre = label->palette().color(label->foregroundRole());
            if (label->parentWidget() == w) { // over the picture
                verifier(label->objectName(), encre, pale);
                verifier(label->objectName(), encre, vif);
            } else {
                // A label inside a container has that container's Window colour behind it.
                verifier(label->objectName(), encre,
                         label->parentWidget()->palette().color(QPalette::Window));
            }
        }
        for (QPushButton *b : w->findChildren<QPushButton *>())
            verifier(b->objectName(), b->palette().color(QPalette::ButtonText),
                     b->palette().color(QPalette::Button));
        for (QListWidget *l : w->findChildren<QListWidget *>())
            verifier(l->objectName(), l->palette().color(QPalette::Text),
                     l->palette().color(QPalette::Base));
    }
    auto *cadre = enfant<Cadre>("Frame1");
    verifier(QStringLiteral("Frame1"), cadre->palette().color(QPalette::WindowText),
             cadre->palette().color(QPalette::Window));
    // The cells are judged by the window's own Text and Base, since the area of the grid beside
    // the cells has a fixed green of its own.
    const QPalette cellules = fenetre->palette();
    verifier(QStringLiteral("numéros"), cellules.color(QPalette::Text),
             cellules.color(QPalette::Base));
    verifier(QStringLiteral("mél"), mel->palette().color(QPalette::Text),
             mel->palette().color(QPalette::Base));

    RecordProperty("worst_contrast", QString::number(pire, 'f', 2).toStdString());
    EXPECT_GE(pire, 4.5) << "worst: " << ou;

    // The painted label, not only its palette: its darkest ink against the picture.
    const QImage image = enfant<QLabel>("Label1")->grab().toImage();
    // Starting from the background itself, with a contrast of 1, means a label that paints nothing
    // fails the last check.
    QColor encre = pale;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (contraste(image.pixelColor(x, y), pale) > contraste(encre, pale))
                encre = image.pixelColor(x, y);
    EXPECT_GE(contraste(encre, pale), 4.5);
}

TEST_P(Schemas, ErrorBoxTakesItsWindowsColoursAndFont)
{
    const BoiteVue vue = cliquer_et_lire([this] { cliquer(corriger); });
    // Without a box there would be nothing to compare, so the test stops here.
    ASSERT_TRUE(vue.vue);
    for (auto role :
         {QPalette::Window, QPalette::WindowText, QPalette::Button, QPalette::ButtonText})
        EXPECT_EQ(vue.palette.color(role), fenetre->palette().color(role)) << role;
    EXPECT_EQ(vue.police, fenetre->font());
}

INSTANTIATE_TEST_SUITE_P(
    Bureau, Schemas,
    testing::Values(Schema{"light", [] { return QApplication::style()->standardPalette(); }},
                    Schema{"dark", palette_sombre}),
    [](const auto &info) { return std::string(info.param.nom); });

using Bureau = FenetreJoueurs;

TEST_F(Bureau, DrawBringsAMinimizedResultsWindowBackInFront)
{
    cliquer(tirage);
    QWidget *resultats = fenetre_gagnants();
    resultats->showMinimized();
    // Where minimizing has no effect the checks below would pass without proving anything, hence
    // an ASSERT.
    ASSERT_TRUE(resultats->isMinimized());
    cliquer(tirage);
    EXPECT_FALSE(resultats->isMinimized());
    EXPECT_TRUE(resultats->isVisible());
}

TEST_F(Bureau, AfterARegistrationTheNextPlayerTypesStraightIntoTheEmailBox)
{
    fenetre->activateWindow();
    // QApplication::focusWidget() is null while none of the application's windows is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre.get()));
    taper(mel, QStringLiteral("anne"));
    cliquer(hasard);
    // Focus is put on the button first, so that finding it in the email box afterwards shows that
    // registering moved it.
    valider->setFocus();
    cliquer(valider);
    ASSERT_EQ(liste->count(), 1);
    EXPECT_EQ(QApplication::focusWidget(), mel);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_B);
    // Exactly "b", not "anneb": the box was emptied as well as focused.
    EXPECT_EQ(mel->text(), QStringLiteral("b"));
}

TEST_F(Bureau, UndoAfterARegistrationCannotBringBackThePreviousAddress)
{
    taper(mel, QStringLiteral("anne@exemple.invalid"));
    cliquer(hasard);
    cliquer(valider);
    ASSERT_EQ(liste->count(), 1);
    EXPECT_FALSE(mel->isUndoAvailable());
    // The shortcut is tried as well as the flag, since it is what a player would press.
    QTest::keyClick(mel, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(mel->text().toStdString(), "");
}

TEST_F(Bureau, ListsScrollToTheirNewestLine)
{
    creer(5);
    // The same 5 goes to creer() and tirage_prevu(), so the forecast matches the draw. With three
    // drawn numbers in each grid all twenty players win, which fills the second list too.
    const auto tire = tirage_prevu(5);
    for (int p = 1; p <= 20; ++p) {
        taper(mel, QStringLiteral("joueur%1").arg(p));
        cliquer_numeros(grille_avec(tire, 3));
        cliquer(valider);
        const QRect derniere = liste->visualItemRect(liste->item(liste->count() - 1));
        // Checked after each registration, because a list that scrolled only now and then could
        // still end in the right place.
        ASSERT_TRUE(liste->viewport()->rect().contains(derniere)) << "player " << p;
    }
    cliquer(tirage);
    auto *gagnants = fenetre_gagnants()->findChild<QListWidget *>(QStringLiteral("gagnants"));
    ASSERT_EQ(gagnants->count(), 20);
    EXPECT_TRUE(gagnants->viewport()->rect().contains(
        gagnants->visualItemRect(gagnants->item(gagnants->count() - 1))));
}

TEST_F(Bureau, FrameBorderBreaksForItsCaption)
{
    auto *cadre = enfant<Cadre>("Frame1");
    const QImage image = cadre->grab().toImage();
    const QRect legende = cadre->rectLegende();
    // The border runs at the height of the caption's middle, so this one row of pixels crosses
    // border, gap, caption, gap and border.
    const int y = legende.center().y();
    const QColor fond = cadre->palette().color(QPalette::Window);
    EXPECT_NE(image.pixelColor(2, y), fond) << "the border runs before the caption";
    EXPECT_EQ(image.pixelColor(legende.left() - 1, y), fond) << "a gap before the caption";
    EXPECT_EQ(image.pixelColor(legende.right() + 1, y), fond) << "a gap after it";
    EXPECT_NE(image.pixelColor(legende.right() + Cadre::marge_legende + 4, y), fond);
    bool encre = false;
    for (int x = legende.left(); x <= legende.right(); ++x)
        for (int yy = legende.top(); yy <= legende.bottom(); ++yy)
            encre |= contraste(image.pixelColor(x, yy), fond) > 4.5;
    EXPECT_TRUE(encre) << "the caption is drawn";
}

TEST_F(Bureau, ResultsWindowFirstOpensOnScreenCascadedThenWhereItWasLeft)
{
    const QRect disponible = fenetre->screen()->availableGeometry();
    // Only about 200 by 150 pixels remain to the right of and below this corner, too little for
    // the results window, so simply stepping down and right from here would leave it partly off
    // screen.
    fenetre->move(disponible.right() - 200, disponible.bottom() - 150);
    cliquer(tirage);
    QWidget *resultats = fenetre_gagnants();
    EXPECT_TRUE(disponible.contains(resultats->frameGeometry())) << "cut by the screen's edge";

    // The opener moves too, so that placing the results window afresh from it would differ from
    // reusing the position it was left in.
    fenetre->move(disponible.topLeft());
    QApplication::processEvents();
    resultats->move(disponible.topLeft() + QPoint(40, 50));
    cliquer(resultats->findChild<QPushButton *>(QStringLiteral("retour")));
    cliquer(tirage);
    EXPECT_EQ(resultats->pos(), disponible.topLeft() + QPoint(40, 50));
}

TEST(Cascade, NewWindowSitsOneStepBelowAndRightOfItsOpener)
{
    QWidget ouvreur, nouvelle;
    ouvreur.resize(200, 100);
    nouvelle.resize(100, 80);
    const QRect disponible = ouvreur.screen()->availableGeometry();
    // Ten pixels in from the corner leaves ample room below and to the right, so the screen's edge
    // plays no part in the result.
    ouvreur.move(disponible.topLeft() + QPoint(10, 10));
    plateforme::cascader(&nouvelle, &ouvreur);
    EXPECT_GT(nouvelle.pos().x(), ouvreur.pos().x());
    EXPECT_GT(nouvelle.pos().y(), ouvreur.pos().y());
    // The exact step is left open: anything from 1 to 59 pixels to the right passes.
    EXPECT_LT(nouvelle.pos().x(), ouvreur.pos().x() + 60);
}

} // namespace
