#!/usr/bin/env bash
# Builds the plain code and its tests with AddressSanitizer and
# UndefinedBehaviorSanitizer in a build folder of their own (build-sanitize),
# runs the whole plain-code suite and then every fuzz driver for the time
# budget, shared among them.
#
#   scripts/sanitize.sh BUDGET_SECONDS
#
# The windows and the benchmarks are not built. PW_SANITIZE_JOBS sets the
# build's parallel jobs (default 2). Exits non-zero on the first finding.
set -euo pipefail
cd "$(dirname "$0")/.."
# A compiler cache, where there is one, reuses the objects of any checkout
# of the same sources.
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD}

budget=${1:-}
if [[ ! $budget =~ ^[0-9]+$ ]]; then
    echo "usage: scripts/sanitize.sh BUDGET_SECONDS" >&2
    exit 2
fi
jobs=${PW_SANITIZE_JOBS:-2}
build=build-sanitize

# The compile-time field tables take the address of constant data, which
# GCC's null checks reject in constant expressions.
flags="-fsanitize=address,undefined -fno-sanitize=null,nonnull-attribute,returns-nonnull-attribute"
flags+=" -fno-sanitize-recover=undefined -fno-omit-frame-pointer"

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPW_BUILD_BENCH=OFF -DPW_BUILD_UI=OFF \
    -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
cmake --build "$build" -j"$jobs"

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0:strict_string_checks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

started=$(date +%s)
echo "== plain-code suite under the sanitizers"
ctest --test-dir "$build" --output-on-failure -j"$jobs"

# The fuzz drivers: program, test filter, and the variable that gives its
# time. The record and bet-file fuzzers count their time per record class or reader.
drivers=(
    "test_records Fuzz.* PW_FUZZ_SECONDS 17"
    "test_app StoreFuzz.* PW_STORE_FUZZ_SECONDS 1"
    "test_betting Fuzz.* PW_FUZZ_SECONDS 2"
    "test_export ExportFuzz.* PW_FUZZ_SECONDS 1"
)
share=$((budget / ${#drivers[@]}))
for d in "${drivers[@]}"; do
    read -r program filter variable parts <<<"$d"
    seconds=$((share / parts))
    ((seconds > 0)) || seconds=1
    echo "== $program $filter for about $share s"
    env "$variable=$seconds" "./$build/$program" --gtest_filter="$filter"
done
echo "== sanitizers found nothing ($(($(date +%s) - started)) s of tests and fuzzing)"
