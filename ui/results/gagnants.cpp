#include "gagnants.h"

#include "plateforme.h"

#include <QCloseEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {

QLabel *etiquette_times(QLabel *etiquette)
{
    etiquette->setFont(plateforme::police_times_gras());
    etiquette->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return etiquette;
}

} // namespace

gagnants::gagnants()
    : Fenetre(QStringLiteral("gagnants"), 7305, 4635)
{
    using plateforme::placer;
    Label1 = etiquette_times(placer(new QLabel(QStringLiteral("Liste des gagnants :"), this),
                                    "Label1", 120, 720, 2775, 375));
    Label2 = etiquette_times(placer(new QLabel(QStringLiteral("Tirage :"), this),
                                    "Label2", 120, 120, 2775, 375));
    tirage = etiquette_times(placer(new QLabel(this), "tirage", 1320, 120, 4095, 375));
    liste_gagnants = placer(new QListWidget(this), "gagnants", 120, 1200, 7095, 2595);
    retour = placer(new QPushButton(QStringLiteral("Retour"), this), "retour", 6000, 3960, 1215, 495);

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
