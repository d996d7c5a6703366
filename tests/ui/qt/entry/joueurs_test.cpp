// SPDX-FileCopyrightText: 2026 The Malvora developers
// SPDX-License-Identifier: MIT

#include "adresses.h"
#include "outils.h"
#include "platform/plateforme.h"
#include "touches.h"

#include <QClipboard>
#include <QGroupBox>
#include <QSignalSpy>

#include <map>

namespace {

using Joueurs = FenetreJoueurs;

// Copies the lines out in list order, so a test can compare the whole list with one expected
// vector and get both contents printed on a mismatch. An empty list gives an empty vector. The
// copy also outlives later changes to the list, which the refusal tests use to compare before and
// after.
std::vector<QString> lignes(const QListWidget *liste)
{
    std::vector<QString> textes;
    for (int i = 0; i < liste->count(); ++i)
        textes.push_back(liste->item(i)->text());
    return textes;
}

// ---- load --------------------------------------------------------------

TEST_F(Joueurs, LoadShowsZeroToFortyNineRowByRowWithAnEmptyGridAndFocusInEmail)
{
    ASSERT_EQ(numeros->rowCount(), 5);
    ASSERT_EQ(numeros->columnCount(), 10);
    // Cell (ligne, colonne) holds 10 * ligne + colonne: row 3, column 7 shows 37. The click
    // helpers use the inverse, n / 10 and n % 10, so they would hit wrong numbers if this layout
    // changed.
    for (int ligne = 0; ligne < 5; ++ligne)
        for (int colonne = 0; colonne < 10; ++colonne)
            EXPECT_EQ(numeros->item(ligne, colonne)->text(), QString::number(10 * ligne + colonne));
    EXPECT_TRUE(grille_jouee->text().isEmpty());
    // The mask keeps the horizontal flags only, because a label's alignment also carries a
    // vertical flag that would make a plain comparison fail.
    EXPECT_EQ(grille_jouee->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_TRUE(mel->text().isEmpty());
    EXPECT_EQ(liste->count(), 0);
    fenetre->activateWindow();
    // QApplication::focusWidget() is null while no window of the program is active, so the focus
    // is checked only after the activation has arrived.
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre.get()));
    EXPECT_EQ(QApplication::focusWidget(), mel);
}

// ---- the road of one game ----------------------------------------------

