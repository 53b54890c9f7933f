#!/usr/bin/env bash
# Every window read, Orca listening: the help page's text, the options' controls by their labels
# and the radio buttons as such, the Honor Roll's tables with their headings, and the read-only
# texts of the Round Story and the Honor Roll reached with the Tab key.
#   orca_windows.sh PROGRAM-FOLDER WM-CLOSE [SCREENSHOT-FOLDER]
# Run inside dbus-run-session, as orca_moves.sh is.
set -u
folder=$1
wm_close=$2
shots=${3:-}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

source "$here/orca_session.sh"
# Clues enough to win a round by them alone.
: > "$work/c999"
# Records of its own, so the Honor Roll lists the one round won here.
export XDG_DATA_HOME=$work/data
start_program ./ruzoror

# Chooses a menu item by its name through the accessibility tree, as a screen reader's own
# command to activate an object would.
choose() {
  /usr/bin/python3 - "$1" <<'EOF'
import sys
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
            if node.getRole() == pyatspi.ROLE_MENU_ITEM and node.name == sys.argv[1]:
                node.queryAction().doAction(0)
                sys.exit(0)
sys.exit(1)
EOF
}

window_named() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1; }

# hear KEY PATTERN WHAT: presses KEY in the window that has the focus and waits for an
# utterance that matches.
hear() {
  local mark
  mark=$(orca_mark)
  xdotool key "$1"
  orca_wait_spoken "$mark" "$2" 5 ||
    fail "$3: Orca did not say /$2/ for $1: $(orca_spoken "$mark" | paste -sd '|')"
  echo "$3 ($1): $(orca_spoken "$mark" | grep -- "$2" | head -n 1)"
}

# until KEY TIMES PATTERN WHAT: presses KEY up to TIMES times until an utterance matches.
until_heard() {
  local mark k
  mark=$(orca_mark)
  for ((k = 0; k < $2; k++)); do
    xdotool key "$1"
    orca_wait_spoken "$mark" "$3" 1 && break
  done
  orca_wait_spoken "$mark" "$3" 2 ||
    fail "$4: Orca did not say /$3/ for up to $2 presses of $1: $(orca_spoken "$mark" | paste -sd '|')"
  echo "$4 ($1): $(orca_spoken "$mark" | grep -- "$3" | head -n 1)"
}

# The help page: its title, then its own words line by line.
mark=$(orca_mark)
xdotool windowfocus "$main" key F1
has_help() { [ -n "$(window_named 'How to Play')" ]; }
wait_until 10 has_help || fail "no help window"
orca_wait_spoken "$mark" 'How to Play' 10 || fail "the help window was not spoken"
# Where the caret starts, the focus may have read its line already: any line of the first
# paragraph, heard as the arrow moves down, is the page read.
until_heard Down 6 'cells of a few letters\|one cell starts in its right place\|scrambled across the board' \
  "help page"
shoot help
xdotool key Escape

# The settings: each control named by its label, the radio buttons as radio buttons.
xdotool windowfocus "$main" key F7
until_heard Tab 8 'Number of Words 10 spin button' "settings"
until_heard Tab 8 'radio button' "settings"
shoot settings
xdotool key Escape

# A round won with clues, for the Honor Roll to list.
new_game
mark=$(orca_mark)
for ((clue = 0; clue < 40; clue++)); do
  xdotool windowfocus "$main" key F11
  orca_wait_spoken "$mark" 'Round won!' 1 && break
done
orca_wait_spoken "$mark" 'Round won!' 5 || fail "the round was not won by clues"

# The Honor Roll: its totals read as the window opens, then its tables by name, each row's cells
# and the column heading as the cursor crosses into a column.
mark=$(orca_mark)
# The item's window is modal: the action answers only once it closes.
choose "Honor Roll" 2>/dev/null &
orca_wait_spoken "$mark" 'Rounds played: 1 (won 1' 10 ||
  fail "the Honor Roll's totals were not read: $(orca_spoken "$mark" | paste -sd '|')"
hear Tab 'table with 1 row' "best rounds"
orca_spoken "$mark" | grep -q '^Honor Roll\.$' || fail "the rounds' table has no name"
hear Right '5 letters: 1-2-2' "a listed round"
hear Right 'Place column header 1' "its place"
until_heard Tab 12 'Round of the Day\.$' "the days' calendar"
until_heard Right 3 '[A-Z][a-z]* column header [0-9]' "a day of the calendar"
shoot honor_roll
xdotool key Escape

kill -0 "$pid" 2>/dev/null || fail "the program ended"
close_program
echo "PASS: the help page, the settings and the Honor Roll's tables were read"
