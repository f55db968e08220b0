#!/bin/bash
# Installs the Debian packages of the given sections of packages.txt (run, package, test)
# that are missing. As root it runs apt-get itself, otherwise through sudo.
#   install-deps.sh SECTION...
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
[ $# -gt 0 ] || { echo "usage: install-deps.sh run|package|test..." >&2; exit 2; }
wanted=()
for section in "$@"; do
    grep -qx "\[$section\]" "$here/packages.txt" || { echo "install-deps.sh: no section [$section]" >&2; exit 2; }
    mapfile -t -O "${#wanted[@]}" wanted < <(sed -n "/^\[$section\]$/,/^\[/p" "$here/packages.txt" |
        grep -v -e '^\s*#' -e '^\s*$' -e '^\[')
done
missing=()
for p in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=()
if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "install-deps.sh: to install ${missing[*]}, run as root or install sudo" >&2; exit 1; }
    sudo=(sudo)
fi
echo "install-deps.sh: installing ${missing[*]}"
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
