// SPDX-FileCopyrightText: 2026 The Malvora developers
// SPDX-License-Identifier: MIT

#include "platform/page.h"

#include "identifiants.h"

#include <emscripten/bind.h>
#include <emscripten/em_js.h>
#include <emscripten/em_macros.h>

#include <map>
#include <memory>
#include <utility>

namespace page {

namespace {

// Listeners by id; the page calls rappeler(id, event).
std::map<int, std::function<void(const val &)>> &rappels()
{
    static std::map<int, std::function<void(const val &)>> table;
    return table;
}

void rappeler(int id, val evenement)
{
    const auto trouve = rappels().find(id);
    if (trouve == rappels().end())
        return;
    // A copy: the handler may remove its own listener, and the window that holds it.
    const std::function<void(const val &)> rappel = trouve->second;
    rappel(evenement);
}

val document()
{
    return val::global("document");
}

// The control the player was last on, in the window that suivre() follows.
val &dernier()
{
    static val controle = val::null();
    return controle;
}

// The error box as built, "Erreur", its message and OK, attached on first use.
struct BoiteErreur
{
    val boite = trouver("erreur");
    val message = trouver("erreur-message");
    val ok = trouver("erreur-ok");
    val retour = val::null(); // where the focus goes when the box closes
    bool isolee = false; // open, with the page inert behind it
    Ecouteur clic{ok, "click", [this](const val &) { fermer(); }};
    // Escape closes the box; Tab stays on OK, its only control.
    Ecouteur touches{boite, "keydown", [this](const val &evenement) {
                         const std::string touche = evenement["key"].as<std::string>();
                         if (touche == "Tab") {
                             evenement.call<void>("preventDefault");
                         } else if (touche == "Escape") {
                             evenement.call<void>("preventDefault");
                             fermer();
                         }
                     }};
    // Closed some other way: the page is given back all the same.
    Ecouteur fermeture{boite, "close", [this](const val &) { fermer(); }};
    // While the box is open, the focus stays in it and no click reaches the page: not the
    // player's, which the box's style keeps off, nor a screen reader's, which the style does not.
    Ecouteur focus{document(), "focusin", [this](const val &evenement) {
                       if (dehors(evenement))
                           ok.call<void>("focus");
                   }};
    // A press anywhere but on OK, behind the box or on its message, would move the focus to the
    // page's body, where nothing can take it and no focusin brings it back: as on the desktop,
    // the press leaves the focus on OK.
    Ecouteur appuis{document(), "mousedown",
                    [this](const val &evenement) {
                        if (isolee && !ok.call<bool>("contains", evenement["target"]))
                            evenement.call<void>("preventDefault");
                    },
                    true};
    Ecouteur clics{document(), "click",
                   [this](const val &evenement) {
                       if (!dehors(evenement))
                           return;
                       evenement.call<void>("stopPropagation");
                       evenement.call<void>("preventDefault");
                   },
                   true};

