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
source "$here/driving.sh"
source "$here/a11y_session.sh"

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
