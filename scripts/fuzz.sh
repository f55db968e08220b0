#!/bin/bash
# Builds the libFuzzer targets with clang, AddressSanitizer and UBSan in their own folder and
# runs each on its corpus (fuzz/corpus/<target>).
#   fuzz.sh            fuzzing: each target for a bounded time, looking for new inputs
#   fuzz.sh --replay   each target over its saved inputs only, once each (scripts/test.sh)
#   FUZZ_TIME=30 (seconds per target when fuzzing)   FUZZ_TARGETS="fuzz_numread ..." (default: all)
# Any crash, leak, timeout, memory blow-up or sanitizer report fails the run; the input that
# caused it is left in the work folder, to be fixed and then kept in the corpus as a
# regression case.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-fuzz"
work="$build/run"
seconds="${FUZZ_TIME:-30}"
replay=no
case "${1:-}" in
    --replay) replay=yes ;;
    "") ;;
    *) echo "usage: fuzz.sh [--replay]" >&2; exit 2 ;;
esac

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DKV_FUZZ=ON -DKV_SANITIZE=ON -DKV_TESTS=OFF \
  -DKV_BENCHMARKS=OFF -DKV_WERROR=ON >/dev/null
cmake --build "$build" --target fuzz_all

targets="${FUZZ_TARGETS:-$(cd "$build/fuzz" && find . -maxdepth 1 -type f -executable -name 'fuzz_*' -printf '%f\n' | sort | tr '\n' ' ')}"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:symbolize=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$root/cmake/lsan.supp:print_suppressions=0"
export LC_ALL=C.UTF-8 QT_QPA_PLATFORM=offscreen
failed=""
for t in $targets; do
  exe="$build/fuzz/$t"
  [ -x "$exe" ] || { echo "fuzz: no executable for $t" >&2; failed="$failed $t"; continue; }
  rm -rf "$work/$t" && mkdir -p "$work/$t/found" "$work/$t/artifacts" "$root/fuzz/corpus/$t"
  log="$work/$t/log.txt"
  limits=(-timeout=5 -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$work/$t/artifacts/")
  if [ "$replay" = yes ]; then
    # -runs=0: every saved input is run once while the corpus is read, and nothing more.
    run=("$exe" "${limits[@]}" -runs=0 "$root/fuzz/corpus/$t")
  else
    # New inputs go into the work folder; the kept corpus is only read.
    run=("$exe" "${limits[@]}" -max_total_time="$seconds" "$work/$t/found" "$root/fuzz/corpus/$t")
  fi
  if "${run[@]}" >"$log" 2>&1; then
    if [ "$replay" = yes ]; then
      inputs=$(find "$root/fuzz/corpus/$t" -type f | wc -l)
      cov=$(grep -E '^#[0-9]+.*(INITED|DONE)' "$log" | tail -1 | grep -o 'cov: [0-9]*' | grep -o '[0-9]*' || true)
      echo "fuzz: $t ok: its $inputs saved inputs replayed, ${cov:-?} edges covered"
      continue
    fi
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || true)
    last=$(grep -E '^#[0-9]+.*(DONE|pulse|NEW|REDUCE)' "$log" | tail -1 || true)
    cov=$(echo "$last" | grep -o 'cov: [0-9]*' | grep -o '[0-9]*' || true)
    ft=$(echo "$last" | grep -o 'ft: [0-9]*' | grep -o '[0-9]*' || true)
    edges=$(grep -o '([0-9]* inline 8-bit counters)' "$log" | grep -o '[0-9]*' | head -1 || true)
    echo "fuzz: $t ok: ${runs:-?} runs, ${cov:-?} of ${edges:-?} instrumented edges covered, ${ft:-?} features"
  else
    echo "fuzz: $t FAILED, see $log; reproducer(s):" >&2
    ls "$work/$t/artifacts" >&2 || true
    tail -40 "$log" >&2
    failed="$failed $t"
  fi
done
[ -z "$failed" ] || { echo "fuzz: failures in:$failed" >&2; exit 1; }
