#!/usr/bin/env bash
# The program built without its three modules (the sound output, the news window's browser, the
# story's chart), as a build without SDL2_mixer, Qt WebEngine or Qt Charts has it: CMake says each
# is left out, the program builds, its program folder holds no module, no test that needs one is
# there, and the tests of the fallbacks (silent sound, the news page in the text view, a line in
# the chart's place, the main window played) pass in that build.
#   modules_off.sh SOURCE-FOLDER BUILD-FOLDER [CMAKE-OPTION...]
set -u
source=$1
build=$2
shift 2
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

mkdir -p "$build"
cmake -S "$source" -B "$build" "$@" \
  -DRUZOROR_SOUND=OFF -DRUZOROR_NEWS_BROWSER=OFF -DRUZOROR_CHART=OFF >"$build/configure.log" 2>&1 ||
  { cat "$build/configure.log" >&2; fail "cmake could not configure the build without modules"; }
for module in sound news chart; do
  grep -q "The $module module is left out" "$build/configure.log" ||
    fail "cmake did not say that the $module module is left out"
done

fallbacks='shell\.(module_loader|web_browser|chart_widget|main_window)'
nice -n 10 cmake --build "$build" -j2 --target ruzoror module_loader_test web_browser_test \
  chart_widget_test shell_tests || fail "the program does not build without its modules"

modules=$(ls -A "$build/ruzoror/lib" 2>/dev/null)
[ -z "$modules" ] || fail "the program folder holds modules: $modules"

listed=$(ctest --test-dir "$build" -N) || fail "ctest cannot list the tests"
for needs_module in shell.sdl_audio shell.records_window e2e.sound build.modules_off; do
  grep -q " $needs_module\$" <<<"$listed" && fail "$needs_module is added without its module"
done
[ "$(grep -cE " $fallbacks\$" <<<"$listed")" -eq 4 ] ||
  fail "the fallbacks' tests are not all there: $listed"

ctest --test-dir "$build" -R "^$fallbacks\$" --output-on-failure ||
  fail "a fallback's test fails in the build without modules"
echo "PASS: built without its modules, the program falls back"
