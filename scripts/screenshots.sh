#!/usr/bin/env bash
# Takes the program's screenshots on the offscreen platform from the sample
# week: writes the sample source folder, downloads it into a fresh home
# folder, puts the sample's vote logs into the home's Log folder and runs
# the desktop program's screenshot mode.
#
#   scripts/screenshots.sh [OUTDIR]   (default: build/screenshots)
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-build/screenshots}"
cli=build/pursewright-cli
gui=build/pursewright
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
"$cli" sample "$work/source" >/dev/null
"$cli" --home "$work/home" jvlink source "$work/source" >/dev/null
"$cli" --home "$work/home" download RACE >/dev/null
mkdir -p "$work/home/LOG"
cp "$work/source/LOG/"*.log "$work/home/LOG/"
QT_QPA_PLATFORM=offscreen "$gui" --home "$work/home" --screenshots "$out"
ls "$out"
