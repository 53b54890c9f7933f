#!/usr/bin/env bash
# Word lists beyond the program's, in the program as installed (its folder read-only) under a
# virtual X server: a UTF-8 text file added through the options dialog's "Add Word List..." is
# packed into the player's list folder, selected, and a round is drawn from it; the German,
# French and Spanish lists of the system's word-list packages are listed by their languages'
# names, and a round is drawn from each. The round's words are read from the round the program
# keeps at close ("Remember Settings and Round" on). A pipe, an endless device and a huge file are
# refused at once, the game staying small.
#   word_lists.sh BUILD-FOLDER WM-CLOSE [SCREENSHOT-FOLDER]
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
chmod -R a-w "$folder"
export XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config XDG_CACHE_HOME=$work/cache
kept=$XDG_CONFIG_HOME/Ruzoror
lists=$XDG_DATA_HOME/Ruzoror/DICT
cd "$work" || exit 1

titled() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | tail -n 1; }
shown() { [ -n "$(titled "$1")" ]; }

# check_round LIST-FILE ENCODING: every word of the kept round is a word of the list (in
# capitals, "ß" written "SS"), and there are ten of them.
check_round() {
  python3 - "$kept/round.json" "$1" <<'PY' || fail "the round is not drawn from $1"
import json, sys
round_words = [w["text"] for w in json.load(open(sys.argv[1], encoding="utf-8"))["words"]]
with open(sys.argv[2], encoding="utf-8") as f:
    listed = {line.split("=")[0].strip().upper() for line in f}
missing = [w for w in round_words if w not in listed]
print("round:", " ".join(round_words))
sys.exit(1 if missing or len(round_words) != 10 else 0)
PY
}

# A list of the player's: five-letter words with accents, UTF-8, lines ending in LF alone.
mine="$work/Mes mots.txt"
for a in a b c d e; do
  for b in a b c d e f g h i j k l m n o p q r s t u v w x y z; do
    echo "ét${a}${b}e=un mot à moi"
  done
done > "$mine"

start_program "$command"
# "Remember Settings and Round", the Options menu's last item: the round is kept at close.
xdotool windowfocus "$main" key alt+o
sleep 0.5
xdotool key Up Return
wait_until 5 grep -q '"remember": true' "$kept/settings.json" || fail "the option was not kept"

xdotool windowfocus "$main" key F7
wait_until 5 shown "Ruzoror Options" || fail "the options dialog did not open"
options=$(titled "Ruzoror Options")

# Files no list can come from are refused at once, each with a message, without reading them: a
# pipe with no writer (opening it would wait for ever), a link to an endless device, and a file of
# a gigabyte (sparse: it takes no room on the disk). The game stays small and the dialog open.
mkfifo "$work/pipe.txt"
ln -s /dev/zero "$work/zero.txt"
truncate -s 1G "$work/huge.txt"
for hostile in pipe.txt zero.txt huge.txt; do
  xdotool windowfocus "$options" key alt+a
  wait_until 5 shown "Add Word List" || fail "no file dialog at Alt+A"
  chooser=$(titled "Add Word List")
  sleep 0.5
  xdotool windowfocus "$chooser" type --delay 20 "$work/$hostile"
  xdotool windowfocus "$chooser" key Return
  wait_until 10 two_windows || fail "no refusal of $hostile: the window is held"
  shoot "refused_${hostile%.txt}"
  dismiss Return || fail "the refusal of $hostile did not close"
  peak=$(awk '/^VmHWM:/ { print $2 }' "/proc/$pid/status")
  [ "$peak" -lt 400000 ] || fail "the game grew to $peak kB on $hostile"
  shown "Ruzoror Options" || fail "the options dialog closed after $hostile"
done
[ -z "$(ls -A "$lists" 2>/dev/null)" ] || fail "a refused file left something in $lists"

xdotool windowfocus "$options" key alt+a
wait_until 5 shown "Add Word List" || fail "no file dialog at Alt+A"
chooser=$(titled "Add Word List")
sleep 0.5
shoot file_dialog
xdotool windowfocus "$chooser" type --delay 20 "$mine"
xdotool windowfocus "$chooser" key Return
wait_until 10 eval '[ -s "$lists/Mes mots.DICT" ]' || fail "the list was not added to $lists"
sleep 1
shoot list_added
xdotool windowfocus "$options" key Return
wait_until 5 eval '! shown "Ruzoror Options"' || fail "the options dialog did not close"
grep -q '"dictionary": "Mes mots"' "$kept/settings.json" || fail "the list added is not the one chosen"
new_game
shoot round_from_mine
close_program
check_round "$mine"

# The system's lists, each chosen as a kept setting would choose it.
for pair in "ngerman:Deutsch" "french:Français" "spanish:Español"; do
  file=${pair%%:*}
  name=${pair#*:}
  [ -f "/usr/share/dict/$file" ] || fail "/usr/share/dict/$file is not installed"
  python3 - "$kept/settings.json" "$name" <<'PY'
import json, sys
settings = json.load(open(sys.argv[1], encoding="utf-8"))
settings["dictionary"] = sys.argv[2]
json.dump(settings, open(sys.argv[1], "w", encoding="utf-8"), ensure_ascii=False, indent=2)
PY
  start_program "$command"
  # The kept choice converts the list as the program starts: the round waits for it.
  wait_until 30 eval '[ -s "$XDG_CACHE_HOME/Ruzoror/DICT/$file.source" ]' ||
    fail "no converted copy of $file"
  sleep 1
  new_game
  shoot "round_$file"
  close_program
  grep -q "\"dictionary\": \"$name\"" "$kept/settings.json" || fail "$name was not the list chosen"
  check_round "/usr/share/dict/$file"
done
echo "PASS: a UTF-8 list added through the options dialog and the German, French and Spanish" \
  "system lists each served a round"
