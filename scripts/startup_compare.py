#!/usr/bin/env python3
"""Start-up side by side: the main window against an empty window of the same size.

Runs `startup_probe empty`, `text`, `text-warm` and `kavelta` in turn, round after round,
so that a busy machine slows all of them alike, and prints the median wall time of each
and each as a multiple of the empty window's.

    startup_compare.py PATH/TO/startup_probe [ROUNDS]

Needs an X display (DISPLAY); under Xvfb the numbers are those of a quiet desktop.
"""
import statistics
import subprocess
import sys
import time

MODES = ("empty", "text", "text-warm", "kavelta")


def run(probe: str, mode: str) -> float:
    # The display server is still tidying up after the last program for a while; a person
    # starts a program on a quiet desktop.
    time.sleep(0.15)
    start = time.perf_counter()
    subprocess.run([probe, mode], check=True, stdout=subprocess.DEVNULL)
    return (time.perf_counter() - start) * 1000


def main() -> int:
    if len(sys.argv) < 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    probe = sys.argv[1]
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 60
    for mode in MODES:  # warm the page cache
        for _ in range(3):
            run(probe, mode)
    times = {mode: [] for mode in MODES}
    for _ in range(rounds):
        for mode in MODES:
            times[mode].append(run(probe, mode))
    med = {mode: statistics.median(times[mode]) for mode in MODES}
    for mode in MODES:
        q = statistics.quantiles(times[mode], n=4)
        print(f"{mode:8} median {med[mode]:6.1f} ms  (quartiles {q[0]:.1f}-{q[2]:.1f})")
    for mode in MODES[1:]:
        print(f"{mode} / empty = {med[mode] / med['empty']:.2f}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
