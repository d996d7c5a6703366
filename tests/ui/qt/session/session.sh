#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Malvora developers
# SPDX-License-Identifier: MIT

# Brings up a desktop session of its own, plays the game's windows in it, then takes it down.
#   session.sh x11|wayland SESSION_TESTS MALVORA ID
# x11: an Xvfb server; wayland: a headless weston in a runtime folder of its own, whose protocol
# log shows the app_id each window reports. Both: the test program plays a game to its end, then
# the game itself runs for a while and must report the id and print nothing.
set -euo pipefail
mode=$1 tests=$2 malvora=$3 identifiant=$4

# shellcheck source=../../session/commun.sh
. "$(dirname "$0")/../../session/commun.sh"

# Waits up to 20 s for a command to succeed.
attendre() {
    for _ in $(seq 200); do
        "$@" && return 0
        sleep 0.1
    done
    echo "gave up waiting for: $*" >&2
    return 1
}

case $mode in
x11)
    demarrer_xvfb
    export QT_QPA_PLATFORM=xcb
    ;;
wayland)
    # Under qemu-user 7 (Debian 12), Qt's Wayland client now and then aborts in libwayland
    # (wl_proxy_unref: refcount > 0) as the windows close; not natively, nor under qemu 10.
    if [ ${#cible[@]} -gt 0 ] &&
        [[ $("${cible[0]}" --version | head -n 1) =~ version\ ([0-9]+)\. ]] &&
        [ "${BASH_REMATCH[1]}" -lt 8 ]; then
        echo "skipped: under qemu-user ${BASH_REMATCH[1]}, Qt's Wayland client aborts now and then" \
            "in libwayland as its windows close (wl_proxy_unref); the X11 session still runs"
        exit 77
    fi
    etape="starting weston"
    journal=$dossier/weston-protocole.log
    en_fond weston weston --backend=headless-backend.so --socket=malvora --idle-time=0 \
        --logger-scopes=log,proto --log="$journal"
    attendre test -S "$dossier/malvora"
    export WAYLAND_DISPLAY=malvora QT_QPA_PLATFORM=wayland
    ;;
*)
    echo "usage: session.sh x11|wayland SESSION_TESTS MALVORA ID" >&2
    exit 2
    ;;
esac

# How many windows have told the compositor their app_id, and fails on any that is not the id.
ids_wayland() {
    local autres
    autres=$(grep -o 'set_app_id("[^"]*")' "$journal" | grep -v -F "set_app_id(\"$identifiant\")") &&
        { echo "a window reported another app_id: $autres" >&2; return 1; }
    grep -c -F "set_app_id(\"$identifiant\")" "$journal" || true
}

etape="playing the windows (session_tests)"
"${cible[@]}" "$tests"
if [ "$mode" = wayland ]; then
    avant=$(ids_wayland)
    [ "$avant" -ge 2 ] || { echo "the entry and results windows did not both report the app_id" >&2; exit 1; }
fi

# The game itself: it opens its window, reports the id, and keeps running without a word.
etape="running the game"
en_fond jeu "${cible[@]}" "$malvora"
jeu=${pids[-1]}
if [ "$mode" = x11 ]; then
    fenetre() { xwininfo -root -children | awk '/"Malvora"/ { print $1; exit }' | grep .; }
    attendre fenetre >/dev/null
    classe=$(xprop -id "$(fenetre)" WM_CLASS)
    [[ $classe == *", \"$identifiant\"" ]] ||
        { echo "the game's WM_CLASS is $classe, not $identifiant" >&2; exit 1; }
else
    nouvelle() { [ "$(ids_wayland)" -gt "$avant" ]; }
    attendre nouvelle
fi
sleep 2
kill -0 "$jeu" || { echo "the game ended by itself" >&2; exit 1; }
if [ -s "$dossier/jeu.log" ]; then
    echo "the game printed something (jeu.log below)" >&2
    exit 1
fi
etape="taking the session down"
echo "$mode: the game played through, reported $identifiant and printed nothing"
