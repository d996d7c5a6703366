#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Malvora developers
# SPDX-License-Identifier: MIT

# The page played in a real browser with the real Orca, as a blind player plays it: the session of
# the desktop Orca test (an X server and window manager, D-Bus, the accessibility bus, silent
# speech, Orca's debug log), then Firefox ESR or Chromium, full screen, with a profile of the
# test's own and its accessibility on. orca_page.py presses the keys and reads, after each step,
# what Orca said.
#   orca.sh firefox|chromium PAGE    (with ORCA_TRANSCRIPTION=FILE, everything Orca said goes into FILE)
set -euo pipefail
moteur=$1
page=$(realpath "$2")
ici=$(cd "$(dirname "$0")" && pwd)
session=$ici/../session

# shellcheck source=../session/commun.sh
. "$session/commun.sh"
# Orca reads a page aloud from the top once it has loaded, moving the browser's caret as it goes;
# the player, as the test, starts from the address field: the settings that Orca starts with, in
# the data folder that orca_commun.sh gives it, leave the reading and the page's summary out.
mkdir -p "$dossier/.local/share/orca"
cat >"$dossier/.local/share/orca/user-settings.conf" <<'FIN'
{
    "general": {"startingProfile": ["Default", "default"], "activeProfile": ["Default", "default"]},
    "profiles": {
        "default": {"profile": ["Default", "default"], "sayAllOnLoad": false, "pageSummaryOnLoad": false}
    },
    "pronunciations": {},
    "keybindings": {}
}
FIN
# shellcheck source=../session/orca_commun.sh
. "$session/orca_commun.sh"

etape="starting $moteur"
profil=$dossier/profil
mkdir -p "$profil"
case $moteur in
firefox)
    # Nothing fetched in the background and no first-run pages: the page alone, in French. The
    # slash is Orca's click, not Firefox's quick find.
    cat >"$profil/user.js" <<'FIN'
user_pref("app.update.enabled", false);
user_pref("browser.aboutwelcome.enabled", false);
user_pref("browser.shell.checkDefaultBrowser", false);
user_pref("browser.startup.homepage_override.mstone", "ignore");
user_pref("browser.safebrowsing.malware.enabled", false);
user_pref("browser.safebrowsing.phishing.enabled", false);
user_pref("datareporting.policy.dataSubmissionEnabled", false);
user_pref("toolkit.telemetry.reportingpolicy.firstRun", false);
user_pref("network.connectivity-service.enabled", false);
user_pref("network.captive-portal-service.enabled", false);
user_pref("intl.accept_languages", "fr-FR");
user_pref("accessibility.force_disabled", 0);
user_pref("accessibility.typeaheadfind.manual", false);
FIN
    en_fond navigateur env GNOME_ACCESSIBILITY=1 MOZ_CRASHREPORTER_DISABLE=1 \
        firefox-esr --no-remote --profile "$profil" --kiosk "file://$page"
    ;;
chromium)
    # No offer to translate the page, which would take the focus, and no address bar's suggestion
    # popup loaded as a page of its own beside it.
    popup_omnibox=WebUIOmniboxPopup,WebUIOmniboxAimPopup,WebUIOmniboxFullPopup
    mkdir -p "$profil/Default"
    echo '{"translate": {"enabled": false}}' >"$profil/Default/Preferences"
    # As root Chromium runs only without its sandbox; --test-type keeps the bar that warns of it
    # out of the Tab order.
    en_fond navigateur chromium --no-sandbox --test-type --force-renderer-accessibility \
        --user-data-dir="$profil" --no-first-run --no-default-browser-check --disable-gpu \
        --disable-background-networking --disable-component-update --disable-sync \
        --disable-features="Translate,MediaRouter,$popup_omnibox" --lang=fr-FR --password-store=basic \
        --kiosk "file://$page"
    ;;
*)
    echo "orca.sh: no engine $moteur (firefox or chromium)" >&2
    exit 2
    ;;
esac

etape="playing the page with Orca in $moteur (orca_page.py)"
PYTHONPATH=$session MOTEUR=$moteur NAVIGATEUR_PID=${pids[-1]} ORCA_JOURNAL=$journal \
    /usr/bin/python3 "$ici/orca_page.py"
etape="taking the session down"
