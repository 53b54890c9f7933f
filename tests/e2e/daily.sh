#!/usr/bin/env bash
# The Round of the Day in the real program under a virtual X server. Two program folders of two
# accounts (run as root: a user account the test makes for the second; otherwise two homes of
# the test's own) started on the same date deal the same board, as each keeps it at close with
# "Remember Settings and Round" on. The first account then wins its round with clues (the "c999"
# marker): the result window comes up and Return, its default button, puts the result on the
# clipboard. After a restart Ctrl+D shows the result again, the day still counted in the streak.
#   daily.sh PROGRAM-FOLDER WM-CLOSE [SCREENSHOT-FOLDER]
set -u
folder=$1
wm_close=$2
shots=${3:-}

work=$(mktemp -d)
chmod 755 "$work"
pid=
user=
cleanup() {
  kill "$pid" 2>/dev/null
  [ -n "$user" ] && userdel -r "$user" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

source "$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/driving.sh"
[ -n "$shots" ] && mkdir -p "$shots"

for who in a b; do
  mkdir -p "$work/$who/home"
  cp -r "$folder"/. "$work/$who/program"
  : > "$work/$who/program/c999"
done
# The second account: a user of its own where the test may make one, allowed on the X server.
as_b=()
if [ "$(id -u)" -eq 0 ] && command -v useradd >/dev/null && command -v runuser >/dev/null; then
  user=ruzoror-daily-$$
  useradd --no-create-home --home-dir "$work/b/home" --shell /bin/sh "$user" ||
    fail "the second account could not be made"
  chown -R "$user" "$work/b"
  xauth -f "${XAUTHORITY:-$HOME/.Xauthority}" nlist "$DISPLAY" |
    runuser -u "$user" -- xauth -f "$work/b/home/.Xauthority" nmerge - ||
    fail "the second account cannot be let onto the X server"
  as_b=(runuser -u "$user" --)
fi

# run_as WHO COMMAND...: runs COMMAND in the account's environment (its home, configuration and
# data folders), as its user where there is one.
run_as() {
  local who=$1
  shift
  local xauthority=${XAUTHORITY:-} as=()
  if [ "$who" = b ] && [ -n "$user" ]; then
    xauthority=$work/b/home/.Xauthority
    as=("${as_b[@]}")
  fi
  "${as[@]}" env HOME="$work/$who/home" XDG_CONFIG_HOME="$work/$who/home/.config" \
    XDG_DATA_HOME="$work/$who/home/.local/share" XAUTHORITY="$xauthority" "$@"
}
# start_as WHO: start_program for the account's program folder.
start_as() {
  cd "$work/$1/program" || exit 1
  run_as "$1" ./ruzoror &
  pid=$!
  wait_until 30 two_windows || fail "account $1: no main window with the start-up question"
  dismiss Escape || fail "account $1: the start-up question did not close"
  main=$(windows)
  sleep 1
}
kept_round() { echo "$work/$1/home/.config/Ruzoror/round.json"; }
records() { echo "$work/$1/home/.local/share/Ruzoror/honor-roll.json"; }
# The Options menu's last item, "Remember Settings and Round".
remember_click() {
  xdotool windowfocus "$main" key alt+o
  sleep 0.5
  xdotool key Up Return
  sleep 0.5
}
window_size() { xdotool getwindowgeometry "$main" | sed -n 's/.*Geometry: \([0-9x]*\).*/\1/p'; }
# The board as the kept round holds it: its words and each cell's text and place, nothing of time.
board_of() {
  python3 - "$1" <<'PY'
import json, sys
r = json.load(open(sys.argv[1]))
print(r["settings"].get("daily"), r["settings"]["format"], r["settings"]["dictionary"])
print(" ".join(w["text"] for w in r["words"]))
for c in r["cells"]:
    print(c["word"], c["column"], c["row"], c["home"], c["shown"], c["state"], c["fixed"])
PY
}

# Each account deals today's round and closes with it on the board.
for who in a b; do
  start_as "$who"
  remember_click
  wait_until 5 grep -q '"remember": true' "$work/$who/home/.config/Ruzoror/settings.json" ||
    fail "account $who: the option was not kept"
  xdotool windowfocus "$main" key ctrl+d
  wait_until 10 two_windows || fail "account $who: no round of the day (no drag help)"
  dismiss Return || fail "account $who: the drag help did not close"
  sleep 1
  shoot "board_$who"
  [ "$who" = a ] && board_size=$(window_size)
  close_program
  [ -s "$(kept_round "$who")" ] || fail "account $who: the round was not kept at close"
  board_of "$(kept_round "$who")" > "$work/board_$who.txt" || fail "account $who: unreadable round"
done
date=$(date +%F)
[ "$(head -c 10 "$work/board_a.txt")" = "$date" ] || fail "not today's round: $(head -n 1 "$work/board_a.txt")"
cmp -s "$work/board_a.txt" "$work/board_b.txt" ||
  fail "two accounts got different boards on $date: $(diff "$work/board_a.txt" "$work/board_b.txt" | head -n 6)"
grep -q "\"date\": \"$date\"" "$(records b)" || fail "account b: the day was not noted"

# The first account plays it on: its round comes back paused, and clues finish it.
start_as a
# Its file stays until the round ends: the board's size tells that it came back.
wait_until 5 eval '[ "$(window_size)" = "$board_size" ]' || fail "the kept round was not taken up"
xdotool windowfocus "$main" key p
for ((clue = 0; clue < 200; clue++)); do
  grep -q '"outcome": "won"' "$(records a)" 2>/dev/null && break
  xdotool windowfocus "$main" key F11
  sleep 0.3
done
grep -q '"outcome": "won"' "$(records a)" || fail "the round was not won with $clue clues"
# The result window comes up a moment after the win; Return copies.
wait_until 10 eval 'xdotool search --onlyvisible --name "^Round of the Day$" >/dev/null' ||
  fail "no result window after the round"
result=$(xdotool search --onlyvisible --name '^Round of the Day$' | head -n 1)
shoot result
xdotool windowfocus "$result" key Return
sleep 0.5
copied() { xclip -selection clipboard -o 2>/dev/null; }
wait_until 5 eval 'copied | grep -q "Round of the Day $date"' || fail "no result on the clipboard: $(copied)"
text=$(copied)
grep -q "^Won - rating [0-9]* - [0-9:]* - [0-9]* clues$" <<< "$text" || fail "the result: $text"
[ "$(grep -c '^# # #$\|^+ + +$\|^# # # #$\|^+ + + +$\|^# # # # #$\|^+ + + + +$' <<< "$text")" -eq 10 ] ||
  fail "not ten lines of marks: $text"
grep -q "^Days won in a row: 1$" <<< "$text" || fail "the streak: $text"
while read -r word; do
  grep -q "$word" <<< "$text" && fail "the result gives the answer $word away: $text"
done < <(head -n 2 "$work/board_a.txt" | tail -n 1 | tr ' ' '\n')
xdotool windowfocus "$result" key Escape
sleep 0.5
close_program

# A restart: asked again, the day's result still counts it in the streak.
start_as a
echo -n "" | xclip -selection clipboard -i
xdotool windowfocus "$main" key ctrl+d
wait_until 10 eval 'xdotool search --onlyvisible --name "^Round of the Day$" >/dev/null' ||
  fail "Ctrl+D after a restart did not show the day's result"
result=$(xdotool search --onlyvisible --name '^Round of the Day$' | head -n 1)
shoot result_after_restart
xdotool windowfocus "$result" key Return
wait_until 5 eval 'copied | grep -q "^Days won in a row: 1$"' ||
  fail "the streak did not survive the restart: $(copied)"
xdotool windowfocus "$result" key Escape
sleep 0.5
close_program
echo "PASS: two accounts${user:+ (root and $user)} dealt the same board on $date; the result" \
  "was copied after $clue clues; the streak survived a restart"
