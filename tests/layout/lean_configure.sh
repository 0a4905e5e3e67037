#!/usr/bin/env bash
# Configures the program without the tests and the benchmarks, with GoogleTest and Google Benchmark
# made unfindable, as on a machine that ./run set up: the configure must pass, the program's targets
# must be there, and no build rule may name the tests' support library, GoogleTest or Google Benchmark.
# Usage: lean_configure.sh SOURCE_DIR SCRATCH_DIR C_COMPILER CXX_COMPILER
set -euo pipefail
source_dir=$1 scratch=$2
rm -rf "$scratch"
if ! cmake -S "$source_dir" -B "$scratch" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_C_COMPILER="$3" \
       -DCMAKE_CXX_COMPILER="$4" -DORBEK_TESTS=OFF -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON \
       -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON >"$scratch.log" 2>&1; then
  cat "$scratch.log"
  echo "lean_configure: the program does not configure without the test packages" >&2
  exit 1
fi
status=0
targets=$(ninja -C "$scratch" -t targets all)
for program in gui/Orbek10 gui/Trivane.so gui/Tolvenar; do
  grep -q "^$program:" <<<"$targets" || { echo "lean_configure: no target $program" >&2; status=1; }
done
if grep -nE 'orbek_test_support|gtest|gmock|benchmark' "$scratch/build.ninja" >&2; then
  echo "lean_configure: the rules above use test code in a build without the tests" >&2
  status=1
fi
exit $status
