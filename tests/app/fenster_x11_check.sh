#!/usr/bin/env bash
# Runs the window test program on a real X server with a window manager: Xvfb with openbox, on
# a screen of 1366 x 768 and one of 1920 x 1080. Exits 77 (skipped) without Xvfb or openbox.
# Usage: fenster_x11_check.sh <test program>
set -uo pipefail
program=$1
for tool in Xvfb openbox xprop xwininfo xdpyinfo; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done

work=$(mktemp -d)
xvfb="" wm=""
stop() {
  [ -n "$wm" ] && kill "$wm" 2>/dev/null && wait "$wm" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  wm="" xvfb=""
}
trap 'stop; rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"

failures=0
for size in 1366x768 1920x1080; do
  display=70
  while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
  Xvfb ":$display" -nolisten tcp -screen 0 "${size}x24" >/dev/null 2>&1 &
  xvfb=$!
  for _ in $(seq 100); do DISPLAY=":$display" xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
  HOME="$work" DISPLAY=":$display" openbox >/dev/null 2>&1 &
  wm=$!
  # The window manager is up when it has named itself on the root window.
  for _ in $(seq 100); do
    DISPLAY=":$display" xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
  done
  echo "== screen $size"
  if ! DISPLAY=":$display" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime" "$program"; then
    echo "FAILED on a screen of $size"
    failures=$((failures + 1))
  fi
  stop
done
[ "$failures" -eq 0 ]
