# Driving the real program under a virtual X server with xdotool, as a player would. Sourced by
# the end-to-end tests, which set `shots` (a folder for screenshots, or empty) and `pid`.

# The program speaks the language its environment asks for: the tests read its English texts,
# whatever the developer's desktop speaks, unless a test asks for a language itself.
export LANGUAGE=${RUZOROR_TEST_LANGUAGE:-}
unset LC_ALL LC_MESSAGES
export LANG=C.UTF-8

# A test may define on_fail to add what it knows.
fail() {
  echo "FAIL: $*" >&2
  declare -F on_fail >/dev/null && on_fail
  kill "$pid" 2>/dev/null
  exit 1
}

# Visible top-level windows titled exactly "Ruzoror" (the main window and its message boxes),
# oldest first.
windows() { xdotool search --onlyvisible --name '^Ruzoror$' 2>/dev/null | sort -n; }
two_windows() { [ "$(windows | wc -l)" -ge 2 ]; }
one_window() { [ "$(windows | wc -l)" -eq 1 ]; }

# wait_until SECONDS COMMAND...: polls COMMAND every 0.1 s.
wait_until() {
  local tenths=$(($1 * 10))
  shift
  for ((i = 0; i < tenths; i++)); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

# Answers the message box standing over the main window with KEY: the box was made last. With no
# window manager to give it the focus, it is given the focus first, as often as it takes.
dismiss() {
  for ((attempt = 0; attempt < 20; attempt++)); do
    local box
    box=$(windows | tail -n 1)
    two_windows && xdotool windowfocus "$box" key "$1" 2>/dev/null
    sleep 0.25
    one_window && return 0
  done
  return 1
}

# geometry Position|Geometry: the main window's left and top, or its width and height.
geometry() { xdotool getwindowgeometry "$main" | sed -n "s/.*$1: \([0-9]*\)[,x]\([0-9]*\).*/\1 \2/p"; }
# The fraction of the main window's pixels (left, top, width, height as geometry gave them) in
# the red of a movable tile (RGB 251,0,0).
red_share() {
  import -window root -crop "${width}x${height}+${left}+${top}" +repage png:- 2>/dev/null |
    convert png:- -fill black +opaque "rgb(251,0,0)" -fill white -opaque "rgb(251,0,0)" \
      -format "%[fx:mean]" info:
}

shoot() { [ -n "$shots" ] && command -v import >/dev/null && import -window root "$shots/$1.png"; }

# The program's start: the splash takes six seconds, then the news question stands over the main
# window and is answered "No". Sets `main` to the main window.
start_program() {
  "$1" &
  pid=$!
  wait_until 30 two_windows || fail "no main window with the start-up question"
  shoot question
  dismiss Escape || fail "the start-up question did not close"
  main=$(windows)
  # The word lists are read once the question is answered; a key pressed meanwhile is handled
  # while they are read, before any list is chosen.
  sleep 1
}

# New Game: the first round comes with a word on how to drag; then the board is there.
new_game() {
  xdotool windowfocus "$main" key F2
  wait_until 10 two_windows || fail "no round: the drag help did not come"
  shoot drag_help
  dismiss Return || fail "the drag help did not close"
}

# install_program BUILD-FOLDER: `cmake --install` into $work/prefix, as a player's system has the
# game. Sets `command` (the installed command link) and `folder` (the program folder it leads to).
install_program() {
  prefix=$work/prefix
  DESTDIR= cmake --install "$1" --prefix "$prefix" >/dev/null || fail "cmake --install"
  command=$prefix/bin/ruzoror
  folder=$(dirname "$(readlink -f "$command")")
}

# Closing the main window ends the program with status 0.
close_program() {
  "$wm_close" "$main"
  ended() { ! kill -0 "$pid" 2>/dev/null; }
  wait_until 10 ended || fail "the program did not end when its window was closed"
  wait "$pid"
  local status=$?
  [ "$status" -eq 0 ] || fail "exit status $status"
}
