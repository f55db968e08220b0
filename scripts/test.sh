#!/bin/bash
# Installs what is missing, builds with AddressSanitizer and UBSan, and runs every test headless.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
build="$root/build-test"
# Warnings are errors here; the benchmarks are built (not run) so that they keep compiling.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKV_SANITIZE=ON \
  -DKV_WERROR=ON -DKV_BENCHMARKS=ON >/dev/null
cmake --build "$build"
# The fuzz targets: a clang build of their own, about 30 s each.
"$root/scripts/fuzz.sh"
export QT_QPA_PLATFORM=offscreen
cd "$build"
ctest --output-on-failure --timeout 600 -j2
