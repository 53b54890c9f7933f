#!/usr/bin/env bash
# A round played with the mouse and won with clues, in the real program under a virtual X server:
# a mouse drag between tiles of the board changes it; with the "c999" marker in the
# program folder, Clue (F11) places part after part until no red tile is left.
#   clues_win.sh PROGRAM-FOLDER WM-CLOSE [SCREENSHOT-FOLDER]
set -u
folder=$1
wm_close=$2
shots=${3:-}

work=$(mktemp -d)
pid=
trap 'kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
cp -r "$folder"/. "$work"/
: > "$work/c999"

source "$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/driving.sh"
# A checksum of the board: it changes with moves only (the status bar, where the banner scrolls
# and the penalty timer counts, is left out).
board_sum() {
  import -window root -crop "${width}x$((height - menu - 40))+${left}+$((top + menu))" +repage \
    png:- 2>/dev/null | md5sum
}

[ -n "$shots" ] && mkdir -p "$shots"
cd "$work" || exit 1
start_program ./ruzoror
new_game
sleep 0.5
read -r left top < <(geometry Position)
read -r width height < <(geometry Geometry)
[ "$height" -gt 400 ] || fail "no board"
shoot round

# Tiles stand in rows 222 pixels wide from 10 pixels in; rows are a tile's height plus 2 apart.
# The tile height comes from the screen's work area, as the program computes it.
screen_height=$(xdotool getdisplaygeometry | cut -d' ' -f2)
tile=$(((screen_height - 200) / 15))
# The window's outer height by the board rules is ten rows + 86, its client area 48 less; the X
# window is that client area and the menu bar above it.
menu=$((height - ((tile + 2) * 10 + 86 - 48)))
menu=$(( menu < 0 ? 0 : menu ))
changed=no
before=$(board_sum)
for row in 0 2 4 6 8; do
  for x in 120 200; do
    y1=$((top + menu + 10 + row * (tile + 2) + tile / 2))
    y2=$((y1 + tile + 2))
    xdotool mousemove $((left + 3 + x)) "$y1" mousedown 1
    xdotool mousemove $((left + 3 + x + 6)) $((y1 + 6)) sleep 0.1
    xdotool mousemove $((left + 3 + x)) "$y2" sleep 0.1 mouseup 1
    board_changed() { [ "$(board_sum)" != "$before" ]; }
    if wait_until 2 board_changed; then changed=yes; break 2; fi
  done
done
[ "$changed" = yes ] || fail "no mouse drag changed the board"
shoot after_drag

# Clues until nothing is red.
no_red() { [ "$(red_share)" = 0 ]; }
for ((clue = 0; clue < 100; clue++)); do
  no_red && break
  xdotool windowfocus "$main" key F11
  sleep 0.3
done
wait_until 5 no_red || fail "red tiles are left after $clue clues"
shoot won
kill -0 "$pid" 2>/dev/null || fail "the program ended"

close_program
echo "PASS: a mouse drag changed the board, $clue clues left no red tile, closed with status 0"
