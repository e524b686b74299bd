# Sourced by ./test.sh and ./run.sh: installs what a fresh Debian 12 machine lacks.
# apt runs only when a package is missing, so a second run goes straight to the build.
JW_PACKAGES=(g++ cmake ninja-build pkg-config libgtest-dev libgmock-dev libbenchmark-dev
             qt6-base-dev qt6-translations-l10n fonts-liberation xvfb xauth desktop-file-utils
             poppler-utils x11-utils zlib1g-dev
             openbox                    # a window manager for the window tests under Xvfb
             python3 python3-icalendar  # the calendar export is read back by a real iCalendar parser
             radicale python3-caldav    # ... and uploaded to a real CalDAV server
             python3-ephem              # the precise moon phases and season begins against PyEphem
             clang libclang-rt-14-dev)  # clang and its libFuzzer for the fuzz targets (scripts/fuzz.sh)
# The Windows build of ./test.sh (scripts/windows.sh): MinGW-w64, its zlib, GoogleTest's source, Wine.
JW_WINDOWS_PACKAGES=(g++-mingw-w64-x86-64-posix libz-mingw-w64-dev googletest wine64)

# jw_setup [further packages...]: JW_PACKAGES and those given.
jw_setup() {
  local missing=()
  for p in "${JW_PACKAGES[@]}" "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
  fi
}
