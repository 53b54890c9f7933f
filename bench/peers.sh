#!/usr/bin/env bash
# Start-up against the peers, in one run: the game (its start-up question answered), Tanglet and
# Connectagram (Debian's packages, installed when missing), and a minimal Qt Widgets window as the
# floor, each started RUNS times in turn under one virtual X server. Prints the median time to
# the first visible window and the resident memory 3 s after the main window, with the ratios to
# the game.
#   bench/peers.sh [-n RUNS] PROGRAM-FOLDER [MINIMAL-WINDOW]
#   e.g. bench/peers.sh -n 5 build/ruzoror build/bench/minimal_window
set -u
runs=5
if [ "${1:-}" = -n ]; then runs=$2; shift 2; fi
[ $# -ge 1 ] || { echo "usage: $0 [-n RUNS] PROGRAM-FOLDER [MINIMAL-WINDOW]" >&2; exit 2; }
folder=$(cd "$1" && pwd) || exit 2
minimal=${2:-}
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x800x24" "$0" -n "$runs" "$@"
fi
missing=()
for package in tanglet connectagram; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=(); [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  "${sudo[@]}" apt-get update -q >/dev/null
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends \
    "${missing[@]}" >/dev/null || { echo "cannot install ${missing[*]}" >&2; exit 1; }
fi

now() { date +%s.%N; }
visible() { xdotool search --onlyvisible --pid "$1" 2>/dev/null | wc -l; }
# measure NAME COMMAND...: prints "SECONDS-TO-FIRST-WINDOW RSS-KB".
measure() {
  local name=$1 start pid first=0 rss=0
  shift
  start=$(now)
  "$@" >/dev/null 2>&1 &
  pid=$!
  for ((i = 0; i < 1000; i++)); do
    if [ "$(visible "$pid")" -ge 1 ]; then first=$(now); break; fi
    sleep 0.01
  done
  if [ "$name" = ruzoror ]; then
    # After the splash the start-up question stands over the main window: Escape answers "No",
    # given to the box (made last) as often as it takes, for want of a window manager to give it
    # the focus.
    for ((i = 0; i < 300; i++)); do [ "$(visible "$pid")" -ge 2 ] && break; sleep 0.1; done
    for ((i = 0; i < 20; i++)); do
      [ "$(visible "$pid")" -ge 2 ] || break
      xdotool search --onlyvisible --pid "$pid" 2>/dev/null | sort -n | tail -n 1 |
        xargs -r -I{} xdotool windowfocus {} key Escape 2>/dev/null
      sleep 0.25
    done
  fi
  sleep 3
  rss=$(awk '/^VmRSS/ { print $2 }' "/proc/$pid/status" 2>/dev/null)
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  awk -v a="$first" -v b="$start" -v m="${rss:-0}" 'BEGIN { print a - b, m }'
}

names=(ruzoror tanglet connectagram)
commands=("cd '$folder' && exec ./ruzoror" "exec /usr/games/tanglet" "exec /usr/games/connectagram")
if [ -n "$minimal" ]; then names+=(minimal-qt-window); commands+=("exec '$minimal'"); fi
declare -A times memory
for ((run = 0; run < runs; run++)); do
  for i in "${!names[@]}"; do
    # A fresh home for each start, so no program finds the saved state of an earlier one.
    home=$(mktemp -d)
    read -r t m < <(HOME=$home measure "${names[i]}" bash -c "${commands[i]}")
    rm -rf "$home"
    times[${names[i]}]+="$t "
    memory[${names[i]}]+="$m "
  done
done
median() { tr ' ' '\n' | grep -v '^$' | sort -g | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }
t0=$(echo "${times[ruzoror]}" | median)
m0=$(echo "${memory[ruzoror]}" | median)
for name in "${names[@]}"; do
  t=$(echo "${times[$name]}" | median)
  m=$(echo "${memory[$name]}" | median)
  awk -v n="$name" -v t="$t" -v t0="$t0" -v m="$m" -v m0="$m0" 'BEGIN {
    printf "%-18s first window %6.3f s (game/this %5.2f)   memory %6.1f MB (game/this %5.3f)\n", n, t, t0 / t, m / 1024, m0 / m
  }'
done
