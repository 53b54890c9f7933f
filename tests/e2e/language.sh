#!/usr/bin/env bash
# A round in another language, in the real program under a virtual X server: started with
# LANGUAGE set (by driving.sh, from RUZOROR_TEST_LANGUAGE), the options dialog opens under its
# translated title, and a round is won with clues ("c999" in the program folder) to the end.
# The screenshots show the main window, its menus, the options' two pages and the won round,
# to be looked at for texts cut off.
#   language.sh PROGRAM-FOLDER WM-CLOSE LANGUAGE [SCREENSHOT-FOLDER]
set -u
folder=$1
wm_close=$2
language=$3
shots=${4:-}
export RUZOROR_TEST_LANGUAGE=$language

case $language in
  de) options_title='Ruzoror-Optionen' ;;
  fr) options_title='Options de Ruzoror' ;;
  es) options_title='Opciones de Ruzoror' ;;
  *) echo "no title known for $language" >&2; exit 2 ;;
esac

work=$(mktemp -d)
pid=
trap 'kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
cp -r "$folder"/. "$work"/
: > "$work/c999"

source "$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/driving.sh"

[ -n "$shots" ] && mkdir -p "$shots"
cd "$work" || exit 1
start_program ./ruzoror
shoot main

# Each menu of the menu bar, opened with its translated access key and shot.
case $language in
  de) menus="alt+s alt+o alt+h" ;;
  fr) menus="alt+j alt+o alt+a" ;;
  es) menus="alt+j alt+o alt+y" ;;
esac
n=0
for key in $menus; do
  n=$((n + 1))
  xdotool windowfocus "$main" key "$key"
  sleep 0.5
  shoot "menu$n"
  xdotool key Escape
  sleep 0.3
done

# The options dialog, under its title in this language; both of its pages.
options() { xdotool search --onlyvisible --name "^$options_title\$" 2>/dev/null | head -n 1; }
xdotool windowfocus "$main" key F7
wait_until 10 options || fail "no window titled \"$options_title\" after F7"
dialog=$(options)
sleep 0.5
shoot options_settings
xdotool windowfocus "$dialog" key ctrl+Tab
sleep 0.5
shoot options_sounds
"$wm_close" "$dialog"
closed() { [ -z "$(options)" ]; }
wait_until 10 closed || fail "the options dialog did not close"

new_game
sleep 0.5
read -r left top < <(geometry Position)
read -r width height < <(geometry Geometry)
shoot round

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
echo "PASS: in $language the options are \"$options_title\", $clue clues won the round, closed with status 0"
