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

now() { date +%s.%N; }
# One start: prints "SECONDS-TO-FIRST-WINDOW RSS-KB".
measure() {
  local folder=$1 start pid first="" rss=""
  cd "$folder" || return 1
  start=$(now)
  ./ruzoror >/dev/null 2>&1 &
  pid=$!
  for ((i = 0; i < 400; i++)); do
    if xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1; then first=$(now); break; fi
    sleep 0.01
  done
  # The start-up question comes after the splash (about 6 s); Escape answers it "No".
  for ((i = 0; i < 300; i++)); do
    local boxes
    boxes=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | wc -l)
    [ "$boxes" -ge 2 ] && break
    sleep 0.1
  done
  # With no window manager to give the box the focus, it is given the focus (it was made last) as
  # often as it takes: a key that went astray would leave the list unread and the memory low.
  for ((i = 0; i < 20; i++)); do
    [ "$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | wc -l)" -ge 2 ] || break
    xdotool search --onlyvisible --pid "$pid" 2>/dev/null | sort -n | tail -n 1 |
      xargs -r -I{} xdotool windowfocus {} key Escape 2>/dev/null
    sleep 0.25
  done
  sleep 3
  rss=$(awk '/^VmRSS/ { print $2 }' "/proc/$pid/status" 2>/dev/null)
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  awk -v a="$first" -v b="$start" -v m="${rss:-0}" 'BEGIN { print a - b, m }'
}

declare -A times rss
for ((run = 0; run < runs; run++)); do
  for folder in "$@"; do
    read -r t m < <(measure "$folder")
    times[$folder]+="$t "
    rss[$folder]+="$m "
  done
done
median() { tr ' ' '\n' | grep -v '^$' | sort -g | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }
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
