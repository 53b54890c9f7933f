# Shared by the README's commands: installs what the build needs and builds the program.
# Sourced, not run.

RUZOROR_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Debian 12 packages: the compiler and build tools, Qt 6, zlib, the test and benchmark
# libraries, a virtual X server, xdotool and xclip (which reads the clipboard) for the end-to-end tests, and fonts close to the
# ones the game names (Tahoma, MS Sans Serif, Verdana, Courier New, Book Antiqua); Qt WebEngine
# for the news window's browser (a module loaded only when that window opens); WordNet and
# SCOWL, from which the build makes the bundled word lists, and the system's German, French and
# Spanish word lists, which the game lists beside its own; SDL2_mixer, which plays the sounds,
# LAME, which encodes the sound set's MP3 at build time, and sox, which measures what the sound
# test captured; nlohmann/json, which reads and writes the records file, and Qt Charts, which
# draws a round's story; the accessibility bus, its Python bindings and a D-Bus session, through
# which the end-to-end tests read the board as a screen reader does; Qt SVG, which renders the
# icon, and the checkers of the desktop files and manual pages (desktop-file-utils, appstream,
# man-db with groff); dpkg-dev and file, with which CPack reads the package's dependencies off
# the binaries, and lintian, which checks the package; gettext, whose msgfmt compiles the
# translations and whose xgettext lists the messages the tests check them against, and Qt's own
# translations, for the colour and font dialogs in the player's language; and the desktop portal
# with its GTK backend, dconf and GLib's gsettings and gdbus, through which the end-to-end test
# turns the desktop dark or high-contrast while the game runs.
RUZOROR_PACKAGES=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-qpa-plugins libgl-dev qt6-webengine-dev
  zlib1g-dev wordnet-base scowl wngerman wfrench wspanish
  libsdl2-mixer-dev lame sox
  nlohmann-json3-dev qt6-charts-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth xdotool xclip libx11-dev imagemagick
  at-spi2-core python3-pyatspi dbus orca
  fonts-dejavu-core fonts-liberation2 fonts-urw-base35
  qt6-svg-dev desktop-file-utils appstream man-db groff-base
  dpkg-dev file lintian gettext qt6-translations-l10n
  xdg-desktop-portal xdg-desktop-portal-gtk dconf-service gsettings-desktop-schemas libglib2.0-bin
)

ensure_packages() {
  local missing=()
  local package
  for package in "${RUZOROR_PACKAGES[@]}" "$@"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q '^install ok installed$'; then
      missing+=("$package")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then sudo=(sudo); fi
  "${sudo[@]}" apt-get update -q
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# build DIR [cmake options...]: configures DIR with the options (quick when nothing changed, and
# an option given now reaches a folder configured before), then builds what changed.
build() {
  local dir=$1
  shift
  mkdir -p "$dir"
  cmake -S "$RUZOROR_ROOT" -B "$dir" -G Ninja "$@" > "$dir/configure.log" 2>&1 ||
    { cat "$dir/configure.log"; return 1; }
  cmake --build "$dir" -j2
}
