#!/usr/bin/env bash
# Sets up the machine, builds everything (benchmarks included) and runs every test through CTest,
# then cross-builds the Qt-free parts for Windows and runs their tests under Wine
# (scripts/windows.sh, in build-windows/).
# On CI (CI=true) the tests run a second time under AddressSanitizer and UndefinedBehaviorSanitizer,
# and every fuzz target runs for a few seconds (scripts/fuzz.sh, in a clang build of its own).
set -euo pipefail
cd "$(dirname "$0")"
. scripts/setup.sh
jw_setup "${JW_WINDOWS_PACKAGES[@]}"

jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

run_suite() {
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja -DJW_WERROR=ON "$@" >/dev/null
  cmake --build "$dir" -j"$jobs"
  ctest --test-dir "$dir" --output-on-failure -j"$jobs"
}

run_suite build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --target bench -j"$jobs"  # kept compiling, never run here
scripts/windows.sh build/app/jahrweiser-export
if [ "${CI:-}" = "true" ]; then
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
  export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  run_suite build-san -DCMAKE_BUILD_TYPE=Debug -DJW_SANITIZE=ON
  scripts/fuzz.sh -t 5
fi