TEST_F(Joueurs, OneGameFromClicksToTheWinnersLines)
{
    // Replaces the window that SetUp made at instant 42 and looks up every control again. Pointers
    // taken from the first window must not be used after this.
    creer(314);
    // The instant must be the one given to creer, since the window's clock stands still there and
    // the expected draw is computed from it.
    const auto tire = tirage_prevu(314);
    // Runs at once and leaves a vector, not a function. It holds the undrawn numbers in ascending
    // order. Seven numbers are drawn out of fifty, so indexes 0 to 9 used below exist and give ten
    // different losing numbers.
    auto numeros_hors_tirage = [&tire] {
        std::vector<int> hors;
        for (int n = 0; n < 50; ++n)
            if (std::find(tire.begin(), tire.end(), n) == tire.end())
                hors.push_back(n);
        return hors;
    }();

    // Anne clicks, corrects her seventh number, then finishes with the first five drawn.
    taper(mel, QStringLiteral("anne@exemple.invalid"));
    // Two losing numbers, four drawn ones and a losing seventh. The seventh is what brings the
    // dash, so taking it back must remove the dash as well.
    cliquer_numeros({numeros_hors_tirage[0], numeros_hors_tirage[1], tire[0], tire[1], tire[2],
                     tire[3], numeros_hors_tirage[2]});
    EXPECT_TRUE(grille_jouee->text().contains(QLatin1String(" - ")));
    cliquer(corriger);
    EXPECT_FALSE(grille_jouee->text().contains(QLatin1Char('-')));
    cliquer_numero(tire[4]);
    const QString grille_anne = grille_jouee->text();
    // A grid finished by clicks ends right after its seventh number, with no trailing space. Five
    // of these numbers are drawn: tire[0] to tire[3] before the dash and tire[4] after it.
    EXPECT_EQ(grille_anne, QStringLiteral("%1 %2 %3 %4 %5 %6 - %7")
                               .arg(numeros_hors_tirage[0])
                               .arg(numeros_hors_tirage[1])
                               .arg(tire[0])
                               .arg(tire[1])
                               .arg(tire[2])
                               .arg(tire[3])
                               .arg(tire[4]));
    cliquer(valider);
    // A registered line is the address, " : " and the grid text exactly as the label showed it.
    // That text was saved before the click because registering empties the label.
    EXPECT_EQ(lignes(liste),
              std::vector<QString>{QStringLiteral("anne@exemple.invalid : ") + grille_anne});
    EXPECT_TRUE(mel->text().isEmpty());
    EXPECT_TRUE(grille_jouee->text().isEmpty());

    // Bruno finds none; Chloé finds all seven, the last after the dash.
    taper(mel, QStringLiteral("bruno"));
    // Indexes 3 to 9 avoid the three losing numbers Anne clicked, although players may share
    // numbers: only the count of drawn numbers matters here.
    cliquer_numeros({numeros_hors_tirage[3], numeros_hors_tirage[4], numeros_hors_tirage[5],
                     numeros_hors_tirage[6], numeros_hors_tirage[7], numeros_hors_tirage[8],
                     numeros_hors_tirage[9]});
    cliquer(valider);
    taper(mel, QStringLiteral("chloé"));
    // The draw in reverse order, so her number after the dash is the first one drawn. She still
    // wins the full prize below, which shows that neither the order nor the place of the dash
    // counts.
    cliquer_numeros({tire[6], tire[5], tire[4], tire[3], tire[2], tire[1], tire[0]});
    cliquer(valider);
    EXPECT_EQ(liste->count(), 3);
    EXPECT_TRUE(lignes(liste)[2].startsWith(QStringLiteral("chloé : ")));

    // A fourth player starts a grid and types an address, but the draw comes first.
    taper(mel, QStringLiteral("david"));
    // Two numbers leave the grid incomplete and unregistered, so David must appear neither in the
    // list nor among the winners.
    cliquer_numeros({1, 2});
    cliquer(tirage);

    QWidget *resultats = fenetre_gagnants();
    // Must be an assertion that stops the test, because the pointer is used on the next lines.
    ASSERT_NE(resultats, nullptr);
    EXPECT_TRUE(resultats->isVisible());
    EXPECT_EQ(resultats->findChild<QLabel *>(QStringLiteral("tirage"))->text(), texte_tirage(tire));
    // Five numbers found pay 100 € and seven pay 1000000 €. Bruno found none and has no line at
    // all, so the results list is shorter than the list of players.
    EXPECT_EQ(lignes(resultats->findChild<QListWidget *>(QStringLiteral("gagnants"))),
              (std::vector<QString>{QStringLiteral("anne@exemple.invalid : 100 €"),
                                    QStringLiteral("chloé : 1000000 €")}));
    EXPECT_EQ(liste->count(), 0);
    EXPECT_TRUE(grille_jouee->text().isEmpty()) << "the unregistered grid is dropped";
    EXPECT_EQ(mel->text(), QStringLiteral("david")) << "the draw leaves the e-mail box alone";

    // The next game starts afresh: the first click is the first number.
    cliquer_numero(8);
    // The first six numbers are each followed by a space, hence "8 ". A number left over from
    // David's grid would show before it.
    EXPECT_EQ(grille_jouee->text(), QStringLiteral("8 "));
}

TEST_F(Joueurs, RandomGridShowsSevenNumbersAndRegistersWithItsTrailingSpace)
{
    // These three picks must vanish: the random grid takes the place of a started one and does not
    // complete it.
    cliquer_numeros({1, 2, 3});
    cliquer(hasard);
    const QString texte = grille_jouee->text();
    // Six numbers each followed by a space, then the dash and a seventh number that is followed by
    // a space too. A clicked grid has no space there, so the two texts differ at the end.
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral(R"(^(\d{1,2} ){6}- \d{1,2} $)")).match(texte).hasMatch())
        << texte.toStdString();
    // A single space counts as an address and is kept as typed. The line then starts with two
    // spaces, one from the address and one from " : ".
    taper(mel, QStringLiteral(" "));
    cliquer(valider);
    EXPECT_EQ(lignes(liste), std::vector<QString>{QStringLiteral("  : ") + texte});
}

// ---- what players type or paste ---------------------------------------------

// Pastes into the e-mail box through the clipboard, as the player's Ctrl+V does.
void coller(QLineEdit *champ, const QString &texte)
{
    // This replaces the clipboard's content, so a test must not expect an earlier text to be there
    // still. The paste inserts the text in one go, where taper sends it one unit at a time.
    QGuiApplication::clipboard()->setText(texte);
    champ->paste();
}

