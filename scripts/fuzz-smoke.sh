#!/usr/bin/env bash
# Builds every libFuzzer target of tests/fuzz with clang (AddressSanitizer, UndefinedBehaviorSanitizer)
# and runs each one for a bounded time from its seed corpus tests/fuzz/corpus/<target>/, after its
# seed replay: a target whose seeds no longer reach what it exists for fails here instead of fuzzing
# in front of a refusal. A dictionary tests/fuzz/<target>.dict is used when present. FUZZ_SECONDS
# sets the time per target (default 20).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${FUZZ_SECONDS:-20}

cmake -S . -B build-fuzz -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DORBEK_FUZZ=ON -DORBEK_WERROR=ON -DORBEK_GUI=OFF -DORBEK_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" >/dev/null
cmake --build build-fuzz --target orbek_fuzz

shopt -s nullglob
for source in tests/fuzz/*_fuzz.cpp; do
  target=$(basename "$source" .cpp)
  seeds=$PWD/tests/fuzz/corpus/$target
  # New inputs go to a scratch folder, so the committed corpus stays as it is. The paths are absolute:
  # a target may change the current directory while it runs an input.
  scratch=$PWD/build-fuzz/corpus/$target
  artifacts=$PWD/build-fuzz/artifacts/$target
  mkdir -p "$scratch" "$artifacts" "$seeds"
  dict=()
  [ -f "tests/fuzz/$target.dict" ] && dict=(-dict="tests/fuzz/$target.dict")
  # Files a target writes go to a scratch folder of the build, emptied for each run.
  scratch_tmp=$PWD/build-fuzz/tmp/$target
  rm -rf "$scratch_tmp" && mkdir -p "$scratch_tmp"
  echo "== replaying the seeds of $target =="
  TMPDIR=$scratch_tmp ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    "build-fuzz/tests/fuzz/${target}_seeds" "$seeds"
  echo "== fuzzing $target for ${seconds}s =="
  TMPDIR=$scratch_tmp ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    "build-fuzz/tests/fuzz/$target" -max_total_time="$seconds" -timeout=5 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$artifacts/" "${dict[@]}" "$scratch" "$seeds"
done
