#!/usr/bin/env bash
# A blind player's timed round, Orca listening, at the default settings: first a table of keys and
# what Orca speaks for each (the summary keys, picking up and putting back, a refused move, the
# pause), then a round won by keys alone, the board heard only through the row key and the
# cursor's place as Orca says it (blind_player.py); the penalty timer's start is heard on the way.
#   orca_blind_round.sh PROGRAM-FOLDER WM-CLOSE [SCREENSHOT-FOLDER]
# Run inside dbus-run-session, as orca_moves.sh is.
set -u
folder=$1
wm_close=$2
shots=${3:-}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

source "$here/orca_session.sh"
start_program ./ruzoror
new_game
xdotool windowfocus "$main"
mark=$(orca_mark)
orca_wait_spoken "$mark" 'words to find' 1 || true

# Each key, and what Orca says for it (a grep pattern of one utterance).
table=(
  "r|Rating [0-9]*, [a-z ]*\. [0-9]*:[0-9][0-9] played\.$"
  "w|Row [0-9]*: .*\.$"
  "l|10 words left, [0-9]* movable cells\.$"
  "space|[A-Z]* picked up\.$"
  "Escape|[A-Z]* put back\.$"
  "space|[A-Z]* picked up\.$"
  "space|[A-Z]* put back\.$"
  "n|row [0-9]*, cell [0-9]* of [0-9]*"
  "p|Paused: press P to play on"
  "w|Paused: press P to play on"
  "Right|Playing on\.$"
)
for entry in "${table[@]}"; do
  key=${entry%%|*}
  pattern=${entry#*|}
  mark=$(orca_mark)
  xdotool windowfocus "$main" key "$key"
  orca_wait_spoken "$mark" "$pattern" 5 ||
    fail "key $key: Orca did not say /$pattern/: $(orca_spoken "$mark" | paste -sd '|')"
  echo "$key: $(orca_spoken "$mark" | grep -- "$pattern" | head -n 1)"
done
# A cell that cannot move says why: the first row's placed cell, found by hearing the row.
for ((k = 0; k < 12; k++)); do xdotool windowfocus "$main" key Up; done
# The Ups may still be on their way when W comes: asked again until the first row is told.
mark=$(orca_mark)
for ((k = 0; k < 3; k++)); do
  xdotool windowfocus "$main" key w
  orca_wait_spoken "$mark" 'Row 1: ' 5 && break
done
orca_wait_spoken "$mark" 'Row 1: ' 1 ||
  fail "W did not tell the first row: $(orca_spoken "$mark" | tail -n 5 | paste -sd '|')"
row=$(orca_spoken "$mark" | grep -o 'Row 1: .*' | head -n 1 | sed 's/^Row 1: //; s/\.$//')
placed=$(tr ',' '\n' <<<"$row" | grep -n 'placed' | head -n 1 | cut -d: -f1)
[ -n "$placed" ] || fail "the first row has no placed cell: $row"
for ((k = 0; k < 6; k++)); do xdotool windowfocus "$main" key Left; done
for ((k = 1; k < placed; k++)); do xdotool windowfocus "$main" key Right; done
mark=$(orca_mark)
xdotool windowfocus "$main" key space
orca_wait_spoken "$mark" '[A-Z]* cannot move: it is placed\.$' 5 ||
  fail "a refused move was not told why: $(orca_spoken "$mark" | tail -n 5 | paste -sd '|')"

# The round, won by ear against the timer.
/usr/bin/python3 "$here/blind_player.py" "$work/orca/spoken" "$main" 1-2-2 "${words[@]}" ||
  fail "the blind player did not win the timed round"
grep -q 'Penalty timer running: [0-9]* points\? off every' "$work/orca/spoken" ||
  fail "the penalty timer's start was never told"
shoot blind_round_won

kill -0 "$pid" 2>/dev/null || fail "the program ended"
close_program
echo "PASS: the keys' table was spoken and a timed round was won by ear"
