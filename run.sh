#!/usr/bin/env bash
# Sets up the machine, builds a Release version and starts Jahrweiser.
# Without a display it writes the current year's sheet as PDF and PNG instead.
set -euo pipefail
cd "$(dirname "$0")"
. scripts/setup.sh
jw_setup

cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-release -j"$(nproc)"

app=build-release/app/jahrweiser
export_tool=build-release/app/jahrweiser-export
if [ ! -x "$app" ]; then
  echo "Built the libraries; the program itself is not part of this version yet."
  exit 0
fi
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$app" "$@"
fi
mkdir -p out
year=$(date +%Y)
QT_QPA_PLATFORM=offscreen "$export_tool" --year "$year" --output "out/Jahrweiser-$year.pdf"
QT_QPA_PLATFORM=offscreen "$export_tool" --year "$year" --output "out/Jahrweiser-$year.png"
echo "No display found: the year sheet $year is in $PWD/out/Jahrweiser-$year.pdf and .png"
