#!/usr/bin/env bash
# Usage: exported_symbols.sh <ELF file> <symbol>...
# Passes when the defined dynamic symbols of the file are exactly the given ones.
set -euo pipefail
file=$1
shift
actual=$(nm -D --defined-only "$file" | awk '{print $NF}' | sort)
expected=$(printf '%s\n' "$@" | sort)
if [ "$actual" != "$expected" ]; then
  echo "dynamic symbols of $file differ from the expected ones"
  diff <(echo "$expected") <(echo "$actual") || true
  exit 1
fi
