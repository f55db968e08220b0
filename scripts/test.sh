#!/bin/bash
# Installs what is missing, builds with AddressSanitizer and UBSan, runs every test headless,
# then replays the fuzz corpus (each fuzz target over its saved inputs). Open-ended fuzzing
# is scripts/fuzz.sh.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh" run package test
build="$root/build-test"
# Warnings are errors here; the benchmarks are built (not run) so that they keep compiling.
launcher=()
if command -v ccache >/dev/null 2>&1; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKV_SANITIZE=ON \
  -DKV_WERROR=ON -DKV_BENCHMARKS=ON "${launcher[@]}" >/dev/null
cmake --build "$build"
# Every tool a test uses was installed above: a missing one fails its test here, where a
# developer's own run would skip it.
export QT_QPA_PLATFORM=offscreen KV_TOOLS_REQUIRED=1
status=0
(cd "$build" && ctest --output-on-failure --timeout 600 -j2) || status=1
"$root/scripts/fuzz.sh" --replay || status=1
exit "$status"
