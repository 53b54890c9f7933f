# The screen reader Orca as a listener: what it would speak goes to a file, one utterance a
# line, so that a test can check that what a player does reaches a blind player's ears.
# Sourced by a test that already runs inside dbus-run-session with DISPLAY set and the
# accessibility bus up (as keyboard_play.sh has it). Needs Debian's orca package.
#
#   orca_start FOLDER      starts Orca with settings and files of its own in FOLDER
#   orca_ready [SECONDS]   waits until it speaks (it says it is on once it listens)
#   orca_mark              prints a mark: the number of utterances so far
#   orca_spoken [MARK]     prints the utterances after MARK, the prefix of Orca's log cut off
#   orca_wait_spoken MARK PATTERN [SECONDS]
#                          waits until an utterance after MARK matches the grep PATTERN
#   orca_stop              stops it
#
# ORCA_DEBUG=1 adds Orca's own debug log, FOLDER/debug.log, to tell why something was not
# spoken. It slows Orca down: the program's key events then wait for it longer.
#
# Only one Orca of a user runs at a time: a second one started while another runs ends at once
# (orca_ready tells so). Never use orca --replace here: it kills every Orca of the user.

orca_pid=
orca_dir=

orca_start() {
  orca_dir=$1
  mkdir -p "$orca_dir/prefs" "$orca_dir/home/config" "$orca_dir/home/cache" "$orca_dir/home/data"
  : >"$orca_dir/spoken"
  # Orca runs this from its settings folder before it reads its settings.
  cat >"$orca_dir/prefs/orca-customizations.py" <<'EOF'
import logging
import os

from orca import debug, settings

# No speech server: none to start (speech-dispatcher gives up without a sound card, and Orca
# tries again with every new window, holding up the key events it is asked about meanwhile).
# Orca still logs each utterance as it would have spoken it.
settings.speechServerFactory = ""
settings.enableBraille = False
settings.enableSound = False
# The keys the test types are not spoken: the log holds what the program says.
settings.enableKeyEcho = False

# Orca's in-memory speech log, copied to a file line by line.
handler = logging.FileHandler(os.environ["ORCA_SPOKEN"])
handler.setFormatter(logging.Formatter("%(message)s"))
logging.getLogger("speech").addHandler(handler)
# Orca never flushes its debug log: a test reading it while Orca runs would see a stale end.
if debug.debugFile:
    debug.debugFile.reconfigure(line_buffering=True)
EOF
  local debug=()
  [ -n "${ORCA_DEBUG:-}" ] && debug=(--debug-file "$orca_dir/debug.log")
  # Its caches and configuration in the folder too, none in the user's home; GSettings kept in
  # memory, as Orca reads the desktop's accessibility keys.
  ORCA_SPOKEN="$orca_dir/spoken" GSETTINGS_BACKEND=memory \
    XDG_CONFIG_HOME="$orca_dir/home/config" XDG_CACHE_HOME="$orca_dir/home/cache" \
    XDG_DATA_HOME="$orca_dir/home/data" \
    orca --user-prefs "$orca_dir/prefs" "${debug[@]}" >"$orca_dir/orca.out" 2>&1 &
  orca_pid=$!
}

orca_ready() {
  local tenths=$((${1:-20} * 10)) i
  for ((i = 0; i < tenths; i++)); do
    [ -s "$orca_dir/spoken" ] && return 0
    if ! kill -0 "$orca_pid" 2>/dev/null; then
      echo "Orca ended before it listened:" >&2
      cat "$orca_dir/orca.out" >&2
      return 1
    fi
    sleep 0.1
  done
  echo "Orca did not speak within ${1:-20} s" >&2
  return 1
}

orca_mark() { wc -l <"$orca_dir/spoken"; }

orca_spoken() {
  tail -n +"$((${1:-0} + 1))" "$orca_dir/spoken" |
    sed -e "s/^SPEECH OUTPUT: '//" -e "s/' voice=[a-z]*\$//" -e "s/'\$//"
}

orca_wait_spoken() {
  local mark=$1 pattern=$2 tenths=$((${3:-10} * 10)) i
  for ((i = 0; i < tenths; i++)); do
    orca_spoken "$mark" | grep -q -- "$pattern" && return 0
    sleep 0.1
  done
  return 1
}

# Orca's handler of SIGTERM is Python, run only when an accessibility event wakes its main loop:
# a quiet Orca may never end on it. Nothing is lost with SIGKILL: with its default keyboard
# layout Orca leaves the X server's key map as it found it. (The shell's report of the kill is
# not wanted in the test's output.)
orca_stop() {
  [ -n "$orca_pid" ] || return 0
  {
    kill "$orca_pid"
    local i
    for ((i = 0; i < 10; i++)); do
      kill -0 "$orca_pid" || break
      sleep 0.1
    done
    kill -9 "$orca_pid"
    wait "$orca_pid"
  } 2>/dev/null
  orca_pid=
}
