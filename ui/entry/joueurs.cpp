/*
 * Builds the entry window from a table of twips and turns clicks into calls on the game object
 * `jeu`, which holds the state. The handlers for picking, correcting, random filling and
 * registering share one path: call `jeu`, let `refuse` show a refusal and stop, otherwise redraw
 * the grid text from `jeu.etat()`. A draw hands its result to a second window, made on the first
 * draw and reused afterwards. The constructor must create the controls before it connects them and
 * runs `Form_Load`, which writes into the number grid.
 */
#include "joueurs.h"

#include "cadre.h"
#include "gagnants.h"
#include "grille.h"
#include "plateforme.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <limits>

namespace {

// The window's design in twips: client size, then each control's place, in focus order.
namespace conception {
using plateforme::Twips;
// At 15 twips a pixel, 8355 × 6270 twips gives a client area of 557 × 418 pixels.
constexpr int largeur = 8355;
constexpr int hauteur = 6270;
constexpr Twips Label1 = {120, 120, 1695, 255};
constexpr Twips mél = {1920, 120, 2295, 285};
constexpr Twips numéros = {120, 840, 4155, 2100};
constexpr Twips Label2 = {120, 600, 1695, 255};
constexpr Twips Frame1 = {4800, 960, 3255, 975};
constexpr Twips grille_jouée = {120, 360, 3015, 495}; // within Frame1
constexpr Twips Corriger = {4680, 2280, 1095, 495};
constexpr Twips hasard = {5880, 2280, 1095, 495};
constexpr Twips Valider = {7080, 2280, 1095, 495};
constexpr Twips Label4 = {120, 3240, 1695, 255};
constexpr Twips joueurs = {120, 3480, 8055, 1815};
constexpr Twips tirage = {5760, 5640, 2295, 495};
constexpr Twips quitter = {120, 5640, 1095, 495};
} // namespace conception

constexpr int nb_lignes = 5;
constexpr int nb_colonnes = 10;
// Ten columns of 400 twips take 4000 of the 4155 twips that `numéros` is wide.
constexpr int largeur_colonne_twips = 400;

// Cell (ligne 0 to 4, colonne 0 to 9) shows the number 10 × ligne + colonne.
int numero_de_cellule(int ligne, int colonne)
{
    // Row 4, column 9 gives 9 + 10 × 4 = 49, so the cells run from 0 to 49 without gap or repeat.
    return colonne + nb_colonnes * ligne;
}

// Returns the label it was given, so that it can wrap the `placer` call in one expression. A
// QLabel centres its text vertically by default, hence the explicit top alignment.
QLabel *etiquette(QLabel *label)
{
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

} // namespace

joueurs::joueurs(Generateur generateur)
    : Fenetre(QStringLiteral("joueurs"), conception::largeur, conception::hauteur)
    , jeu(std::move(generateur))
{
    using plateforme::placer;
    namespace c = conception;
    Label1 = etiquette(
        placer(new QLabel(QStringLiteral("Adresse mél du joueur :"), this), "Label1", c::Label1));
    mél = placer(new QLineEdit(this), "mél", c::mél);
    numéros = placer(new Grille(nb_lignes, nb_colonnes, this), "numéros", c::numéros);
    Label2 = etiquette(
        placer(new QLabel(QStringLiteral("Choix des numéros :"), this), "Label2", c::Label2));
    Frame1 = placer(new Cadre(QStringLiteral("Grille"), this), "Frame1", c::Frame1);
    // The parent is `Frame1`, so the place counts from the frame's corner: 120 twips from its left
    // is 4920 from the window's.
    grille_jouée = placer(new QLabel(Frame1), "grille_jouée", c::grille_jouée);
    Corriger = placer(new QPushButton(QStringLiteral("Corriger"), this), "Corriger", c::Corriger);
    hasard = placer(new QPushButton(QStringLiteral("Au hasard"), this), "hasard", c::hasard);
    Valider = placer(new QPushButton(QStringLiteral("Valider"), this), "Valider", c::Valider);
    Label4 = etiquette(
        placer(new QLabel(QStringLiteral("Liste des joueurs :"), this), "Label4", c::Label4));
    liste_joueurs = placer(new QListWidget(this), "joueurs", c::joueurs);
    tirage = placer(new QPushButton(QStringLiteral("TIRAGE AU SORT"), this), "tirage", c::tirage);
    quitter = placer(new QPushButton(QStringLiteral("Quitter"), this), "quitter", c::quitter);

    // QLineEdit stops at 32767 characters unless told otherwise.
    mél->setMaxLength(std::numeric_limits<int>::max()); // the e-mail is kept whole
    numéros->setFont(plateforme::police_times_gras());
    Frame1->setCouleurFond(Frame1->palette().color(QPalette::ToolTipBase));
    grille_jouée->setFont(plateforme::police_times_gras());
    grille_jouée->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    Label1->setBuddy(mél);
    Label2->setBuddy(numéros);
    Label4->setBuddy(liste_joueurs);
    mél->setAccessibleName(QStringLiteral("Adresse mél du joueur"));
    numéros->setAccessibleName(QStringLiteral("Choix des numéros"));
    grille_jouée->setAccessibleName(QStringLiteral("Grille"));
    liste_joueurs->setAccessibleName(QStringLiteral("Liste des joueurs"));
    for (QPushButton *bouton : {Corriger, hasard, Valider, tirage, quitter})
        bouton->setAccessibleName(bouton->text());

    // Each call puts its second control right after its first, so the pairs must stay chained in
    // this order; a new control needs both its neighbours' lines changed.
    setTabOrder(mél, numéros);
    setTabOrder(numéros, Corriger);
    setTabOrder(Corriger, hasard);
    setTabOrder(hasard, Valider);
    setTabOrder(Valider, liste_joueurs);
    setTabOrder(liste_joueurs, tirage);
    setTabOrder(tirage, quitter);
    mél->setFocus();

    connect(numéros, &Grille::cellClicked, this, &joueurs::numéros_Click);
    connect(Corriger, &QPushButton::clicked, this, &joueurs::Corriger_Click);
    connect(hasard, &QPushButton::clicked, this, &joueurs::hasard_Click);
    connect(Valider, &QPushButton::clicked, this, &joueurs::Valider_Click);
    connect(tirage, &QPushButton::clicked, this, &joueurs::tirage_Click);
    connect(quitter, &QPushButton::clicked, this, &joueurs::quitter_Click);

    // Comes last because it fills `numéros`, which must already exist.
    Form_Load();
}

// Defined where `gagnants` is a complete type, as deleting the results window requires.
joueurs::~joueurs() = default;

// Labels each cell with its number, then starts a game. The labels matter beyond display:
// `numéros_Click` reads the picked number back from them.
void joueurs::Form_Load()
{
    for (int colonne = 0; colonne < nb_colonnes; ++colonne) {
        numéros->setLargeurColonne(colonne, largeur_colonne_twips);
        for (int ligne = 0; ligne < nb_lignes; ++ligne)
            numéros->setTexte(ligne, colonne, QString::number(numero_de_cellule(ligne, colonne)));
    }
    jeu.nouvelle_partie();
}

// True means that the call was refused and the user has closed the error box, so the caller must
// stop there. The text is converted with its explicit size and needs no terminating null.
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
    grille_jouée->setText(QString::fromStdString(jeu.etat().texte_grille));
}

