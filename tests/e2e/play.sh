#!/usr/bin/env bash
# The built program folder under a virtual X server, driven as a player would: the program
# starts, asks its start-up question after the splash, shows its window titled "Ruzoror", F2
# builds a round from the bundled word list (the window grows to hold the board), and closing the
# window ends the process with status 0.
#   play.sh PROGRAM WM-CLOSE [SCREENSHOT-FOLDER]
set -u
program=$1
wm_close=$2
shots=${3:-}

fail() {
  echo "FAIL: $*" >&2
  kill "$pid" 2>/dev/null
  exit 1
}

# Visible top-level windows titled exactly "Ruzoror" (the main window and its message boxes).
windows() { xdotool search --onlyvisible --name '^Ruzoror$' 2>/dev/null | sort -n; }

# wait_until SECONDS COMMAND...: polls COMMAND every 0.1 s.
wait_until() {
  local tenths=$(($1 * 10))
  shift
  for ((i = 0; i < tenths; i++)); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

shoot() { [ -n "$shots" ] && command -v import >/dev/null && import -window root "$shots/$1.png"; }

[ -n "$shots" ] && mkdir -p "$shots"
cd "$(dirname "$program")" || exit 1
"$program" &
pid=$!

# The splash takes six seconds; then the news question stands over the main window.
two_windows() { [ "$(windows | wc -l)" -ge 2 ]; }
# Answers the message box standing over the main window with KEY: the box was made last. With no
# window manager to give it the focus, it is given the focus first, as often as it takes.
dismiss() {
  for ((attempt = 0; attempt < 20; attempt++)); do
    local box
    box=$(windows | tail -n 1)
    [ "$(windows | wc -l)" -ge 2 ] && xdotool windowfocus "$box" key "$1" 2>/dev/null
    sleep 0.25
    [ "$(windows | wc -l)" -eq 1 ] && return 0
  done
  return 1
}
wait_until 30 two_windows || fail "no main window with the start-up question"
shoot question
dismiss Escape || fail "the start-up question did not close"  # "No"

one_window() { [ "$(windows | wc -l)" -eq 1 ]; }
wait_until 10 one_window || fail "the start-up question did not close"
main=$(windows)
width=$(xdotool getwindowgeometry "$main" | sed -n 's/.*Geometry: \([0-9]*\)x.*/\1/p')
[ "$width" = 337 ] || fail "main window is $width pixels wide, not 337"
kill -0 "$pid" 2>/dev/null || fail "the program ended early"
shoot main

# New Game: the first round comes with a word on how to drag, then the board is there.
# The word lists are read once the question is answered; a key pressed meanwhile is handled
# while they are read, before any list is chosen.
sleep 1
xdotool windowfocus "$main" key F2
wait_until 10 two_windows || fail "no round: the drag help did not come"
dismiss Return || fail "the drag help did not close"
height=$(xdotool getwindowgeometry "$main" | sed -n 's/.*Geometry: [0-9]*x\([0-9]*\).*/\1/p')
[ "$height" -gt 400 ] || fail "the window is $height pixels high: no board of ten rows"
shoot board

"$wm_close" "$main"
ended() { ! kill -0 "$pid" 2>/dev/null; }
wait_until 10 ended || fail "the program did not end when its window was closed"
wait "$pid"
status=$?
[ "$status" -eq 0 ] || fail "exit status $status"
echo "PASS: started, answered the question, built a round, closed with status 0"
