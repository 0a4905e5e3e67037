#!/usr/bin/env bash
# The dynamic symbols a program defines (nm -D --defined-only): each of the nine callbacks under its
# key, and nothing else of the program's own. What else may stand there belongs to the C++ runtime
# (std:: instances that a linked shared library also references) or to the linker; nothing that
# names orbek::, so that no class or template instance of the program can bind the calculation
# library's own.
# Usage: exported_symbols.sh <program> <key>...
set -euo pipefail
program=$1
shift
defined=$(nm -D --defined-only "$program" | awk '{ print $NF }')
status=0
for key in "$@"; do
  grep -qxF "$key" <<<"$defined" || { echo "FAIL: $key is not exported"; status=1; }
done
while read -r symbol; do
  [ -n "$symbol" ] || continue
  name=$(c++filt "$symbol")
  case "$name" in
    *orbek::*) echo "FAIL: $symbol ($name) is exported"; status=1 ;;
    std::* | "typeinfo for std::"* | "typeinfo name for std::"* | "vtable for std::"* | \
      "guard variable for std::"* | __bss_start | _edata | _end | _IO_stdin_used) ;;
    *) echo "FAIL: $symbol ($name) is exported"; status=1 ;;
  esac
done < <(grep -vxF -f <(printf '%s\n' "$@") <<<"$defined" || true)
[ "$status" -eq 0 ] && echo "the nine callbacks, and nothing of the program's own besides"
exit "$status"
