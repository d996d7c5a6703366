// SPDX-FileCopyrightText: 2026 The Malvora developers
// SPDX-License-Identifier: MIT

#include "page.h"

#include <emscripten/bind.h>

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

// The error box, made on first use and kept: "Erreur", the message and OK.
struct BoiteErreur
{
    val boite = creer(document()["body"], "dialog", "erreur");
    val titre = creer(boite, "h2", "erreur-titre");
    val message = creer(boite, "p", "erreur-message");
    val ok = creer(boite, "button", "erreur-ok");
    val avant = val::null(); // what had the focus before the box opened
    Ecouteur clic{ok, "click", [this](const val &) { boite.call<void>("close"); }};
    Ecouteur fermeture{boite, "close", [this](const val &) {
                           if (!avant.isNull() && !avant.isUndefined())
                               avant.call<void>("focus");
                           avant = val::null();
                       }};

    BoiteErreur()
    {
        boite.call<void>("setAttribute", val("role"), val("alertdialog"));
        boite.call<void>("setAttribute", val("aria-labelledby"), val("erreur-titre"));
        boite.call<void>("setAttribute", val("aria-describedby"), val("erreur-message"));
        ok.set("type", val("button"));
        ecrire(titre, "Erreur");
        ecrire(ok, "OK");
    }
};

} // namespace

val js(std::string_view utf8)
{
    return val(std::string(utf8));
}

std::string utf8(const val &texte)
{
    return texte.as<std::string>();
}

val creer(const val &parent, const char *balise, std::string_view id)
{
    val element = document().call<val>("createElement", val(balise));
    if (!id.empty())
        element.set("id", js(id));
    parent.call<void>("appendChild", element);
    return element;
}

std::string id(std::string_view fenetre, const conception::Controle &controle)
{
    return std::string(fenetre) + "-" + std::string(controle.nom);
}

val controle(const val &parent, const char *balise, std::string_view fenetre,
             const conception::Controle &design)
{
    val element = creer(parent, balise, id(fenetre, design));
    placer(element, design.place);
    if (!design.texte.empty())
        ecrire(element, design.texte);
    return element;
}

val longueur(int twips)
{
    // Exact: the browser divides, at whatever zoom.
    return val("calc(" + std::to_string(twips) + "px / 15)");
}

val couleur(std::uint32_t rgb)
{
    static constexpr char chiffres[] = "0123456789ABCDEF";
    std::string texte = "#000000";
    for (int i = 6; i >= 1; --i, rgb >>= 4)
        texte[static_cast<std::size_t>(i)] = chiffres[rgb & 0xF];
    return val(texte);
}

void placer(const val &element, const conception::Twips &place)
{
    val style = element["style"];
    style.set("left", longueur(place.left));
    style.set("top", longueur(place.top));
    style.set("width", longueur(place.width));
    style.set("height", longueur(place.height));
}

void police_times(val element)
{
    val style = element["style"];
    style.set("fontFamily",
              js("\"" + std::string(conception::police_times) + "\", \"Liberation Serif\", serif"));
    style.set("fontSize", longueur(conception::taille_times));
    style.set("fontWeight", val("bold"));
}

void ecrire(val element, std::string_view texte)
{
    element.set("textContent", js(texte));
}

Ecouteur::Ecouteur(val element_, const char *evenement_, std::function<void(const val &)> rappel)
    : element(std::move(element_))
    , evenement(evenement_)
    , fonction(val::undefined())
{
    static int prochain = 0;
    id = ++prochain;
    rappels().emplace(id, std::move(rappel));
    fonction = val::module_property("rappeler").call<val>("bind", val::null(), id);
    element.call<void>("addEventListener", val(evenement), fonction);
}

Ecouteur::~Ecouteur()
{
    element.call<void>("removeEventListener", val(evenement), fonction);
    rappels().erase(id);
}

void bip()
{
    static val contexte = val::undefined();
    if (contexte.isUndefined()) {
        const val constructeur = val::global("AudioContext");
        if (constructeur.isUndefined())
            return;
        contexte = constructeur.new_();
    }
    val oscillateur = contexte.call<val>("createOscillator");
    val volume = contexte.call<val>("createGain");
    oscillateur["frequency"].set("value", 880);
    volume["gain"].set("value", 0.1);
    oscillateur.call<val>("connect", volume);
    volume.call<val>("connect", contexte["destination"]);
    const double maintenant = contexte["currentTime"].as<double>();
    oscillateur.call<void>("start", maintenant);
    oscillateur.call<void>("stop", maintenant + 0.12);
}

namespace {

BoiteErreur &boite_erreur()
{
    static BoiteErreur boite;
    return boite;
}

val &region_annonces()
{
    static val region = [] {
        val element = creer(document()["body"], "div", "annonce");
        element.call<void>("setAttribute", val("role"), val("status"));
        element.call<void>("setAttribute", val("aria-live"), val("polite"));
        element.call<void>("setAttribute", val("aria-atomic"), val("true"));
        return element;
    }();
    return region;
}

} // namespace

void preparer()
{
    region_annonces();
    boite_erreur();
}

void message_erreur(std::string_view message)
{
    BoiteErreur &boite = boite_erreur();
    bip();
    ecrire(boite.message, message);
    if (!boite.boite["open"].as<bool>()) {
        boite.avant = document()["activeElement"];
        boite.boite.call<void>("showModal");
    }
    boite.ok.call<void>("focus");
}

void annoncer(std::string_view texte)
{
    val &region = region_annonces();
    // A new paragraph each time: the same words twice are still an addition that readers speak.
    region.set("textContent", val(""));
    ecrire(creer(region, "p"), texte);
}

EMSCRIPTEN_BINDINGS(page)
{
    emscripten::function("rappeler", &rappeler);
}

} // namespace page
