#!/usr/bin/env bash
# The game as a screen reader meets it on Linux: an X server, a D-Bus session and the AT-SPI
# accessibility bus of the test's own, the real program with its accessibility on, and lecteur.py
# reading and driving it through AT-SPI as Orca does. Everything is taken down at the end.
#   lecteur.sh MALVORA
set -euo pipefail
malvora=$1
ici=$(cd "$(dirname "$0")" && pwd)

# shellcheck source=commun.sh
. "$ici/commun.sh"
export HOME=$dossier
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
demarrer_xvfb

# A session bus of our own; the accessibility bus and its registry start on it.
dbus-daemon --session --fork --nopidfile --address="unix:path=$dossier/bus" \
    --print-pid=3 3>"$dossier/bus.pid" >/dev/null
pids+=("$(cat "$dossier/bus.pid")")
export DBUS_SESSION_BUS_ADDRESS="unix:path=$dossier/bus"
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$dossier/atspi.log" 2>&1 &
pids+=($!)

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$malvora" >"$dossier/sortie" 2>&1 &
jeu=$!
pids+=("$jeu")

# Debian's Python, which has pyatspi, whatever else comes first on the path.
statut=0
/usr/bin/python3 "$ici/lecteur.py" || statut=$?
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
[ "$statut" -eq 0 ] || { echo "--- the game printed:" >&2; cat "$dossier/sortie" >&2; }
exit "$statut"
