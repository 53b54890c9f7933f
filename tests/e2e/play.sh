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
source "$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/driving.sh"

[ -n "$shots" ] && mkdir -p "$shots"
cd "$(dirname "$program")" || exit 1
start_program "$program"
width=$(xdotool getwindowgeometry "$main" | sed -n 's/.*Geometry: \([0-9]*\)x.*/\1/p')
[ "$width" = 337 ] || fail "main window is $width pixels wide, not 337"
kill -0 "$pid" 2>/dev/null || fail "the program ended early"
shoot main

new_game
height=$(xdotool getwindowgeometry "$main" | sed -n 's/.*Geometry: [0-9]*x\([0-9]*\).*/\1/p')
[ "$height" -gt 400 ] || fail "the window is $height pixels high: no board of ten rows"
shoot board

close_program
echo "PASS: started, answered the question, built a round, closed with status 0"
