#!/usr/bin/env bash
# The records in the real program under a virtual X server: a round won with clues is marked on
# the status line and written to the data folder; after a restart another won round is added to
# it, and the Honor Roll and the Round Story open from the Game menu, the story's chart from the
# chart module, loaded only then (or, in a build without the module, with a line in its place).
#   honor_roll.sh PROGRAM-FOLDER WM-CLOSE [SCREENSHOT-FOLDER [with-chart|without-chart]]
set -u
folder=$1
wm_close=$2
shots=${3:-}
chart=${4:-with-chart}

work=$(mktemp -d)
pid=
trap 'kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
cp -r "$folder"/. "$work"/
: > "$work/c999"
# The player's data folder is the test's own.
export XDG_DATA_HOME=$work/xdg
records=$XDG_DATA_HOME/Ruzoror/honor-roll.json
on_fail() { [ -f "$records" ] && cat "$records"; }

source "$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/driving.sh"
[ -n "$shots" ] && mkdir -p "$shots"
cd "$work" || exit 1

played() { sed -n 's/.*"played": \([0-9]*\).*/\1/p' "$records" 2>/dev/null; }
# Clues until the round is won and written down as round number $1.
win_with_clues() {
  for ((clue = 0; clue < 250; clue++)); do
    [ "$(played)" = "$1" ] && return 0
    xdotool windowfocus "$main" key F11
    sleep 0.2
  done
  [ "$(played)" = "$1" ]
}
# Opens the Game menu and picks the item $1 steps below New Game (disabled items are skipped).
game_menu() {
  xdotool windowfocus "$main" key alt+g
  sleep 0.5
  for ((step = 0; step < $1; step++)); do xdotool key Down; sleep 0.1; done
  xdotool key Return
}
titled() { xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; }

start_program ./ruzoror
new_game
win_with_clues 1 || fail "the won round was not written to $records"
grep -q '"outcome": "won"' "$records" || fail "no won round in the records"
sleep 3
shoot honor_roll_marked
close_program

# A restart: the records are there, and the next won round joins them.
start_program ./ruzoror
new_game
win_with_clues 2 || fail "the second round was not added to the records: $(cat "$records")"
grep -q '"won": 2' "$records" || fail "the first round did not survive the restart"

# Below New Game: Round of the Day, Play a Board Code, Copy Board Code, Play a Past Day, then
# (Clue and Solve being off) Round Story and Honor Roll.
game_menu 6
wait_until 5 titled "Honor Roll" || fail "the Honor Roll did not open"
sleep 0.5
shoot honor_roll
xdotool search --onlyvisible --name '^Honor Roll$' | head -n 1 | xargs -I{} xdotool windowfocus {} key Escape
wait_until 5 eval '! titled "Honor Roll"' || fail "the Honor Roll did not close"

# Qt Charts comes with the chart module, which the story's window loads when it first opens.
chart_loaded() { grep -q -e ruzoror-chart -e libQt6Charts "/proc/$pid/maps"; }
chart_loaded && fail "the chart module was loaded before the Round Story opened"
game_menu 5
wait_until 5 titled "Round Story" || fail "the Round Story did not open"
if [ "$chart" = with-chart ]; then
  chart_loaded || fail "the Round Story opened without the chart module"
fi
sleep 0.5
shoot round_story
xdotool search --onlyvisible --name '^Round Story$' | head -n 1 | xargs -I{} xdotool windowfocus {} key Escape
wait_until 5 eval '! titled "Round Story"' || fail "the Round Story did not close"

close_program
echo "PASS: two won rounds recorded across a restart in $records; the Honor Roll and the Round Story opened"
