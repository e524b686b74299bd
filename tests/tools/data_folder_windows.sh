#!/usr/bin/env bash
# Runs test_data_folder_windows under Wine twice: once without a drive D:, once with D: leading
# to a folder of the build. Wine's drives are the links of its prefix's dosdevices folder.
# Usage: data_folder_windows.sh <wine prefix> <test program> <emulator command...>
set -euo pipefail
prefix=$1 test=$2
shift 2
drive="$prefix/dosdevices/d:"
target="$(dirname "$test")/laufwerk_d"
trap 'rm -f "$drive"' EXIT
rm -rf "$target"
mkdir -p "$target"

rm -f "$drive"
JW_LAUFWERK_D=fehlt "$@" "$test"
ln -s "$target" "$drive"
JW_LAUFWERK_D=da "$@" "$test"
test -f "$target/source/Jahrweiser/Frühlingspunkt.txt"
