#!/usr/bin/env bash
# Builds the fuzz targets of fuzz/ with clang, libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer in build-fuzz (apart from the normal build) and runs each on its seed
# corpus together with what earlier runs found (build-fuzz/corpus/<target>), with the dictionary
# fuzz/<target>/dict and the further libFuzzer options in fuzz/<target>/options where they exist.
#
#   scripts/fuzz.sh                          every target for 10 seconds
#   scripts/fuzz.sh -t 60 fuzz_ini_format    one target for a minute
#   scripts/fuzz.sh -r 5000000               every target for 5 million runs, one after another
#
# A crash, a sanitizer report or a broken property stops that target; the input is kept as
# build-fuzz/findings/<target>/crash-* (rerun it: build-fuzz/fuzz/<target> <that file>) and the
# script exits with 1 after the other targets have run. Logs: build-fuzz/logs/<target>.log.
set -uo pipefail
cd "$(dirname "$0")/.."

limit=(-max_total_time=10)
while getopts "t:r:" opt; do
  case $opt in
    t) limit=(-max_total_time="$OPTARG") ;;
    r) limit=(-runs="$OPTARG") ;;
    *) echo "usage: $0 [-t SECONDS | -r RUNS] [TARGET...]" >&2; exit 2 ;;
  esac
done
shift $((OPTIND - 1))

cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DJW_FUZZ=ON -DJW_WERROR=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  >/dev/null || exit 1
cmake --build build-fuzz --target fuzz || exit 1

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for dir in fuzz/fuzz_*/; do targets+=("$(basename "$dir")"); done
fi

export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# A smaller quarantine of freed memory than the default 256 MB and shorter allocation stacks:
# far less work per allocation, while a use after free within a run is still caught and shown.
export ASAN_OPTIONS=${ASAN_OPTIONS:-quarantine_size_mb=16:malloc_context_size=5:max_malloc_fill_size=256}
failed=()
for t in "${targets[@]}"; do
  corpus=build-fuzz/corpus/$t
  findings=build-fuzz/findings/$t
  log=build-fuzz/logs/$t.log
  mkdir -p "$corpus" "$findings" build-fuzz/logs
  dict=()
  [ -f "fuzz/$t/dict" ] && dict=(-dict="fuzz/$t/dict")
  options=()
  [ -f "fuzz/$t/options" ] && read -r -a options < "fuzz/$t/options"
  if build-fuzz/fuzz/"$t" "${limit[@]}" "${dict[@]}" "${options[@]}" -artifact_prefix="$findings/" -print_final_stats=1 \
      "$corpus" "fuzz/$t/corpus" >"$log" 2>&1; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    cov=$(grep -E '^#[0-9]+[[:space:]]+(DONE|pulse|NEW|REDUCE|INITED)' "$log" | tail -1 | sed -n 's/.*cov: \([0-9]*\) ft: \([0-9]*\) corp: \([^ ]*\).*/coverage \1 edges, \2 features, corpus \3/p')
    echo "$t: ${runs:-?} runs, $cov, no crash"
  else
    echo "$t: FAILED, see $log and $findings/"
    grep -E 'property violated|ERROR: |runtime error' "$log" | head -3
    failed+=("$t")
  fi
done
[ ${#failed[@]} -eq 0 ] || { echo "fuzz targets that failed: ${failed[*]}"; exit 1; }
