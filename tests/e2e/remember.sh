#!/usr/bin/env bash
# "Remember Settings and Round" in the real program under a virtual X server: turned on from the
# Options menu, a zoom and an unfinished round survive a restart (the round comes back once, and
# is kept again when the session ends with SIGTERM, or said on the standard error when it cannot
# be); turned off, what was kept is deleted and nothing more is written.
#   remember.sh PROGRAM-FOLDER WM-CLOSE [SCREENSHOT-FOLDER]
set -u
folder=$1
wm_close=$2
shots=${3:-}

work=$(mktemp -d)
pid=
trap 'kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
cp -r "$folder"/. "$work"/
export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data
kept=$XDG_CONFIG_HOME/Ruzoror

source "$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/driving.sh"
[ -n "$shots" ] && mkdir -p "$shots"
cd "$work" || exit 1

size() { xdotool getwindowgeometry "$main" | sed -n 's/.*Geometry: \([0-9x]*\).*/\1/p'; }
# The Options menu's last item, "Remember Settings and Round".
remember_click() {
  xdotool windowfocus "$main" key alt+o
  sleep 0.5
  xdotool key Up Return
  sleep 0.5
}
words_of() { tr -d '\n ' < "$1" | grep -o '"words":\[[^]]*\]'; }

start_program ./ruzoror
[ -e "$kept" ] && fail "something was kept before the option was on: $(ls "$kept")"
remember_click
wait_until 5 grep -q '"remember": true' "$kept/settings.json" || fail "the option was not kept"
size100=$(size)
xdotool windowfocus "$main" key ctrl+plus
wait_until 5 grep -q '"zoom": 110' "$kept/settings.json" || fail "the zoom was not kept"
size110=$(size)
[ "$size110" != "$size100" ] || fail "the window did not grow with the zoom ($size100)"
new_game
xdotool windowfocus "$main" key F11
sleep 0.5
shoot before_close
size_round=$(size)
close_program
[ -s "$kept/round.json" ] || fail "the unfinished round was not kept at close"
cp "$kept/round.json" "$work/first-round.json"

# The next start: the zoom, and the round, paused, once the start-up is done.
# The file stays until the round ends or is kept again: the board, at the same zoom, tells that
# the round came back.
start_program ./ruzoror
wait_until 5 eval '[ "$(size)" = "$size_round" ]' ||
  fail "the board or its zoom did not come back: $(size), not $size_round"
[ -s "$kept/round.json" ] || fail "the kept round's file went as the round came back"
shoot round_back
# Played on, then the session ends: the same round is kept again.
xdotool windowfocus "$main" key p
sleep 0.5
kill -TERM "$pid"
ended() { ! kill -0 "$pid" 2>/dev/null; }
wait_until 10 ended || fail "the program did not end at SIGTERM"
wait "$pid"
status=$?
[ "$status" -eq 0 ] || fail "exit status $status at SIGTERM"
[ -s "$kept/round.json" ] || fail "the round was not kept when the session ended"
[ "$(words_of "$kept/round.json")" = "$(words_of "$work/first-round.json")" ] ||
  fail "the round kept at the session's end is not the one that came back"

# The session ends when the round cannot be kept (the configuration folder gone, a file in its
# place, as a full or failed disk would refuse it): nobody is there to read a message box, so the
# program says why on its standard error and ends.
start_program ./ruzoror 2> "$work/stderr"
wait_until 5 eval '[ "$(size)" = "$size_round" ]' || fail "the kept round was not taken up"
mv "$kept" "$kept.away"
: > "$kept"
kill -TERM "$pid"
wait_until 10 ended || fail "the program did not end at SIGTERM when the round could not be kept"
wait "$pid"
status=$?
[ "$status" -eq 0 ] || fail "exit status $status at SIGTERM with the round not kept"
grep -q "Your unfinished round cannot be kept" "$work/stderr" ||
  fail "nothing said on the standard error: $(cat "$work/stderr")"
rm "$kept"
mv "$kept.away" "$kept"

# Off again: what was kept goes, and nothing is written from then on.
start_program ./ruzoror
wait_until 5 eval '[ "$(size)" = "$size_round" ]' || fail "the kept round was not taken up again"
remember_click
wait_until 5 eval '[ ! -e "$kept/settings.json" ]' || fail "the settings were not deleted"
close_program
[ -z "$(ls -A "$kept")" ] || fail "written with the option off: $(ls -A "$kept")"
echo "PASS: the zoom and a round came back after a restart and a SIGTERM; off, nothing is kept"
