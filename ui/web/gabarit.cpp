// SPDX-FileCopyrightText: 2026 The Malvora developers
// SPDX-License-Identifier: MIT

// Writes the page's windows as built, from their design, so that the page shows them from its
// first frame and the program only attaches to them:
//   gabarit html   the markup of both windows, the error box and the region that speaks
//   gabarit css      their places, sizes, fonts and fixed colours
//   gabarit etroit   the heights the one-column layout keeps, for the stylesheet
//   gabarit mesures  the widths where they bend, for the stylesheet
//   gabarit conception  what the page's tests check it against, as JSON: the places in CSS
//                    pixels, the texts, the widths where the windows bend, the limits, the prizes
// Run at build time (under Node.js); the page itself never runs it.

#include "annonces.h"
#include "conception.h"
#include "identifiants.h"
#include "jeu.h"

#include <initializer_list>
#include <iostream>
#include <string>
#include <string_view>

namespace {

namespace j = conception::joueurs;
namespace g = conception::gagnants;
using conception::Controle;

// A text as HTML text or attribute value.
std::string html(std::string_view texte)
{
    std::string sortie;
    for (const char c : texte) {
        switch (c) {
        case '&':
            sortie += "&amp;";
            break;
        case '<':
            sortie += "&lt;";
            break;
        case '>':
            sortie += "&gt;";
            break;
        case '"':
            sortie += "&quot;";
            break;
        default:
            sortie += c;
        }
    }
    return sortie;
}

// An exact CSS length for twips, 15 to a CSS pixel: the browser divides, at whatever zoom.
std::string longueur(int twips)
{
    return "calc(" + std::to_string(twips) + "px / 15)";
}

std::string couleur(std::uint32_t rgb)
{
    static constexpr char chiffres[] = "0123456789ABCDEF";
    std::string texte = "#000000";
    for (int i = 6; i >= 1; --i, rgb >>= 4)
        texte[static_cast<std::size_t>(i)] = chiffres[rgb & 0xF];
    return texte;
}

// Whole CSS pixels of a size in twips that is a multiple of 15, as every window's is.
int px(int twips)
{
    return twips / 15;
}
static_assert(j::largeur % 15 == 0 && j::hauteur % 15 == 0 && g::largeur % 15 == 0);

// ---- markup ------------------------------------------------------------------------------

void element(std::ostream &o, std::string_view balise, const std::string &ident,
             std::string_view attributs, std::string_view texte)
{
    o << '<' << balise << " id=\"" << html(ident) << '"' << attributs << '>';
    if (balise != "input") // a void element: no text, no end tag
        o << html(texte) << "</" << balise << '>';
    o << '\n';
}

// A list box, not a drop-down, empty as page::vider_liste leaves it.
void liste(std::ostream &o, const std::string &ident)
{
    o << "<select id=\"" << html(ident) << "\" size=\"2\"><optgroup label=\"\"></optgroup></select>\n";
}

void bouton(std::ostream &o, std::string_view fenetre, const Controle &c)
{
    element(o, "button", id(fenetre, c), " type=\"button\"", c.texte);
}

void grille(std::ostream &o)
{
    o << "<div id=\"" << html(id("joueurs", j::numéros)) << "\" role=\"grid\" aria-labelledby=\""
      << html(id("joueurs", j::Label2)) << "\">\n";
    for (int ligne = 0; ligne < j::nb_lignes; ++ligne) {
        o << "<div role=\"row\">";
        for (int colonne = 0; colonne < j::nb_colonnes; ++colonne) {
            const int cellule = ligne * j::nb_colonnes + colonne;
            // One cell current at a time takes the focus: the first at start.
            o << "<div role=\"gridcell\"><span role=\"checkbox\" aria-checked=\"false\" tabindex=\""
              << (cellule == 0 ? "0\" class=\"courante\"" : "-1\"") << " data-cellule=\"" << cellule
              << "\">" << j::numero_de_cellule(ligne, colonne) << "</span></div>";
        }
        o << "</div>\n";
    }
    o << "</div>\n";
}

// The entry window, its controls in focus order.
void joueurs(std::ostream &o)
{
    const auto i = [](const Controle &c) { return id("joueurs", c); };
    o << "<main id=\"joueurs\" class=\"fenetre\">\n";
    element(o, "label", i(j::Label1), " class=\"etiquette\" for=\"" + html(i(j::mél)) + '"',
            j::Label1.texte);
    // The address field has the focus from the first frame, before the program starts: a
    // player may type at once, and a screen reader finds the focus there when it takes up the
    // page (Orca 48 in Chromium says nothing of a field focused by a script while it does).
    element(o, "input", i(j::mél),
            " type=\"text\" autofocus autocomplete=\"off\" spellcheck=\"false\" maxlength=\"" +
                std::to_string(j::longueur_mél) + '"',
            "");
    grille(o);
    element(o, "div", i(j::Label2), " class=\"etiquette\"", j::Label2.texte);
    o << "<fieldset id=\"" << html(i(j::Frame1)) << "\"><legend>" << html(j::Frame1.texte)
      << "</legend>\n";
    element(o, "div", i(j::grille_jouée), "", "");
    o << "</fieldset>\n";
    bouton(o, "joueurs", j::Corriger);
    bouton(o, "joueurs", j::hasard);
    bouton(o, "joueurs", j::Valider);
    element(o, "label", i(j::Label4), " class=\"etiquette\" for=\"" + html(i(j::liste)) + '"',
            j::Label4.texte);
    liste(o, i(j::liste));
    bouton(o, "joueurs", j::tirage);
    bouton(o, "joueurs", j::quitter);
    o << "</main>\n";
}

// The results window, closed until the first draw shows it. Its texts in the order they show,
// top to bottom, as a screen reader reads them. The window itself is no Tab stop, as on the
// desktop: Firefox makes a dialog one, where a screen reader then reads it whole.
void gagnants(std::ostream &o)
{
    const auto i = [](const Controle &c) { return id("gagnants", c); };
    o << "<dialog id=\"gagnants\" tabindex=\"-1\" aria-labelledby=\"gagnants-titre\" "
         "aria-describedby=\"gagnants-description\">\n";
    element(o, "div", "gagnants-titre", "", conception::titre);
    element(o, "p", "gagnants-description", "", annonces::description_resultats);
    o << "<div id=\"gagnants-client\">\n";
    element(o, "div", i(g::Label2), " class=\"etiquette\"", g::Label2.texte);
    element(o, "div", i(g::tirage), " class=\"etiquette\"", g::tirage.texte);
    element(o, "label", i(g::Label1), " class=\"etiquette\" for=\"" + html(i(g::liste)) + '"',
            g::Label1.texte);
    liste(o, i(g::liste));
    bouton(o, "gagnants", g::retour);
    o << "</div>\n</dialog>\n";
}

// What every window shares: the error box, "Erreur", its message and OK, and the region that
// tells screen readers what an action did. The region is a plain live section, not a status:
// Orca drops an insertion that follows another from the same page within 100 ms (the text under
// the grid changes with each pick), unless it comes from a section that is live.
void communs(std::ostream &o)
{
    o << "<dialog id=\"erreur\" aria-modal=\"true\" aria-labelledby=\"erreur-titre\" "
         "aria-describedby=\"erreur-message\">\n";
    element(o, "h2", "erreur-titre", "", conception::titre_erreur);
    element(o, "p", "erreur-message", "", "");
    element(o, "button", "erreur-ok", " type=\"button\"", "OK");
    o << "</dialog>\n";
    element(o, "div", "annonce", " aria-live=\"polite\" aria-atomic=\"true\"", "");
}

// ---- styles ------------------------------------------------------------------------------

void place(std::ostream &o, std::string_view fenetre, const Controle &c)
{
    const auto &p = c.place;
    o << '#' << id(fenetre, c) << " { left: " << longueur(p.left) << "; top: " << longueur(p.top)
      << "; width: " << longueur(p.width) << "; height: " << longueur(p.height) << "; }\n";
}

// The one-column layout, where the page is narrower than the entry window: each control keeps its
// designed height at least, and grows with its text.
void place_etroite(std::ostream &o, std::string_view fenetre, const Controle &c)
{
    o << "    #" << id(fenetre, c) << " { min-height: " << longueur(c.place.height) << "; }\n";
}

void styles(std::ostream &o)
{
    const std::string times = "bold " + longueur(conception::taille_times) + " \"" +
                              std::string(conception::police_times) +
                              "\", \"Liberation Serif\", serif";
    o << "/* The windows as designed, at 15 twips a CSS pixel. */\n";
    o << "#joueurs { width: " << longueur(j::largeur) << "; height: " << longueur(j::hauteur)
      << "; }\n";
    o << "#gagnants-client { width: " << longueur(g::largeur)
      << "; height: " << longueur(g::hauteur) << "; }\n";
    for (const Controle *c :
         {&j::Label1, &j::mél, &j::numéros, &j::Label2, &j::Frame1, &j::grille_jouée, &j::Corriger,
          &j::hasard, &j::Valider, &j::Label4, &j::liste, &j::tirage, &j::quitter})
        place(o, "joueurs", *c);
    for (const Controle *c : {&g::Label1, &g::Label2, &g::tirage, &g::liste, &g::retour})
        place(o, "gagnants", *c);
    // The address's label wraps (a reader's spacing widens it, and it has a field to its right),
    // but its one line may run into the room before the field: WebKit draws the text a pixel or
    // two wider than the box, which the other engines and the desktop fit.
    o << "#joueurs-Label1 { width: max-content; min-width: " << longueur(j::Label1.place.width)
      << "; max-width: " << longueur(j::mél.place.left - j::Label1.place.left) << "; }\n";
    o << "#joueurs-numéros, #joueurs-grille_jouée, #gagnants-Label1, #gagnants-Label2, "
         "#gagnants-tirage { font: "
      << times << "; }\n";
    o << "#joueurs-numéros { background-color: " << couleur(conception::vert_hors_cellules)
      << "; --lignes: " << couleur(conception::gris_lignes)
      << "; --colonne: " << longueur(j::largeur_colonne) << "; }\n";
}

// The one-column layout's heights, inside the stylesheet's query for narrow pages.
void styles_etroits(std::ostream &o)
{
    for (const Controle *c : {&j::mél, &j::Frame1, &j::grille_jouée, &j::Corriger, &j::hasard,
                              &j::Valider, &j::liste, &j::tirage, &j::quitter})
        place_etroite(o, "joueurs", *c);
    for (const Controle *c : {&g::liste, &g::retour})
        place_etroite(o, "gagnants", *c);
}

// Where the windows bend, in CSS pixels: narrower than the entry window, it becomes one column;
// the results window stands beside it where both fit with a margin, else under it.
struct Mesures
{
    int entree = px(j::largeur);
    int resultats = px(g::largeur) + 2; // with its border
    int marge = 8;
    int gauche = entree + 2 * marge; // the results window's left edge, beside
    int cote_a_cote = gauche + resultats + marge;
    int sous = px(j::hauteur) + marge; // its top edge, under
};

// The lengths where the windows bend, as NAME value lines: the stylesheet's @NAME@ placeholders.
void mesures(std::ostream &o)
{
    const Mesures m;
    o << "ETROIT " << m.entree - 1 << ".98px\n";
    o << "COTE_A_COTE " << m.cote_a_cote << "px\n";
    o << "GAUCHE_GAGNANTS " << m.gauche << "px\n";
    o << "SOUS_JOUEURS " << m.sous << "px\n";
}

// A text as a JSON string; the design's texts are UTF-8, which JSON takes as it is.
std::string json(std::string_view texte)
{
    std::string sortie = "\"";
    for (const char c : texte) {
        if (c == '"' || c == '\\')
            sortie += '\\';
        sortie += c;
    }
    return sortie + '"';
}

// The design as the page's tests read it, so that they copy none of it.
void conception_json(std::ostream &o)
{
    const auto places = [&o](std::string_view fenetre,
                             std::initializer_list<const Controle *> liste) {
        const char *virgule = "";
        for (const Controle *c : liste) {
            const auto &p = c->place;
            o << virgule << "\n    " << json("#" + id(fenetre, *c)) << ": [" << p.left / 15.0
              << ", " << p.top / 15.0 << ", " << p.width / 15.0 << ", " << p.height / 15.0 << "]";
            virgule = ",";
        }
    };
    const auto textes = [&o](std::string_view fenetre,
                             std::initializer_list<const Controle *> liste) {
        const char *virgule = "";
        for (const Controle *c : liste) {
            o << virgule << "\n    " << json("#" + id(fenetre, *c)) << ": " << json(c->texte);
            virgule = ",";
        }
    };
    // The places within each window's client area; the text under the grid lies in its frame.
    o << "{\n  \"places\": {";
    places("joueurs", {&j::Label1, &j::mél, &j::numéros, &j::Label2, &j::Frame1, &j::Corriger,
                       &j::hasard, &j::Valider, &j::Label4, &j::liste, &j::tirage, &j::quitter});
    o << "\n  },\n  \"places_gagnants\": {";
    places("gagnants", {&g::Label1, &g::Label2, &g::tirage, &g::liste, &g::retour});
    o << "\n  },\n  \"textes\": {";
    textes("joueurs", {&j::Label1, &j::Label2, &j::Corriger, &j::hasard, &j::Valider, &j::Label4,
                       &j::tirage, &j::quitter});
    o << "\n  },\n  \"textes_gagnants\": {";
    textes("gagnants", {&g::Label1, &g::Label2, &g::retour});
    o << "\n  },\n  \"cadre\": " << json(j::Frame1.texte)
      << ",\n  \"titre_erreur\": " << json(conception::titre_erreur)
      << ",\n  \"longueur_mel\": " << j::longueur_mél
      << ",\n  \"largeur_fenetre\": " << Mesures().entree
      << ",\n  \"cote_a_cote\": " << Mesures().cote_a_cote << ",\n  \"prix\": [";
    const char *virgule = "";
    for (const auto prix : gain) {
        o << virgule << prix;
        virgule = ", ";
    }
    o << "]\n}\n";
}

} // namespace

int main(int argc, char **argv)
{
    const std::string_view quoi = argc == 2 ? argv[1] : "";
    if (quoi == "html") {
        joueurs(std::cout);
        gagnants(std::cout);
        communs(std::cout);
    } else if (quoi == "css")
        styles(std::cout);
    else if (quoi == "etroit")
        styles_etroits(std::cout);
    else if (quoi == "mesures")
        mesures(std::cout);
    else if (quoi == "conception")
        conception_json(std::cout);
    else {
        std::cerr << "usage: gabarit html|css|etroit|mesures|conception\n";
        return 2;
    }
    return 0;
}
