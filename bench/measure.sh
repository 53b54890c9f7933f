# What the start-up benches share: starting a program under the virtual X server and reading its
# time to the first window and its memory, and the median of a run's figures. Sourced.

now() { date +%s.%N; }
rss_of() { awk '/^VmRSS/ { print $2 }' "/proc/$1/status" 2>/dev/null || echo 0; }
windows_of() { xdotool search --onlyvisible --pid "$1" 2>/dev/null; }
# The median of the numbers on standard input, separated by blanks or lines.
median() { tr ' ' '\n' | grep -v '^$' | sort -g | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }

# After the splash the game's start-up question stands over its main window: Escape answers it
# "No". With no window manager to give the box the focus, it is given the focus (it was made last)
# as often as it takes: a key that went astray would leave the list unread and the memory low.
answer_no() {
  local pid=$1
  for ((i = 0; i < 300; i++)); do [ "$(windows_of "$pid" | wc -l)" -ge 2 ] && break; sleep 0.1; done
  for ((i = 0; i < 20; i++)); do
    [ "$(windows_of "$pid" | wc -l)" -ge 2 ] || break
    windows_of "$pid" | sort -n | tail -n 1 |
      xargs -r -I{} xdotool windowfocus {} key Escape 2>/dev/null
    sleep 0.25
  done
}

# measure_start GAME COMMAND...: starts COMMAND and prints "SECONDS-TO-FIRST-WINDOW RSS-KB", the
# memory 3 s after the main window (for the game, GAME=1, after its start-up question is
# answered). The program is ended afterwards.
measure_start() {
  local game=$1 start pid first=0 rss
  shift
  start=$(now)
  "$@" >/dev/null 2>&1 &
  pid=$!
  for ((i = 0; i < 1000; i++)); do
    if [ -n "$(windows_of "$pid")" ]; then first=$(now); break; fi
    sleep 0.01
  done
  [ "$game" = 1 ] && answer_no "$pid"
  sleep 3
  rss=$(rss_of "$pid")
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  awk -v a="$first" -v b="$start" -v m="${rss:-0}" 'BEGIN { print a - b, m }'
}
