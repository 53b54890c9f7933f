# A session for the tests that read the program as a screen reader does: a word list whose words
# the test knows, a virtual X server on a display it finds free itself, and the accessibility
# bus. Sourced after driving.sh by a test that runs inside dbus-run-session and has set `work`
# (the copied program folder); sets `words`, `xvfb`, `bus` and DISPLAY. The accessibility bus
# keeps a server busy for a while after its session ends, and a display chosen by looking for
# lock files could then be one still in use: hence -displayfd.

# Ten words of five letters, cut 1-2-2 by the default format: every part belongs to one word.
# A list is read once it holds a thousand characters: the comment line makes it that long.
words=()
for letter in A B C D E F G H I J; do words+=("${letter}Q${letter}Z${letter}"); done
mkdir -p "$work/DICT"
rm -f "$work"/DICT/*
{
  printf '; %s\r\n' "$(printf -- '-%.0s' $(seq 1 1000))"
  for word in "${words[@]}"; do printf '%s=[N] the word %s\r\n' "${word,,}" "$word"; done
} > "$work/DICT/English.DICT"

# The server names its display before it takes clients: a start counts once it answers one. A
# server that never does (one of an earlier test may still hold the display) is started again.
# Without -noreset the server starts over each time its last client leaves, and the readiness
# probe is such a client: the program could then meet a server in the middle of a reset.
display_known() { [ -s "$work/display" ]; }
display_ready() { xdotool getdisplaygeometry >/dev/null 2>&1; }
for ((attempt = 1; ; attempt++)); do
  rm -f "$work/display"
  Xvfb -displayfd 5 -screen 0 1280x800x24 -nolisten tcp -noreset 5>"$work/display" 2>"$work/xvfb.log" &
  xvfb=$!
  if wait_until 10 display_known; then
    export DISPLAY=":$(cat "$work/display")"
    wait_until 10 display_ready && break
  fi
  kill "$xvfb" 2>/dev/null
  wait "$xvfb" 2>/dev/null
  [ "$attempt" -lt 3 ] || { cat "$work/xvfb.log" >&2; fail "no virtual X server answers"; }
done

# A screen reader switches accessibility on through the bus launcher, which would keep that in
# the user's own settings database: the launcher keeps its settings in memory instead.
GSETTINGS_BACKEND=memory /usr/libexec/at-spi-bus-launcher --launch-immediately &
bus=$!
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
