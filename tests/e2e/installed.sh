#!/usr/bin/env bash
# The program as installed, under a virtual X server: `cmake --install` into a scratch prefix,
# the program folder then read-only, the game started through the installed command link. It
# reads its lists and builds a round; at close it saves its background picture into the player's
# data folder, not the program folder, and converts a marked sound there; at the next start the
# picture in the data folder is the one behind the board.
#   installed.sh BUILD-FOLDER WM-CLOSE [SCREENSHOT-FOLDER]
set -u
build=$1
wm_close=$2
shots=${3:-}

work=$(mktemp -d)
pid=
trap 'kill "$pid" 2>/dev/null; chmod -R u+w "$work"; rm -rf "$work"' EXIT
source "$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/driving.sh"
[ -n "$shots" ] && mkdir -p "$shots"

install_program "$build"
[ -L "$command" ] || fail "$command is not a link"
[ "$folder" != "$prefix/bin" ] || fail "the command is not a link into the program folder"
# A picture an older copy left beside the program, and a sound marked for conversion; then the
# folder is made read-only, as a package installs it.
convert -size 16x16 xc:'#c00000' "BMP3:$folder/VORE.bmp" || fail "no picture made"
cp "$folder/sound/Chime.WAV" "$folder/sound/ring.www.wav"
chmod -R a-w "$folder"
export XDG_DATA_HOME=$work/data
data=$XDG_DATA_HOME/Ruzoror

# The colour at the middle of the board, which the background fills.
board_colour() {
  local geometry x y
  geometry=$(xdotool getwindowgeometry "$main")
  x=$(sed -n 's/.*Position: \([0-9]*\),.*/\1/p' <<<"$geometry")
  y=$(sed -n 's/.*Position: [0-9]*,\([0-9]*\).*/\1/p' <<<"$geometry")
  import -window root "$work/screen.png"
  convert "$work/screen.png" -crop "1x1+$((x + 168))+$((y + 60))" -depth 8 txt:- |
    grep -o '#[0-9A-F]\{6\}'
}

cd "$work" || exit 1
start_program "$command"
shoot first_start
new_game
height=$(xdotool getwindowgeometry "$main" | sed -n 's/.*Geometry: [0-9]*x\([0-9]*\).*/\1/p')
[ "$height" -gt 400 ] || fail "the window is $height pixels high: no round from the lists"
close_program

[ -f "$data/VORE.BMP" ] || fail "the background picture was not saved into $data"
[ ! -e "$folder/VORE.BMP" ] || fail "the background picture was saved into the program folder"
[ -f "$data/sound/ring.www.wav.music" ] || fail "the marked sound was not converted into $data/sound"

# The next start reads the data folder first: a blue picture there wins over the red one.
chmod u+w "$data/VORE.BMP"
convert -size 16x16 xc:'#0000c0' "BMP3:$data/VORE.BMP"
start_program "$command"
sleep 1
shoot second_start
colour=$(board_colour)
[ "$colour" = "#0000C0" ] || fail "the board shows $colour, not the data folder's picture"
close_program
echo "PASS: installed, read-only program folder, picture and sound kept in the data folder"
