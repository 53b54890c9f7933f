#!/usr/bin/env bash
# Played by ear: the screen reader Orca listens while a round is played with the keyboard and
# won with clues. A move's result and the rating are spoken without the focus moving, and so is
# the won round; the status line's banner is one text per tip, not one per scroll step; the
# board's tiles are listed in the board's order, none hidden, after clues and merges.
#   orca_moves.sh PROGRAM-FOLDER WM-CLOSE [SCREENSHOT-FOLDER]
# Run inside dbus-run-session. Set up as keyboard_play.sh is (a virtual X server on a display it
# finds free itself, the accessibility bus, a word list whose words are known); ORCA_DEBUG=1
# keeps Orca's debug log beside what it spoke.
set -u
folder=$1
wm_close=$2
shots=${3:-}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

source "$here/orca_session.sh"
: > "$work/c999"
start_program ./ruzoror
new_game

# The board's tiles as the accessibility tree lists them, one line each: name, x, y and
# "shown"; and a line "hidden" for anything on the board the tree holds out of sight.
board_tiles() {
  /usr/bin/python3 - <<'EOF'
import re
import pyatspi

def walk(node, depth=0):
    yield node
    if depth < 8:
        for child in node:
            if child is not None:
                yield from walk(child, depth + 1)

for app in pyatspi.Registry.getDesktop(0):
    if app is None or app.name.lower() != "ruzoror":
        continue
    for node in walk(app):
        buttons = [c for c in node if c is not None and c.getRole() == pyatspi.ROLE_PUSH_BUTTON
                   and re.search(r", row \d+, cell \d+ of \d+$", c.description or "")]
        if len(buttons) < 2:
            continue
        for c in node:
            if c is None:
                continue
            if not c.getState().contains(pyatspi.STATE_SHOWING):
                print("%s\t0\t0\thidden" % c.name)
            elif c.getRole() == pyatspi.ROLE_PUSH_BUTTON:
                box = c.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
                print("%s\t%d\t%d\tshown" % (c.name, box.x, box.y))
        raise SystemExit
EOF
}

# Name changes of labels in $1 seconds, as a screen reader hears them.
status_line_events() {
  /usr/bin/python3 - "$1" <<'EOF'
import sys
import pyatspi
from gi.repository import GLib

count = 0
def heard(event):
    global count
    source = event.source
    # The rating's label changes with each time penalty: not the status line.
    if (source is not None and source.getRole() in (pyatspi.ROLE_LABEL, pyatspi.ROLE_STATIC)
            and not (source.name or "").startswith("Rating ")):
        count += 1

pyatspi.Registry.registerEventListener(heard, "object:property-change:accessible-name")
GLib.timeout_add(int(float(sys.argv[1]) * 1000), pyatspi.Registry.stop)
pyatspi.Registry.start()
print(count)
EOF
}

xdotool windowfocus "$main"
sleep 1
# The banner scrolls a character every 100 ms: a screen reader hears each tip once.
events=$(status_line_events 3)
[ "$events" -le 1 ] || fail "the status line changed its name $events times in 3 s"

# A move with the keyboard: the cursor's cell (the round's first red one) picked up, then put on
# the first red cell below it; a green one refuses it and keeps it picked up.
mark=$(orca_mark)
moved='\(Correct\|[0-9]* parts correct\|Wrong\)\..*Rating [0-9]*, '
xdotool windowfocus "$main" key space
for ((row = 2; row <= 10; row++)); do
  sleep 0.3
  xdotool windowfocus "$main" key Down
  sleep 0.3
  xdotool windowfocus "$main" key space
  orca_wait_spoken "$mark" "$moved" 1 && break
done
orca_wait_spoken "$mark" "$moved" 5 ||
  fail "the move's result and the rating were not spoken: $(orca_spoken "$mark" | paste -sd '|')"
echo "move: $(orca_spoken "$mark" | grep 'Rating' | head -n 1)"

# Clues until the round is won: each is told, and the win.
mark=$(orca_mark)
for ((clue = 0; clue < 40; clue++)); do
  xdotool windowfocus "$main" key F11
  sleep 0.3
  orca_spoken "$mark" | grep -q 'Round won!' && break
done
orca_wait_spoken "$mark" 'Clue[:.] .*Rating [0-9]*, ' 5 || fail "no clue was spoken"
orca_wait_spoken "$mark" 'Round won! Rating [0-9]*, ' 5 ||
  fail "the won round was not spoken: $(orca_spoken "$mark" | tail -n 5 | paste -sd '|')"
echo "win: $(orca_spoken "$mark" | grep 'Round won' | head -n 1)"
shoot orca_won

# The tree after the clues' merges: the tiles on the board, in its order (one column of rows,
# each read left to right), none out of sight and none left over from a merge.
tiles=$(board_tiles)
[ -n "$tiles" ] || fail "no board in the accessibility tree"
grep -q $'\thidden$' <<<"$tiles" && fail "tiles out of sight are listed: $(grep -c hidden <<<"$tiles")"
grep -q $'^??\t' <<<"$tiles" && fail "a merged tile's remains are listed"
order=$(cut -f2,3 <<<"$tiles")
sorted=$(sort -t$'\t' -k2,2n -k1,1n <<<"$order")
[ "$order" = "$sorted" ] || fail "the tiles are not listed in the board's order: $(paste -sd ' ' <<<"$order")"

kill -0 "$pid" 2>/dev/null || fail "the program ended"
close_program
echo "PASS: Orca spoke a keyboard move's result with the rating, the clues and the won round"
