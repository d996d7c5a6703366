#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Malvora developers
# SPDX-License-Identifier: MIT

# .ci/debian on a machine whose apt names no Debian archive: it must stop before making anything,
# and say which variable to set and what to put in it, without suggesting any host.
#   debian_sans_archive.sh <source tree> <scratch folder>
# Needs root (run as a user, .ci/debian would call sudo, which drops the private apt settings):
# exits 77, skipped, otherwise.
set -euo pipefail
source=$1
temp=$2
[ "$(id -u)" -eq 0 ] || { echo "skipped: needs root"; exit 77; }

rm -rf "$temp"
mkdir -p "$temp/sources.list.d" "$temp/listes/partial" "$temp/cache/archives/partial" \
    "$temp/archive/dists/trixie"
# apt as this machine's, but with no sources at all and lists and cache of the test's own.
cat >"$temp/apt.conf" <<CONF
Dir::Etc::sourcelist "$temp/sources.list";
Dir::Etc::sourceparts "$temp/sources.list.d";
Dir::State::lists "$temp/listes";
Dir::Cache "$temp/cache";
CONF
: >"$temp/sources.list"
# A stable release in a local archive, for the second message.
printf 'Suite: stable\nCodename: trixie\n' >"$temp/archive/dists/trixie/Release"

echec=0
verifier() { # <what> <output> <words that must be in it>...
    local quoi=$1 sortie=$2
    shift 2
    for mots in "$@"; do
        if [[ $sortie != *"$mots"* ]]; then
            echo "FAIL: $quoi: the message lacks « $mots »"
            echec=1
        fi
    done
    if [[ $sortie =~ (https?|ftp)://[^\ ]*[a-z] && $sortie != *"file://$temp"* ]]; then
        echo "FAIL: $quoi: the message names a host: $sortie"
        echec=1
    fi
    if [ -e "$temp/ci/trixie/racine" ]; then
        echo "FAIL: $quoi: a root was made"
        echec=1
    fi
    echo "$quoi: $sortie"
}

lancer() {
    env APT_CONFIG="$temp/apt.conf" MALVORA_CI_CACHE="$temp/ci" "$@" \
        "$source/.ci/debian" trixie 2>&1
}
statut=0
sortie=$(lancer env -u MALVORA_MIROIR -u MALVORA_MIROIR_SECURITE) || statut=$?
[ "$statut" -eq 2 ] || { echo "FAIL: no archive: exit status $statut, not 2"; echec=1; }
verifier "no archive" "$sortie" "MALVORA_MIROIR:" "dists/" "/etc/apt/sources.list" \
    "/etc/apt/sources.list.d/"

statut=0
sortie=$(lancer env -u MALVORA_MIROIR_SECURITE MALVORA_MIROIR="file://$temp/archive") ||
    statut=$?
[ "$statut" -eq 2 ] || { echo "FAIL: no security archive: exit status $statut, not 2"; echec=1; }
verifier "no security archive" "$sortie" "MALVORA_MIROIR_SECURITE:" "dists/" \
    "trixie-security" "/etc/apt/sources.list" "/etc/apt/sources.list.d/"

rm -rf "$temp"
exit "$echec"
