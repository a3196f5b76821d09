#!/usr/bin/env bash
# Compares what two builds of pursewright-cli write for the same store: the
# store files the downloads write, the race and meeting lists, the race
# pages of every day, the day summaries, race cards and record prints.
#
#   scripts/compare-outputs.sh OLD_CLI NEW_CLI WORK_DIR [WEEKS]
#
# WEEKS (default 1) weekends of sample data ending 2026/12/12 are written by
# NEW_CLI when WEEKS > 1 (OLD_CLI may not know --weeks), else by both, which
# must agree byte for byte. Each build downloads the source into a home of
# its own under WORK_DIR (emptied first); every output is compared with
# cmp. Exits 1 on the first difference, naming it. PW_COMPARE_SOURCE names
# a sample source folder written before (by NEW_CLI with the same WEEKS) to
# use instead of writing one.
set -euo pipefail

old=${1:?usage: compare-outputs.sh OLD_CLI NEW_CLI WORK_DIR [WEEKS]}
new=${2:?usage: compare-outputs.sh OLD_CLI NEW_CLI WORK_DIR [WEEKS]}
work=${3:?usage: compare-outputs.sh OLD_CLI NEW_CLI WORK_DIR [WEEKS]}
weeks=${4:-1}
date=20261212

rm -rf "$work"
mkdir -p "$work"
work=$(cd "$work" && pwd)

differ() {
    echo "compare-outputs: $1 differs" >&2
    exit 1
}

echo "== sample source ($weeks weekends)"
if [[ -n ${PW_COMPARE_SOURCE:-} ]]; then
    ln -s "$(cd "$PW_COMPARE_SOURCE" && pwd)" "$work/source"
elif ((weeks > 1)); then
    "$new" sample "$work/source" --date "$date" --weeks "$weeks" >/dev/null
else
    "$old" sample "$work/source-old" --date "$date" >/dev/null
    "$new" sample "$work/source" --date "$date" >/dev/null
    diff -r -q "$work/source-old" "$work/source" >/dev/null || differ "the sample source"
    rm -rf "$work/source-old"
fi

# Each build downloads the source into its own home.
for side in old new; do
    cli=${!side}
    home="$work/$side"
    "$cli" --home "$home" settings >/dev/null
    "$cli" --home "$home" jvlink source "$work/source" >/dev/null
    "$cli" --home "$home" jvlink save "$home/jvsave" >/dev/null
    for spec in RACE RCVN BLOD; do
        "$cli" --home "$home" download "$spec" >/dev/null 2>&1
    done
done
echo "== store files"
diff -r -q "$work/old/DEN" "$work/new/DEN" >/dev/null || differ "the local store"

# The days of the store, from the race list of the old build.
days=$("$old" --home "$work/old" meetings | cut -c1-10 | tr -d '/' | grep -E '^[0-9]{8}$' || true)

run() { # run NAME ARGS...: the output of both builds, compared
    local name=$1
    shift
    "$old" --home "$work/old" "$@" >"$work/out-old" 2>&1 || true
    "$new" --home "$work/new" "$@" >"$work/out-new" 2>&1 || true
    sed -i "s|$work/old|HOME|g" "$work/out-old"
    sed -i "s|$work/new|HOME|g" "$work/out-new"
    cmp -s "$work/out-old" "$work/out-new" || differ "$name"
}

echo "== lists"
run "meetings" meetings
run "races" races
for d in $days; do
    run "races $d" races "$d"
done

echo "== race pages"
for d in $days; do
    run "predict --day $d" predict --day "$d"
done
diff -r -q "$work/old/HTM" "$work/new/HTM" >/dev/null || differ "the race pages"

echo "== summaries"
for kind in 1 2 3; do
    for type in txt htm; do
        run "summary $kind $type --all" summary "$kind" "$type" --all
        diff -r -q "$work/old/TXT" "$work/new/TXT" >/dev/null || differ "summary $kind $type"
    done
done

echo "== race cards and records"
keys=$(cd "$work/old/DEN" && ls | sed -n 's/^RA\([0-9]\{12\}\)\.txt$/\1/p' | awk 'NR % 7 == 1')
for k in $keys; do
    run "racecard $k" racecard "$k"
    for f in RA"$k".txt HR"$k".txt ZO"$k".txt UO"$k".txt WO"$k".txt SO"$k".txt YO"$k".txt QO"$k".txt \
        SE"$k"01.txt; do
        [[ -e "$work/old/DEN/$f" ]] && run "record $f" record "$work/old/DEN/$f"
    done
done
echo "compare-outputs: identical ($weeks weekends, $(echo "$days" | wc -w) days)"
