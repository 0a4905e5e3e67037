#!/usr/bin/env bash
# Runs a copy of Orbek10 as a user would, on a virtual X display, with the stand-in calculation
# library beside it; the preloaded driver works the window and writes the report.
# Usage: xvfb_run_e2e.sh <Orbek10> <driver.so> <stand-in Trivane.so> <work folder>
set -euo pipefail
program=$1
driver=$2
library=$3
work=$4
rm -rf "$work"
mkdir -p "$work/bin" "$work/out put ü"
cp "$program" "$work/bin/Orbek10"
cp "$library" "$work/bin/Trivane.so"
report=$work/report.txt
# xvfb-run -a takes the first free display from the one given: tests that start at the same moment
# from the same number can take the same display, so each starts its search from its own number.
display=$((100 + $$ % 5000))
status=0
# The real X platform, whatever the calling test run sets for the offscreen tests.
env -u QT_QPA_PLATFORM timeout 180 xvfb-run -a -n "$display" -s "-screen 0 1024x768x24" \
  env LD_PRELOAD="$driver" ORBEK_E2E_REPORT="$report" ORBEK_E2E_OUT="$work/out put ü" \
  "$work/bin/Orbek10" || status=$?
cat "$report" 2>/dev/null || true
[ -f "$report" ] || { echo "FAIL: no report"; exit 1; }
grep -qx 'result=pass' "$report" || { echo "FAIL: see the report"; exit 1; }
[ "$status" -eq 0 ] || { echo "FAIL: Orbek10 ended with status $status"; exit 1; }
echo "files and pictures in $work"
