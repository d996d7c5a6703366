# SPDX-FileCopyrightText: 2026 The Malvora developers
# SPDX-License-Identifier: MIT

# Sourced by the session tests: a private runtime folder, the background processes they start,
# taken down with the folder when the test ends, and an X server of their own. On a failure the
# test names the step it was at, the status of every process it started, and their logs.

dossier=$(mktemp -d "${TMPDIR:-/tmp}/malvora-session.XXXXXX")
chmod 700 "$dossier"
# The test scripts import each other; their compiled forms stay out of the sources.
export PYTHONDONTWRITEBYTECODE=1
# A program built for another architecture runs under the emulator that CTest names in
# MALVORA_EMULATEUR (qemu-user); the build machine's own run as they are.
cible=(${MALVORA_EMULATEUR:+"$MALVORA_EMULATEUR"})
pids=()   # background processes, taken down at the end, the last started first
noms=()   # what each is, for the report
etape="setting up"

# Starts a command in the background with its output in "$dossier/NAME.log".
en_fond() {
    local nom=$1
    shift
    "$@" >"$dossier/$nom.log" 2>&1 &
    pids+=($!)
    noms+=("$nom")
}

# Whether a process still runs: not gone, and not a zombie waiting to be reaped.
en_vie() {
    local etat
    etat=$(sed 's/.*) //' "/proc/$1/stat" 2>/dev/null | cut -d' ' -f1)
    [ -n "$etat" ] && [ "$etat" != Z ]
}

# Ends a process and waits until it is gone; 5 s after the request, it is killed. A child of
# ours is gone once it has ended (the caller reaps it); any other, such as Orca below `script`,
# once its parent has reaped it: left a zombie, it would still count as a running Orca.
arreter() {
    local pid=$1 enfant=false i
    [ "$(sed -n 's/^PPid:[[:space:]]*//p' "/proc/$pid/status" 2>/dev/null)" = "$$" ] && enfant=true
    kill "$pid" 2>/dev/null || return 0
    for i in $(seq 100); do
        if $enfant; then
            en_vie "$pid" || return 0
        else
            [ -e "/proc/$pid" ] || return 0
        fi
        [ "$i" -eq 50 ] && kill -KILL "$pid" 2>/dev/null
        sleep 0.1
    done
}

fin() {
    local statut=$? i pid etat
    set +e
    trap - EXIT
    local rapport=()
    # The last started first: the game before the servers it talks to.
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        pid=${pids[$i]}
        if en_vie "$pid"; then
            etat="running"
            arreter "$pid"
        else
            etat="had ended"
        fi
        wait "$pid" 2>/dev/null
        rapport+=("${noms[$i]:-process} (pid $pid) $etat, status $?")
    done
    # 77: skipped, having said why.
    if [ "$statut" -ne 0 ] && [ "$statut" -ne 77 ]; then
        echo "--- failed with status $statut while $etape" >&2
        printf -- '--- %s\n' "${rapport[@]}" >&2
        local journal
        for journal in "$dossier"/*.log; do
            [ -s "$journal" ] || continue
            echo "--- ${journal##*/} (its last lines):" >&2
            tail -n 40 "$journal" >&2
        done
    fi
    # A process that outlives its kill may still write into the folder: try again, never fail on it.
    for _ in 1 2 3 4 5; do
        rm -rf "$dossier" 2>/dev/null && break
        sleep 0.2
    done
    [ -d "$dossier" ] && echo "--- could not remove $dossier" >&2
    exit "$statut"
}
trap fin EXIT
export XDG_RUNTIME_DIR=$dossier HOME=$dossier
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM

# Starts Xvfb on the first free display, exports DISPLAY once a client can connect to it.
# -noreset: by default the server resets when its last client leaves, forgetting the root
# window's properties and refusing whoever connects meanwhile ("could not connect to display").
# The check below leaves at once, and so does the accessibility bus's launcher once it has put
# the bus's address on the root window.
# -nolisten local: no socket in the abstract namespace, which every mount namespace shares, where
# the X server of a test run in another root (.ci/debian) on the same display number would take
# this one's clients; the socket in /tmp/.X11-unix stays, each root having its own.
demarrer_xvfb() {
    etape="starting Xvfb"
    local fd numero
    exec {fd}<> <(:)
    en_fond xvfb Xvfb -displayfd "$fd" -screen 0 1280x1024x24 -nolisten tcp -nolisten local \
        -noreset
    if ! read -r -t 20 -u "$fd" numero; then
        echo "Xvfb gave no display number within 20 s" >&2
        return 1
    fi
    exec {fd}<&-
    export DISPLAY=:$numero
    etape="waiting for Xvfb to answer on $DISPLAY"
    for _ in $(seq 100); do
        xdpyinfo >/dev/null 2>&1 && return 0
        kill -0 "${pids[-1]}" 2>/dev/null || { echo "Xvfb ended" >&2; return 1; }
        sleep 0.1
    done
    echo "Xvfb on $DISPLAY does not answer" >&2
    return 1
}
