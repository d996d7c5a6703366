# SPDX-FileCopyrightText: 2026 The Malvora developers
# SPDX-License-Identifier: MIT

"""Reads and plays the running game through AT-SPI, as a screen reader does: the windows and the
grid as the reader finds them, a grid picked by the cells' actions, an e-mail typed through the
text interface, a registration, a refusal's box, the draw, and Quitter. Exits 1 on the first
thing that is not as it should be."""
import os
import sys
import time

import pyatspi

GRILLE = [3, 9, 14, 22, 31, 40, 7]
TEXTE_GRILLE = "3 9 14 22 31 40 - 7"
MEL = "léa@exemple.invalid"


def echec(message):
    print("lecteur: " + message, file=sys.stderr)
    sys.exit(1)


def jeu_en_vie():
    pid = os.environ.get("MALVORA_PID")
    if not pid:
        return True
    try:
        os.kill(int(pid), 0)
    except ProcessLookupError:
        return False
    return True


def attendre(condition, quoi, delai=20.0):
    fin = time.monotonic() + delai
    while time.monotonic() < fin:
        if not jeu_en_vie():
            echec("the game ended while waiting for " + quoi)
        try:
            resultat = condition()
        except Exception:  # the tree changes under the reader while the game works
            resultat = None
        if resultat:
            return resultat
        time.sleep(0.1)
    echec("gave up waiting for " + quoi)


def enfants(objet):
    return [objet.getChildAtIndex(i) for i in range(objet.childCount)]


def chercher(racine, role=None, nom=None, profondeur=8):
    """Every object under `racine` of that role and name, depth first."""
    trouves = []
    if profondeur < 0 or racine is None:
        return trouves
    for enfant in enfants(racine):
        if enfant is None:
            continue
        if (role is None or enfant.getRole() == role) and (nom is None or enfant.name == nom):
            trouves.append(enfant)
        trouves.extend(chercher(enfant, role, nom, profondeur - 1))
    return trouves


def un(racine, role, nom):
    return attendre(lambda: (chercher(racine, role, nom) or [None])[0], "%s '%s'" % (role, nom))


def appuyer(objet):
    action = objet.queryAction()
    noms = [action.getName(i) for i in range(action.nActions)]
    if not noms:
        echec("'%s' offers no action" % objet.name)
    action.doAction(0)


def application():
    def trouver():
        bureau = pyatspi.Registry.getDesktop(0)
        for app in enfants(bureau):
            if app is not None and chercher(app, pyatspi.ROLE_FRAME, "Malvora", 1):
                return app
        return None
    return attendre(trouver, "the game's application")


app = application()
entree = un(app, pyatspi.ROLE_FRAME, "Malvora")

# The grid: a table of 50 cells named by their numbers, and no header cell anywhere.
grille = un(entree, pyatspi.ROLE_TABLE, "Choix des numéros")
cellules = enfants(grille)
if [c.name for c in cellules] != [str(n) for n in range(50)]:
    echec("the grid's cells read %s" % [c.name for c in cellules])
if any(c.getRole() != pyatspi.ROLE_CHECK_BOX for c in cellules):
    echec("a cell of the grid is not a check box")
table = grille.queryTable()
if (table.nRows, table.nColumns) != (5, 10):
    echec("the grid is %d × %d" % (table.nRows, table.nColumns))
for role in (pyatspi.ROLE_TABLE_COLUMN_HEADER, pyatspi.ROLE_TABLE_ROW_HEADER,
             pyatspi.ROLE_COLUMN_HEADER, pyatspi.ROLE_ROW_HEADER):
    if chercher(app, role):
        echec("the tree holds header cells")

# A refusal's box, found by its role and title, read, and closed.
appuyer(un(entree, pyatspi.ROLE_PUSH_BUTTON, "Corriger"))
def boite():
    for role in (pyatspi.ROLE_DIALOG, pyatspi.ROLE_ALERT):
        for b in chercher(app, role, "Erreur", 2):
            return b
    return None
erreur = attendre(boite, "the box titled Erreur")
if not chercher(erreur, pyatspi.ROLE_LABEL, "Aucun numéro sélectionné !"):
    echec("the box does not read its message: %s" % [l.name for l in chercher(erreur, pyatspi.ROLE_LABEL)])
# While it is open, a reader's action reaches nothing behind it: the cells say so, and neither a
# cell's action nor « Au hasard » picks a number or opens a second box.
if cellules[0].getState().contains(pyatspi.STATE_ENABLED):
    echec("a cell behind the box says it is enabled")
appuyer(cellules[0])
appuyer(un(entree, pyatspi.ROLE_PUSH_BUTTON, "Au hasard"))
time.sleep(0.5)
if any(c.getState().contains(pyatspi.STATE_CHECKED) for c in cellules):
    echec("an action behind the box picked numbers")
if len([b for role in (pyatspi.ROLE_DIALOG, pyatspi.ROLE_ALERT)
        for b in chercher(app, role, "Erreur", 2)]) != 1:
    echec("an action behind the box opened another one")
appuyer(un(erreur, pyatspi.ROLE_PUSH_BUTTON, "OK"))
attendre(lambda: boite() is None, "the box to close")

# A player: the e-mail typed through the text interface, seven cells activated, Valider.
mel = un(entree, pyatspi.ROLE_TEXT, "Adresse mél du joueur")
mel.queryEditableText().setTextContents(MEL)
for n in GRILLE:
    appuyer(cellules[n])
    attendre(lambda: cellules[n].getState().contains(pyatspi.STATE_SELECTED),
             "cell %d to become current" % n)
un(entree, pyatspi.ROLE_LABEL, TEXTE_GRILLE)  # the grid being entered, read by its text
appuyer(un(entree, pyatspi.ROLE_PUSH_BUTTON, "Valider"))
joueurs = un(entree, pyatspi.ROLE_LIST, "Liste des joueurs")
attendre(lambda: [e.name for e in enfants(joueurs)] == [MEL + " : " + TEXTE_GRILLE],
         "the player's line in the list")

# The draw opens the results window, read as a window, with the draw read from its label.
appuyer(un(entree, pyatspi.ROLE_PUSH_BUTTON, "TIRAGE AU SORT"))
def resultats():
    for f in chercher(app, pyatspi.ROLE_FRAME, "Malvora", 1):
        if chercher(f, pyatspi.ROLE_LIST, "Liste des gagnants"):
            return f
    return None
fenetre = attendre(resultats, "the results window")
attendre(lambda: any(" - " in l.name for l in chercher(fenetre, pyatspi.ROLE_LABEL)),
         "the draw read from its label")
attendre(lambda: not enfants(joueurs), "the players list emptied by the draw")

appuyer(un(entree, pyatspi.ROLE_PUSH_BUTTON, "Quitter"))
print("lecteur: the game was read and played through AT-SPI")
