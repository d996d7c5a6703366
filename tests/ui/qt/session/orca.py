"""Plays the running game with the keys a blind player uses with Orca, and checks after each step
what Orca said, read from the "SPEECH OUTPUT" lines of its debug log: the focus moving, each pick
(the number and the grid so far), a picked cell spoken apart from the others, Corriger and Au hasard,
a registration, a refusal's box, the players list read from its line, and two draws with their
winners. What Orca says of the draw is compared with what the results window shows, read through
AT-SPI. Exits 1 on the first thing Orca did not say."""
import os
import re
import subprocess
import sys
import time

import pyatspi

JOURNAL = os.environ["ORCA_JOURNAL"]
MEL = "lea@exemple.fr"


def echec(message):
    print("orca: " + message, file=sys.stderr)
    sys.exit(1)


def jeu_en_vie():
    try:
        os.kill(int(os.environ["MALVORA_PID"]), 0)
    except ProcessLookupError:
        return False
    return True


def paroles():
    """Every sentence Orca has spoken so far, in order."""
    with open(JOURNAL, encoding="utf-8", errors="replace") as journal:
        return re.findall(r"SPEECH OUTPUT: '(.*?)' ?\{'established'", journal.read())


class Ecoute:
    """What Orca says from now on."""

    def __init__(self):
        self.debut = len(paroles())

    def dit(self):
        return paroles()[self.debut:]

    def attendre(self, motif, quoi, delai=15.0):
        """Waits until Orca says a sentence matching `motif` and returns its match."""
        fin = time.monotonic() + delai
        while time.monotonic() < fin:
            if not jeu_en_vie():
                echec("the game ended while Orca was to say " + quoi)
            for phrase in self.dit():
                trouve = re.fullmatch(motif, phrase)
                if trouve:
                    return trouve
            time.sleep(0.1)
        echec("Orca did not say %s (%r); it said: %r" % (quoi, motif, self.dit()))


def touches(*noms):
    """Presses each key as a finger does: held for 100 ms, then a pause."""
    for nom in noms:
        modificateurs = nom.split("+")[:-1]
        touche = nom.split("+")[-1]
        for m in modificateurs:
            subprocess.run(["xdotool", "keydown", m], check=True)
        subprocess.run(["xdotool", "keydown", touche], check=True)
        time.sleep(0.1)
        subprocess.run(["xdotool", "keyup", touche], check=True)
        for m in reversed(modificateurs):
            subprocess.run(["xdotool", "keyup", m], check=True)
        time.sleep(0.4)


def dire(motif, quoi, *noms):
    """Presses the keys and waits until Orca says `motif`."""
    ecoute = Ecoute()
    touches(*noms)
    return ecoute.attendre(motif, quoi)


def texte(motif):
    return re.escape(motif)


def chercher(racine, role, nom=None, profondeur=8):
    if racine is None or profondeur < 0:
        return None
    for i in range(racine.childCount):
        enfant = racine.getChildAtIndex(i)
        if enfant is None:
            continue
        if enfant.getRole() == role and (nom is None or enfant.name == nom):
            return enfant
        trouve = chercher(enfant, role, nom, profondeur - 1)
        if trouve is not None:
            return trouve
    return None


def resultats():
    """The draw and the winners' lines that the results window shows, read through AT-SPI."""
    for application in pyatspi.Registry.getDesktop(0):
        if application is None or not application.name.startswith("fr.malvora"):
            continue
        for i in range(application.childCount):
            fenetre = application.getChildAtIndex(i)
            if fenetre is None or fenetre.description != "Résultats du tirage":
                continue
            liste = chercher(fenetre, pyatspi.ROLE_LIST, "Liste des gagnants")
            etiquettes = [chercher(fenetre, pyatspi.ROLE_LABEL, None)]
            tirage = None
            for j in range(fenetre.childCount):
                enfant = fenetre.getChildAtIndex(j)
                if enfant.getRole() == pyatspi.ROLE_LABEL and enfant.description == "Tirage":
                    tirage = enfant.name
            lignes = [liste.getChildAtIndex(k).name for k in range(liste.childCount)]
            del etiquettes
            return tirage, lignes
    echec("the results window is not in the accessibility tree")


