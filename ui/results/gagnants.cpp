/*
 * Builds the window that shows a draw and its winners' lines, and fills it on request. The
 * constructor places the controls from the design constants and connects the button. vider_tirage
 * and afficher_tirage replace the draw text, while the lines are appended, so the list grows from
 * draw to draw. The button and the close box both end in retour_Click, which only hides the
 * window.
 */
#include "gagnants.h"

#include "plateforme.h"

#include <QCloseEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {

// The window's design in twips: client size, then each control's place, in focus order.
namespace conception {
using plateforme::Twips;
// At 15 twips a pixel, the client area is 487 by 309 pixels.
constexpr int largeur = 7305;
constexpr int hauteur = 4635;
constexpr Twips Label1 = {120, 720, 2775, 375};
constexpr Twips Label2 = {120, 120, 2775, 375};
// Starts inside Label2, which runs to 120 + 2775 = 2895: the caption's words must end before 1320.
// Created after Label2, this label lies above it.
constexpr Twips tirage = {1320, 120, 4095, 375};
constexpr Twips gagnants = {120, 1200, 7095, 2595};
// Its right edge, 6000 + 1215 = 7215, lines up with the list's, 120 + 7095.
constexpr Twips retour = {6000, 3960, 1215, 495};
} // namespace conception

QLabel *etiquette_times(QLabel *etiquette)
{
    etiquette->setFont(plateforme::police_times_gras());
    etiquette->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return etiquette;
}

} // namespace

gagnants::gagnants()
    : Fenetre(QStringLiteral("gagnants"), conception::largeur, conception::hauteur)
{
    using plateforme::placer;
    namespace c = conception;
    Label1 = etiquette_times(
        placer(new QLabel(QStringLiteral("Liste des gagnants :"), this), "Label1", c::Label1));
    Label2 =
        etiquette_times(placer(new QLabel(QStringLiteral("Tirage :"), this), "Label2", c::Label2));
    tirage = etiquette_times(placer(new QLabel(this), "tirage", c::tirage));
    liste_gagnants = placer(new QListWidget(this), "gagnants", c::gagnants);
    retour = placer(new QPushButton(QStringLiteral("Retour"), this), "retour", c::retour);

    Label1->setBuddy(liste_gagnants);
    tirage->setAccessibleName(QStringLiteral("Tirage"));
    liste_gagnants->setAccessibleName(QStringLiteral("Liste des gagnants"));
    retour->setAccessibleName(QStringLiteral("Retour"));
    setTabOrder(liste_gagnants, retour);

    connect(retour, &QPushButton::clicked, this, &gagnants::retour_Click);
}

void gagnants::vider_tirage()
{
    tirage->clear();
}

void gagnants::afficher_tirage(const std::string &texte_tirage,
                               const std::vector<std::string> &lignes)
{
    tirage->setText(QString::fromStdString(texte_tirage));
    for (const auto &ligne : lignes)
        liste_gagnants->addItem(QString::fromStdString(ligne));
    // Once after the loop is enough to bring the last line into view.
    liste_gagnants->scrollToBottom();
}

void gagnants::closeEvent(QCloseEvent *event)
{
    retour_Click();
    event->accept(); // closing a window that is not deleted on close only hides it
}

void gagnants::retour_Click()
{
    plateforme::cacher(this);
}
