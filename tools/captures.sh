#!/usr/bin/env bash
# Renders both windows on a virtual X display: joueurs.png and gagnants.png into docs/ at scale 1,
# and into docs/echelle-1.5/ and docs/echelle-2/ at the scales of high-density screens.
# Usage: tools/captures.sh [BUILD_DIR]   (default build/default, built beforehand)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/default}
for echelle in 1 1.5 2; do
    dossier=docs
    [ "$echelle" = 1 ] || dossier=docs/echelle-$echelle
    mkdir -p "$dossier"
    xvfb-run -a -s '-screen 0 1920x1080x24 -dpi 96' \
        env QT_SCALE_FACTOR="$echelle" "$build/tools/captures" "$dossier"
done
