# SPDX-FileCopyrightText: 2026 The Malvora developers
# SPDX-License-Identifier: MIT

"""Plays the running game with the keys a blind player uses with Orca, and checks after each step
what Orca said, read from the "SPEECH OUTPUT" lines of its debug log: the focus moving, each pick
(the number and the grid so far), a picked cell spoken apart from the others, Corriger and Au hasard,
a registration, a refusal's box, the players list read from its line, and two draws with their
winners. What Orca says of the draw is compared with what the results window shows, read through
AT-SPI. Orca 43 and Orca 48 word the same facts differently (the role words, where the pauses
fall); each is held to its own words. Any other Orca is held to the same facts, while the words
around them may change as Orca's releases reword them: a role word or none, the window said with
« frame » or without, a space before a colon or none, a closing full stop or none. Exits 1 on the
first thing Orca did not say."""
import os
import time

import pyatspi

from orca_outils import (VERSION, Ecoute, chercher, choisir_sept, dire, echec, en_vie_selon,
                         paroles, taper, texte, touches)

MEL = "lea@exemple.invalid"


# Each Orca's words, as patterns: what the game told (an announcement from Orca 48 on, which is said
# as it is; a notification before, said after its role), a button, a check box, a list that takes
# the focus, the window that a draw brings forward, the e-mail box and the error box.
SOUPLE = VERSION not in (43, 48)
if not SOUPLE:
    def case(numero, cochee):
        return texte("%d check box %s." % (numero, "checked" if cochee else "not checked"))

    MEL_AU_DEBUT = texte("Adresse mél du joueur : text.")
    BOITE_ERREUR = texte("alert Erreur.")
if VERSION == 48:
    def dit_par_le_jeu(motif):
        return motif

    def bouton(nom):
        return texte(nom + " button.")

    LISTE_JOUEURS = texte("Liste des joueurs : List with 1 item")
    RESULTATS = texte("Malvora frame Résultats du tirage.")
elif VERSION == 43:
    def dit_par_le_jeu(motif):
        return "notification " + motif

    def bouton(nom):
        return texte(nom + " push button.")

    LISTE_JOUEURS = texte("Liste des joueurs :")
    RESULTATS = texte("Résultats du tirage.")
else:
    def dit_par_le_jeu(motif):
        return "(?:notification )?" + motif

    def bouton(nom):
        return texte(nom) + r"(?: push button| button)?\.?"

    def case(numero, cochee):
        return r"%d(?: check box)? %s\.?" % (numero, "checked" if cochee else "not checked")

    LISTE_JOUEURS = r"Liste des joueurs :(?: [Ll]ist(?: with 1 items?)?)?\.?"
    RESULTATS = r"(?:Malvora(?: frame)?\.? )?Résultats du tirage\.?"
    MEL_AU_DEBUT = r"Adresse mél du joueur :(?: text| entry)?\.?"
    BOITE_ERREUR = r"(?:alert |dialog )?Erreur\.?"


def selon_orca(motif):
    """The pattern as this Orca may word it: for an Orca whose words are not known, a space before
    a colon may go."""
    return motif.replace(" :", " ?:") if SOUPLE else motif


COCHEE = "checked"


Ecoute.en_vie = en_vie_selon("MALVORA_PID")
Ecoute.adapter = selon_orca


def resultats():
    """The draw and the winners' lines that the results window shows, read through AT-SPI."""
    for application in pyatspi.Registry.getDesktop(0):
        if application is None or not application.name.startswith("fr.malvora"):
            continue
        for i in range(application.childCount):
            fenetre = application.getChildAtIndex(i)
            if fenetre is None or fenetre.description != "Résultats du tirage":
                continue
            liste = chercher(fenetre, lambda o: o.getRole() == pyatspi.ROLE_LIST and
                             o.name == "Liste des gagnants", 8)
            tirage = None
            for j in range(fenetre.childCount):
                enfant = fenetre.getChildAtIndex(j)
                if enfant.getRole() == pyatspi.ROLE_LABEL and enfant.description == "Tirage":
                    tirage = enfant.name
            lignes = [liste.getChildAtIndex(k).name for k in range(liste.childCount)]
            return tirage, lignes
    echec("the results window is not in the accessibility tree")


