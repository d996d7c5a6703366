// SPDX-FileCopyrightText: 2026 The Malvora developers
// SPDX-License-Identifier: MIT

#include "entry/joueurs.h"

#include "annonces.h"
#include "platform/cadre.h"
#include "platform/plateforme.h"
#include "results/gagnants.h"

#include <commctrl.h>
#include <windowsx.h>

namespace {

namespace c = conception::joueurs;

// Builds the entry window and turns its clicks into moves of the game held in jeu. A click travels
// through traiter to OnCommand or OnNotify and on to one handler. The handlers that play ask jeu
// first, stop if refuse has shown a refusal, and otherwise rebuild the grid from jeu.etat() and
// announce the outcome to screen readers. The draw has no refusal to test: it fills and shows the
// results window, made at the first draw. Layout is kept apart in disposer, which serves both the
// start and a later change of scale.
constexpr wchar_t classe[] = L"Malvora.joueurs";

constexpr DWORD etiquette = WS_CLIPSIBLINGS | SS_LEFTNOWORDWRAP | SS_NOPREFIX;
constexpr DWORD bouton = WS_TABSTOP | BS_PUSHBUTTON;
// Label4's last row of pixels lies on the list's top edge: the list, below it in the z-order, never
// paints over it, whatever order the two are painted in.
constexpr DWORD liste =
    WS_CLIPSIBLINGS | WS_TABSTOP | WS_VSCROLL | WS_HSCROLL | LBS_NOINTEGRALHEIGHT;

} // namespace

// The order matters: creer makes the parent window and its scale, which the controls need;
// disposer needs every control; Form_Load comes last because it fills the grid. Controls are also
// created in tab order, since keyboard navigation follows the z-order of the children.
joueurs::joueurs(Generateur generateur)
    : jeu(std::move(generateur))
{
    creer(classe, c::largeur, c::hauteur);
    Label1 = creer_controle(WC_STATICW, c::Label1, etiquette, id_Label1);
    mél = creer_controle(WC_EDITW, c::mél, WS_TABSTOP | ES_AUTOHSCROLL, id_mél, WS_EX_CLIENTEDGE);
    numéros = std::make_unique<Grille>(c::nb_lignes, c::nb_colonnes, hwnd(), id_numéros,
                                       plateforme::rect_twips(c::numéros.place, ppp()));
    Label2 = creer_controle(WC_STATICW, c::Label2, etiquette, id_Label2);
    Frame1 = creer_controle(WC_BUTTONW, c::Frame1, WS_CLIPCHILDREN | BS_GROUPBOX, id_Frame1);
    // Its parent is Frame1, which must therefore exist already, and its place is measured from the
    // frame's corner, not the window's.
    grille_jouée = creer_controle(WC_STATICW, c::grille_jouée, SS_CENTER | SS_NOPREFIX,
                                  id_grille_jouée, 0, Frame1);
    Corriger = creer_controle(WC_BUTTONW, c::Corriger, bouton, id_Corriger);
    hasard = creer_controle(WC_BUTTONW, c::hasard, bouton, id_hasard);
    Valider = creer_controle(WC_BUTTONW, c::Valider, bouton, id_Valider);
    Label4 = creer_controle(WC_STATICW, c::Label4, etiquette, id_Label4);
    liste_joueurs = creer_controle(WC_LISTBOXW, c::liste, liste, id_joueurs, WS_EX_CLIENTEDGE);
    tirage = creer_controle(WC_BUTTONW, c::tirage, bouton, id_tirage);
    quitter = creer_controle(WC_BUTTONW, c::quitter, bouton, id_quitter);
    annonce = std::make_unique<Annonce>(hwnd());

    // The limit binds what the player types or pastes, not text set by the program.
    Edit_LimitText(mél, c::longueur_mél);
    cadre::colorer(Frame1);
    // Its name for screen readers.
    SetWindowTextW(numéros->hwnd(), plateforme::utf16(c::numéros.accessible).c_str());
    disposer();
    SetFocus(mél);

    Form_Load();
}

