#!/usr/bin/env bash
# Play for everyone in the real program under a virtual X server, with the accessibility bus:
# a script reads the board's tiles from the accessibility tree as a screen reader does, and plays
# with the keyboard alone. The program folder is copied with a word list of its own, whose words
# the script knows; screenshots show the focus frame, a picked-up tile and the shape marks.
#   keyboard_play.sh read|win|clicks PROGRAM-FOLDER WM-CLOSE [SCREENSHOT-FOLDER]
# Run inside dbus-run-session. The script starts its own virtual X server on a display the server
# finds free itself: the accessibility bus keeps a server busy for a while after its session ends,
# and a display chosen by looking for lock files could then be one still in use.
set -u
mode=$1
folder=$2
wm_close=$3
shots=${4:-}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

work=$(mktemp -d)
pid=
bus=
xvfb=
trap 'kill "$pid" "$bus" 2>/dev/null; kill "$xvfb" 2>/dev/null && wait "$xvfb"; rm -rf "$work"' EXIT
cp -r "$folder"/. "$work"/
# Ten words of five letters, cut 1-2-2 by the default format: every part belongs to one word.
# A list is read once it holds a thousand characters: the comment line makes it that long.
words=()
for letter in A B C D E F G H I J; do words+=("${letter}Q${letter}Z${letter}"); done
mkdir -p "$work/DICT"
rm -f "$work"/DICT/*
{
  printf '; %s\r\n' "$(printf -- '-%.0s' $(seq 1 1000))"
  for word in "${words[@]}"; do printf '%s=[N] the word %s\r\n' "${word,,}" "$word"; done
} > "$work/DICT/English.DICT"

source "$here/driving.sh"
# The server names its display before it takes clients: a start counts once it answers one. A
# server that never does (one of an earlier test may still hold the display) is started again.
# Without -noreset the server starts over each time its last client leaves, and the readiness
# probe is such a client: the program could then meet a server in the middle of a reset.
display_known() { [ -s "$work/display" ]; }
display_ready() { xdotool getdisplaygeometry >/dev/null 2>&1; }
for ((attempt = 1; ; attempt++)); do
  rm -f "$work/display"
  Xvfb -displayfd 5 -screen 0 1280x800x24 -nolisten tcp -noreset 5>"$work/display" 2>"$work/xvfb.log" &
  xvfb=$!
  if wait_until 10 display_known; then
    export DISPLAY=":$(cat "$work/display")"
    wait_until 10 display_ready && break
  fi
  kill "$xvfb" 2>/dev/null
  wait "$xvfb" 2>/dev/null
  [ "$attempt" -lt 3 ] || { cat "$work/xvfb.log" >&2; fail "no virtual X server answers"; }
done

# The launcher keeps its settings in memory, never in the user's own settings database.
GSETTINGS_BACKEND=memory /usr/libexec/at-spi-bus-launcher --launch-immediately &
bus=$!
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

[ -n "$shots" ] && mkdir -p "$shots"
cd "$work" || exit 1
# A failure tells whether the server is still there, and what it said.
on_fail() {
  kill -0 "$xvfb" 2>/dev/null || echo "the virtual X server has ended" >&2
  cat "$work/xvfb.log" >&2
}
start_program ./ruzoror
new_game
sleep 0.5

case $mode in
  read)
    /usr/bin/python3 "$here/keyboard_play.py" read "$main" || fail "the accessibility tree"
    ;;
  win)
    # Shape Marks on from the keyboard: the Options menu, up past its last item.
    xdotool windowfocus "$main" key alt+o
    sleep 0.5
    xdotool key Up Up Return
    sleep 0.3
    # The focus frame, then a tile picked up and put down again.
    xdotool windowfocus "$main" key Right
    sleep 0.3
    shoot focus_frame
    xdotool windowfocus "$main" key space
    sleep 0.3
    shoot picked_up
    xdotool windowfocus "$main" key Escape
    /usr/bin/python3 "$here/keyboard_play.py" win "$main" 1-2-2 "${words[@]}" ||
      fail "the keyboard round"
    shoot won
    ;;
  clicks)
    /usr/bin/python3 "$here/keyboard_play.py" clicks "$main" 1-2-2 "${words[@]}" ||
      fail "the round played with clicks"
    shoot won
    ;;
esac
kill -0 "$pid" 2>/dev/null || fail "the program ended"
close_program
echo "PASS: $mode"