QString qstring(const std::u16string &unites)
{
    // Both types are 16-bit code units, so the units are copied as they are, lone surrogates
    // included. Passing the length keeps a zero unit from ending the string early.
    return QString(reinterpret_cast<const QChar *>(unites.data()),
                   static_cast<qsizetype>(unites.size()));
}

// Each address case gets its own window from the base class, so its line is the only one in the
// list.
class Adresses : public FenetreJoueurs, public testing::WithParamInterface<CasAdresse>
{
};

TEST_P(Adresses, AreListedAsPutInAndALoneSurrogateAloneBecomesTheReplacementCharacter)
{
    // The address goes in by paste so that the box receives all the units of the case together,
    // including a surrogate without its partner.
    coller(mel, qstring(GetParam().mise));
    cliquer(hasard);
    // The random grid only serves to make registration possible. Its text has to be read before
    // the click on valider, which clears it.
    const QString grille = grille_jouee->text();
    cliquer(valider);
    // Compares what was put in (mise) with what is listed (montree). They are separate fields
    // because a lone surrogate is not listed as it was pasted.
    EXPECT_EQ(lignes(liste),
              std::vector<QString>{qstring(GetParam().montree) + QStringLiteral(" : ") + grille});
}

INSTANTIATE_TEST_SUITE_P(Table, Adresses, testing::ValuesIn(cas_adresses()),
                         [](const auto &info) { return info.param.nom; });

TEST_F(Joueurs, AnAddressPastedPastTheLimitIsCutThereAndRegisters)
{
    // "é" is one UTF-16 unit, so 330 of them exceed the limit by ten and the first 320 stay. The
    // text is cut and not refused as a whole.
    coller(mel, QString(330, u'é'));
    EXPECT_EQ(mel->text(), QString(320, u'é'));
    // At exactly 320 units the box is full: one more character changes nothing and pushes none of
    // the others out.
    coller(mel, QStringLiteral("x"));
    EXPECT_EQ(mel->text().size(), 320) << "the full box takes no more";
    cliquer(hasard);
    const QString grille = grille_jouee->text();
    cliquer(valider);
    // The full 320 characters reach the list, so registration shortens nothing further.
    EXPECT_EQ(lignes(liste),
              std::vector<QString>{QString(320, u'é') + QStringLiteral(" : ") + grille});
}

TEST_F(Joueurs, NumberTakenBackCanBeClickedAgainWithoutComplaint)
{
    cliquer_numero(12);
    cliquer(corriger);
    // Had corriger removed 12 from the text only, this click would bring the "already selected"
    // box. The watcher would then record it and set vue.
    const BoiteVue boite = cliquer_et_lire([&] { cliquer_numero(12); });
    EXPECT_FALSE(boite.vue);
    EXPECT_EQ(grille_jouee->text(), QStringLiteral("12 "));
}

// ---- what the mouse does on the grid ------------------------------------

// A gesture as the window system delivers it to the grid, with what it leaves in the grid text.
struct CasGeste
{
    // Serves both as the end of the test's name and as the text printed on failure, so it must be
    // unique in the table and made of letters, digits or underscores.
    const char *nom;
    std::vector<QTest::MouseAction> actions; // each at the centre of cell 5, but see depuis_4
    bool depuis_4;                           // the first press lands on 4
    const char *grille;
    // Counts the cells the table shows as selected, which is separate from picking: the drag from
    // 4 to 5 highlights two cells and picks no number.
    int cellules_surlignees;
};

// GoogleTest finds this function by the argument's type and prints the case's name with it, where
// it would otherwise dump the bytes of the structure.
void PrintTo(const CasGeste &cas, std::ostream *os)
{
    *os << cas.nom;
}

class GestesSurLaGrille : public FenetreJoueurs, public testing::WithParamInterface<CasGeste>
{
};

