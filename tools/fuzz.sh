#!/usr/bin/env bash
# Fuzzes every file loader of the game: builds the libFuzzer targets in
# build-fuzz (clang, -DTORVANE_FUZZ=ON) when needed, then runs each target for
# SECONDS, one after another, and prints the executions of each.
#
#   tools/fuzz.sh SECONDS [ENTRY...]     (entries: see tests/fuzz/CMakeLists.txt)
#
# Seeds: tests/fuzz/seeds/<entry>/, the generator's files in build-fuzz/game
# and, when present, the shared corpus beside the repository. What a target
# learns stays in build-fuzz/corpus/<entry>/ for the next run. A finding (a
# crash, a leak, undefined behaviour, a timeout or a huge allocation) makes the
# script exit non-zero; its input is kept in build-fuzz/findings/<entry>/ and
# the report in build-fuzz/logs/<entry>.log.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:?usage: tools/fuzz.sh SECONDS [ENTRY...]}
shift
root=$PWD
dir=$root/build-fuzz

if [ ! -f "$dir/build.ninja" ]; then
  launcher=()
  command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
  CC=clang CXX=clang++ cmake -S . -B "$dir" -G Ninja -DTORVANE_FUZZ=ON -DTORVANE_TESTS=OFF \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" >/dev/null
fi
ninja -C "$dir" torvane-fuzz >/dev/null

# Entry name, then the suffix of the generated files and the shared corpus
# folder that seed it ("-" for none).
seeds_of=(
  "config   config.dat -"
  "blocks   .bd1       -"
  "points   .pd1       -"
  "messages .msg       -"
  "mif      .mif       -"
  "briefing .txt       -"
  "object   .txt       -"
  "mesh     .x         x"
  "picture  .bmp       bmp"
  "dds      .dds       dds"
  "sound    .wav       wav"
)
wanted=("$@")
corpus_root=$root/../shared/corpus
[ -d "$corpus_root" ] || echo "fuzz: no shared corpus at $corpus_root; seeding from our own files only"

export ASAN_OPTIONS=detect_leaks=1
export LSAN_OPTIONS=suppressions=$root/tests/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
failed=0
for line in "${seeds_of[@]}"; do
  read -r entry suffix shared <<<"$line"
  if [ ${#wanted[@]} -gt 0 ] && [[ ! " ${wanted[*]} " == *" $entry "* ]]; then continue; fi
  seeds=$dir/seeds/$entry work=$dir/corpus/$entry findings=$dir/findings/$entry/
  rm -rf "$seeds"
  mkdir -p "$seeds" "$work" "$findings" "$dir/logs"
  # Links, not copies: the seeds stay where they are made.
  find "$dir/game" -type f -iname "*$suffix" -exec ln -sf {} "$seeds/" \;
  # The inputs of past findings too, so a fault that comes back is found at once.
  for kept in seeds regressions; do
    [ -d "$root/tests/fuzz/$kept/$entry" ] && find "$root/tests/fuzz/$kept/$entry" -type f -exec ln -sf {} "$seeds/" \;
  done
  [ "$shared" != - ] && [ -d "$corpus_root/$shared" ] && find "$corpus_root/$shared" -type f -exec ln -sf {} "$seeds/" \;
  log=$dir/logs/$entry.log
  status=0
  "$dir/fuzz/fuzz_$entry" "$work" "$seeds" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -malloc_limit_mb=1024 -close_fd_mask=3 -print_final_stats=1 -artifact_prefix="$findings" \
    </dev/null >"$log" 2>&1 || status=$?
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)
  if [ "$status" -ne 0 ]; then
    failed=1
    echo "fuzz $entry: FINDING after ${runs:-?} executions (see $log, input in $findings)"
  else
    echo "fuzz $entry: ${runs:-?} executions in ${seconds} s (${rate:-?}/s), no finding"
  fi
done
exit $failed
