#!/bin/bash
# Installs what is missing, builds, and starts one program: kavelta (default), sekundor, dorvika.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
program="${1:-kavelta}"
case "$program" in kavelta|sekundor|dorvika) ;; *) echo "unknown program: $program" >&2; exit 2;; esac
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build-release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKV_TESTS=OFF -DKV_BENCHMARKS=OFF >/dev/null
cmake --build "$root/build-release" --target "$program"
exec "$root/build-release/$program/$program"
