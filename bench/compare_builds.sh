#!/usr/bin/env bash
# Runs the game's benchmarks of two builds in one run, alternating, and prints each one's median
# time and the ratio after/before. Usage: bench/compare_builds.sh BEFORE-BUILD AFTER-BUILD
#   e.g. a worktree of an earlier commit built in /tmp/before/build, and build/
set -euo pipefail
before=$1 after=$2
for bench in new_game_bench word_picking_bench move_bench; do
  [ -x "$before/bench/$bench" ] && [ -x "$after/bench/$bench" ] || { echo "skip $bench"; continue; }
  for build in "$before" "$after"; do
    "$build/bench/$bench" --benchmark_min_time=0.3 --benchmark_repetitions=7 \
      --benchmark_report_aggregates_only=true --benchmark_format=csv 2>/dev/null |
      grep '_median"' | sed "s|^|$build,|"
  done
done | python3 -c '
import csv, sys
rows = {}
for line in sys.stdin:
    build, rest = line.split(",", 1)
    r = next(csv.reader([rest]))
    rows.setdefault(r[0].replace("_median", ""), []).append((build, float(r[2]), r[4]))
for name, runs in rows.items():
    (b, tb, unit), (a, ta, _) = runs[0], runs[-1]
    print(f"{name:55s} before {tb:10.1f} {unit}  after {ta:10.1f} {unit}  after/before {ta / tb:5.2f}")
'