TEST_P(GestesSurLaGrille, PickAtMostOnceAndNeverOpenABox)
{
    // visualRect answers in the viewport's coordinates, so the events below must go to the
    // viewport and not to the table itself.
    const auto centre = [this](int n) {
        return numeros->visualRect(numeros->model()->index(n / 10, n % 10)).center();
    };
    const BoiteVue boite = cliquer_et_lire([&] {
        bool premier = true;
        for (const QTest::MouseAction action : GetParam().actions) {
            // Only the first action can land on cell 4. With depuis_4, press, move and release go
            // to 4, 5 and 5, which makes a drag; without it every action goes to 5.
            const int cellule = GetParam().depuis_4 && premier ? 4 : 5;
            premier = false;
            QTest::mouseEvent(action, numeros->viewport(), Qt::LeftButton, {}, centre(cellule));
        }
        // The watcher looks every 5 ms, so this leaves it several chances to see a box that opens
        // after the last event.
        QTest::qWait(20);
    });
    EXPECT_FALSE(boite.vue) << boite.texte.toStdString();
    EXPECT_EQ(grille_jouee->text(), QString::fromUtf8(GetParam().grille));
    // Checked before the click on 6, which would change the selection.
    EXPECT_EQ(numeros->selectedItems().size(), GetParam().cellules_surlignees);

    // The gesture leaves the grid ready for the next click.
    cliquer_numero(6);
    // The new number follows whatever the gesture left: "5 " becomes "5 6 ", and the drag's empty
    // text becomes "6 ". A press or drag still pending in the grid would spoil this click.
    EXPECT_EQ(grille_jouee->text(), QString::fromUtf8(GetParam().grille) + QStringLiteral("6 "));
}

// A double click reaches a widget as press, release, press, double click, release.
INSTANTIATE_TEST_SUITE_P(
    Souris, GestesSurLaGrille,
    testing::Values(CasGeste{"click", {QTest::MousePress, QTest::MouseRelease}, false, "5 ", 1},
                    CasGeste{"doubleClickPicksOnce",
                             {QTest::MousePress, QTest::MouseRelease, QTest::MousePress,
                              QTest::MouseDClick, QTest::MouseRelease},
                             false,
                             "5 ",
                             1},
                    CasGeste{"releaseOnAnotherCellPicksNothing",
                             {QTest::MousePress, QTest::MouseMove, QTest::MouseRelease},
                             true,
                             "",
                             2}),
    [](const auto &info) { return std::string(info.param.nom); });

TEST_F(Joueurs, KeyboardMovesTheCurrentCellWithoutPickingANumber)
{
    // Makes cell 0 current and picks it. Right then leads to cell 1 and Down to cell 11, which is
    // row 1, column 1. Space, Return and F2 must leave both the position and the text alone.
    cliquer_numero(0);
    numeros->setFocus();
    for (Qt::Key touche : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Space, Qt::Key_Return, Qt::Key_F2})
        QTest::keyClick(numeros, touche);
    EXPECT_EQ(numeros->currentRow(), 1);
    EXPECT_EQ(numeros->currentColumn(), 1);
    EXPECT_EQ(grille_jouee->text(), QStringLiteral("0 "));
    EXPECT_EQ(numeros->item(1, 1)->text(), QStringLiteral("11")) << "cells are not editable";
}

class TouchesDeLaGrille : public FenetreJoueurs, public testing::WithParamInterface<CasTouche>
{
};

TEST_P(TouchesDeLaGrille, MoveTheCurrentCellAsTheSharedTableSaysAndPickNothing)
{
    const CasTouche &cas = GetParam();
    // Translates the key names of the shared table into Qt's keys. A new key in that table needs
    // an entry here.
    static const std::map<std::string, Qt::Key> touches = {
        {"ArrowLeft", Qt::Key_Left}, {"ArrowRight", Qt::Key_Right}, {"ArrowUp", Qt::Key_Up},
        {"ArrowDown", Qt::Key_Down}, {"Home", Qt::Key_Home},        {"End", Qt::Key_End}};
    // Stops the case with the unknown name shown, since at() below would throw for it.
    ASSERT_TRUE(touches.count(cas.touche)) << cas.touche;
    Qt::KeyboardModifiers modificateurs;
    // The three modifiers are set independently, so a case can combine them; with all three false
    // the key goes out plain.
    modificateurs.setFlag(Qt::ControlModifier, cas.ctrl);
    modificateurs.setFlag(Qt::AltModifier, cas.alt);
    modificateurs.setFlag(Qt::MetaModifier, cas.meta);
    cliquer_numero(cas.de); // the current cell, its number picked
    // Emptying the grid leaves the current cell where the click put it. Any text found at the end
    // must then come from the key.
    cliquer(corriger);      // and taken back
    numeros->setFocus();
    QTest::keyClick(numeros, touches.at(cas.touche), modificateurs);
    // The inverse of the click helper's n / 10 and n % 10: row 1, column 1 gives 11.
    EXPECT_EQ(numeros->currentRow() * 10 + numeros->currentColumn(), cas.vers);
    EXPECT_EQ(grille_jouee->text(), QString());
}

