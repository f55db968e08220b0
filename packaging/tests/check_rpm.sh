#!/bin/bash
# Builds the RPM from the build tree (cpack -G RPM), checks its name, version, requirements
# and file list, unpacks it (rpm2cpio | cpio) and starts each program from the unpacked tree
# without a display (--version), then runs rpmlint on it.
# A missing tool skips the check, or fails it under scripts/test.sh (see tools.sh).
#   check_rpm.sh BUILD_DIR [CPACK]
set -uo pipefail
build="$1"
cpack="${2:-cpack}"
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/tools.sh"
for tool in "$cpack" rpmbuild rpm rpm2cpio cpio; do
    command -v "$tool" >/dev/null 2>&1 || skip_for_missing "$tool"
done
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failed=0
fail() {
    echo "FAIL: $*" >&2
    failed=1
}
programs=(kavelta sekundor dorvika)
sizes=(16 22 24 32 48 64 128 256)

if ! "$cpack" --config "$build/CPackConfig.cmake" -G RPM -B "$work/out" >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log" >&2
    echo "FAIL: cpack" >&2
    exit 1
fi
rpms=("$work"/out/*.rpm)
if [ ${#rpms[@]} -ne 1 ] || [ ! -f "${rpms[0]}" ]; then
    echo "FAIL: cpack made no single .rpm: ${rpms[*]}" >&2
    exit 1
fi
package="${rpms[0]}"
echo "package: $(basename "$package")"
query() { rpm -qp --qf "$1" "$package" 2>/dev/null; }

[ "$(query '%{NAME}')" = kavelta ] || fail "package name is $(query '%{NAME}')"
# The release as the changelog names it, which the Debian package carries too.
newest="$(sed -n '1s/^kavelta (\([^)]*\)).*/\1/p' "$here/../debian/changelog")"
[ "$(query '%{VERSION}-%{RELEASE}')" = "$newest" ] ||
    fail "version $(query '%{VERSION}-%{RELEASE}'), the changelog's newest is $newest"
rpm -qp --changelog "$package" 2>/dev/null | head -1 | grep -q -- "- $newest\$" ||
    fail "the RPM's changelog does not start with $newest"

# Requirements: library sonames read from the programs, never one distribution's names.
requires="$(rpm -qpR "$package" 2>/dev/null)"
echo "Requires: $(tr '\n' ' ' <<<"$requires")"
for soname in 'libQt6Core.so.6()(64bit)' 'libQt6Gui.so.6()(64bit)' 'libQt6Widgets.so.6()(64bit)' \
    'libQt6PrintSupport.so.6()(64bit)' 'libc.so.6()(64bit)' 'libstdc++.so.6()(64bit)'; do
    grep -Fxq "$soname" <<<"$requires" || fail "Requires lacks $soname"
done
while read -r requirement; do
    [[ "$requirement" =~ ^lib[^[:space:]]+\.so[.0-9]*\(.*\)$ || "$requirement" =~ ^(rpmlib|rtld)\( ]] ||
        fail "Requires names '$requirement', not a library soname"
done <<<"$requires"

# The file list: the programs and what a desktop reads, as in the Debian package.
expected=()
for program in "${programs[@]}"; do
    id="org.example.$program"
    expected+=("/usr/bin/$program" "/usr/share/applications/$id.desktop"
        "/usr/share/metainfo/$id.metainfo.xml" "/usr/share/icons/hicolor/scalable/apps/$id.svg"
        "/usr/share/man/man1/$program.1.gz" "/usr/share/man/ru/man1/$program.1.gz")
    for size in "${sizes[@]}"; do
        expected+=("/usr/share/icons/hicolor/${size}x${size}/apps/$id.png")
    done
done
expected+=(/usr/share/mime/packages/kavelta.xml)
# The program without a window: the command and its pages only.
expected+=(/usr/bin/kavelta-cli /usr/share/man/man1/kavelta-cli.1.gz /usr/share/man/ru/man1/kavelta-cli.1.gz)
files="$(query '[%{FILEMODES:perms} %{FILENAMES}\n]' | grep -v '^d' | cut -d' ' -f2 | sort)"
if ! diff <(printf '%s\n' "${expected[@]}" | sort) <(echo "$files") >"$work/files.diff"; then
    fail "the package's files differ from the expected ones (< expected, > in the package):"
    cat "$work/files.diff" >&2
fi
# The folders it owns are its own, never one the system's packages own.
for dir in $(query '[%{FILEMODES:perms} %{FILENAMES}\n]' | grep '^d' | cut -d' ' -f2); do
    fail "the package owns the folder $dir"
done
query '[%{FILEMODES:perms} %{FILEUSERNAME}:%{FILEGROUPNAME} %{FILENAMES}\n]' >"$work/modes"
while read -r line; do
    fail "unexpected owner or mode: $line"
done < <(grep -v -e '^-rwxr-xr-x root:root /usr/bin/' -e '^-rw-r--r-- root:root /usr/share/' "$work/modes")
for program in "${programs[@]}"; do
    [ "$(query "[%{FILELANGS} %{FILENAMES}\n]" | grep " /usr/share/man/ru/man1/$program.1.gz\$" | cut -d' ' -f1)" = ru ] ||
        fail "the Russian page of $program is not marked %lang(ru)"
done

# Unpacked, each program answers from its own tree without a display.
mkdir "$work/root"
if ! rpm2cpio "$package" | (cd "$work/root" && cpio -idm --quiet); then
    fail "rpm2cpio | cpio"
fi
for program in "${programs[@]}"; do
    out="$(cd "$work" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM ASAN_OPTIONS=detect_leaks=0 \
        "$work/root/usr/bin/$program" --version 2>&1)"
    status=$?
    [[ $status -eq 0 && "$out" =~ ^$program\ [0-9]+\.[0-9]+\.[0-9]+$ ]] ||
        fail "$program --version from the unpacked package: exit $status, '$out'"
    file "$work/root/usr/bin/$program" 2>/dev/null | grep -q ', stripped' || fail "$program is not stripped"
done

# rpmlint with the project's settings: no error; the warnings left are the two the README
# explains (rpmlint 2.4 reports every program as without a page even when it has one, and
# without a distribution's settings it knows no license).
if command -v rpmlint >/dev/null 2>&1; then
    rpmlint -c "$here/../rpmlint.toml" "$package" >"$work/rpmlint.log" 2>&1
    grep -E '^[^ ]+: [EW]: ' "$work/rpmlint.log" || true
    grep -E '^[^ ]+: E: ' "$work/rpmlint.log" >/dev/null && fail "rpmlint reports errors"
    while read -r line; do
        fail "rpmlint warning not explained: $line"
    done < <(grep -E '^[^ ]+: W: ' "$work/rpmlint.log" |
        grep -v -E ': W: (no-manual-page-for-binary (kavelta|kavelta-cli|sekundor|dorvika)|invalid-license LicenseRef-proprietary)$')
    grep -E '^ *1 packages and' "$work/rpmlint.log" || { cat "$work/rpmlint.log" >&2; fail "rpmlint did not check the package"; }
else
    rpmlint_missing=yes
fi

[ "$failed" -eq 0 ] || exit 1
[ -z "${rpmlint_missing:-}" ] || skip_for_missing rpmlint
echo "RPM built, listed, unpacked and its programs started"
