# The session of a test that Orca listens to: the program folder copied into `work` (a folder of
# the test's own), the accessibility session (a11y_session.sh), and Orca listening before the
# program starts, as on a blind player's desktop. Sourced with `folder`, `shots` and `here` set,
# inside dbus-run-session; on a failure, what Orca spoke is printed.
work=$(mktemp -d)
pid=
bus=
xvfb=
source "$here/orca_listen.sh"
# Orca and the program go before the bus and the X server they talk to.
trap 'kill "$pid" 2>/dev/null; orca_stop; kill "$bus" 2>/dev/null; kill "$xvfb" 2>/dev/null && wait "$xvfb"; rm -rf "$work"' EXIT
cp -r "$folder"/. "$work"/
source "$here/driving.sh"
source "$here/a11y_session.sh"

orca_start "$work/orca"
orca_ready 30 || fail "Orca does not listen"

[ -n "$shots" ] && mkdir -p "$shots"
cd "$work" || exit 1
on_fail() {
  echo "--- Orca spoke:" >&2
  orca_spoken >&2
  [ -n "$shots" ] && [ -s "$work/orca/debug.log" ] && cp "$work/orca/debug.log" "$shots/"
}
