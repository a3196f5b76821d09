#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it on the sample
# week: the sample source is written once, served by the JV-Link stand-in and
# downloaded into the program's home folder, the Saturday's race pages are
# written, then the desktop program starts (without a display the meetings
# and races are printed instead).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)" --target pursewright-cli
cli=./build/pursewright-cli
home="${PURSEWRIGHT_HOME:-$PWD/build/home}"
source="$home/JVSource"
echo "home folder: $home"
$cli --home "$home" settings
if [ ! -d "$source" ]; then
  $cli sample "$source"
fi
$cli --home "$home" jvlink source "$source"
for spec in RACE RCVN BLOD; do
  $cli --home "$home" download "$spec"
done
$cli --home "$home" racelist
# The Saturday's race pages, for the program's page browser.
saturday="$($cli --home "$home" meetings | tail -n 1 | cut -f 1 | tr -d /)"
if [ -n "$saturday" ]; then
  $cli --home "$home" predict --day "$saturday" > /dev/null
fi
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  cmake --build build -j"$(nproc)" --target pursewright
  exec ./build/pursewright --home "$home"
fi
echo
echo "No display (neither DISPLAY nor WAYLAND_DISPLAY is set): the desktop program"
echo "cannot open its window, so here is what it would show, through the command line."
echo
echo "meetings:"
$cli --home "$home" meetings
echo
echo "races:"
$cli --home "$home" races
