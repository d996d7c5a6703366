// SPDX-FileCopyrightText: 2026 The Malvora developers
// SPDX-License-Identifier: MIT

#include "entry/joueurs.h"

#include "annonces.h"
#include "platform/annonce.h"
#include "platform/cadre.h"
#include "platform/grille.h"
#include "platform/liste.h"
#include "platform/plateforme.h"
#include "results/gagnants.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

namespace c = conception::joueurs;

// Moves the text to the top left of its box, where QLabel would centre it vertically, and hands
// the same label back so the call can wrap placer in an assignment.
QLabel *etiquette(QLabel *label)
{
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

} // namespace

// Builds the controls from the shared design as children of the window, which deletes them with
// itself. Fonts, accessible names, focus order and signals follow, since each needs the widgets to
// exist.
joueurs::joueurs(Generateur generateur)
    : Fenetre(QStringLiteral("joueurs"), c::largeur, c::hauteur)
    , jeu(std::move(generateur))
{
    using plateforme::placer;
    using plateforme::texte;
    Label1 = etiquette(placer(new QLabel(texte(c::Label1.texte), this), c::Label1));
    mél = placer(new QLineEdit(this), c::mél);
    numéros = placer(new Grille(c::nb_lignes, c::nb_colonnes, this), c::numéros);
    Label2 = etiquette(placer(new QLabel(texte(c::Label2.texte), this), c::Label2));
    Frame1 = placer(new Cadre(texte(c::Frame1.texte), this), c::Frame1);
    // A child of the frame, not of the window, so its place counts from the frame's corner: 120
    // and 360 twips are 8 pixels right and 24 down at 96 dots per inch.
    grille_jouée = placer(new QLabel(Frame1), c::grille_jouée);
    Corriger = placer(new QPushButton(texte(c::Corriger.texte), this), c::Corriger);
    hasard = placer(new QPushButton(texte(c::hasard.texte), this), c::hasard);
    Valider = placer(new QPushButton(texte(c::Valider.texte), this), c::Valider);
    Label4 = etiquette(placer(new QLabel(texte(c::Label4.texte), this), c::Label4));
    liste_joueurs = placer(new Liste(this), c::liste);
    tirage = placer(new QPushButton(texte(c::tirage.texte), this), c::tirage);
    quitter = placer(new QPushButton(texte(c::quitter.texte), this), c::quitter);
    annonce = new Annonce(this);

    mél->setMaxLength(c::longueur_mél);
    numéros->setFont(plateforme::police_times_gras());
    Frame1->setCouleurFond(Frame1->palette().color(QPalette::ToolTipBase));
    grille_jouée->setFont(plateforme::police_times_gras());
    grille_jouée->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    Label1->setBuddy(mél);
    Label2->setBuddy(numéros);
    Label4->setBuddy(liste_joueurs);
    mél->setAccessibleName(texte(c::mél.accessible));
    numéros->setAccessibleName(texte(c::numéros.accessible));
    // Read by its text, the grid being entered; the frame's caption says what it is.
    grille_jouée->setAccessibleDescription(texte(c::Frame1.texte));
    liste_joueurs->setAccessibleName(texte(c::liste.accessible));
    for (QPushButton *bouton : {Corriger, hasard, Valider, tirage, quitter})
        bouton->setAccessibleName(bouton->text());

    // Each call puts its second widget right after its first, so the pairs have to be chained from
    // the first control to the last.
    setTabOrder(mél, numéros);
    setTabOrder(numéros, Corriger);
    setTabOrder(Corriger, hasard);
    setTabOrder(hasard, Valider);
    setTabOrder(Valider, liste_joueurs);
    setTabOrder(liste_joueurs, tirage);
    setTabOrder(tirage, quitter);
    mél->setFocus();

    // The slot ignores the row and column that the signal carries and reads the grid's current
    // cell instead.
    connect(numéros, &Grille::cellClicked, this, &joueurs::numéros_Click);
    connect(Corriger, &QPushButton::clicked, this, &joueurs::Corriger_Click);
    connect(hasard, &QPushButton::clicked, this, &joueurs::hasard_Click);
    connect(Valider, &QPushButton::clicked, this, &joueurs::Valider_Click);
    connect(tirage, &QPushButton::clicked, this, &joueurs::tirage_Click);
    connect(quitter, &QPushButton::clicked, this, &joueurs::quitter_Click);

    // Runs last because it writes into numéros.
    Form_Load();
}

