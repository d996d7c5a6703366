# SPDX-FileCopyrightText: 2026 The Malvora developers
# SPDX-License-Identifier: MIT

# Sourced after commun.sh by the tests that play with the real Orca: an X server with a window
# manager, a D-Bus session and the accessibility bus of the test's own, speech going to a silent
# sound device, and Orca writing what it speaks into its debug log ($journal) line by line. Exits
# 77 where the user's own Orca runs.
export XDG_CONFIG_HOME=$dossier/.config XDG_CACHE_HOME=$dossier/.cache
export XDG_DATA_HOME=$dossier/.local/share
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS SPEECHD_ADDRESS

# Without a sound card speech-dispatcher hangs after a few sentences: speech goes nowhere instead.
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher"
cat >"$HOME/.asoundrc" <<'FIN'
pcm.!default { type null }
FIN
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<'FIN'
AudioOutputMethod "alsa"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
FIN

demarrer_xvfb

etape="starting D-Bus, the accessibility bus, speech and the window manager"
en_fond dbus dbus-daemon --session --nofork --nopidfile --address="unix:path=$dossier/bus"
export DBUS_SESSION_BUS_ADDRESS="unix:path=$dossier/bus"
attendre_fichier() {
    for _ in $(seq 200); do
        [ -S "$1" ] && return 0
        sleep 0.1
    done
    echo "gave up waiting for $1" >&2
    return 1
}
attendre_fichier "$dossier/bus"
en_fond atspi /usr/libexec/at-spi-bus-launcher --launch-immediately
# Started here rather than by Orca, so that it is taken down with the test.
mkdir -p "$dossier/speech-dispatcher"
en_fond speechd speech-dispatcher --run-single --log-level 1 --timeout 0 --communication-method unix_socket \
    --socket-path "$dossier/speech-dispatcher/speechd.sock"
attendre_fichier "$dossier/speech-dispatcher/speechd.sock"
en_fond openbox openbox

etape="starting Orca"
# Orca will not start beside another Orca of the same user, anywhere on the machine, and its
# --replace would kill that one: the user's own screen reader is left alone, and the test skipped.
autre_orca() {
    local pid
    for pid in $(pgrep -u "$(id -u)" -x orca || true); do
        en_vie "$pid" && return 0
    done
    return 1
}
# An Orca of an earlier test may still be winding down, or not yet reaped (Orca counts those
# too): it is given 10 s.
for _ in $(seq 100); do
    pgrep -u "$(id -u)" -x orca >/dev/null || break
    sleep 0.1
done
if autre_orca; then
    echo "orca: Orca already runs for this user; the test leaves it alone and does not run:"
    ps -o pid,stat,etime,args -p "$(pgrep -d, -u "$(id -u)" -x orca)"
    exit 77
fi
# `script` gives Orca a terminal, so that its debug log reaches orca.log line by line. Started
# through python3, it is not named "orca": a user's Orca started meanwhile does not see it.
journal=$dossier/orca.log
en_fond orca script -q -f -c "/usr/bin/python3 /usr/bin/orca --debug-file=/dev/tty" /dev/null
# Orca itself, below `script` and maybe a shell: ours among any others, by its ancestry.
parent_de() { sed -n 's/^PPid:[[:space:]]*//p' "/proc/$1/status" 2>/dev/null; }
trouver_orca() {
    local candidat
    for candidat in $(pgrep -f '^/usr/bin/python3 /usr/bin/orca --debug-file' || true); do
        if [ "$(parent_de "$candidat")" = "$1" ] ||
            [ "$(parent_de "$(parent_de "$candidat")")" = "$1" ]; then
            echo "$candidat"
            return
        fi
    done
}
lecteur=
for _ in $(seq 50); do
    lecteur=$(trouver_orca "${pids[-1]}")
    [ -n "$lecteur" ] && break
    sleep 0.1
done
[ -n "$lecteur" ] || { echo "Orca did not start" >&2; exit 1; }
pids+=("$lecteur")
noms+=("orca itself")
for _ in $(seq 200); do
    grep -q "SPEECH OUTPUT: 'Screen reader on.'" "$journal" 2>/dev/null && break
    sleep 0.1
done
grep -q "SPEECH OUTPUT: 'Screen reader on.'" "$journal" ||
    { echo "Orca did not start" >&2; exit 1; }

