#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it on the sample
# week: the sample source is written once, served by the JV-Link stand-in and
# downloaded into the program's home folder, then the meetings are shown.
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
echo
echo "meetings:"
$cli --home "$home" meetings
echo
echo "races:"
$cli --home "$home" races
