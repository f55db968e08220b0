#!/bin/bash
# Remakes docs/kavelta.png, the README's picture of kavelta: the real main window, drawn
# offscreen on a 1366x768 screen at 96 dpi with the Liberation fonts, a record of six periods
# loaded (packaging/screenshot/petrova.kav) and fresh settings; docs/dates-ru.png and
# docs/dates-uk.png, the window «Стаж на дату» for the same record with an open last period;
# and docs/summary-ru.png and docs/summary-uk.png, the folder summary window over a folder of
# 37 files, in either language. Run it when a window changes, and look at the pictures before
# committing them.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh" run
build="$root/build-release"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKV_TESTS=OFF -DKV_BENCHMARKS=OFF \
  -DKV_WERROR=OFF >/dev/null
cmake --build "$build" --target kavelta_screenshot kavelta_dates_screenshot summary_screenshot
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/config" "$work/runtime" "$root/docs"
chmod 700 "$work/runtime"
cat >"$work/screen.json" <<'JSON'
{ "screens": [ { "name": "screen", "x": 0, "y": 0, "width": 1366, "height": 768,
                 "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1 } ] }
JSON
env -u DISPLAY -u WAYLAND_DISPLAY XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" \
  LC_ALL=C.UTF-8 QT_QPA_PLATFORM="offscreen:configfile=$work/screen.json" \
  "$build/packaging/screenshot/kavelta_screenshot" "$root/packaging/screenshot/petrova.kav" \
  "$root/docs/kavelta.png"
env -u DISPLAY -u WAYLAND_DISPLAY XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" \
  LC_ALL=C.UTF-8 QT_QPA_PLATFORM="offscreen:configfile=$work/screen.json" \
  "$build/packaging/screenshot/kavelta_dates_screenshot" "$root/packaging/screenshot/petrova.kav" \
  "$root/docs/dates-ru.png" "$root/docs/dates-uk.png" "$work/dates-report.pdf"
env -u DISPLAY -u WAYLAND_DISPLAY XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" \
  LC_ALL=C.UTF-8 QT_QPA_PLATFORM="offscreen:configfile=$work/screen.json" \
  "$build/packaging/screenshot/summary_screenshot" "$root/docs/summary-ru.png" "$root/docs/summary-uk.png"
echo "screenshot.sh: docs/kavelta.png, docs/dates-*.png and docs/summary-*.png made"
