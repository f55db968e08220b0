#!/bin/bash
# Installs what is missing, builds the three programs for release and makes the Debian
# package build-release/kavelta_<version>_<architecture>.deb.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
# Said outright: build-release is also run.sh's, and a new warning must not stop a release.
cmake -S "$root" -B "$root/build-release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKV_TESTS=OFF -DKV_BENCHMARKS=OFF \
  -DKV_WERROR=OFF >/dev/null
cmake --build "$root/build-release"
cd "$root/build-release"
cpack -G DEB
