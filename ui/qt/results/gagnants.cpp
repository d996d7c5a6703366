// SPDX-FileCopyrightText: 2026 The Malvora developers
// SPDX-License-Identifier: MIT

#include "results/gagnants.h"

#include "annonces.h"
#include "platform/annonce.h"
#include "platform/liste.h"
#include "platform/plateforme.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

namespace {

namespace c = conception::gagnants;

// Returns the pointer it was given, so that the constructor can wrap it around placer in one
// expression.
QLabel *etiquette_times(QLabel *etiquette)
{
    etiquette->setFont(plateforme::police_times_gras());
    etiquette->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return etiquette;
}

} // namespace

// The labels, the list and the button are children of this window: Qt deletes them with it, so the
// raw pointers need no cleanup.
gagnants::gagnants()
    : Fenetre(QStringLiteral("gagnants"), c::largeur, c::hauteur)
{
    using plateforme::placer;
    using plateforme::texte;
    Label1 = etiquette_times(placer(new QLabel(texte(c::Label1.texte), this), c::Label1));
    Label2 = etiquette_times(placer(new QLabel(texte(c::Label2.texte), this), c::Label2));
    tirage = etiquette_times(placer(new QLabel(this), c::tirage));
    liste_gagnants = placer(new Liste(this), c::liste);
    retour = placer(new QPushButton(texte(c::retour.texte), this), c::retour);
    annonce = new Annonce(this);

    Label1->setBuddy(liste_gagnants);
    tirage->setAccessibleDescription(texte(c::tirage.accessible)); // read by its text, the draw
    liste_gagnants->setAccessibleName(texte(c::liste.accessible));
    retour->setAccessibleName(texte(c::retour.texte));
    setAccessibleDescription(texte(annonces::description_resultats));
    setTabOrder(liste_gagnants, retour);

    connect(retour, &QPushButton::clicked, this, &gagnants::retour_Click);
}

// The draw text replaces the previous one, but the lines add up: a draw with two winners, then one
// with a single winner, leave three lines. With no lines the list stays as it is, and the draw is
// still announced.
void gagnants::afficher_tirage(const std::string &texte_tirage,
                               const std::vector<std::string> &lignes)
{
    plateforme::afficher(tirage, QString::fromStdString(texte_tirage));
    for (const auto &ligne : lignes)
        liste_gagnants->ajouter(QString::fromStdString(ligne));
    annonce->annoncer(plateforme::texte(annonces::tirage(texte_tirage, lignes)));
}

void gagnants::closeEvent(QCloseEvent *event)
{
    retour_Click();
    event->accept(); // closing a window that is not deleted on close only hides it
}

// Reached from the button and from closeEvent. Hiding keeps the list's lines, to which the next
// draw appends.
void gagnants::retour_Click()
{
    plateforme::cacher(this);
}
