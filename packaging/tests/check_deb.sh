#!/bin/bash
# Builds the Debian package from the build tree (cpack -G DEB), checks its dependencies,
# installs it with dpkg into a scratch root whose package database holds the installed
# packages it depends on (so dpkg checks them as on a real machine), then starts each
# installed program off screen until its window is painted, and ends it; kavelta also as
# its menu entry starts it for a double-clicked ".kav" file. Last, lintian checks the package
# as Debian checks its own: no error and no warning.
# A missing tool skips the check, or fails it under scripts/test.sh (see tools.sh).
#   check_deb.sh BUILD_DIR [CPACK]
set -uo pipefail
build="$1"
cpack="${2:-cpack}"
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/tools.sh"
# file: dpkg-shlibdeps, which works out the dependencies, asks it what each program is.
for tool in "$cpack" dpkg dpkg-deb dpkg-query dpkg-shlibdeps file; do
    command -v "$tool" >/dev/null 2>&1 || skip_for_missing "$tool"
done
work="$(mktemp -d)"
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill -KILL "$pid" 2>/dev/null; done
    rm -rf "$work"
}
trap cleanup EXIT
failed=0
fail() {
    echo "FAIL: $*" >&2
    failed=1
}
programs=(kavelta sekundor dorvika)

if ! "$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log" >&2
    echo "FAIL: cpack" >&2
    exit 1
fi
debs=("$work"/out/*.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
    echo "FAIL: cpack made no single .deb: ${debs[*]}" >&2
    exit 1
fi
deb="${debs[0]}"
echo "package: $(basename "$deb")"

depends="$(dpkg-deb -f "$deb" Depends)"
echo "Depends: $depends"
# Every package named in Depends, alternatives included, one a line.
depends_names="$(tr ',|' '\n\n' <<<"$depends" | sed 's/(.*)//; s/:any//; s/[[:space:]]//g' | sort -u)"
# From the shared libraries, and the packages loaded by name at run time.
for want in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 fonts-liberation \
    qt6-translations-l10n qt6-qpa-plugins; do
    grep -Fxq "$want" <<<"$depends_names" || fail "Depends lacks $want"
done
[ "$(dpkg-deb -f "$deb" Package)" = kavelta ] || fail "package name is not kavelta"
[ -n "$(dpkg-deb -f "$deb" Section)" ] || fail "no Section"
newest="$(sed -n '1s/^kavelta (\([^)]*\)).*/\1/p' "$here/../debian/changelog")"
[ "$(dpkg-deb -f "$deb" Version)" = "$newest" ] ||
    fail "version $(dpkg-deb -f "$deb" Version), the changelog's newest is $newest"

# A scratch root whose database knows the host's packages that the .deb depends on.
root="$work/root"
admin="$root/var/lib/dpkg"
mkdir -p "$admin/info" "$admin/updates" "$admin/triggers"
: >"$admin/status"
: >"$admin/available"
for name in $depends_names; do
    if dpkg-query -s "$name" >>"$admin/status" 2>/dev/null; then
        echo >>"$admin/status"
    fi
done
if ! dpkg --root="$root" --force-not-root --log=/dev/null -i "$deb" >"$work/dpkg.log" 2>&1; then
    cat "$work/dpkg.log" >&2
    echo "FAIL: dpkg -i" >&2
    exit 1
fi
dpkg --root="$root" -s kavelta 2>/dev/null | grep -q '^Status: install ok installed' ||
    fail "kavelta not installed in the scratch root"
for f in usr/share/applications/org.example.kavelta.desktop usr/share/mime/packages/kavelta.xml \
    usr/share/icons/hicolor/scalable/apps/org.example.dorvika.svg \
    usr/share/metainfo/org.example.sekundor.metainfo.xml \
    usr/share/doc/kavelta/copyright usr/share/doc/kavelta/changelog.Debian.gz \
    usr/share/lintian/overrides/kavelta usr/bin/kavelta-cli usr/share/man/man1/kavelta-cli.1.gz \
    usr/share/man/ru/man1/kavelta-cli.1.gz; do
    [ -f "$root/$f" ] || fail "/$f not installed"
done
for program in "${programs[@]}"; do
    for page in "usr/share/man/man1/$program.1.gz" "usr/share/man/ru/man1/$program.1.gz"; do
        [ -f "$root/$page" ] || fail "/$page not installed"
    done
done
[ "$(gzip -dc "$root/usr/share/doc/kavelta/changelog.Debian.gz" 2>/dev/null)" = "$(cat "$here/../debian/changelog")" ] ||
    fail "changelog.Debian.gz is not packaging/debian/changelog"

# Each program paints its window into a file in its working folder (the minimal platform
# saves every flushed window); once the file is there the program is running and is ended.
export QT_QPA_PLATFORM=minimal QT_DEBUG_BACKINGSTORE=1
export ASAN_OPTIONS=detect_leaks=0
# start_and_end NAME PROGRAM [ARGUMENT...]
start_and_end() {
    local name="$1" program="$2"
    shift 2
    local bin="$root/usr/bin/$program"
    if [ ! -x "$bin" ]; then
        fail "$program not installed"
        return
    fi
    local run="$work/run-$name"
    mkdir -p "$run/config" "$run/runtime"
    chmod 700 "$run/runtime"
    (cd "$run" && exec env XDG_CONFIG_HOME="$run/config" XDG_RUNTIME_DIR="$run/runtime" \
        "$bin" "$@" >"$run/log" 2>&1) &
    local pid=$!
    pids+=("$pid")
    local shot="$run/output0000.png"
    # Generous for a sanitizer build on a busy machine; a window appears in well under a second.
    for _ in $(seq 1 600); do
        [ -s "$shot" ] && break
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    if [ ! -s "$shot" ]; then
        fail "$name showed no window"
        cat "$run/log" >&2
        return
    fi
    sleep 0.5
    if ! kill -0 "$pid" 2>/dev/null; then
        wait "$pid"
        fail "$name ended by itself (exit $?)"
        cat "$run/log" >&2
        return
    fi
    kill -TERM "$pid"
    wait "$pid" 2>/dev/null
    local b width height
    read -ra b < <(od -An -tu1 -j16 -N8 "$shot")
    width=$(((b[0] << 24) | (b[1] << 16) | (b[2] << 8) | b[3]))
    height=$(((b[4] << 24) | (b[5] << 16) | (b[6] << 8) | b[7]))
    echo "$name: window ${width}x${height}"
    [ "$width" -ge 150 ] && [ "$height" -ge 100 ] || fail "$name: window of ${width}x${height}"
}

for program in "${programs[@]}"; do
    start_and_end "$program" "$program"
done
# As the menu entry starts it for a double-clicked saved calculation (Exec=kavelta %f).
start_and_end kavelta-with-file kavelta "$(dirname "$0")/fixtures/ivanov.kav"

# lintian, Debian's own check, with the package's overrides (each says why).
if command -v lintian >/dev/null 2>&1; then
    lintian --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1
    status=$?
    grep -v 'running with root privileges' "$work/lintian.log"
    [ "$status" -eq 0 ] || fail "lintian reports errors or warnings (exit $status)"
else
    lintian_missing=yes
fi

[ "$failed" -eq 0 ] || exit 1
[ -z "${lintian_missing:-}" ] || skip_for_missing lintian
echo "package built, installed, started and checked by lintian"
