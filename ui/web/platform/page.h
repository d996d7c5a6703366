// SPDX-FileCopyrightText: 2026 The Malvora developers
// SPDX-License-Identifier: MIT

#pragma once

#include "conception.h"

#include <emscripten/val.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The window-system operations both windows rely on, over the page's DOM, whose windows are
// written at build time from their design (gabarit.cpp). Every text goes in as text
// (textContent, value), never as markup.
namespace page {

using emscripten::val;

// A UTF-8 text as a JavaScript string.
val js(std::string_view utf8);
// A JavaScript string as UTF-8. A lone surrogate, which a paste or an input method can bring,
// becomes U+FFFD, as on the desktop; every other character stays as it was.
std::string utf8(const val &texte);
// What a text field holds, as UTF-8, never longer than the field's own limit, whatever wrote it.
std::string valeur(const val &champ);

// The element of the page with that id; the windows are in the page as built.
val trouver(std::string_view id);
// A control of a window, as built from its design.
val controle(std::string_view fenetre, const conception::Controle &design);
// A new element `balise` at the end of `parent`, with that id when one is given.
val creer(const val &parent, const char *balise, std::string_view id = {});
// Sets an element's text; the page never reads what it writes as markup.
void ecrire(val element, std::string_view texte);

// A list box's lines. An empty list box holds one empty, unlabelled group, placed where nothing
// shows it, which screen readers do not count as a line: a screen reader that reads a
// list box's first child to count its lines (Orca 43 on the web) would otherwise fail on it and
// say nothing at all, not even its name.
void ajouter_ligne(const val &liste, std::string_view texte);
void vider_liste(val liste);

// An event listener that calls back into C++; removed when destroyed. Calls that arrive after
// removal, or after the page has ended, reach nothing.
class Ecouteur
{
public:
    // With `capture`, it hears the event on its way down, before the target's own listeners.
    Ecouteur(val element, const char *evenement, std::function<void(const val &)> rappel,
             bool capture = false);
    ~Ecouteur();
    Ecouteur(const Ecouteur &) = delete;
    Ecouteur &operator=(const Ecouteur &) = delete;

private:
    val element;
    std::string evenement;
    val fonction;
    bool capture;
    int id;
};

// Follows the control the player was last on within `fenetre`: the one focused, clicked or
// tapped, even in an engine where a click gives a button no focus. The listeners go into
// `ecouteurs`, which the window keeps.
void suivre(const val &fenetre, std::vector<std::unique_ptr<Ecouteur>> &ecouteurs);
// That control, or null before the player was on any.
val dernier_controle();
// Whether something in the page has the focus already, or the player was on a control.
bool focus_pose();
// Puts the focus on `controle`, where it still is in the page: when the error box or another
// window closes, as the desktop gives the focus back to the window's focused control. Read the
// control before closing: a closing dialog moves the focus itself.
void rendre_focus(const val &controle);

// Attaches, once, at start, to what every window shares: the error box and the region that
// speaks.
void preparer();

// The default beep: a short tone, where the browser can play one. Never fails: where the
// browser has no sound for the page (no device, or a setting forbids it), it stays silent.
void bip();
// Beep, then a modal box titled "Erreur" with the message and one OK button, which has the
// focus; OK and Escape close it. The page cannot wait for it: the box makes everything else
// inert until it is closed, and the caller changes nothing after a refusal.
void message_erreur(std::string_view message);
// Tells screen readers what an action did, without moving the focus.
void annoncer(std::string_view texte);

} // namespace page
