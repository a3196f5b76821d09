#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it on a fresh home.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPW_BUILD_TESTS=OFF -DPW_BUILD_BENCH=OFF
cmake --build build -j"$(nproc)" --target pursewright-cli
home="${PURSEWRIGHT_HOME:-$(mktemp -d)/pursewright}"
echo "home folder: $home"
./build/pursewright-cli --home "$home" settings