def tirage_dit(gagnants_avant):
    """Draws, then checks that Orca said the draw shown and this draw's winners, or none."""
    ecoute = Ecoute()
    touches("space")
    trouve = ecoute.attendre(r"notification Tirage : (.*?) ?\. (Aucun gagnant|\d+ gagnants? : .*)\.",
                             "the draw")
    ecoute.attendre(texte("Résultats du tirage."), "what the results window is")
    tirage, lignes = resultats()
    if trouve.group(1) != tirage.strip():
        echec("Orca said the draw %r, the window shows %r" % (trouve.group(1), tirage))
    nouveaux = lignes[gagnants_avant:]
    attendu = ("%d gagnant%s : %s" % (len(nouveaux), "s" if len(nouveaux) > 1 else "",
                                       " ; ".join(nouveaux))) if nouveaux else "Aucun gagnant"
    if trouve.group(2) != attendu:
        echec("Orca said %r of the winners, the window shows %r" % (trouve.group(2), nouveaux))
    return len(lignes)


# The focus starts in the e-mail box.
Ecoute().attendre(texte("Adresse mél du joueur : text."), "the e-mail box at start", delai=30)
subprocess.run(["xdotool", "type", "--delay", "100", MEL], check=True)

# The grid, then seven numbers reached with the arrows and picked with Orca's left click.
dire(r"Choix des numéros :|table with 5 rows 10 columns\.", "the grid", "Tab")
grille = ""
for n in range(1, 8):
    ecoute = Ecoute()
    touches("Right", "KP_Divide")
    grille += ("- %d" if n == 7 else "%d ") % n
    ecoute.attendre(texte("notification %d. Grille : %s" % (n, grille)) + r"\.?", "the pick of %d" % n)

# A picked cell and an unpicked one are spoken apart.
dire(r"6 check box checked\.", "6 as picked", "Left")
dire(r"16 check box not checked\.", "16 as not picked", "Down")

# Corriger takes back 7, Au hasard fills a new grid; both say the grid.
dire(texte("Corriger push button."), "Corriger", "Tab")
dire(texte("notification Grille : 1 2 3 4 5 6 ") + r"\.?", "the grid after Corriger", "space")
dire(texte("Au hasard push button."), "Au hasard", "Tab")
hasard = dire(r"notification Grille : ((?:\d+ ){6}- \d+) ?\.?", "the random grid", "space").group(1)

# Valider registers the player and says the new line.
dire(texte("Valider push button."), "Valider", "Tab")
dire(texte("notification Liste des joueurs : %s : %s" % (MEL, hasard)) + r" ?\.?",
     "the registration", "space")

# With the e-mail box now empty, Valider is refused: the box is read whole, OK closes it.
touches("Tab", "Tab", "Tab")
dire(texte("Valider push button."), "Valider again", "Tab")
ecoute = Ecoute()
touches("space")
ecoute.attendre(texte("alert Erreur."), "the error box")
ecoute.attendre(texte("Saisir le mél du joueur !"), "the refusal")
dire(texte("Valider push button."), "the focus back on Valider", "space")

# The players list reads its line when it takes the focus.
ecoute = Ecoute()
touches("Tab")
ecoute.attendre(texte("Liste des joueurs."), "the players list")
ecoute.attendre(texte("%s : %s" % (MEL, hasard)) + r" ?\.?", "the players list's line")

# Two draws, each said with its winners; Retour between them.
dire(texte("TIRAGE AU SORT push button."), "the draw button", "Tab")
gagnants = tirage_dit(0)
touches("Tab")
dire(texte("TIRAGE AU SORT push button."), "the entry window again", "space")
tirage_dit(gagnants)
if os.environ.get("ORCA_TRANSCRIPTION"):
    with open(os.environ["ORCA_TRANSCRIPTION"], "w", encoding="utf-8") as transcription:
        transcription.write("\n".join(paroles()) + "\n")
print("orca: Orca said every pick, the registration, the refusal and both draws")
