#!/usr/bin/env bash
# Builds Frostyard and runs every test: once in a normal build, once under the address and
# undefined-behaviour sanitizers. Benchmarks are built (not run) so they keep compiling. Then,
# where clang with libFuzzer is installed, the code is built with clang and every parser of
# outside or table text is fuzzed for a few seconds under the sanitizers.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
jobs=${FROSTYARD_JOBS:-$(nproc)}  # parallel jobs; set FROSTYARD_JOBS to share a busy machine

run_suite() {
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
  (cd "$dir" && ctest --output-on-failure -j "$jobs")
}

# True when clang++ can link a libFuzzer program with the address sanitizer.
has_libfuzzer() {
  command -v clang++ >/dev/null 2>&1 || return 1
  local probe status
  probe=$(mktemp -d)
  printf 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }\n' >"$probe/probe.cpp"
  clang++ -fsanitize=fuzzer,address "$probe/probe.cpp" -o "$probe/probe" >/dev/null 2>&1 && status=0 || status=1
  rm -rf "$probe"
  return $status
}

run_suite build -DCMAKE_BUILD_TYPE=RelWithDebInfo
run_suite build-asan -DCMAKE_BUILD_TYPE=Debug -DFROSTYARD_SANITIZE=ON -DFROSTYARD_BENCH=OFF
if has_libfuzzer; then
  run_suite build-fuzz -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug \
    "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -g" -DFROSTYARD_FUZZ=ON -DFROSTYARD_TESTS=OFF -DFROSTYARD_BENCH=OFF
else
  echo "test.sh: clang++ with libFuzzer is not installed, so the fuzz runs are skipped (scripts/install-deps.sh installs them)"
fi
