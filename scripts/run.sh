#!/bin/bash
# Installs what building and running need (when some is missing), builds one program for
# release and starts it: kavelta (the default), sekundor or dorvika.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
program="${1:-kavelta}"
case "$program" in kavelta|sekundor|dorvika) ;; *) echo "unknown program: $program" >&2; exit 2;; esac
# Said before the install and the build, which take minutes on a fresh machine.
launcher=()
start=yes
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-}" ]; then
    if command -v xvfb-run >/dev/null 2>&1; then
        echo "run.sh: no display (DISPLAY and WAYLAND_DISPLAY are unset): $program runs on an invisible screen under xvfb-run; Ctrl+C ends it"
        launcher=(xvfb-run -a -s '-screen 0 1366x768x24')
    else
        echo "run.sh: no display (DISPLAY and WAYLAND_DISPLAY are unset): $program is built, not started; start it on a desktop, or headless: apt-get install xvfb, then xvfb-run -a bash scripts/run.sh $program"
        start=no
    fi
fi
"$root/scripts/install-deps.sh" run
# A build to use, not to check: a new warning of a newer compiler must not stop it.
cmake -S "$root" -B "$root/build-release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKV_TESTS=OFF -DKV_BENCHMARKS=OFF \
  -DKV_WERROR=OFF >/dev/null
cmake --build "$root/build-release" --target "$program"
if [ "$start" = no ]; then
    echo "run.sh: built $root/build-release/$program/$program"
    exit 0
fi
exec "${launcher[@]}" "$root/build-release/$program/$program"