    void ouvrir();
    void fermer();
    bool dehors(const val &evenement) const; // while open, an event outside the box
};

} // namespace

val js(std::string_view utf8)
{
    return val(std::string(utf8));
}

std::string utf8(const val &texte)
{
    // The encoding standard's encoder writes a lone surrogate as U+FFFD; Emscripten's own
    // conversion would pair it with whatever follows and lose that character.
    static const val encodeur = val::global("TextEncoder").new_();
    const val octets = encodeur.call<val>("encode", texte);
    std::string resultat(octets["length"].as<std::size_t>(), '\0');
    val(emscripten::typed_memory_view(resultat.size(),
                                      reinterpret_cast<unsigned char *>(resultat.data())))
        .call<void>("set", octets);
    return resultat;
}

std::string valeur(const val &champ)
{
    val texte = champ["value"];
    const int limite = champ["maxLength"].as<int>(); // -1: none
    if (limite >= 0 && texte["length"].as<int>() > limite)
        texte = texte.call<val>("slice", 0, limite);
    return utf8(texte);
}

val trouver(std::string_view id)
{
    return document().call<val>("getElementById", js(id));
}

val controle(std::string_view fenetre, const conception::Controle &design)
{
    return trouver(::id(fenetre, design));
}

val creer(const val &parent, const char *balise, std::string_view id)
{
    val element = document().call<val>("createElement", val(balise));
    if (!id.empty())
        element.set("id", js(id));
    parent.call<void>("appendChild", element);
    return element;
}

void ecrire(val element, std::string_view texte)
{
    element.set("textContent", js(texte));
}

void ajouter_ligne(const val &liste, std::string_view texte)
{
    const val vide = liste.call<val>("querySelector", val("optgroup"));
    if (!vide.isNull())
        vide.call<void>("remove");
    ecrire(creer(liste, "option"), texte);
}

void vider_liste(val liste)
{
    liste.set("textContent", val(""));
    val groupe = creer(liste, "optgroup");
    groupe.set("label", val(""));
}

Ecouteur::Ecouteur(val element_, const char *evenement_, std::function<void(const val &)> rappel,
                   bool capture_)
    : element(std::move(element_))
    , evenement(evenement_)
    , fonction(val::undefined())
    , capture(capture_)
{
    static int prochain = 0;
    id = ++prochain;
    rappels().emplace(id, std::move(rappel));
    fonction = val::module_property("rappeler").call<val>("bind", val::null(), id);
    element.call<void>("addEventListener", val(evenement), fonction, capture);
}

Ecouteur::~Ecouteur()
{
    element.call<void>("removeEventListener", val(evenement), fonction, capture);
    rappels().erase(id);
}

void suivre(const val &fenetre, std::vector<std::unique_ptr<Ecouteur>> &ecouteurs)
{
    const auto retenir = [](const val &evenement) {
        const val controle =
            evenement["target"].call<val>("closest", val("input, select, button, [role=checkbox]"));
        if (!controle.isNull())
            dernier() = controle;
    };
    // The click on its way down: before the handler, which may open the error box.
    ecouteurs.push_back(std::make_unique<Ecouteur>(fenetre, "click", retenir, true));
    ecouteurs.push_back(std::make_unique<Ecouteur>(fenetre, "focusin", retenir));
}

val dernier_controle()
{
    return dernier();
}

bool focus_pose()
{
    const val actif = document()["activeElement"];
    return !dernier().isNull() ||
           (!actif.isNull() && !actif.strictlyEquals(document()["body"]));
}

void rendre_focus(const val &controle)
{
    if (!controle.isNull() && controle["isConnected"].as<bool>())
        controle.call<void>("focus");
}

// A short tone. Some browsers refuse the page any sound (no device, a privacy setting) by
// throwing: the refusal goes on without its beep.
EM_JS(void, jouer_bip, (), {
    try {
        var Contexte = globalThis.AudioContext || globalThis.webkitAudioContext;
        if (!Contexte)
            return;
        if (!Module["contexteAudio"])
            Module["contexteAudio"] = new Contexte();
        var contexte = Module["contexteAudio"];
        var oscillateur = contexte.createOscillator();
        var volume = contexte.createGain();
        oscillateur.frequency.value = 880;
        volume.gain.value = 0.1;
        oscillateur.connect(volume);
        volume.connect(contexte.destination);
        oscillateur.start(contexte.currentTime);
        oscillateur.stop(contexte.currentTime + 0.12);
    } catch (e) {
    }
});

void bip()
{
    jouer_bip();
}

namespace {

BoiteErreur &boite_erreur()
{
    static BoiteErreur boite;
    return boite;
}

val &region_annonces()
{
    static val region = trouver("annonce");
    return region;
}

} // namespace

void preparer()
{
    region_annonces();
    boite_erreur();
}

// Makes the rest of the page inert behind the open error box, but for the control that has the
// focus and the elements that hold it: a browser takes inert content out of its accessibility
// tree, and a screen reader whose place was in it (Orca in Firefox) would move into the box by
// itself, then find nothing new to say when the focus lands on OK. That control stays, and
// the box keeps it from the focus and from any click while it is open (BoiteErreur). The live
// region stays too: back in the tree, its last words would be said again. What was inert before
// stays so when the box closes.
EM_JS(void, isoler_page, (), {
    var boite = document.getElementById("erreur");
    var garde = document.activeElement;
    var isoler = function(parent) {
        for (var element of parent.children) {
            if (element === boite || element === garde || element.inert ||
                element.hasAttribute("aria-live"))
                continue;
            if (element.contains(garde)) {
                isoler(element);
            } else {
                element.inert = true;
                element.dataset.isole = "";
            }
        }
    };
    isoler(document.body);
});

EM_JS(void, liberer_page, (), {
    for (var element of document.querySelectorAll("[data-isole]")) {
        element.inert = false;
        delete element.dataset.isole;
    }
});

void BoiteErreur::ouvrir()
{
    // Not the browser's modal dialog, which makes the whole page inert at once (see
    // isoler_page); the box says it is modal, and is, through its own listeners.
    retour = dernier_controle();
    isoler_page();
    isolee = true;
    boite.call<void>("show");
}

void BoiteErreur::fermer()
{
    // The focus goes back before the box leaves the page: a screen reader whose place is in the
    // box would otherwise move out of it by itself, maybe onto that control, and then have
    // nothing to say when the focus reaches it.
    if (isolee) {
        isolee = false;
        liberer_page();
        rendre_focus(retour);
    }
    if (boite["open"].as<bool>())
        boite.call<void>("close");
}

bool BoiteErreur::dehors(const val &evenement) const
{
    return isolee && !boite.call<bool>("contains", evenement["target"]);
}

void message_erreur(std::string_view message)
{
    BoiteErreur &boite = boite_erreur();
    bip();
    ecrire(boite.message, message);
    if (!boite.boite["open"].as<bool>())
        boite.ouvrir();
    boite.ok.call<void>("focus");
}

void annoncer(std::string_view texte)
{
    val &region = region_annonces();
    // A new paragraph each time: the same words twice are still an addition that readers speak.
    // Written before it joins the region, so that the region changes once.
    val paragraphe = document().call<val>("createElement", val("p"));
    ecrire(paragraphe, texte);
    region.call<void>("replaceChildren", paragraphe);
}

EMSCRIPTEN_BINDINGS(page)
{
    emscripten::function("rappeler", &rappeler);
}

} // namespace page
