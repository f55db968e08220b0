#!/bin/bash
# Installs what is missing, builds the three programs for release and makes both packages:
# build-release/kavelta_<version>-<release>_<arch>.deb (Debian, Astra Linux, Ubuntu) and
# build-release/kavelta-<version>-<release>.<arch>.rpm (RED OS, ALT, ROSA).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh" run package
# Said outright: build-release is also run.sh's, and a new warning must not stop a release.
cmake -S "$root" -B "$root/build-release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKV_TESTS=OFF -DKV_BENCHMARKS=OFF \
  -DKV_WERROR=OFF >/dev/null
cmake --build "$root/build-release"
cd "$root/build-release"
cpack -G DEB
cpack -G RPM
ls -l "$root"/build-release/kavelta*.deb "$root"/build-release/kavelta*.rpm
