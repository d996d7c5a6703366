#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Malvora developers
# SPDX-License-Identifier: MIT

# The game played with the real Orca, as a blind player plays it: an X server with a window
# manager, a D-Bus session and the accessibility bus of the test's own, speech going to a silent
# sound device, Orca writing what it speaks into its debug log line by line, and the game.
# orca.py presses the keys and reads, after each step, what Orca said.
#   orca.sh MALVORA    (with ORCA_TRANSCRIPTION=FILE, everything Orca said goes into FILE)
set -euo pipefail
malvora=$1
ici=$(cd "$(dirname "$0")" && pwd)

partage=$ici/../../session
# shellcheck source=../../session/commun.sh
. "$partage/commun.sh"
# shellcheck source=../../session/orca_commun.sh
. "$partage/orca_commun.sh"

etape="playing the game with Orca (orca.py)"
en_fond jeu env QT_QPA_PLATFORM=xcb "${cible[@]}" "$malvora"
PYTHONPATH=$partage MALVORA_PID=${pids[-1]} ORCA_JOURNAL=$journal /usr/bin/python3 "$ici/orca.py"
etape="taking the session down"
