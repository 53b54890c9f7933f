#!/usr/bin/env bash
# Makes the Debian package from a build and checks it as a distribution would: lintian reports
# no error or warning, the game's commands and program folder are where Debian keeps a game's,
# the desktop files are in, and the run-time dependencies read off the binaries are declared.
#   check_package.sh BUILD-FOLDER SCRATCH-FOLDER
set -u
build=$1
out=$2
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

rm -rf "$out"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$out.log" 2>&1 ||
  { cat "$out.log" >&2; fail "cpack"; }
deb=$(ls "$out"/ruzoror_*_*.deb 2>/dev/null | head -n 1)
[ -n "$deb" ] || fail "no package in $out"

lintian --fail-on error,warning "$deb" 2>&1 | grep -v 'running with root privileges' ||
  true
lintian --fail-on error,warning "$deb" >/dev/null 2>&1 || fail "lintian reports errors or warnings"

contents=$(dpkg-deb -c "$deb") || fail "dpkg-deb cannot list $deb"
for expected in \
  './usr/games/ruzoror -> ../lib/ruzoror/ruzoror' \
  './usr/games/ruzoror-dict -> ../lib/ruzoror/ruzoror-dict' \
  './usr/lib/ruzoror/ruzoror$' \
  './usr/lib/ruzoror/lib/ruzoror-sound.so' \
  './usr/lib/ruzoror/lib/ruzoror-chart.so' \
  './usr/lib/ruzoror/DICT/English.DICT' \
  './usr/lib/ruzoror/sound/Chime.WAV' \
  './usr/lib/ruzoror/music/Evening.WAV' \
  './usr/lib/ruzoror/ty/ty.htm' \
  './usr/share/applications/org.example.ruzoror.desktop' \
  './usr/share/metainfo/org.example.ruzoror.metainfo.xml' \
  './usr/share/icons/hicolor/scalable/apps/org.example.ruzoror.svg' \
  './usr/share/man/man6/ruzoror.6.gz' \
  './usr/share/doc/ruzoror/copyright'; do
  grep -q -- "$expected" <<<"$contents" || fail "the package lacks $expected"
done

depends=$(dpkg-deb -f "$deb" Depends)
for library in libqt6widgets6 libsdl2-mixer-2.0-0 zlib1g qt6-qpa-plugins; do
  grep -q "$library" <<<"$depends" || fail "the package does not depend on $library: $depends"
done
echo "PASS: $(basename "$deb"), lintian clean, depends on: $depends"
