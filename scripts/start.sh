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
# The sample always shows the weekend of this week: a sample of an earlier
# week is written anew (a source folder the sample did not write is left
# alone). PURSEWRIGHT_DATE (yyyymmdd) stands for today.
today="${PURSEWRIGHT_DATE:-$(date +%Y%m%d)}"
weekday=$(date -d "$today" +%w)
saturday=$(date -d "$today -$(( weekday == 6 ? 0 : weekday + 1 )) days" +%Y%m%d)
marker="$home/sample-week.txt"
if [ -d "$source" ] && { [ -f "$marker" ] || compgen -G "$source/RACE/RA????????K2.txt" >/dev/null; }; then
  sample_saturday=$(ls "$source/0B12" 2>/dev/null | sort | head -n 1)
  if [[ -z "$sample_saturday" || "$sample_saturday" < "$saturday" ]]; then
    echo "the sample week of ${sample_saturday:-an unknown date} is older than this week: writing the weekend of $saturday"
    rm -rf -- "$source"
  fi
fi
if [ ! -d "$source" ]; then
  $cli sample "$source" --date "$today"
  echo "$saturday" > "$marker"
fi
$cli --home "$home" jvlink source "$source"
for spec in RACE RCVN BLOD; do
  $cli --home "$home" download "$spec"
done
$cli --home "$home" racelist
# The sample's vote logs, as the outside voting tool leaves them, for the
# note-bet window (logs already in the home's log folder are kept).
if compgen -G "$source/LOG/*.log" >/dev/null; then
  mkdir -p "$home/LOG"
  cp -n "$source/LOG/"*.log "$home/LOG/"
fi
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
echo "races of $saturday:"
$cli --home "$home" races "$saturday"
