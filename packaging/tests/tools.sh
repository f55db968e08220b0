# Sourced by the package checks. A tool a check needs is missing: on a developer's machine
# the check is skipped (exit 77, ctest's "skipped"); under scripts/test.sh, which installs
# every tool and sets KV_TOOLS_REQUIRED, it fails.
#   skip_for_missing TOOL...
skip_for_missing() {
    if [ -n "${KV_TOOLS_REQUIRED:-}" ]; then
        echo "FAIL: missing $*, which scripts/test.sh installs (scripts/packages.txt)" >&2
        exit 1
    fi
    echo "SKIP: missing $*"
    exit 77
}