void joueurs::numéros_Click()
{
    bool lu = false;
    // A failed conversion returns 0, which is also a real number of the grid, so only `lu` tells
    // the two apart.
    const int n = numéros->texteCourant().toInt(&lu);
    if (!lu)
        return;
    if (!refuse(jeu.ajouter_numero(static_cast<std::int16_t>(n))))
        afficher_grille();
}

void joueurs::Corriger_Click()
{
    if (!refuse(jeu.corriger()))
        afficher_grille();
}

void joueurs::hasard_Click()
{
    if (!refuse(jeu.au_hasard()))
        afficher_grille();
}

void joueurs::Valider_Click()
{
    // A refusal leaves the address and the grid on screen, so the player can correct them and try
    // again.
    const Reponse reponse = jeu.valider(mél->text().toStdString());
    if (refuse(reponse))
        return;
    liste_joueurs->addItem(QString::fromStdString(reponse.ligne));
    liste_joueurs->scrollToBottom();
    mél->clear();
    afficher_grille();
    mél->setFocus(); // the next player types at once
}

void joueurs::tirage_Click()
{
    // Placed once, when created; later draws reuse the window where the user left it.
    if (!fenetre_gagnants) {
        fenetre_gagnants = std::make_unique<gagnants>();
        plateforme::cascader(fenetre_gagnants.get(), this);
    }
    // The previous draw is cleared before the new one is made and shown.
    fenetre_gagnants->vider_tirage();
    const Tirage resultat = jeu.tirer_au_sort();
    fenetre_gagnants->afficher_tirage(resultat.texte_tirage, resultat.gagnants);
    plateforme::montrer(fenetre_gagnants.get());

    // The draw may change the game's state, so the grid text is read again and the list of players
    // starts empty.
    afficher_grille();
    liste_joueurs->clear();
}

void joueurs::quitter_Click()
{
    plateforme::terminer();
}

// Closing this window ends the whole program, the results window included, just as the Quitter
// button does.
void joueurs::closeEvent(QCloseEvent *event)
{
    event->accept();
    quitter_Click();
}