INSTANTIATE_TEST_SUITE_P(Table, TouchesDeLaGrille, testing::ValuesIn(cas_touches()),
                         [](const auto &info) { return info.param.nom; });

// ---- refusals ----------------------------------------------------------

struct CasRefus
{
    const char *nom;
    // Brings the window to the state in which the action is refused. It must open no box itself,
    // because the watcher that closes boxes starts only with the action.
    std::function<void(FenetreJoueurs &)> avant;
    // Takes the fixture as an argument because the table of cases is built before any window
    // exists; the controls can be reached only when the test runs.
    std::function<void(FenetreJoueurs &)> action;
    const char *message;
};

void PrintTo(const CasRefus &cas, std::ostream *os)
{
    *os << cas.nom;
}

class RefusAffiches : public FenetreJoueurs, public testing::WithParamInterface<CasRefus>
{
};

TEST_P(RefusAffiches, ShowTheErrorBoxAndLeaveEveryControlAsItWas)
{
    GetParam().avant(*this);
    // These three copies are taken after the preparation and before the action, so the comparison
    // at the end shows the effect of the refused action alone.
    const QString grille_avant = grille_jouee->text();
    const QString mel_avant = mel->text();
    const auto lignes_avant = lignes(liste);

    const BoiteVue boite = cliquer_et_lire([&] { GetParam().action(*this); });

    // Stops here when no box came: a BoiteVue that recorded nothing still holds default values,
    // and its NoIcon would satisfy the icon check below.
    ASSERT_TRUE(boite.vue) << "no message box";
    EXPECT_EQ(boite.titre, plateforme::texte(conception::titre_erreur));
    EXPECT_EQ(boite.texte, QString::fromUtf8(GetParam().message));
    EXPECT_EQ(boite.nb_boutons, 1);
    EXPECT_TRUE(boite.bouton_ok);
    EXPECT_EQ(boite.icone, QMessageBox::NoIcon);
    EXPECT_EQ(grille_jouee->text(), grille_avant);
    EXPECT_EQ(mel->text(), mel_avant);
    EXPECT_EQ(lignes(liste), lignes_avant);
}

// Builds a preparation step that runs later. The numbers are copied into it, but the address is
// kept as a pointer, so it must be a string literal or something else that lives as long. An empty
// address types nothing.
auto taper_puis_cliquer(const char *adresse, std::vector<int> numeros)
{
    return [adresse, numeros](FenetreJoueurs &f) {
        taper(f.mel, QString::fromUtf8(adresse));
        for (int n : numeros)
            f.cliquer_numero(n);
    };
}

auto clic_numero(int n)
{
    // The number is captured by value, because the step runs long after this function has
    // returned.
    return [n](FenetreJoueurs &f) { f.cliquer_numero(n); };
}

// Takes a pointer to member and not a button: when the table is built the buttons do not exist
// yet. The step reads the member from the fixture once SetUp has filled it.
auto clic_sur(QPushButton *FenetreJoueurs::*bouton)
{
    return [bouton](FenetreJoueurs &f) { f.cliquer(f.*bouton); };
}

// Fills the game to its limit with joueur1 to joueur100. Each round needs an address and a full
// grid before valider, since registration empties both.
void inscrire_cent_joueurs(FenetreJoueurs &f)
{
    for (int p = 1; p <= 100; ++p) {
        f.mel->setText(QStringLiteral("joueur%1").arg(p));
        f.cliquer(f.hasard);
        f.cliquer(f.valider);
    }
    // An assertion that fails here ends this function only, not the test that called it.
    ASSERT_EQ(f.liste->count(), 100);
}

// Seven different numbers, the last of which lands after the dash. 8 is not among them, so the
// case that clicks 8 meets the refusal of an eighth number and not that of a repeated one.
const std::vector<int> sept = {3, 9, 14, 22, 31, 40, 7};

