#!/usr/bin/env bash
# Saves pictures of the desktop program's windows on the offscreen platform:
# builds what is missing, prepares a home folder on the sample week (race
# data, runners and pedigrees downloaded through the JV-Link stand-in, the
# Saturday's race pages written) and lets the screenshot tour
# (tools/screenshots) drive the windows. The sample's vote logs go to the
# home's Log folder.
#
#   bash scripts/screenshots.sh OUTDIR
set -euo pipefail
if [ $# -ne 1 ]; then
  echo "usage: bash scripts/screenshots.sh OUTDIR" >&2
  exit 2
fi
out="$1"
cd "$(dirname "$0")/.."
root="$PWD"
case "$out" in /*) ;; *) out="$OLDPWD/$out" ;; esac
if [ ! -f build/CMakeCache.txt ]; then
  bash scripts/install-deps.sh
  cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build build -j2 --target pursewright-screenshots pursewright-cli
cli="$root/build/pursewright-cli"
home="$root/build/screenshot-home"
rm -rf "$home"
"$cli" --home "$home" settings > /dev/null
"$cli" sample "$home/JVSource" > /dev/null
"$cli" --home "$home" jvlink source "$home/JVSource" > /dev/null
for spec in RACE RCVN BLOD; do
  "$cli" --home "$home" download "$spec" > /dev/null
done
"$cli" --home "$home" racelist > /dev/null
saturday="$("$cli" --home "$home" meetings | tail -n 1 | cut -f 1 | tr -d /)"
"$cli" --home "$home" predict --day "$saturday" > /dev/null
# The Saturday's real-time data (body weights, payouts, data-mining
# forecasts, change notices and every race's odds through the day) for the
# odds viewer.
for spec in 0B11 0B12 0B13 0B14; do
  "$cli" --home "$home" realtime "$spec" "$saturday" > /dev/null
done
# A request per announcement keeps every odds snapshot of the day.
"$cli" --home "$home" races "$saturday" | cut -f 10 | while read -r key; do
  for _ in "$home/JVSource/0B30/$key"/*; do
    "$cli" --home "$home" realtime 0B30 "$key" > /dev/null
  done
done
# The vote logs the outside voting tool would have written, for the
# note-bet window.
mkdir -p "$home/LOG"
cp "$home/JVSource/LOG/"*.log "$home/LOG/"
mkdir -p "$out"
# Offscreen screens of 1920 x 1200 for the windows' pictures and of
# 1366 x 768 for the pictures of a small screen (main-1366.png, odds-1366.png).
screens="$root/tools/screenshots"
QT_QPA_PLATFORM="offscreen:configfile=$screens/screen-1920x1200.json" \
  "$root/build/tools/pursewright-screenshots" --home "$home" "$out"
QT_QPA_PLATFORM="offscreen:configfile=$screens/screen-1366x768.json" \
  "$root/build/tools/pursewright-screenshots" --home "$home" --small-screen "$out"
ls "$out"/*.png "$out"/*.pdf
