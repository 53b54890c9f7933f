#!/usr/bin/env bash
# What a player hears, captured: the real program under a virtual X server with SDL's "disk"
# audio driver, which writes everything the program plays to a file in real time. The player
# previews an effect in the options dialog, plays a clue (a good move) with effects on and again
# with both switches off, chooses music and lets it run past its own length, and closes the
# window, which fades the music out. sox measures each stretch of the capture.
#   sound.sh PROGRAM-FOLDER WM-CLOSE [SCREENSHOT-FOLDER]
set -u
folder=$1
wm_close=$2
shots=${3:-}

work=$(mktemp -d)
pid=
trap 'kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
cp -r "$folder"/. "$work"/
: > "$work/c999"
# A music file shorter than the waits below, so that the loop must start it again to be heard.
sox -n -r 44100 -c 1 -b 16 "$work/music/Short.WAV" synth 1.5 sine 330 vol 0.5 ||
  { echo "FAIL: sox could not make the music" >&2; exit 1; }

export SDL_AUDIODRIVER=disk
export SDL_DISKAUDIOFILE=$work/capture.raw
capture=$SDL_DISKAUDIOFILE

source "$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/driving.sh"

# The capture is 44.1 kHz, 16-bit, stereo: 4 bytes a frame. mark prints the frames so far.
mark() { echo $(($(stat -c %s "$capture" 2>/dev/null || echo 0) / 4)); }
# level FROM TO: the RMS amplitude (0..1) of the capture between two marks.
level() {
  sox -t raw -r 44100 -e signed -b 16 -c 2 "$capture" -n trim "${1}s" "$(($2 - $1))s" stat 2>&1 |
    sed -n 's/^RMS *amplitude: *//p'
}
loud() { awk -v l="$1" 'BEGIN { exit !(l > 0.01) }'; }
silent() { awk -v l="$1" 'BEGIN { exit !(l < 0.0005) }'; }
report=()
note() { report+=("$1"); echo "$1"; }

options() {
  xdotool windowfocus "$main" key F7
  find_options() { dialog=$(xdotool search --onlyvisible --name '^Ruzoror Options$' | head -n 1); [ -n "$dialog" ]; }
  wait_until 10 find_options || fail "the options dialog did not open"
  sleep 0.5
}
close_options() {
  xdotool windowfocus "$dialog" key Escape
  closed() { ! xdotool search --onlyvisible --name '^Ruzoror Options$' >/dev/null; }
  wait_until 5 closed || fail "the options dialog did not close"
}
# Clicks at X,Y of the dialog's client area.
click_in() {
  xdotool mousemove --window "$dialog" "$1" "$2" click 1
  sleep 0.3
}

[ -n "$shots" ] && mkdir -p "$shots"
cd "$work" || exit 1
start_program ./ruzoror
new_game
sleep 1

# The "Sounds && Music" page. Each of the eight effect lists gets a sound of its own, the next
# one down the list each time (so every shipped sound is chosen once, through both the memory
# and the media player's paths); the last choice in each list is previewed and must be heard.
options
click_in 150 12
shoot sound_page
lists=("Correct Match" 15 136 "Incorrect" 187 136 "Word Complete" 15 184 "Time Penalty" 187 184
       "Game Over" 15 232 "Game Won" 187 232 "New Game" 15 280 "Countdown Starts" 187 280)
for ((i = 0; i < 8; i++)); do
  caption=${lists[i * 3]}
  click_in $((lists[i * 3 + 1] + 45)) "${lists[i * 3 + 2]}"
  for ((down = 0; down <= i; down++)); do xdotool key Down; sleep 0.1; done
  before=$(mark)
  sleep 1.4
  l=$(level "$before" "$(mark)")
  note "preview of \"$caption\": $l"
  loud "$l" || fail "the preview of \"$caption\" was not heard (level $l)"
done
shoot previews
close_options

# A clue makes a good move: "Correct Match:" sounds for it.
before=$(mark)
xdotool windowfocus "$main" key F11
sleep 1.2
l=$(level "$before" "$(mark)")
note "clue with effects on: $l"
loud "$l" || fail "the good move was not heard (level $l)"

# Both switches off ("Sound Effects" unchecked in the Options menu): the same move is silent.
xdotool mousemove --window "$main" 83 8 click 1
sleep 0.5
shoot options_menu
xdotool key Down Down Down Down Down Return
# The good move's effect may still be sounding on a loaded machine: its tail is not this move's.
sleep 2
before=$(mark)
xdotool windowfocus "$main" key F11
sleep 1.2
l=$(level "$before" "$(mark)")
note "clue with both switches off: $l"
silent "$l" || fail "a move was heard with both switches off (level $l)"

# Music: "Short.WAV" (1.5 s) chosen on the page; it loops, so it is still heard after 3 s.
options
click_in 150 12
click_in 60 64
xdotool key Down Down
started=$(mark)
sleep 4
now=$(mark)
close_options
late=$(level $((started + 44100 * 2)) $((started + 44100 * 3)))
note "music 2-3 s after it started: $late"
loud "$late" || fail "the music did not loop past its length (level $late)"

# Closing fades the music: the level falls from one stretch to the next.
sleep 0.5
before=$(mark)
close_program
end=$(mark)
fade=()
step=$(((end - before) / 4))
for i in 0 1 2 3; do fade+=("$(level $((before + i * step)) $((before + (i + 1) * step)))"); done
note "close: ${fade[*]}"
awk -v a="${fade[0]}" -v b="${fade[2]}" 'BEGIN { exit !(a > b * 1.5) }' ||
  fail "the music did not fade out as the window closed (${fade[*]})"
echo "PASS: ${report[*]}"
