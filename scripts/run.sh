#!/bin/bash
# Installs what is missing, builds, and starts one program: kavelta (default), sekundor, dorvika.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
program="${1:-kavelta}"
case "$program" in kavelta|sekundor|dorvika) ;; *) echo "unknown program: $program" >&2; exit 2;; esac
"$root/scripts/install-deps.sh"
# A build to use, not to check: a new warning of a newer compiler must not stop it.
cmake -S "$root" -B "$root/build-release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKV_TESTS=OFF -DKV_BENCHMARKS=OFF \
  -DKV_WERROR=OFF >/dev/null
cmake --build "$root/build-release" --target "$program"
exec "$root/build-release/$program/$program"