// Defined here, where gagnants is a complete type: the header only declares it, and unique_ptr
// needs the full type to delete it.
joueurs::~joueurs() = default;

// Gives each control its place and font at the current scale. On a change of scale,
// Fenetre::OnDpiChanged calls it between making the new fonts and deleting the old ones, so a
// control left out of the table would keep its old size and a deleted font.
void joueurs::disposer()
{
    const std::pair<HWND, conception::Twips> places[] = {
        {Label1, c::Label1.place},           {mél, c::mél.place},
        {numéros->hwnd(), c::numéros.place}, {Label2, c::Label2.place},
        {Frame1, c::Frame1.place},           {grille_jouée, c::grille_jouée.place},
        {Corriger, c::Corriger.place},       {hasard, c::hasard.place},
        {Valider, c::Valider.place},         {Label4, c::Label4.place},
        {liste_joueurs, c::liste.place},     {tirage, c::tirage.place},
        {quitter, c::quitter.place},
    };
    numéros->setPointsParPouce(ppp());
    for (const auto &[controle, place] : places) {
        placer(controle, place);
        // The number grid and the grid being entered take the Times font, the other controls the
        // dialogue font.
        const bool times = controle == numéros->hwnd() || controle == grille_jouée;
        SetWindowFont(controle, times ? police_times : police_dialogue, TRUE);
    }
    plateforme::remesurer_liste(liste_joueurs);
}

void joueurs::Form_Load()
{
    // Each cell holds its number as text, and numéros_Click reads that text back, so a cell must
    // show nothing but one or two digits.
    for (int colonne = 0; colonne < c::nb_colonnes; ++colonne) {
        numéros->setLargeurColonne(colonne, c::largeur_colonne);
        for (int ligne = 0; ligne < c::nb_lignes; ++ligne)
            numéros->setTexte(ligne, colonne,
                              std::to_wstring(c::numero_de_cellule(ligne, colonne)));
    }
    jeu.nouvelle_partie();
}

// HANDLE_MSG expands to a case that returns, so these three messages never reach Fenetre::traiter;
// the others all do.
LRESULT joueurs::traiter(UINT message, WPARAM wParam, LPARAM lParam)
{
    const HWND fenetre = hwnd();
    switch (message) {
        HANDLE_MSG(fenetre, WM_COMMAND, OnCommand);
        HANDLE_MSG(fenetre, WM_NOTIFY, OnNotify);
        HANDLE_MSG(fenetre, WM_DESTROY, OnDestroy);
    }
    return Fenetre::traiter(message, wParam, lParam);
}

// Answers for the frame itself. The label inside it, grille_jouée, asks its own parent, Frame1,
// and gets its colours from the procedure that cadre::colorer installed.
HBRUSH joueurs::couleurs_statique(HDC hdc, HWND controle)
{
    if (controle == Frame1)
        return cadre::couleurs(hdc, Frame1);
    return Fenetre::couleurs_statique(hdc, controle);
}

void joueurs::peindre_fond(HDC hdc, const RECT &zone)
{
    // The picture goes first, then the frame's colour over the part of the zone they share; in the
    // other order the picture would cover the frame.
    Fenetre::peindre_fond(hdc, zone);
    const RECT cadre = plateforme::rect_twips(c::Frame1.place, ppp());
    RECT commun{};
    // The local variable named cadre does not hide the namespace: a name before :: is looked up
    // among namespaces and types only.
    if (IntersectRect(&commun, &zone, &cadre))
        cadre::fond(hdc, commun, Frame1);
}

void joueurs::OnCommand(HWND, int id, HWND, UINT code)
{
    // Disabled by a modal box, the window takes no click: one that comes now was sent by a
    // reader's action or another program, not made by the player.
    if (code != BN_CLICKED || !IsWindowEnabled(hwnd()))
        return;
    switch (id) {
    case id_Corriger:
        Corriger_Click();
        break;
    case id_hasard:
        hasard_Click();
        break;
    case id_Valider:
        Valider_Click();
        break;
    case id_tirage:
        tirage_Click();
        break;
    case id_quitter:
        quitter_Click();
        break;
    }
}

