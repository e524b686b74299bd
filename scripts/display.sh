# Sourced by ./run.sh: whether a window can be opened here.
# An X display counts when its server answers (xdpyinfo from x11-utils, given 5 seconds), a
# Wayland display when its socket exists. A DISPLAY that names no running server does not count,
# so run.sh writes the sheet to files instead of letting the program abort.
jw_display_usable() {
  if [ -n "${DISPLAY:-}" ]; then
    # Without xdpyinfo the display cannot be checked; trust it as before.
    command -v xdpyinfo >/dev/null 2>&1 || return 0
    timeout 5 xdpyinfo >/dev/null 2>&1 && return 0
  fi
  if [ -n "${WAYLAND_DISPLAY:-}" ]; then
    local socket=$WAYLAND_DISPLAY
    [ "${socket#/}" = "$socket" ] && socket="${XDG_RUNTIME_DIR:-}/$socket"
    [ -S "$socket" ] && return 0
  fi
  return 1
}
