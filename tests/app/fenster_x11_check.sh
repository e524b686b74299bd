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
  # The server picks a free display itself and names it: another test on this machine may have
  # taken the number a search of /tmp would find.
  rm -f "$work/display"
  Xvfb -displayfd 3 -nolisten tcp -screen 0 "${size}x24" 3>"$work/display" >/dev/null 2>&1 &
  xvfb=$!
  display=""
  for _ in $(seq 100); do
    display=$(head -n1 "$work/display" 2>/dev/null)
    [ -n "$display" ] && DISPLAY=":$display" xdpyinfo >/dev/null 2>&1 && break
    sleep 0.1
  done
  if [ -z "$display" ]; then
    echo "FAILED: Xvfb did not start for $size"
    failures=$((failures + 1))
    stop
    continue
  fi
  HOME="$work" DISPLAY=":$display" openbox >"$work/openbox-$size.log" 2>&1 &
  wm=$!
  # The window manager is up when it has named itself on the root window.
  for _ in $(seq 100); do
    DISPLAY=":$display" xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
  done
  echo "== screen $size on :$display"
  if ! DISPLAY=":$display" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime" "$program"; then
    echo "FAILED on a screen of $size"; cat "$work/openbox-$size.log"
    failures=$((failures + 1))
  fi
  stop
done
[ "$failures" -eq 0 ]
