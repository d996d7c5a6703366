# SPDX-FileCopyrightText: 2026 The Malvora developers
# SPDX-License-Identifier: MIT

"""Plays the page in the running browser with the keys a blind player uses with Orca, and checks
after each step what Orca said, read from the "SPEECH OUTPUT" lines of its debug log: the address
field, the grid and each pick, a registration, a refusal heard once with its title and message and
nothing said again after OK, the draw, the results window's name and its list when it opens, the
focus back after Retour, and the players list that the draw emptied. The results window's order is
read through AT-SPI, as Orca reads it. Orca 43's words are held as they are; any other Orca is held
to the same facts, in words that its releases may change (a role word or none, a closing full stop
or none). Exits 1 on the first thing Orca did not say."""
import os
import time

import pyatspi

from orca_outils import (VERSION, Ecoute, chercher, choisir_sept, dire, echec, en_vie_selon,
                         paroles, taper, texte, touches)

MEL = "lea@exemple.invalid"
MOTEUR = os.environ["MOTEUR"]


if VERSION == 43:
    def bouton(nom):
        return texte(nom + " push button.")

    def case(numero, cochee):
        return texte("%d check box %s." % (numero, "checked" if cochee else "not checked"))

    CHAMP_MEL = texte("Adresse mél du joueur : entry.")
    BOITE_ERREUR = r"Erreur dialog (Saisir le mél du joueur !)"
    RESULTATS = texte("Malvora dialog Résultats du tirage")
else:
    def bouton(nom):
        return texte(nom) + r"(?: push button| button)?\.?"

    def case(numero, cochee):
        return r"%d(?: .*)? %s(?: .*)?\.?" % (numero, "(?<!not )checked" if cochee else "not checked")

    CHAMP_MEL = r"Adresse mél du joueur ?:(?: entry| text)?\.?"
    BOITE_ERREUR = r"Erreur(?: dialog)?\.?(?: (Saisir le mél du joueur !))?\.?"
    RESULTATS = r"Malvora(?: dialog)?\.?(?: Résultats du tirage\b.*)?"


def attendre_silence(duree=3.0, delai=60.0):
    """Waits until Orca has said nothing for `duree` seconds: the page has loaded and the program
    has started, and Orca has read what it reads of a new page."""
    fin = time.monotonic() + delai
    compte, depuis = len(paroles()), time.monotonic()
    while time.monotonic() < fin:
        time.sleep(0.2)
        if len(paroles()) != compte:
            compte, depuis = len(paroles()), time.monotonic()
        elif time.monotonic() - depuis >= duree:
            return
    echec("Orca never stopped speaking")


def liste(ecoute, nom, lignes):
    """Waits until Orca says the list box `nom` and what it holds: its number of lines, or that it
    is a list box when it has none. Orca says the name and the rest in one sentence or two."""
    if lignes:
        compte = r"(?:[Ll]ist with %d items?|list box)" % lignes
    else:
        compte = r"list box" if VERSION == 43 else r"(?:[Ll]ist box|[Ll]ist)"
    ecoute.attendre(texte(nom) + r"(?: %s)?\.?" % compte, "the list « %s »" % nom)
    ecoute.attendre(r"(?:%s )?%s\.?" % (texte(nom), compte), "what « %s » holds" % nom)


navigateur_en_vie = en_vie_selon("NAVIGATEUR_PID")
Ecoute.en_vie = navigateur_en_vie


def textes(objet):
    """What browse mode reads in the object, top to bottom: the names of its controls and the text
    of the rest, one entry for each object that shows something."""
    roles_nommes = (pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_LIST_BOX)
    if objet.getRole() in roles_nommes:
        return [objet.name]
    resultat = []
    if objet.childCount == 0:
        try:
            contenu = objet.queryText().getText(0, -1).strip()
        except NotImplementedError:
            contenu = ""
        if contenu:
            resultat.append(contenu)
    for i in range(objet.childCount):
        enfant = objet.getChildAtIndex(i)
        if enfant is not None:
            resultat.extend(textes(enfant))
    return resultat


def dans_le_bureau(accepte):
    """The first object, in any application on the accessibility bus, that `accepte` takes; None
    where there is none. An object that goes away meanwhile, as a page loads, is passed over."""
    for application in pyatspi.Registry.getDesktop(0):
        if application is None:
            continue
        try:
            trouve = chercher(application, accepte)
        except Exception:
            continue
        if trouve is not None:
            return trouve
    return None


def fenetre_resultats():
    """The results window in the browser's accessibility tree."""
    trouve = dans_le_bureau(lambda o: o.getRole() == pyatspi.ROLE_DIALOG
                            and o.name == "Malvora" and o.description == "Résultats du tirage")
    if trouve is None:
        echec("the results window is not in the accessibility tree")
    return trouve