// Defined here, where gagnants is a complete type: the header only declares it, and unique_ptr
// needs the full type to delete it.
joueurs::~joueurs() = default;

void joueurs::Form_Load()
{
    // The width is set once a column, then its five cells are filled: row 3, column 7 shows 37.
    for (int colonne = 0; colonne < c::nb_colonnes; ++colonne) {
        numéros->setLargeurColonne(colonne, c::largeur_colonne);
        for (int ligne = 0; ligne < c::nb_lignes; ++ligne)
            numéros->setTexte(ligne, colonne,
                              QString::number(c::numero_de_cellule(ligne, colonne)));
    }
    jeu.nouvelle_partie();
}

// The click handlers that can be refused return at once on true, so the display and the typed
// address stay as they were.
bool joueurs::refuse(const Reponse &reponse)
{
    if (!reponse.refus)
        return false;
    plateforme::message_erreur(
        this,
        QString::fromUtf8(reponse.refus->data(), static_cast<qsizetype>(reponse.refus->size())));
    return true;
}

void joueurs::afficher_grille()
{
    const EtatJeu &etat = jeu.etat();
    // Both the text and the checked cells are rebuilt from the game's state, so the handlers call
    // this after changing the game and never edit the display piecemeal.
    plateforme::afficher(grille_jouée, QString::fromStdString(etat.texte_grille));
    QList<int> choisis;
    // Past the last allowed player there is no grid to read. The test keeps the index within
    // bounds, and the empty list leaves no number to check.
    if (etat.joueur <= nb_joueurs_max)
        for (int i = 1; i <= etat.nb_numeros; ++i)
            choisis.append(c::cellule_de_numero(etat.grilles[etat.joueur][i]));
    numéros->setCochees(choisis);
}

void joueurs::numéros_Click()
{
    if (bloquee())
        return;
    const QString t = numéros->texteCourant();
    bool lu = false;
    const int n = t.toInt(&lu);
    // An empty or non-numeric text ends the click here, before the game is asked anything.
    if (!lu)
        return;
    if (refuse(jeu.ajouter_numero(static_cast<std::int16_t>(n))))
        return;
    afficher_grille();
    annonce->annoncer(
        plateforme::texte(annonces::numero_choisi(t.toStdString(), jeu.etat().texte_grille)));
}

void joueurs::Corriger_Click()
{
    if (bloquee())
        return;
    if (refuse(jeu.corriger()))
        return;
    afficher_grille();
    // Reads the whole remaining grid rather than one number; an empty text is announced as "Grille
    // vide".
    annonce->annoncer(plateforme::texte(annonces::grille(jeu.etat().texte_grille)));
}

void joueurs::hasard_Click()
{
    if (bloquee())
        return;
    if (refuse(jeu.au_hasard()))
        return;
    afficher_grille();
    annonce->annoncer(plateforme::texte(annonces::grille(jeu.etat().texte_grille)));
}

void joueurs::Valider_Click()
{
    if (bloquee())
        return;
    // The answer is kept because its line is needed twice after the refusal test: for the list and
    // for the announcement.
    const Reponse reponse = jeu.valider(plateforme::utf8(mél->text()));
    if (refuse(reponse))
        return;
    liste_joueurs->ajouter(QString::fromStdString(reponse.ligne));
    mél->setText(QString()); // with its undo history, which clear() would keep
    afficher_grille();
    mél->setFocus(); // the next player types at once
    annonce->annoncer(plateforme::texte(annonces::inscription(reponse.ligne)));
}

void joueurs::tirage_Click()
{
    if (bloquee())
        return;
    // The first draw creates and places the window; later draws reuse it without placing it again.
    if (!fenetre_gagnants) {
        fenetre_gagnants = std::make_unique<gagnants>();
        plateforme::cascader(fenetre_gagnants.get(), this);
    }
    const Tirage resultat = jeu.tirer_au_sort();
    // Filled before it is shown, so the window comes up with this draw's results already in it.
    fenetre_gagnants->afficher_tirage(resultat.texte_tirage, resultat.gagnants);
    plateforme::montrer(fenetre_gagnants.get());

    afficher_grille();
    liste_joueurs->clear();
}

void joueurs::quitter_Click()
{
    plateforme::terminer();
}

void joueurs::closeEvent(QCloseEvent *event)
{
    // Accepting lets the window close; the explicit exit is still needed, as Qt by default ends
    // the program only when its last visible window closes, and the results window may be open.
    event->accept();
    quitter_Click();
}
