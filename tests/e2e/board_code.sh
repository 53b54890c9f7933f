#!/usr/bin/env bash
# A board given by its code, in the real program under a virtual X server: the first home deals a
# round of its own settings and copies its code (Game > Copy Board Code, read off the clipboard);
# the second home types a mistyped code (refused, its round left alone),
# then the code itself into Game > Play a Board Code, and gets the same board. Each keeps its
# round at close with "Remember Settings and Round" on, and the kept rounds are compared.
# (Two homes of the test's own: the board depends on nothing of the account.)
#   board_code.sh PROGRAM-FOLDER WM-CLOSE [SCREENSHOT-FOLDER]
set -u
folder=$1
wm_close=$2
shots=${3:-}

work=$(mktemp -d)
pid=
trap 'kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT

source "$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/driving.sh"
[ -n "$shots" ] && mkdir -p "$shots"

for who in a b; do
  mkdir -p "$work/$who/home"
  cp -r "$folder"/. "$work/$who/program"
done

start_as() {
  cd "$work/$1/program" || exit 1
  HOME="$work/$1/home" XDG_CONFIG_HOME="$work/$1/home/.config" \
    XDG_DATA_HOME="$work/$1/home/.local/share" ./ruzoror &
  pid=$!
  wait_until 30 two_windows || fail "home $1: no main window with the start-up question"
  dismiss Escape || fail "home $1: the start-up question did not close"
  main=$(windows)
  sleep 1
}
kept_round() { echo "$work/$1/home/.config/Ruzoror/round.json"; }
# The Options menu's last item, "Remember Settings and Round".
remember_on() {
  xdotool windowfocus "$main" key alt+o
  sleep 0.5
  xdotool key Up Return
  wait_until 5 grep -q '"remember": true' "$work/$1/home/.config/Ruzoror/settings.json" ||
    fail "home $1: the option was not kept"
}
# The Game menu's item after COUNT presses of Down from its first, New Game.
game_item() {
  xdotool windowfocus "$main" key alt+g
  sleep 0.5
  for ((k = 0; k < $1; k++)); do xdotool key Down; done
  xdotool key Return
}
# The board as the kept round holds it: its list, format and words, and each cell's text and
# place; nothing of time.
board_of() {
  python3 - "$1" <<'PY'
import json, sys
r = json.load(open(sys.argv[1]))
s = r["settings"]
print(s["dictionary"], s["format"], s["words"], s["fixedCell"], s["handicap"])
print(" ".join(w["text"] for w in r["words"]))
for c in r["cells"]:
    print(c["word"], c["column"], c["row"], c["home"], c["shown"], c["state"], c["fixed"])
PY
}
# play_code TEXT: types TEXT into Play a Board Code and presses OK.
code_window() { xdotool search --onlyvisible --name '^Play a Board Code$' 2>/dev/null | head -n 1; }
has_code_window() { [ -n "$(code_window)" ]; }
play_code() {
  game_item 2
  wait_until 10 has_code_window || fail "no window to type the code into"
  xdotool windowfocus "$(code_window)"
  xdotool type --delay 20 "$1"
  xdotool key Return
  wait_until 10 eval '! has_code_window' || fail "the code's window stayed"
}

# The first home: a round of its settings, its code copied.
start_as a
remember_on a
xdotool windowfocus "$main" key F2
wait_until 10 two_windows || fail "home a: no round (no drag help)"
dismiss Return || fail "home a: the drag help did not close"
sleep 1
printf 'nothing yet' | xclip -selection clipboard
game_item 3
copied() { xclip -selection clipboard -o 2>/dev/null | grep -qx '[0-9A-Z]\{4\}\(-[0-9A-Z]\{4\}\)\{3\}'; }
wait_until 5 copied || fail "no board code on the clipboard: $(xclip -selection clipboard -o 2>/dev/null | head -c 80)"
code=$(xclip -selection clipboard -o)
echo "code: $code"
shoot board_a
close_program
board_of "$(kept_round a)" > "$work/board_a.txt" || fail "home a: no round kept"

# The second home: a round of its own, a mistyped code refused.
start_as b
remember_on b
xdotool windowfocus "$main" key F2
wait_until 10 two_windows || fail "home b: no round (no drag help)"
dismiss Return || fail "home b: the drag help did not close"
sleep 1
typo=${code:0:1}
[ "$typo" = A ] && typo=B || typo=A
play_code "$typo${code:1}"
# The refusal stands over the window until it is answered.
sleep 1
wait_until 10 two_windows || fail "a mistyped code was not refused"
shoot refused
dismiss Return || fail "the refusal did not close"

# Its round had no move, so no question comes; the drag help was shown once already.
play_code "$code"
shoot board_b
close_program
board_of "$(kept_round b)" > "$work/board_b.txt" || fail "home b: no round kept"
cmp -s "$work/board_a.txt" "$work/board_b.txt" ||
  fail "the code gave another board: $(diff "$work/board_a.txt" "$work/board_b.txt" | head -n 6)"
echo "PASS: the board of code $code came to another home whole; a mistyped code was refused"