def champ_au_depart(delai=60.0):
    """Waits until the program has started: the address field has the focus, as the accessibility
    tree says. Orca may or may not say it: with Orca 48, Chromium's focus on the page, when Orca
    handles it after a script has focused the field, puts Orca on the field without a word."""
    fin = time.monotonic() + delai
    while time.monotonic() < fin:
        if not navigateur_en_vie():
            echec("the browser ended before the page started")
        if dans_le_bureau(lambda o: o.getRole() == pyatspi.ROLE_ENTRY
                          and o.name.startswith("Adresse mél du joueur")
                          and o.getState().contains(pyatspi.STATE_FOCUSED)) is not None:
            return
        time.sleep(0.5)
    echec("the address field never had the focus")


# Once the page has started and Orca has said what it says of it, Tab and Shift+Tab put Orca on
# the address field, in focus mode.
champ_au_depart()
attendre_silence()
dire(r"Choix des numéros :|table with 5 rows 10 columns\.?|" + case(0, False), "the grid", "Tab")
dire(CHAMP_MEL, "the address field", "Shift_L+Tab")
time.sleep(0.5)
taper(MEL)

# The grid, then seven numbers reached with the arrows and picked with Orca's left click: each
# cell is said not picked on the way, then picked, then the number and the grid so far.
dire(r"Choix des numéros :|table with 5 rows 10 columns\.?", "the grid", "Tab")
grille = choisir_sept(case, r"checked\.?", lambda n, grille: texte(
    "%d. Grille : %s" % (n, grille.rstrip())) + r" ?\.?")

# Valider registers the player and says the new line; the focus goes back to the address.
dire(bouton("Corriger"), "Corriger", "Tab")
dire(bouton("Au hasard"), "Au hasard", "Tab")
dire(bouton("Valider"), "Valider", "Tab")
ligne = "%s : %s" % (MEL, grille)
dire(texte("Liste des joueurs : " + ligne) + r" ?\.?", "the registration", "space")

# With the address now empty, Valider is refused: the box's title and message are said once,
# then OK. OK gives the focus back to Valider, which alone is said: nothing said before comes
# again.
touches("Tab", "Tab", "Tab")
dire(bouton("Valider"), "Valider again", "Tab")
ecoute = Ecoute()
touches("space")
ecoute.attendre(BOITE_ERREUR, "the error box")
ecoute.attendre(r"(?:.* )?Saisir le mél du joueur !\.?", "the refusal's message")
ecoute.attendre(bouton("OK"), "OK")
time.sleep(2)
if sum(phrase.count("Saisir le mél du joueur") for phrase in ecoute.dit()) != 1:
    echec("Orca did not say the refusal once: %r" % ecoute.dit())
ecoute = Ecoute()
touches("space")
ecoute.attendre(bouton("Valider"), "the focus back on Valider")
time.sleep(2)
deja_dit = [p for p in ecoute.dit() if "Liste des joueurs" in p or "Saisir" in p or "Erreur" in p]
if deja_dit:
    echec("after OK, Orca said again %r" % deja_dit)

# The players list, then the draw: its message, then the results window's name and its list,
# which has the focus, whether someone won or not.
ecoute = Ecoute()
touches("Tab")
liste(ecoute, "Liste des joueurs :", 1)
dire(bouton("TIRAGE AU SORT"), "the draw button", "Tab")
ecoute = Ecoute()
touches("space")
tirage = ecoute.attendre(r"Tirage : ((?:\d+ ){6}- \d+)\. (Aucun gagnant|1 gagnant : (.*))\.",
                         "the draw")
gagnants = 0 if tirage.group(2) == "Aucun gagnant" else 1
ecoute.attendre(RESULTATS, "the results window")
liste(ecoute, "Liste des gagnants :", gagnants)
if gagnants and not tirage.group(3).startswith(MEL + " : "):
    echec("Orca said the winner %r" % tirage.group(3))

# The results window reads in the order it shows: « Tirage : » and the draw, « Liste des
# gagnants : », the list, Retour.
attendu = ["Tirage :", tirage.group(1), "Liste des gagnants :", "Liste des gagnants :", "Retour"]
lu = textes(fenetre_resultats())
lu = [t for t in lu if t not in ("Malvora", "Résultats du tirage")]
if lu != attendu:
    echec("the results window reads %r, not %r" % (lu, attendu))

# Retour gives the focus back to the draw button; the players list, which the draw emptied, is
# still said when the focus reaches it.
dire(bouton("Retour"), "Retour", "Tab")
dire(bouton("TIRAGE AU SORT"), "the focus back on the draw button", "space")
ecoute = Ecoute()
touches("Shift_L+Tab")
liste(ecoute, "Liste des joueurs :", 0)

if os.environ.get("ORCA_TRANSCRIPTION"):
    with open(os.environ["ORCA_TRANSCRIPTION"], "w", encoding="utf-8") as transcription:
        transcription.write("\n".join(paroles()) + "\n")
print("orca: in %s, Orca said every pick, the registration, the refusal once, the draw and the "
      "results window" % MOTEUR)
