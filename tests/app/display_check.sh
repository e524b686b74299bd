#!/usr/bin/env bash
# run.sh starts the program only on a display that can be opened (scripts/display.sh): not on a
# DISPLAY without a server, nor on a Wayland name without a socket; a running X server counts.
# Usage: display_check.sh <source dir>
set -uo pipefail
src=$1
[ -f "$src/scripts/display.sh" ] || { echo "no $src/scripts/display.sh"; exit 1; }
failures=0

# expect <usable|unusable> <description> [VAR=value ...]: runs the check in that environment.
expect() {
  local wanted=$1 what=$2
  shift 2
  if env -u DISPLAY -u WAYLAND_DISPLAY "$@" bash -c '. "$0/scripts/display.sh" && jw_display_usable' "$src"; then
    got=usable
  else
    got=unusable
  fi
  if [ "$got" = "$wanted" ]; then
    echo "ok: $what is $got"
  else
    echo "FAILED: $what is $got, expected $wanted"
    failures=$((failures + 1))
  fi
}

# A display number with no server behind it.
free=90
while [ -e "/tmp/.X11-unix/X$free" ] || [ -e "/tmp/.X$free-lock" ]; do free=$((free + 1)); done
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"; [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null' EXIT

expect unusable "no display at all"
expect unusable "DISPLAY :$free without a server" "DISPLAY=:$free"
expect unusable "WAYLAND_DISPLAY without a socket" "WAYLAND_DISPLAY=wayland-jw" "XDG_RUNTIME_DIR=$runtime"
expect unusable "both, neither answering" "DISPLAY=:$free" "WAYLAND_DISPLAY=wayland-jw" "XDG_RUNTIME_DIR=$runtime"

if command -v python3 >/dev/null; then
  python3 -c 'import socket, sys; socket.socket(socket.AF_UNIX).bind(sys.argv[1])' "$runtime/wayland-jw"
  expect usable "WAYLAND_DISPLAY with its socket" "WAYLAND_DISPLAY=wayland-jw" "XDG_RUNTIME_DIR=$runtime"
  expect usable "WAYLAND_DISPLAY as a path to its socket" "WAYLAND_DISPLAY=$runtime/wayland-jw"
fi

if command -v Xvfb >/dev/null && command -v xdpyinfo >/dev/null; then
  Xvfb ":$free" -nolisten tcp -screen 0 640x480x24 >/dev/null 2>&1 &
  xvfb=$!
  for _ in $(seq 50); do DISPLAY=":$free" xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
  expect usable "DISPLAY :$free with Xvfb running" "DISPLAY=:$free"
  expect usable "a running X server beside a missing Wayland socket" "DISPLAY=:$free" \
    "WAYLAND_DISPLAY=wayland-jw" "XDG_RUNTIME_DIR=$runtime"
else
  echo "skipped: no Xvfb or xdpyinfo here for the running-server case"
fi

[ "$failures" -eq 0 ]
