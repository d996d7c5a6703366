#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Malvora developers
# SPDX-License-Identifier: MIT

# Renders both windows and saves joueurs.png and gagnants.png:
# - the Qt front-end on a virtual X display, into docs/ at scale 1 and into docs/echelle-1.5/ and
#   docs/echelle-2/ at the scales of high-density screens;
# - the native Windows front-end under Wine, frame included, into docs/windows/.
# Usage: tools/captures.sh [BUILD_DIR [WINDOWS_BUILD_DIR]]
#        (default build/default and build/windows, both built beforehand)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/default}
build_windows=${2:-build/windows}
for echelle in 1 1.5 2; do
    dossier=docs
    [ "$echelle" = 1 ] || dossier=docs/echelle-$echelle
    mkdir -p "$dossier"
    xvfb-run -a -s '-screen 0 1920x1080x24 -dpi 96 -nolisten local' \
        env QT_SCALE_FACTOR="$echelle" "$build/tools/captures" "$dossier"
done

export WINEPREFIX="$PWD/$build_windows/wine"
temporaire=$(mktemp -d)
trap 'cmake/wine/prefixe arreter; rm -rf "$temporaire"' EXIT
cmake/wine/prefixe preparer
# As designed, under a dark colour scheme, and on a monitor at 150 % (144 dots per inch).
for cas in "windows" "windows/sombre sombre" "windows/144dpi 144"; do
    read -r dossier options <<< "$cas"
    rm -f "$temporaire"/*.bmp
    # shellcheck disable=SC2086
    cmake/wine/lancer "$build_windows/captures_win32.exe" "Z:${temporaire//\//\\}" $options
    mkdir -p "docs/$dossier"
    QT_QPA_PLATFORM=offscreen "$build/tools/en_png" \
        "$temporaire/joueurs.bmp" "docs/$dossier/joueurs.png" \
        "$temporaire/gagnants.bmp" "docs/$dossier/gagnants.png"
done
