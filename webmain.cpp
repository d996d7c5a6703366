// SPDX-FileCopyrightText: 2026 The Malvora developers
// SPDX-License-Identifier: MIT

#include "entry/joueurs.h"
#include "platform/page.h"

#include <memory>
#include <string_view>

namespace {

std::unique_ptr<joueurs> fenetre;

// Quitter: the game and both windows go at once; the page says how to start again.
void terminer()
{
    fenetre.reset();
    // The results window, still closed as built where no draw has shown it, and the last thing
    // told to screen readers, which may hold an address.
    if (const page::val gagnants = page::trouver("gagnants"); !gagnants.isNull())
        gagnants.call<void>("remove");
    page::ecrire(page::trouver("annonce"), "");
    constexpr std::string_view texte =
        "Partie terminée : tout a été effacé. Pour rejouer, rechargez la page.";
    page::val fin = page::creer(page::val::global("document")["body"], "p", "fin");
    page::ecrire(fin, texte);
    // The focus on the sentence, which a screen reader then reads, rather than lost to the page.
    fin.set("tabIndex", -1);
    fin.call<void>("focus");
}

} // namespace

// Runs once the page has shown its windows; the page then lives on its event handlers.
int main()
{
    page::preparer();
    fenetre = std::make_unique<joueurs>(Generateur(), terminer);
    // From here a click on the grid picks: the time a benchmark reads off the page.
    page::val::global("performance").call<void>("mark", page::val("malvora-prete"));
    return 0;
}
