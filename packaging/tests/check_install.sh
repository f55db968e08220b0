#!/bin/bash
# Installs the build tree into a temporary prefix and checks what a desktop reads from it:
# the programs, each menu entry (desktop-file-validate), its metainfo (appstreamcli
# validate-tree, or appstream-util), its icon in every size, and the ".kav" file type
# (well-formed XML that update-mime-database turns into a "*.kav" glob for kavelta's type).
# When every check that could run passed but a checking tool is missing, skipped (exit 77),
# or failed under scripts/test.sh (see tools.sh).
#   check_install.sh BUILD_DIR [CMAKE]
set -uo pipefail
build="$1"
cmake="${2:-cmake}"
source "$(dirname "$0")/tools.sh"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
prefix="$work/usr"
failed=0
missing=()
fail() {
    echo "FAIL: $*" >&2
    failed=1
}
have() { command -v "$1" >/dev/null 2>&1; }

programs=(kavelta sekundor dorvika)
sizes=(16 22 24 32 48 64 128 256)
mimetype=application/x-kavelta

if ! "$cmake" --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1; then
    cat "$work/install.log" >&2
    fail "cmake --install"
    exit 1
fi

# Width and height from a PNG header, as "WxH".
png_size() {
    local b
    read -ra b < <(od -An -tu1 -j16 -N8 "$1")
    echo "$(((b[0] << 24) | (b[1] << 16) | (b[2] << 8) | b[3]))x$(((b[4] << 24) | (b[5] << 16) | (b[6] << 8) | b[7]))"
}

# The value of KEY in the [Desktop Entry] group of a desktop file.
desktop_value() {
    sed -n "/^\[Desktop Entry\]/,/^\[/{s/^$2=//p}" "$1" | head -n1
}

# The program without a window: a command only, no menu entry or icon.
[ -x "$prefix/bin/kavelta-cli" ] || fail "kavelta-cli: no program in bin"

for program in "${programs[@]}"; do
    id="org.example.$program"
    share="$prefix/share"
    [ -x "$prefix/bin/$program" ] || fail "$program: no program in bin"

    desktop="$share/applications/$id.desktop"
    if [ ! -f "$desktop" ]; then
        fail "$program: no desktop entry"
    else
        if have desktop-file-validate; then
            # Hints (two main categories, on purpose) are fine; errors and warnings are not.
            out="$(desktop-file-validate "$desktop" 2>&1)" || fail "$program: desktop-file-validate: $out"
            if grep -qE '(error|warning):' <<<"$out"; then fail "$program: $out"; fi
        else
            missing+=(desktop-file-validate)
        fi
        exec_line="$(desktop_value "$desktop" Exec)"
        [ "${exec_line%% *}" = "$program" ] || fail "$program: Exec is '$exec_line'"
        [ "$(desktop_value "$desktop" Icon)" = "$id" ] || fail "$program: Icon is not $id"
        [ -n "$(desktop_value "$desktop" 'Name')" ] || fail "$program: no Name"
        [ -n "$(desktop_value "$desktop" 'GenericName')" ] || fail "$program: no GenericName"
        [ -n "$(desktop_value "$desktop" 'Comment')" ] || fail "$program: no Comment"
        grep -Pq '^Name=.*\p{Cyrillic}' "$desktop" || fail "$program: Name is not Russian"
        grep -Pq '^Comment=.*\p{Cyrillic}' "$desktop" || fail "$program: Comment is not Russian"
        categories="$(desktop_value "$desktop" Categories)"
        [[ ";$categories" == *";Office;"* && ";$categories" == *";Utility;"* ]] ||
            fail "$program: Categories is '$categories'"
        if [ "$program" = kavelta ]; then
            [[ "$(desktop_value "$desktop" MimeType)" == *"$mimetype;"* ]] ||
                fail "kavelta: the desktop entry does not open $mimetype"
            [[ "$exec_line" == *" %f"* || "$exec_line" == *" %F"* ]] ||
                fail "kavelta: Exec passes no file"
        fi
    fi

    metainfo="$share/metainfo/$id.metainfo.xml"
    if [ ! -f "$metainfo" ]; then
        fail "$program: no metainfo"
    else
        grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
            fail "$program: metainfo does not launch $id.desktop"
        grep -q '@PROJECT_VERSION@' "$metainfo" && fail "$program: release version not filled in"
        # appstreamcli checks the whole tree at once below.
        if have appstreamcli; then
            :
        elif have appstream-util; then
            out="$(appstream-util validate-relax --nonet "$metainfo" 2>&1)" || fail "$program: appstream-util: $out"
        else
            missing+=(appstreamcli)
        fi
    fi

    [ -f "$share/icons/hicolor/scalable/apps/$id.svg" ] || fail "$program: no scalable icon"
    for size in "${sizes[@]}"; do
        png="$share/icons/hicolor/${size}x${size}/apps/$id.png"
        if [ ! -f "$png" ]; then
            fail "$program: no ${size}x${size} icon"
        elif [ "$(png_size "$png")" != "${size}x${size}" ]; then
            fail "$program: ${size}x${size} icon is $(png_size "$png")"
        fi
    done
done

# Each metainfo file, and that the desktop entry it launches is installed beside it.
if have appstreamcli; then
    out="$(appstreamcli validate-tree --no-net "$work" 2>&1)" || fail "appstreamcli validate-tree: $out"
fi

mimexml="$prefix/share/mime/packages/kavelta.xml"
if [ ! -f "$mimexml" ]; then
    fail "no MIME type for .kav files"
else
    if have xmllint; then
        xmllint --noout "$mimexml" || fail "MIME XML is not well formed"
    else
        missing+=(xmllint)
    fi
    if have update-mime-database; then
        # Run as for a desktop that reads this prefix, so that nothing is said about its path.
        if ! out="$(XDG_DATA_DIRS="$prefix/share" update-mime-database "$prefix/share/mime" 2>&1)" ||
            [ -n "$out" ]; then
            fail "update-mime-database: $out"
        fi
        grep -q ":$mimetype:\*\.kav$" "$prefix/share/mime/globs2" 2>/dev/null ||
            fail "no *.kav glob for $mimetype in the MIME database"
        [ -f "$prefix/share/mime/application/x-kavelta.xml" ] || fail "$mimetype not in the MIME database"
    else
        missing+=(update-mime-database)
    fi
fi

[ "$failed" -eq 0 ] || exit 1
if [ ${#missing[@]} -gt 0 ]; then
    skip_for_missing $(printf '%s\n' "${missing[@]}" | sort -u)
fi
echo "installed tree checked"
