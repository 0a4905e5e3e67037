#!/usr/bin/env bash
# Starts Orbek10 as a user would, on a virtual X display, with the preloaded snapshot driver that
# grabs each page to PNG, and checks that the window was shown with its title.
# Usage: xvfb_screenshots.sh <Orbek10> <snapshot driver.so> <picture folder>
set -euo pipefail
program=$1
driver=$2
folder=$3
rm -rf "$folder"
mkdir -p "$folder"
# The real X platform, whatever the calling test run sets for the offscreen tests; the driver goes
# into the program only, not into the X server.
# xvfb-run -a takes the first free display from the one given: tests that start at the same moment
# from the same number can take the same display, so each starts its search from its own number.
display=$((100 + $$ % 5000))
status=0
env -u QT_QPA_PLATFORM timeout 60 xvfb-run -a -n "$display" -s "-screen 0 1024x768x24" \
  env LD_PRELOAD="$driver" ORBEK_SNAPSHOTS="$folder" "$program" || status=$?
report=$folder/report.txt
fail() { echo "FAIL: $*"; cat "$report" 2>/dev/null || true; exit 1; }
[ -f "$report" ] || fail "no report: the driver never saw the program's event loop"
grep -qx 'title=ORBEK v. 1.0' "$report" || fail "window title"
grep -qx 'application=ORBEK' "$report" || fail "application title"
grep -qx 'visible=1' "$report" || fail "window not visible"
grep -qx 'exposed=1' "$report" || fail "window not exposed"
grep -qx 'platform=xcb' "$report" || fail "not on the X display"
match=$(sed -n 's/^screen_matches_window=//p' "$report")
awk -v m="$match" 'BEGIN { exit !(m >= 0.95) }' || fail "the screen does not show the window ($match)"
for name in page-0 page-1 page-2 page-3 page-4 page-5 page-0-bounded about comments; do
  grep -qx "$name.png=1" "$report" || fail "$name.png not saved"
  [ "$(stat -c %s "$folder/$name.png")" -gt 1000 ] || fail "$name.png is empty"
done
[ "$status" -eq 0 ] || fail "Orbek10 ended with status $status"
echo "pictures in $folder"
