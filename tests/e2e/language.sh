#!/usr/bin/env bash
# A round in another language, in the real program under a virtual X server: started with
# LANGUAGE set (by driving.sh, from RUZOROR_TEST_LANGUAGE), the options dialog opens under its
# translated title, a round is won with clues ("c999" in the program folder) to the end, and the
# Honor Roll, the Round Story, the styles and the About window open under theirs, from the
# menus in that language. The screenshots show each window, to be looked at for texts cut off.
#   language.sh PROGRAM-FOLDER WM-CLOSE LANGUAGE [SCREENSHOT-FOLDER]
set -u
folder=$1
wm_close=$2
language=$3
shots=${4:-}
export RUZOROR_TEST_LANGUAGE=$language

# The windows' titles in the language, and the menus' access keys (Game, Options, Help).
case $language in
  de) options_title='Ruzoror-Optionen' honor_title='Bestenliste' story_title='Rundenverlauf'
      styles_title='Stile' about_title='Über' menus="alt+s alt+o alt+h" ;;
  fr) options_title='Options de Ruzoror' honor_title="Tableau d'honneur"
      story_title='Déroulé de la manche' styles_title='Styles' about_title='À propos'
      menus="alt+j alt+o alt+a" ;;
  es) options_title='Opciones de Ruzoror' honor_title='Cuadro de honor'
      story_title='Desarrollo de la ronda' styles_title='Estilos' about_title='Acerca de'
      menus="alt+j alt+o alt+y" ;;
  it) options_title='Opzioni di Ruzoror' honor_title="Albo d'onore"
      story_title='Andamento della partita' styles_title='Stili' about_title='Informazioni'
      menus="alt+g alt+o alt+a" ;;
  *) echo "no titles known for $language" >&2; exit 2 ;;
esac
read -r game_menu _ help_menu <<< "$menus"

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

# titled TITLE: the visible window of that title, if any.
titled() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1; }
# open_window TITLE KEY...: the keys open the window titled TITLE; it is shot, then closed.
open_window() {
  local title=$1 shot=$2 window
  shift 2
  xdotool windowfocus "$main"
  for key in "$@"; do
    xdotool key "$key"
    sleep 0.3
  done
  wait_until 10 titled "$title" >/dev/null || fail "no window titled \"$title\" after $*"
  window=$(titled "$title")
  sleep 0.5
  shoot "$shot"
  "$wm_close" "$window"
  gone() { [ -z "$(titled "$title")" ]; }
  wait_until 10 gone || fail "the window \"$title\" did not close"
}
# The Game menu's last items, reached upwards from its first: Round Story, Honor Roll, Pause.
open_window "$honor_title" honor_roll "$game_menu" Up Up Return
open_window "$story_title" round_story "$game_menu" Up Up Up Return
open_window "$styles_title" styles F8
# About is the Help menu's last item.
open_window "$about_title" about "$help_menu" Up Return

close_program
echo "PASS: in $language the options, the Honor Roll, the Round Story, the styles and About have their titles, $clue clues won the round, closed with status 0"