INSTANTIATE_TEST_SUITE_P(
    Clics, RefusAffiches,
    testing::Values(CasRefus{"eighthNumber", taper_puis_cliquer("", sept), clic_numero(8),
                             "Déjà 7 numéros sélectionnés !"},
                    CasRefus{"sameNumberTwice", taper_puis_cliquer("", {3}), clic_numero(3),
                             "Numéro déjà sélectionné !"},
                    CasRefus{"takeBackOnEmptyGrid", taper_puis_cliquer("", {}),
                             clic_sur(&FenetreJoueurs::corriger), "Aucun numéro sélectionné !"},
                    CasRefus{"registerWithoutEmailKeepsTheSevenNumbers",
                             taper_puis_cliquer("", sept), clic_sur(&FenetreJoueurs::valider),
                             "Saisir le mél du joueur !"},
                    CasRefus{"registerIncompleteGridKeepsTheEmail",
                             taper_puis_cliquer("anne@exemple.invalid", {3, 9}),
                             clic_sur(&FenetreJoueurs::valider), "Grille incomplète !"},
                    CasRefus{"hundredFirstPlayerClicksANumber", inscrire_cent_joueurs,
                             clic_numero(5), "Déjà 100 joueurs inscrits !"},
                    CasRefus{"hundredFirstPlayerAsksForARandomGrid", inscrire_cent_joueurs,
                             clic_sur(&FenetreJoueurs::hasard), "Déjà 100 joueurs inscrits !"}),
    [](const auto &info) { return std::string(info.param.nom); });

TEST_F(Joueurs, AfterAHundredPlayersTheDrawOpensTheNextGame)
{
    inscrire_cent_joueurs(*this);
    cliquer(tirage);
    EXPECT_EQ(liste->count(), 0);
    // The same click that is refused to the hundred and first player now passes: the draw resets
    // the count of players along with the list.
    const BoiteVue boite = cliquer_et_lire([&] { cliquer_numero(5); });
    EXPECT_FALSE(boite.vue) << boite.texte.toStdString();
    EXPECT_EQ(grille_jouee->text(), QStringLiteral("5 "));
}
// ---- keyboard ----------------------------------------------------------

TEST_F(Joueurs, TabAndShiftTabFollowTheDesignOrder)
{
    // The expected focus chain. The button cases further down count their Tab presses from this
    // order, so both must change together.
    const std::vector<QWidget *> ordre = {mel,     numeros, corriger, hasard,
                                          valider, liste,   tirage,   quitter};
    fenetre->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre.get()));
    mel->setFocus();
    for (std::size_t i = 1; i <= ordre.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // The modulo closes the circle: at i = 8 the expected control is ordre[0], so Tab from
        // quitter returns to the e-mail box.
        EXPECT_EQ(QApplication::focusWidget(), ordre[i % ordre.size()])
            << "after Tab from " << ordre[i - 1]->objectName().toStdString();
    }
    for (std::size_t i = ordre.size(); i > 0; --i) {
        // Qt reports Shift+Tab as Key_Backtab. The walk starts from the e-mail box, where the
        // first loop ended, goes to quitter first and comes back to the e-mail box.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), ordre[i - 1]);
    }
}

TEST_F(Joueurs, EnterAndEscapePressNoButton)
{
    // A full grid and an address make the window ready to register, so a stray press of valider
    // would succeed and show in the list.
    cliquer_numeros({3, 9, 14, 22, 31, 40, 7});
    taper(mel, QStringLiteral("x"));
    fenetre->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre.get()));
    for (QWidget *controle : std::vector<QWidget *>{mel, numeros, liste}) {
        controle->setFocus();
        for (Qt::Key touche : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape})
            QTest::keyClick(controle, touche);
    }
    // A default or auto-default button can answer Enter in a dialog even when the focus is
    // elsewhere, so both properties must be off.
    for (QPushButton *bouton : {corriger, hasard, valider, tirage, quitter}) {
        EXPECT_FALSE(bouton->isDefault());
        EXPECT_FALSE(bouton->autoDefault());
    }
    EXPECT_EQ(liste->count(), 0);
    // Reveals a stray corriger, hasard, valider or tirage, each of which would change or empty
    // this text.
    EXPECT_EQ(grille_jouee->text(), QStringLiteral("3 9 14 22 31 40 - 7"));
    EXPECT_EQ(fenetre_gagnants(), nullptr);
}

struct BoutonAuClavier
{
    const char *nom;
    // Counted along the Tab order: numeros is 1, corriger 2, hasard 3, valider 4, the list 5,
    // tirage 6 and quitter 7. Position 5 is no button and has no case.
    int tabulations; // from the e-mail box
};

