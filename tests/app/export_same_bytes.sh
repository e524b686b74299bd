#!/usr/bin/env bash
# The Windows tool writes the same bytes as the Linux tool: calendar file (with sun times), table,
# year sheet, flight diary and wall calendar (all twelve month pages, and one) as PDF, with
# SOURCE_DATE_EPOCH set, from the same settings: the Linux tool's in its settings file, the
# Windows tool's in Wine's registry (written with reg.exe in the types the program's own store
# uses). Both differ from what the defaults give, so the stored settings are known to be used.
# Usage: export_same_bytes.sh <linux jahrweiser-export> <jahrweiser-export.exe> <emulator command...>
set -euo pipefail
linux=$1 windows=$2
shift 2
wine=("$@")
tmp=$(mktemp -d)
key='HKCU\Software\Fendrach\Jahrweiser'
aufraeumen() { "${wine[@]}" reg delete "$key" /f >/dev/null 2>&1 || true; rm -rf "$tmp"; }
trap aufraeumen EXIT
export SOURCE_DATE_EPOCH=1767225600

mkdir -p "$tmp/config/Fendrach" "$tmp/linux" "$tmp/windows" "$tmp/standard"
linux_run() { (cd "$tmp/linux" && HOME=$tmp XDG_CONFIG_HOME=$tmp/config "$linux" "$@" >/dev/null); }
windows_run() { (cd "$tmp/$1" && shift && "${wine[@]}" "$windows" "$@" >/dev/null); }
runs=(
  "--sun --output jahr.ics"
  "--output jahr.csv"
  "--output jahr.pdf"
  "--flugtagebuch --von 1.6.2027 --bis 14.6.2027 --output flugtagebuch.pdf"
  "--wandkalender --output wandkalender.pdf"
  "--wandkalender --monat 3 --output maerz.pdf"
)

# Berlin, place 2, zone UTC+2, the year 2027; the diary's stored choices with the site Marloffstein;
# the wall calendar's month pages on A3 in landscape with sun times, moon phases and week numbers.
"${wine[@]}" reg delete "$key" /f >/dev/null 2>&1 || true
for run in "${runs[@]}"; do windows_run standard $run; done
zahlen=(Region:8 Ort:2 Zeitzone:2 Jahr:2027 Flugbuch_DatumDrucken:1 Wand_Layout:1 Wand_Jahr:2027 Wand_Papier:1
        Wand_Querformat:1 Wand_Sonnenzeiten:1 Wand_Mondphasen:1 Wand_Kalenderwochen:1)
{
  printf '[1.0]\n'
  for v in "${zahlen[@]}"; do printf '%s=%s\n' "${v%%:*}" "${v#*:}"; done
  printf 'Flugbuch_Gelaende=MARLOFFSTEIN\n'
} > "$tmp/config/Fendrach/Jahrweiser.conf"
for v in "${zahlen[@]}"; do
  "${wine[@]}" reg add "$key\\1.0" /v "${v%%:*}" /t REG_DWORD /d "${v#*:}" /f >/dev/null
done
"${wine[@]}" reg add "$key\\1.0" /v Flugbuch_Gelaende /t REG_SZ /d MARLOFFSTEIN /f >/dev/null

status=0
for run in "${runs[@]}"; do
  linux_run $run
  windows_run windows $run
  name=${run##* }
  if ! cmp "$tmp/linux/$name" "$tmp/windows/$name"; then
    echo "FAILED: $name differs between Linux and Windows"
    status=1
  elif cmp -s "$tmp/standard/$name" "$tmp/windows/$name"; then
    echo "FAILED: $name is the same with and without the stored settings"
    status=1
  else
    echo "same bytes: $name ($(stat -c %s "$tmp/linux/$name") bytes)"
  fi
done

# On standard output the same bytes again: no line feed gains a carriage return on the way.
for format in ics pdf; do
  sonne=()
  [ "$format" = ics ] && sonne=(--sun)
  (cd "$tmp/windows" && "${wine[@]}" "$windows" "${sonne[@]}" --format "$format" --output - > "stdout.$format")
  if cmp "$tmp/linux/jahr.$format" "$tmp/windows/stdout.$format"; then
    echo "same bytes: jahr.$format on standard output"
  else
    echo "FAILED: jahr.$format on standard output differs"
    status=1
  fi
done
exit $status