def tirage_dit(gagnants_avant):
    """Draws, then checks that Orca said the draw shown and this draw's winners, or none."""
    ecoute = Ecoute()
    touches("space")
    trouve = ecoute.attendre(
        dit_par_le_jeu(r"Tirage : (.*?) ?\. (Aucun gagnant|\d+ gagnants? : .*)\."), "the draw")
    ecoute.attendre(RESULTATS, "what the results window is")
    tirage, lignes = resultats()
    if trouve.group(1) != tirage.strip():
        echec("Orca said the draw %r, the window shows %r" % (trouve.group(1), tirage))
    nouveaux = lignes[gagnants_avant:]
    attendu = ("%d gagnant%s : %s" % (len(nouveaux), "s" if len(nouveaux) > 1 else "",
                                       " ; ".join(nouveaux))) if nouveaux else "Aucun gagnant"
    if trouve.group(2) != attendu:
        echec("Orca said %r of the winners, the window shows %r" % (trouve.group(2), nouveaux))
    return len(lignes)


# The focus starts in the e-mail box; Orca may say so before this script listens.
Ecoute(0).attendre(MEL_AU_DEBUT, "the e-mail box at start", delai=30)
taper(MEL)

# The grid, then seven numbers reached with the arrows and picked with Orca's left click: each
# cell is said not picked on the way, then picked, then the number and the grid so far.
dire(r"Choix des numéros :|table with 5 rows 10 columns\.?", "the grid", "Tab")
grille = choisir_sept(case, COCHEE, lambda n, grille: dit_par_le_jeu(
    texte("%d. Grille : %s" % (n, grille)) + r"\.?"))

# A picked cell and an unpicked one are spoken apart, each once, and never as selected or not.
ecoute = Ecoute()
touches("Left")
ecoute.attendre(case(6, True), "6 as picked")
touches("Down")
ecoute.attendre(case(16, False), "16 as not picked")
time.sleep(1)
if len(ecoute.dit()) != 2:
    echec("Orca said more than each cell once: %r" % ecoute.dit())

# Corriger takes back 7, Au hasard fills a new grid; both say the grid.
dire(bouton("Corriger"), "Corriger", "Tab")
dire(dit_par_le_jeu(texte("Grille : 1 2 3 4 5 6 ") + r"\.?"), "the grid after Corriger", "space")
dire(bouton("Au hasard"), "Au hasard", "Tab")
hasard = dire(dit_par_le_jeu(r"Grille : ((?:\d+ ){6}- \d+) ?\.?"), "the random grid",
              "space").group(1)

# Valider registers the player and says the new line.
dire(bouton("Valider"), "Valider", "Tab")
dire(dit_par_le_jeu(texte("Liste des joueurs : %s : %s" % (MEL, hasard)) + r" ?\.?"),
     "the registration", "space")

# With the e-mail box now empty, Valider is refused: the box is read whole, OK closes it.
touches("Tab", "Tab", "Tab")
dire(bouton("Valider"), "Valider again", "Tab")
ecoute = Ecoute()
touches("space")
ecoute.attendre(BOITE_ERREUR, "the error box")
ecoute.attendre(texte("Saisir le mél du joueur !"), "the refusal")
dire(bouton("Valider"), "the focus back on Valider", "space")

# The players list reads its line when it takes the focus, and nothing of a selection.
ecoute = Ecoute()
touches("Tab")
ecoute.attendre(LISTE_JOUEURS, "the players list")
ecoute.attendre(texte("%s : %s" % (MEL, hasard)) + r" ?\.?", "the players list's line")
time.sleep(1)
if any("selected" in phrase for phrase in ecoute.dit()):
    echec("Orca spoke of a selection in the players list: %r" % ecoute.dit())

# Two draws, each said with its winners; Retour between them. The results window says its name
# once.
dire(bouton("TIRAGE AU SORT"), "the draw button", "Tab")
ecoute = Ecoute()
gagnants = tirage_dit(0)
time.sleep(1)
if sum(phrase.count("Liste des gagnants") for phrase in ecoute.dit()) > 1:
    echec("Orca said the winners list's name twice: %r" % ecoute.dit())
touches("Tab")
dire(bouton("TIRAGE AU SORT"), "the entry window again", "space")
tirage_dit(gagnants)
if os.environ.get("ORCA_TRANSCRIPTION"):
    with open(os.environ["ORCA_TRANSCRIPTION"], "w", encoding="utf-8") as transcription:
        transcription.write("\n".join(paroles()) + "\n")
print("orca: Orca said every pick, the registration, the refusal and both draws")
