// SPDX-FileCopyrightText: 2026 The Malvora developers
// SPDX-License-Identifier: MIT

#include "results/gagnants.h"

#include "annonces.h"
#include "platform/accessible_annote.h"
#include "platform/plateforme.h"

#include <commctrl.h>
#include <windowsx.h>

namespace {

namespace c = conception::gagnants;

constexpr wchar_t classe[] = L"Malvora.gagnants";

constexpr DWORD etiquette = WS_CLIPSIBLINGS | SS_LEFTNOWORDWRAP | SS_NOPREFIX;
constexpr UINT message_annonce = WM_APP + 1; // tells readers of the draw shown last

} // namespace

gagnants::gagnants()
{
    creer(classe, c::largeur, c::hauteur);
    // In window order, which is also the order from top to bottom: the draw text first, as it
    // begins within "Tirage :"'s box and must never be hidden by it; then each label right
    // before its own control, since Windows names a list box after the static just before it.
    tirage = creer_controle(WC_STATICW, c::tirage, etiquette, id_tirage);
    Label2 = creer_controle(WC_STATICW, c::Label2, etiquette, id_Label2);
    Label1 = creer_controle(WC_STATICW, c::Label1, etiquette, id_Label1);
    liste_gagnants = creer_controle(WC_LISTBOXW, c::liste,
                                    WS_TABSTOP | WS_VSCROLL | WS_HSCROLL | LBS_NOINTEGRALHEIGHT,
                                    id_gagnants, WS_EX_CLIENTEDGE);
    retour = creer_controle(WC_BUTTONW, c::retour, WS_TABSTOP | BS_PUSHBUTTON, id_retour);
    annonce = std::make_unique<Annonce>(hwnd());
    disposer();
}

gagnants::~gagnants()
{
    if (accessible) {
        accessible->deconnecter();
        accessible->Release();
        accessible = nullptr;
    }
}

void gagnants::disposer()
{
    const std::pair<HWND, conception::Twips> places[] = {
        {Label1, c::Label1.place},        {Label2, c::Label2.place}, {tirage, c::tirage.place},
        {liste_gagnants, c::liste.place}, {retour, c::retour.place},
    };
    for (const auto &[controle, place] : places) {
        placer(controle, place);
        const bool times = controle == Label1 || controle == Label2 || controle == tirage;
        SetWindowFont(controle, times ? police_times : police_dialogue, TRUE);
    }
    plateforme::remesurer_liste(liste_gagnants);
}

void gagnants::afficher_tirage(const std::string &texte_tirage,
                               const std::vector<std::string> &lignes)
{
    plateforme::afficher(tirage, plateforme::utf16(texte_tirage));
    for (const auto &ligne : lignes)
        plateforme::ajouter_ligne(liste_gagnants, plateforme::utf16(ligne));
    // Told once the window has come forward: readers cut short what they are saying when the
    // foreground changes.
    a_annoncer = plateforme::utf16(annonces::tirage(texte_tirage, lignes));
    PostMessageW(hwnd(), message_annonce, 0, 0);
}

LRESULT gagnants::traiter(UINT message, WPARAM wParam, LPARAM lParam)
{
    const HWND fenetre = hwnd();
    switch (message) {
        HANDLE_MSG(fenetre, WM_COMMAND, OnCommand);
    case WM_CLOSE:
        retour_Click(); // the close box hides the window, as "Retour" does
        return 0;
    case message_annonce:
        annonce->annoncer(a_annoncer);
        return 0;
    case WM_GETOBJECT:
        // Its caption is the entry window's: the description says which window this is.
        if (static_cast<LONG>(lParam) == OBJID_CLIENT) {
            if (!accessible) {
                accessible = new AccessibleAnnote(fenetre);
                accessible->setDescription(plateforme::utf16(annonces::description_resultats));
            }
            return accessible->repondre(wParam);
        }
        break;
    }
    return Fenetre::traiter(message, wParam, lParam);
}

void gagnants::OnCommand(HWND, int id, HWND, UINT code)
{
    // Disabled by a modal box, the window takes no click: one that comes now was sent by a
    // reader's action or another program, not made by the player.
    if (!IsWindowEnabled(hwnd()))
        return;
    if (id == id_retour && code == BN_CLICKED)
        retour_Click();
}

void gagnants::retour_Click()
{
    plateforme::cacher(hwnd());
}