LRESULT joueurs::OnNotify(HWND, int id, NMHDR *avis)
{
    // The grid reports its clicks by WM_NOTIFY, not WM_COMMAND, so they do not pass through the
    // tests in OnCommand.
    if (id == id_numéros && avis->code == NM_CLICK)
        numéros_Click();
    return 0;
}

void joueurs::OnDestroy(HWND)
{
    // The close box ends the program, as "Quitter" does: the results window goes too.
    resultats.reset();
    PostQuitMessage(0);
}

// Handlers return at once on true, before touching any control, so a refused move leaves the
// window as it was.
bool joueurs::refuse(const Reponse &reponse)
{
    if (!reponse.refus)
        return false;
    plateforme::message_erreur(hwnd(), plateforme::utf16(*reponse.refus));
    return true;
}

void joueurs::afficher_grille()
{
    const EtatJeu &etat = jeu.etat();
    plateforme::afficher(grille_jouée, plateforme::utf16(etat.texte_grille));
    std::vector<int> choisis;
    // Past the last player there is no grid to read: the test keeps the index in range, and an
    // empty selection is passed on.
    if (etat.joueur <= nb_joueurs_max)
        for (int i = 1; i <= etat.nb_numeros; ++i)
            choisis.push_back(c::cellule_de_numero(etat.grilles[etat.joueur][i]));
    numéros->setCochees(choisis);
}

void joueurs::annoncer(const std::string &message)
{
    annonce->annoncer(plateforme::utf16(message));
}

void joueurs::numéros_Click()
{
    const std::wstring texte = numéros->texteCourant();
    // Lets through "7" or "42" but not an empty text, "123" or "4a". std::stoi therefore cannot
    // throw, and the result, 99 at most, fits in 16 bits.
    if (texte.empty() || texte.size() > 2 ||
        texte.find_first_not_of(L"0123456789") != std::wstring::npos)
        return;
    const auto n = static_cast<std::int16_t>(std::stoi(texte));
    if (refuse(jeu.ajouter_numero(n)))
        return;
    afficher_grille();
    // The announcement reads jeu.etat() after the move, so it speaks of the grid with the new
    // number in it.
    annoncer(annonces::numero_choisi(plateforme::utf8(texte), jeu.etat().texte_grille));
}

void joueurs::Corriger_Click()
{
    if (refuse(jeu.corriger()))
        return;
    afficher_grille();
    annoncer(annonces::grille(jeu.etat().texte_grille));
}

void joueurs::hasard_Click()
{
    if (refuse(jeu.au_hasard()))
        return;
    afficher_grille();
    annoncer(annonces::grille(jeu.etat().texte_grille));
}

// The address is cleared only once the registration is accepted; after a refusal it stays in the
// field for the player to correct.
void joueurs::Valider_Click()
{
    const Reponse reponse = jeu.valider(plateforme::utf8(plateforme::texte_champ(mél)));
    if (refuse(reponse))
        return;
    plateforme::ajouter_ligne(liste_joueurs, plateforme::utf16(reponse.ligne));
    SetWindowTextW(mél, L"");
    afficher_grille();
    SetFocus(mél); // the next player types at once
    annoncer(annonces::inscription(reponse.ligne));
}

void joueurs::tirage_Click()
{
    // The window is made and cascaded once. Later draws reuse it, so it keeps its earlier winners
    // and wherever the player has moved it.
    if (!resultats) {
        resultats = std::make_unique<gagnants>();
        plateforme::cascader(resultats->hwnd(), hwnd());
    }
    const Tirage resultat = jeu.tirer_au_sort();
    resultats->afficher_tirage(resultat.texte_tirage, resultat.gagnants);
    plateforme::montrer(resultats->hwnd());

    // The draw changes the game as well, so the grid is shown again from its new state and the
    // list of registered players is emptied.
    afficher_grille();
    plateforme::vider_liste(liste_joueurs);
}

void joueurs::quitter_Click()
{
    // Sends WM_DESTROY before it returns, so the button and the close box both end in OnDestroy.
    DestroyWindow(hwnd());
}
