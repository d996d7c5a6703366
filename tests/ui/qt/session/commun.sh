# Sourced by the session tests: a private runtime folder, the background processes they start,
# taken down with the folder when the test ends, and an X server of their own.

dossier=$(mktemp -d "${TMPDIR:-/tmp}/malvora-session.XXXXXX")
chmod 700 "$dossier"
pids=()
fin() {
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$dossier"
}
trap fin EXIT
export XDG_RUNTIME_DIR=$dossier
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM

# Starts Xvfb on the first free display and exports DISPLAY.
demarrer_xvfb() {
    local fd numero
    exec {fd}<> <(:)
    Xvfb -displayfd "$fd" -screen 0 1280x1024x24 -nolisten tcp >"$dossier/xvfb.log" 2>&1 &
    pids+=($!)
    read -r -t 20 -u "$fd" numero
    export DISPLAY=:$numero
}
