#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Malvora developers
# SPDX-License-Identifier: MIT

# The game as a screen reader meets it on Linux: an X server, a D-Bus session and the AT-SPI
# accessibility bus of the test's own, the real program with its accessibility on, and lecteur.py
# reading and driving it through AT-SPI as Orca does. Everything is taken down at the end.
#   lecteur.sh MALVORA
set -euo pipefail
malvora=$1
ici=$(cd "$(dirname "$0")" && pwd)

# shellcheck source=../../session/commun.sh
. "$ici/../../session/commun.sh"
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
demarrer_xvfb

# A session bus of our own; the accessibility bus and its registry start on it.
etape="starting D-Bus and the accessibility bus"
en_fond dbus dbus-daemon --session --nofork --nopidfile --address="unix:path=$dossier/bus"
export DBUS_SESSION_BUS_ADDRESS="unix:path=$dossier/bus"
for _ in $(seq 100); do
    [ -S "$dossier/bus" ] && break
    sleep 0.1
done
en_fond atspi /usr/libexec/at-spi-bus-launcher --launch-immediately

etape="reading and playing the game (lecteur.py)"
en_fond jeu env QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "${cible[@]}" "$malvora"
jeu=${pids[-1]}

# Debian's Python, which has pyatspi, whatever else comes first on the path.
statut=0
MALVORA_PID=$jeu /usr/bin/python3 "$ici/lecteur.py" || statut=$?
if [ "$statut" -eq 0 ]; then
    # The reader pressed "Quitter": the game ends by itself, with 0.
    for _ in $(seq 100); do
        kill -0 "$jeu" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$jeu" 2>/dev/null; then
        echo "the game did not end after Quitter" >&2
        statut=1
    else
        wait "$jeu" || { echo "the game ended with $?" >&2; statut=1; }
    fi
fi
[ "$statut" -ne 0 ] || etape="taking the session down"
exit "$statut"
