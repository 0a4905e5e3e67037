#!/usr/bin/env bash
# Starts a copy of Tolvenar as a user would, on a virtual X display, from a distribution folder with a
# stand-in Orbek10, and with the preloaded driver that reports and grabs the window and clicks
# "Run from CD" and the close glyph. Checks the window, that the stand-in was started from the
# distribution folder in the user's current directory, and that the close glyph ended the program.
# Usage: xvfb_tolvenar.sh <Tolvenar> <driver.so> <Orbek10> <picture folder>
set -euo pipefail
program=$1
driver=$2
orbek=$3
folder=$4
# The program is built beside Orbek10, so that an install from the build folder finds its files.
[ "$(dirname "$program")" = "$(dirname "$orbek")" ] || { echo "FAIL: Tolvenar is not beside Orbek10"; exit 1; }
rm -rf "$folder"
dist="$folder/dist ü"
here="$folder/started here"
mkdir -p "$dist" "$here"
cp "$program" "$dist/Tolvenar"
cat >"$dist/Orbek10" <<'STANDIN'
#!/bin/sh
pwd >"$(dirname "$0")/started.txt"
STANDIN
chmod +x "$dist/Orbek10"
# xvfb-run -a takes the first free display from the one given: tests that start at the same moment
# from the same number can take the same display, so each starts its search from its own number.
display=$((100 + $$ % 5000))
status=0
# The real X platform, whatever the calling test run sets for the offscreen tests; the driver goes
# into the program only, not into the X server.
(cd "$here" && env -u QT_QPA_PLATFORM timeout 60 xvfb-run -a -n "$display" -s "-screen 0 1024x768x24" \
  env LD_PRELOAD="$driver" TOLVENAR_SNAPSHOTS="$folder" "$dist/Tolvenar") || status=$?
report=$folder/report.txt
fail() { echo "FAIL: $*"; cat "$report" 2>/dev/null || true; exit 1; }
[ -f "$report" ] || fail "no report: the driver never saw the program's event loop"
grep -qx 'platform=xcb' "$report" || fail "not on the X display"
grep -qx 'application=Tolvenar' "$report" || fail "the application's name is not the program file's"
grep -qx 'visible=1' "$report" || fail "window not visible"
grep -qx 'exposed=1' "$report" || fail "window not exposed"
grep -qx 'frameless=1' "$report" || fail "window has a frame"
grep -qx 'size=704x535' "$report" || fail "client area"
grep -qx 'frame=704x535' "$report" || fail "window size"
grep -qx 'centred=1' "$report" || fail "window not centred"
match=$(sed -n 's/^screen_matches_window=//p' "$report")
awk -v m="$match" 'BEGIN { exit !(m >= 0.95) }' || fail "the screen does not show the window ($match)"
grep -qx 'tolvenar.png=1' "$report" || fail "tolvenar.png not saved"
[ "$(stat -c %s "$folder/tolvenar.png")" -gt 1000 ] || fail "tolvenar.png is empty"
[ "$status" -eq 0 ] || fail "Tolvenar ended with status $status (3: the close glyph did not end it)"
# The stand-in runs on its own; give it a moment.
for _ in $(seq 50); do [ -s "$dist/started.txt" ] && break; sleep 0.1; done
[ -s "$dist/started.txt" ] || fail "Run from CD did not start Orbek10"
[ "$(cat "$dist/started.txt")" = "$here" ] || fail "Orbek10 started in $(cat "$dist/started.txt"), not in $here"
echo "pictures in $folder"
