#!/usr/bin/env bash
# Sets up the machine, builds a Release version and starts Jahrweiser.
# Without a display that can be opened it writes the current year's sheet as PDF and PNG instead.
set -euo pipefail
cd "$(dirname "$0")"
. scripts/setup.sh
. scripts/display.sh
jw_setup

cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-release -j"$(nproc)"

app=build-release/app/jahrweiser
export_tool=build-release/app/jahrweiser-export
if [ ! -x "$app" ]; then
  echo "Built the libraries; the program itself is not part of this version yet."
  exit 0
fi
# Qt warns when XDG_RUNTIME_DIR is unset (in a container, after su); give it a private folder.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  XDG_RUNTIME_DIR=$(mktemp -d "${TMPDIR:-/tmp}/jahrweiser-runtime.XXXXXX")
  export XDG_RUNTIME_DIR
  trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
fi
if jw_display_usable; then
  "$app" "$@"
  exit
fi
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  echo "The display ${DISPLAY:-$WAYLAND_DISPLAY} cannot be opened."
fi
mkdir -p out
year=$(date +%Y)
QT_QPA_PLATFORM=offscreen "$export_tool" --year "$year" --output "out/Jahrweiser-$year.pdf"
QT_QPA_PLATFORM=offscreen "$export_tool" --year "$year" --output "out/Jahrweiser-$year.png"
echo "No window can be shown here: the year sheet $year is in $PWD/out/Jahrweiser-$year.pdf and .png"
