#!/usr/bin/env bash
# The screen reader Orca listens while the board is played with the arrow keys: each cell the
# cursor reaches is spoken with its text and its state and place, as the accessibility tree
# has them at that moment.
#   orca_focus.sh PROGRAM-FOLDER WM-CLOSE [SCREENSHOT-FOLDER]
# Run inside dbus-run-session. Set up as keyboard_play.sh is (a virtual X server on a display it
# finds free itself, the accessibility bus, a word list whose words are known); ORCA_DEBUG=1
# keeps Orca's debug log beside what it spoke.
set -u
folder=$1
wm_close=$2
shots=${3:-}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

source "$here/orca_session.sh"
start_program ./ruzoror
new_game

# The cell that has the focus, from the accessibility tree: its name, a tab, its description.
focused_cell() {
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
    if app is not None and app.name.lower() == "ruzoror":
        for node in walk(app):
            if (node.getRole() == pyatspi.ROLE_PUSH_BUTTON
                    and node.getState().contains(pyatspi.STATE_FOCUSED)
                    and re.search(r", row \d+, cell \d+ of \d+$", node.description or "")):
                print(node.name + "\t" + node.description)
                break
EOF
}

# A text as a grep pattern that matches it alone.
literal() { sed 's/[][\.*^$]/\\&/g' <<<"$1"; }

# The board has the focus once the drag help is gone and the window has the keyboard, as a
# player's window has once it is clicked or switched to: the cursor's cell is spoken first.
xdotool windowfocus "$main"
for _ in $(seq 1 30); do
  cell=$(focused_cell)
  [ -n "$cell" ] && break
  sleep 0.2
done
[ -n "$cell" ] || fail "no cell has the focus"
orca_wait_spoken 0 "^$(literal "${cell%%$'\t'*}") push button" 10 || fail "the first cell was not spoken: $cell"

moves=0
for key in Right Down Left Up Right; do
  before=$cell
  mark=$(orca_mark)
  xdotool windowfocus "$main" key "$key"
  for _ in $(seq 1 30); do
    cell=$(focused_cell)
    [ -n "$cell" ] && [ "$cell" != "$before" ] && break
    sleep 0.1
  done
  [ -n "$cell" ] || fail "$key: no cell has the focus"
  # A key at the board's edge may leave the cursor where it is: nothing new to say then.
  [ "$cell" = "$before" ] && continue
  name=$(literal "${cell%%$'\t'*}")
  description=$(literal "${cell#*$'\t'}")
  orca_wait_spoken "$mark" "^$name push button" 10 ||
    fail "$key: the cell reached ($cell) was not spoken; after the key: $(orca_spoken "$mark")"
  orca_wait_spoken "$mark" "^$description" 5 ||
    fail "$key: the state and place of $name ($description) were not spoken: $(orca_spoken "$mark")"
  echo "$key: $(orca_spoken "$mark" | paste -sd '|')"
  moves=$((moves + 1))
done
[ "$moves" -ge 3 ] || fail "the cursor moved only $moves times"
shoot orca_focus

kill -0 "$pid" 2>/dev/null || fail "the program ended"
close_program
echo "PASS: Orca spoke $moves cursor moves"
