#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Malvora developers
# SPDX-License-Identifier: MIT

# Renders the built page's two windows in Chromium, Firefox ESR and WebKitGTK into docs/web/,
# with the browser library the tests installed and the browsers' profiles in build/web.
# Usage: tools/captures_web.sh   (after cmake --workflow --preset web)
set -euo pipefail
cd "$(dirname "$0")/.."
ici=$PWD/build/web/tests/ui/web
mkdir -p "$ici/captures/tmp" "$ici/captures/run"
chmod 700 "$ici/captures/run"
env MALVORA_MODULES="$ici/npm/node_modules" HOME="$ici/captures" TMPDIR="$ici/captures/tmp" \
    XDG_RUNTIME_DIR="$ici/captures/run" XDG_CACHE_HOME="$ici/captures/cache" \
    XDG_CONFIG_HOME="$ici/captures/config" XDG_DATA_HOME="$ici/captures/data" \
    xvfb-run -a -s '-screen 0 1024x768x24 -dpi 96 -nolisten local' \
    node tools/captures_web.mjs build/web/malvora.html "$ici/captures" docs/web "$@"
