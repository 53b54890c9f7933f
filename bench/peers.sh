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

source "$(dirname "${BASH_SOURCE[0]}")/measure.sh"

names=(ruzoror tanglet connectagram)
commands=("cd '$folder' && exec ./ruzoror" "exec /usr/games/tanglet" "exec /usr/games/connectagram")
if [ -n "$minimal" ]; then names+=(minimal-qt-window); commands+=("exec '$minimal'"); fi
declare -A times memory
for ((run = 0; run < runs; run++)); do
  for i in "${!names[@]}"; do
    # A fresh home for each start, so no program finds the saved state of an earlier one.
    home=$(mktemp -d)
    game=0
    [ "${names[i]}" = ruzoror ] && game=1
    read -r t m < <(HOME=$home measure_start "$game" bash -c "${commands[i]}")
    rm -rf "$home"
    times[${names[i]}]+="$t "
    memory[${names[i]}]+="$m "
  done
done
t0=$(echo "${times[ruzoror]}" | median)
m0=$(echo "${memory[ruzoror]}" | median)
for name in "${names[@]}"; do
  t=$(echo "${times[$name]}" | median)
  m=$(echo "${memory[$name]}" | median)
  awk -v n="$name" -v t="$t" -v t0="$t0" -v m="$m" -v m0="$m0" 'BEGIN {
    printf "%-18s first window %6.3f s (game/this %5.2f)   memory %6.1f MB (game/this %5.3f)\n", n, t, t0 / t, m / 1024, m0 / m
  }'
done
