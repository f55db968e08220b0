#!/bin/bash
# Installs the build tree into a temporary prefix and checks the manual pages there: each
# program in bin has a compressed page in English (man1) and in Russian (ru/man1); each page
# renders with man -l and with groff -ww without a warning, and names its program in its
# NAME section as whatis reads it.
#   check_man.sh BUILD_DIR [CMAKE]
set -uo pipefail
build="$1"
cmake="${2:-cmake}"
source "$(dirname "$0")/tools.sh"
for tool in man groff lexgrog gzip; do
    command -v "$tool" >/dev/null 2>&1 || skip_for_missing "$tool"
done
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
prefix="$work/usr"
failed=0
fail() {
    echo "FAIL: $*" >&2
    failed=1
}
if ! "$cmake" --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1; then
    cat "$work/install.log" >&2
    echo "FAIL: cmake --install" >&2
    exit 1
fi
export LC_ALL=C.UTF-8 MANWIDTH=80
programs=$(ls "$prefix/bin")
[ -n "$programs" ] || fail "no program installed"
for program in $programs; do
    for dir in man1 ru/man1; do
        page="$prefix/share/man/$dir/$program.1.gz"
        if [ ! -f "$page" ]; then
            fail "$program: no $dir page"
            continue
        fi
        gzip -t "$page" || fail "$dir/$program.1.gz is not a whole gzip file"
        # As lintian reads a page: every warning groff can give, UTF-8 input.
        if ! out="$(man --warnings -E UTF-8 -l -Tutf8 "$page" 2>&1 >"$work/page.txt")" || [ -n "$out" ]; then
            fail "$dir/$program: man -l: $out"
        fi
        grep -q "^$(echo "$program" | tr a-z A-Z)(1)" "$work/page.txt" || fail "$dir/$program: no page header"
        if ! out="$(gzip -dc "$page" | groff -ww -K utf8 -man -Tutf8 -z 2>&1)" || [ -n "$out" ]; then
            fail "$dir/$program: groff -ww: $out"
        fi
        whatis="$(lexgrog "$page" 2>&1)"
        [[ "$whatis" == *": \"$program - "* ]] || fail "$dir/$program: whatis reads '$whatis'"
    done
done
[ "$failed" -eq 0 ] || exit 1
echo "manual pages checked: $(echo $programs)"