void PrintTo(const BoutonAuClavier &b, std::ostream *os)
{
    *os << b.nom;
}

class ClavierSurBouton : public FenetreJoueurs, public testing::WithParamInterface<BoutonAuClavier>
{
};

TEST_P(ClavierSurBouton, EnterAndEscapePressNothingSpacePressesIt)
{
    cliquer_numeros({3, 9, 14, 22, 31, 40, 7});
    taper(mel, QStringLiteral("anne"));
    fenetre->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre.get()));
    mel->setFocus();
    for (int i = 0; i < GetParam().tabulations; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // Gives null when the focus is on something other than a button, which the next check turns
    // into a clear failure.
    auto *bouton = qobject_cast<QPushButton *>(QApplication::focusWidget());
    ASSERT_NE(bouton, nullptr) << "Tab did not reach a button";
    // Confirms that the number of tabs led to the intended button; otherwise the case would test a
    // neighbour under the wrong name.
    ASSERT_EQ(bouton->objectName().toStdString(), GetParam().nom);

    // The spy counts from its creation, so it must exist before the first key. The count is never
    // reset: 0 after Enter and Escape, then 1 after Space.
    QSignalSpy clics(bouton, &QPushButton::clicked);
    for (Qt::Key touche : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape})
        QTest::keyClick(bouton, touche);
    EXPECT_EQ(clics.count(), 0) << "Enter or Escape pressed " << GetParam().nom;
    EXPECT_EQ(QApplication::focusWidget(), bouton);
    EXPECT_FALSE(bouton->isDefault());

    QTest::keyClick(bouton, Qt::Key_Space);
    EXPECT_EQ(clics.count(), 1) << "Space did not press " << GetParam().nom;
}

INSTANTIATE_TEST_SUITE_P(Boutons, ClavierSurBouton,
                         testing::Values(BoutonAuClavier{"Corriger", 2},
                                         BoutonAuClavier{"hasard", 3},
                                         BoutonAuClavier{"Valider", 4},
                                         BoutonAuClavier{"tirage", 6},
                                         BoutonAuClavier{"quitter", 7}),
                         [](const auto &info) { return std::string(info.param.nom); });

TEST_F(Joueurs, MinimizedAndRestoredTheWindowGivesTheFocusBackWhereThePlayerLeftIt)
{
    // The draw puts a second window on the screen, so the entry window has to recover its own
    // focus with another window of the program open.
    cliquer(tirage);
    fenetre->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre.get()));
    // The grid is not where the focus starts, so finding it there afterwards cannot come from a
    // window that merely began again at the e-mail box.
    numeros->setFocus();
    fenetre->showMinimized();
    fenetre->showNormal();
    fenetre->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre.get()));
    EXPECT_EQ(QApplication::focusWidget(), numeros);
}

TEST_F(Joueurs, AfterAnErrorBoxTheFocusIsBackOnTheButtonThatOpenedIt)
{
    fenetre->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre.get()));
    // With no address and no grid, pressing valider is refused, which is what opens the box.
    valider->setFocus();
    const BoiteVue boite = cliquer_et_lire([this] { QTest::keyClick(valider, Qt::Key_Space); });
    ASSERT_TRUE(boite.vue);
    fenetre->activateWindow(); // as the desktop does when the box goes
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre.get()));
    EXPECT_EQ(QApplication::focusWidget(), valider);
}

// ---- quitting ----------------------------------------------------------

class Quitter : public FenetreJoueurs, public testing::WithParamInterface<bool>
{
};

TEST_P(Quitter, EndsTheProgramAtOnceEvenWithTheResultsWindowShown)
{
    const bool bouton = GetParam();
    cliquer(tirage);
    ASSERT_TRUE(fenetre_gagnants()->isVisible());

    bool bloque = false;
    // A zero delay holds the action until exec() runs below, because a request to quit has an
    // effect only on a running event loop.
    QTimer::singleShot(0, [&] {
        if (bouton)
            cliquer(quitter);
        else
            fenetre->close();
    });
    QTimer::singleShot(5000, [&] {
        bloque = true;
        QCoreApplication::exit(1);
    });
    // Zero means that the button or the closing ended the loop; the fallback timer ends it with 1.
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(bloque);
}

INSTANTIATE_TEST_SUITE_P(Par, Quitter, testing::Values(true, false), [](const auto &info) {
    return info.param ? "QuitterButton" : "CloseBox";
});

} // namespace
