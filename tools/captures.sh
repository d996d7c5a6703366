#!/usr/bin/env bash
# Renders both windows on a virtual X display into docs/: joueurs.png and gagnants.png.
# Usage: tools/captures.sh [BUILD_DIR]   (default build/default, built beforehand)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/default}
mkdir -p docs
xvfb-run -a -s '-screen 0 1024x768x24 -dpi 96' "$build/tools/captures" docs
