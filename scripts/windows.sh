#!/usr/bin/env bash
# The Windows build: every Qt-free library, jahrweiser-export.exe and the Qt-free tests,
# cross-compiled with MinGW-w64 (cmake/mingw-w64.cmake) into build-windows/ and tested under
# Wine, in a Wine prefix of that folder's own. Called by ./test.sh after the Linux build; alone:
#   scripts/windows.sh [path of a Linux jahrweiser-export]
# With that path the test export_same_bytes compares the files both tools write, byte for byte.
set -euo pipefail
cd "$(dirname "$0")/.."

dir=build-windows
linux_export=${1:-}
if [ -n "$linux_export" ]; then
  linux_export=$(realpath "$linux_export")
fi

# Quiet and without questions, also for the commands below that start Wine themselves.
export WINEPREFIX=$PWD/$dir/wineprefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="

cmake -S . -B "$dir" -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake -DJW_WERROR=ON \
      -DCMAKE_BUILD_TYPE=RelWithDebInfo -DJW_QT=OFF -DJW_BENCHMARKS=OFF -DJW_GTEST_SOURCE=/usr/src/googletest \
      -DJW_LINUX_EXPORT="$linux_export" >/dev/null
start=$(date +%s)
cmake --build "$dir" -j"$(nproc)"
built=$(date +%s)
status=0
# One Wine server for the whole run: left to itself it exits a few seconds after each last
# program, and a program starting just then loses its connection ("recvmsg: Connection reset").
mkdir -p "$WINEPREFIX"
/usr/lib/wine/wineserver64 -p
ctest --test-dir "$dir" --output-on-failure -j"$(nproc)" || status=$?
done_=$(date +%s)
# Wine's server lingers a few seconds after the last program; nothing of it outlives the run.
/usr/lib/wine/wineserver64 -k 2>/dev/null || true
echo "Windows: cross build $((built - start)) s, tests under Wine $((done_ - built)) s"
exit $status
