#!/usr/bin/env bash
# Installs the Debian packages of scripts/debian-packages.txt that are missing, without recommendations:
# all of them, or with --program those that build and run the program (above the line [tests]).
# Works on a bare Debian 12 as root, or through sudo for another user.
set -euo pipefail
list=$(dirname "$0")/debian-packages.txt
case "${1-}" in
  '') names=$(sed -e 's/#.*//' -e '/^\[tests\]/d' "$list") ;;
  --program) names=$(sed -e 's/#.*//' -e '/^\[tests\]/,$d' "$list") ;;
  *) echo "usage: install-deps.sh [--program]" >&2; exit 2 ;;
esac
read -r -a packages <<<"$(tr '\n' ' ' <<<"$names")"

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)
  [ "$status" = installed ] || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "install-deps.sh: run as root, or install sudo, to install: ${missing[*]}" >&2; exit 1; }
  sudo=(sudo)
fi
# sudo clears the environment, so the frontend setting goes through env on the far side.
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
