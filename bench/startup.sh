#!/usr/bin/env bash
# Start-up time and memory of builds of the program, side by side in one run: each program
# folder's `ruzoror` is started RUNS times in turn under one virtual X server, and the script
# prints the median time to its first visible window (the splash), and its resident memory 3 s
# after the start-up question is answered (the first word list "English" loaded), with the
# ratio of each build to the first.
#   bench/startup.sh [-n RUNS] PROGRAM-FOLDER...      (run under xvfb-run, or it starts one)
set -u
runs=5
if [ "${1:-}" = -n ]; then runs=$2; shift 2; fi
[ $# -ge 1 ] || { echo "usage: $0 [-n RUNS] PROGRAM-FOLDER..." >&2; exit 2; }
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x800x24" "$0" -n "$runs" "$@"
fi

source "$(dirname "${BASH_SOURCE[0]}")/measure.sh"

declare -A times rss
for ((run = 0; run < runs; run++)); do
  for folder in "$@"; do
    read -r t m < <(cd "$folder" && measure_start 1 ./ruzoror)
    times[$folder]+="$t "
    rss[$folder]+="$m "
  done
done
first=$1
t0=$(echo "${times[$first]}" | median)
m0=$(echo "${rss[$first]}" | median)
for folder in "$@"; do
  t=$(echo "${times[$folder]}" | median)
  m=$(echo "${rss[$folder]}" | median)
  awk -v f="$folder" -v t="$t" -v t0="$t0" -v m="$m" -v m0="$m0" 'BEGIN {
    printf "%-40s first window %6.3f s (x%.2f)   memory %7.1f MB (x%.3f)\n", f, t, t / t0, m / 1024, m / m0
  }'
done
