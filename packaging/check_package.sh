#!/usr/bin/env bash
# Makes the Debian package from a build and checks it as a distribution would: lintian reports
# no error or warning, the game's commands and program folder are where Debian keeps a game's,
# the desktop files are in, and the run-time dependencies read off the binaries are declared.
# MODULEs are the modules the build has ("ruzoror-sound", ...): the package holds each, and the
# catalogue and help page of each language in RUZOROR_LANGUAGES (the build's list, which CTest
# passes: "de fr es it").
#   check_package.sh BUILD-FOLDER SCRATCH-FOLDER [MODULE...]
set -u
build=$1
out=$2
shift 2
modules=("$@")
read -r -a languages <<<"${RUZOROR_LANGUAGES:?the languages the game ships, as CTest passes them}"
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
for module in "${modules[@]}"; do
  grep -q -- "./usr/lib/ruzoror/lib/$module.so" <<<"$contents" || fail "the package lacks $module"
done
for language in "${languages[@]}"; do
  for expected in "./usr/lib/ruzoror/locale/$language/LC_MESSAGES/ruzoror.mo" \
    "./usr/lib/ruzoror/ty/ty.$language.htm"; do
    grep -q -- "$expected" <<<"$contents" || fail "the package lacks $expected"
  done
done
for expected in \
  './usr/games/ruzoror -> ../lib/ruzoror/ruzoror' \
  './usr/games/ruzoror-dict -> ../lib/ruzoror/ruzoror-dict' \
  './usr/lib/ruzoror/ruzoror$' \
  './usr/lib/ruzoror/DICT/English.DICT' \
  './usr/lib/ruzoror/DICT/English - Complete.DICT' \
  './usr/lib/ruzoror/DICT/English - Common.DICT' \
  './usr/lib/ruzoror/DICT/English - Phrases.DICT' \
  './usr/lib/ruzoror/DICT/English - People and Places.DICT' \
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
libraries=(libqt6widgets6 zlib1g qt6-qpa-plugins)
[[ " ${modules[*]} " == *" ruzoror-sound "* ]] && libraries+=(libsdl2-mixer-2.0-0)
for library in "${libraries[@]}"; do
  grep -q "$library" <<<"$depends" || fail "the package does not depend on $library: $depends"
done
echo "PASS: $(basename "$deb"), lintian clean, depends on: $depends"
