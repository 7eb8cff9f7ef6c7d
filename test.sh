#!/usr/bin/env bash
# Builds Frostyard and runs every test: once in a normal build, once under the address and
# undefined-behaviour sanitizers. Benchmarks are built (not run) so they keep compiling.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
jobs=$(nproc)

run_suite() {
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
  (cd "$dir" && ctest --output-on-failure -j "$jobs")
}

run_suite build -DCMAKE_BUILD_TYPE=RelWithDebInfo
run_suite build-asan -DCMAKE_BUILD_TYPE=Debug -DFROSTYARD_SANITIZE=ON -DFROSTYARD_BENCH=OFF
