# SPDX-FileCopyrightText: 2026 The Malvora developers
# SPDX-License-Identifier: MIT

"""What the Orca tests share: Orca's speech read from its debug log, and keys pressed on the X
server as a finger presses them."""
import os
import re
import subprocess
import sys
import time

JOURNAL = os.environ["ORCA_JOURNAL"]
# Read from Orca's own package, in a Python of its own where no test file shadows it: `orca
# --version` can wait long on the running Orca's session.
VERSION = int(re.match(r"\d+", subprocess.run(
    [sys.executable, "-I", "-c", "from orca import orca_platform; print(orca_platform.version)"],
    capture_output=True, text=True, check=True, cwd="/").stdout).group(0))


def texte(motif):
    """A text Orca says, as a pattern that matches it alone."""
    return re.escape(motif)


def en_vie_selon(variable):
    """Whether the process whose id the environment variable `variable` holds still runs: what an
    Orca test plays (the game, the browser), for Ecoute.en_vie."""
    def en_vie():
        try:
            os.kill(int(os.environ[variable]), 0)
        except ProcessLookupError:
            return False
        return True
    return en_vie


def chercher(racine, accepte, profondeur=30):
    """The first accessible object below `racine`, depth first, that `accepte` takes."""
    if racine is None or profondeur < 0:
        return None
    for i in range(racine.childCount):
        enfant = racine.getChildAtIndex(i)
        if enfant is None:
            continue
        if accepte(enfant):
            return enfant
        trouve = chercher(enfant, accepte, profondeur - 1)
        if trouve is not None:
            return trouve
    return None


def echec(message):
    """Fails with the message and the last sentences Orca said, which tell where it was."""
    print("orca: " + message, file=sys.stderr)
    print("orca: its last sentences: %r" % paroles()[-40:], file=sys.stderr)
    sys.exit(1)


def paroles():
    """Every sentence Orca has spoken so far, in order."""
    with open(JOURNAL, encoding="utf-8", errors="replace") as journal:
        return re.findall(r"SPEECH OUTPUT: '(.*?)' ?\{'established'", journal.read())


class Ecoute:
    """What Orca says from now on. `en_vie` says whether what is played still runs, `adapter` turns
    a pattern into the one this Orca's words are held to; each test sets its own."""
    en_vie = staticmethod(lambda: True)
    adapter = staticmethod(lambda motif: motif)

    def __init__(self, debut=None):
        self.debut = len(paroles()) if debut is None else debut

    def dit(self):
        return paroles()[self.debut:]

    def attendre(self, motif, quoi, delai=15.0):
        """Waits until Orca says a sentence matching `motif` and returns its match."""
        fin = time.monotonic() + delai
        while time.monotonic() < fin:
            if not Ecoute.en_vie():
                echec("what was played ended while Orca was to say " + quoi)
            for phrase in self.dit():
                trouve = re.fullmatch(Ecoute.adapter(motif), phrase)
                if trouve:
                    return trouve
            time.sleep(0.1)
        echec("Orca did not say %s (%r); it said: %r" % (quoi, motif, self.dit()))

    def compter(self, motif):
        """How many sentences said so far match `motif`."""
        return sum(1 for phrase in self.dit() if re.fullmatch(Ecoute.adapter(motif), phrase))


def appuyer(nom, tenue):
    """Presses one key, such as "Shift_L+2", as a finger does: the modifiers down, the key held for
    `tenue` seconds, then everything up in the reverse order."""
    *modificateurs, touche = nom.split("+")
    for m in modificateurs:
        subprocess.run(["xdotool", "keydown", m], check=True)
    subprocess.run(["xdotool", "keydown", touche], check=True)
    time.sleep(tenue)
    subprocess.run(["xdotool", "keyup", touche], check=True)
    for m in reversed(modificateurs):
        subprocess.run(["xdotool", "keyup", m], check=True)


def touches(*noms):
    """Presses each key, held for 100 ms, then a pause."""
    for nom in noms:
        appuyer(nom, 0.1)
        time.sleep(0.4)


def code_de_touche(nom_xkb):
    """The keycode of the key that the X server's keymap names `nom_xkb` (such as KPDV)."""
    carte = subprocess.run(["xkbcomp", "-xkb", os.environ["DISPLAY"], "-"], capture_output=True,
                           text=True, check=True).stdout
    return re.search(r"<%s>\s*=\s*(\d+);" % nom_xkb, carte).group(1)


# Orca's left click, the keypad's slash, sent by its keycode: given the keysym KP_Divide, xdotool
# holds Alt with it under newer keymaps (xkeyboard-config 2.48, Debian testing), where the key has a
# Ctrl+Alt level.
CLIC_ORCA = code_de_touche("KPDV")

# The keys that type a character on the X server's US keyboard, where it is not the key of the same
# name: « @ » is Shift with 2, as a finger types it, so that no other modifier is held afterwards.
TOUCHES_DE = {"@": "Shift_L+2", ".": "period", "-": "minus", "_": "Shift_L+minus"}


def taper(texte_tape):
    for caractere in texte_tape:
        appuyer(TOUCHES_DE.get(caractere, caractere), 0.05)
        time.sleep(0.05)


def dire(motif, quoi, *noms, delai=15.0):
    """Presses the keys and waits until Orca says `motif`."""
    ecoute = Ecoute()
    touches(*noms)
    return ecoute.attendre(motif, quoi, delai)


def choisir_sept(case, cochee, choix):
    """Picks 1 to 7 in a grid that has the focus on 0, reached with the arrows and picked with
    Orca's left click: each cell said not picked on the way (`case(n, False)`), then picked
    (`cochee`), then what the game tells of the pick (`choix(n, grille)`). Returns the grid."""
    grille = ""
    for n in range(1, 8):
        dire(case(n, False), "%d as not picked" % n, "Right")
        ecoute = Ecoute()
        touches(CLIC_ORCA)
        grille += ("- %d" if n == 7 else "%d ") % n
        ecoute.attendre(cochee, "%d now picked" % n)
        ecoute.attendre(choix(n, grille), "the pick of %d" % n)
    return grille
