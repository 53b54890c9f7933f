#!/usr/bin/env bash
# The desktop's look followed live, through the real desktop portal and its GTK backend on the
# test's own session bus (run inside dbus-run-session, under a virtual X server): GNOME's
# high-contrast switch, turned on while a round is on the board, gives the tiles the strongest
# letter colours (the classic red is gone) and turning it off brings the classic colours back;
# the dark colour scheme darkens the windows' standard colours (the menu bar) and the board's own
# (the light grey tiles go dark, the classic red letters lighter), and light again lightens them.
# Screenshots of each look go to the screenshot folder: the whole screen, and the main window
# alone as the software centre shows it (appstream-light.png, -dark, -high-contrast).
#   desktop_look.sh PROGRAM-FOLDER WM-CLOSE [SCREENSHOT-FOLDER]
set -u
folder=$1
wm_close=$2
shots=${3:-}

work=$(mktemp -d)
pid=
portal=
trap 'kill "$pid" "$portal" 2>/dev/null; fusermount -u "$work/runtime/doc" 2>/dev/null; rm -rf "$work"' EXIT
cp -r "$folder"/. "$work"/
export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data XDG_CACHE_HOME=$work/cache
export XDG_RUNTIME_DIR=$work/runtime XDG_CURRENT_DESKTOP=GNOME GSETTINGS_BACKEND=dconf
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
source "$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/driving.sh"
[ -n "$shots" ] && mkdir -p "$shots"
cd "$work" || exit 1

# The services the bus starts (dconf, the portal's backend) keep to the test's folders too, and
# the desktop starts light and of normal contrast.
dbus-update-activation-environment XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME XDG_RUNTIME_DIR \
  XDG_CURRENT_DESKTOP GSETTINGS_BACKEND DISPLAY || fail "the bus does not take the environment"
gsettings reset org.gnome.desktop.a11y.interface high-contrast
gsettings reset org.gnome.desktop.interface color-scheme
[ -x /usr/libexec/xdg-desktop-portal ] || fail "xdg-desktop-portal is not installed"
/usr/libexec/xdg-desktop-portal -r >"$work/portal.log" 2>&1 &
portal=$!
portal_reads() {
  gdbus call --session --dest org.freedesktop.portal.Desktop \
    --object-path /org/freedesktop/portal/desktop \
    --method org.freedesktop.portal.Settings.Read org.freedesktop.appearance color-scheme \
    >/dev/null 2>&1
}
wait_until 30 portal_reads || fail "the portal does not answer: $(tail -5 "$work/portal.log")"

start_program ./ruzoror
new_game
# share R G B: the fraction of the window's pixels of exactly that colour.
share() {
  local left top width height
  read -r left top < <(geometry Position)
  read -r width height < <(geometry Geometry)
  import -window root -crop "${width}x${height}+${left}+${top}" +repage png:- 2>/dev/null |
    convert png:- -fill black +opaque "rgb($1,$2,$3)" -fill white -opaque "rgb($1,$2,$3)" \
      -format "%[fx:mean]" info:
}
# The main window alone, as the software centre's screenshots show it.
shoot_window() {
  [ -n "$shots" ] || return 0
  local left top width height
  read -r left top < <(geometry Position)
  read -r width height < <(geometry Geometry)
  import -window root -crop "${width}x${height}+${left}+${top}" +repage "$shots/$1.png"
}
some() { awk -v s="$1" 'BEGIN { exit !(s > 0.0005) }'; }
none() { awk -v s="$1" 'BEGIN { exit !(s == 0) }'; }
classic() { some "$(share 251 0 0)"; }
strong() { none "$(share 251 0 0)" && some "$(share 163 58 0)"; }
# The mean lightness (0..1) of the window's top 16 rows, its menu bar.
menu_bar() {
  local left top width height
  read -r left top < <(geometry Position)
  read -r width height < <(geometry Geometry)
  import -window root -crop "${width}x16+${left}+${top}" +repage png:- 2>/dev/null |
    convert png:- -colorspace Gray -format "%[fx:mean]" info:
}
dark_menu() { awk -v l="$(menu_bar)" 'BEGIN { exit !(l < 0.35) }'; }
# The tiles' light grey and the classic red are gone; the dark letters' red is there.
dark_board() { none "$(share 240 240 240)" && none "$(share 251 0 0)" && some "$(share 255 107 107)"; }
light_menu() { awk -v l="$(menu_bar)" 'BEGIN { exit !(l > 0.6) }'; }

wait_until 10 classic || fail "the round does not show the classic colours on a light desktop"
light_menu || fail "the menu bar is not light on a light desktop ($(menu_bar))"
shoot look_light
shoot_window appstream-light

gsettings set org.gnome.desktop.a11y.interface high-contrast true
wait_until 10 strong || { shoot look_high_contrast_failed; fail "high contrast on: the tiles kept the classic colours (red $(share 251 0 0), strong $(share 163 58 0))"; }
shoot look_high_contrast
shoot_window appstream-high-contrast
gsettings set org.gnome.desktop.a11y.interface high-contrast false
wait_until 10 classic || fail "high contrast off: the classic colours did not come back"

gsettings set org.gnome.desktop.interface color-scheme prefer-dark
wait_until 10 dark_menu || fail "a dark desktop left the menu bar light ($(menu_bar))"
wait_until 10 dark_board || { shoot look_dark_failed; fail "a dark desktop left the board light"; }
shoot look_dark
shoot_window appstream-dark
gsettings set org.gnome.desktop.interface color-scheme default
wait_until 10 light_menu || fail "light again: the menu bar stayed dark ($(menu_bar))"
wait_until 10 classic || fail "light again: the board kept its dark letters"

close_program
echo "PASS: high contrast and the dark scheme followed live through the desktop portal"
