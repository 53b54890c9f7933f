#!/usr/bin/env bash
# What the news window's browser costs a player who never opens it, measured in one run: the
# program as built (Qt WebEngine in the news module, loaded when the window first opens) against
# the same program with WebEngine linked into the executable, a variant this script links in a
# temporary folder from the build's own objects. Each is started RUNS times in turn under one
# virtual X server; the script prints the medians of
#   - the time to the first window (the splash) and to the main window being mapped,
#   - the resident memory 3 s after the main window is mapped (the news question still up),
# and, for the program as built, once the question is answered "Yes": the resident memory with
# the news window open and its page loaded, the program and WebEngine's helper processes apart.
#   bench/news_startup.sh [-n RUNS] BUILD-FOLDER        (run under xvfb-run, or it starts one)
set -u
runs=5
if [ "${1:-}" = -n ]; then runs=$2; shift 2; fi
[ $# -eq 1 ] || { echo "usage: $0 [-n RUNS] BUILD-FOLDER" >&2; exit 2; }
build=$(cd "$1" && pwd) || exit 2
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x800x24" "$0" -n "$runs" "$build"
fi
for tool in xdotool ninja; do
  command -v $tool >/dev/null || { echo "$tool is needed" >&2; exit 2; }
done
[ -x "$build/ruzoror/lib/ruzoror-news.so" ] || { echo "no news module in $build/ruzoror/lib" >&2; exit 2; }

# The variant: the executable's own link line with WebEngine's libraries added, kept even though
# nothing calls them, in a folder that shares the build's data folders and modules.
linked=$(mktemp -d)
trap 'rm -rf "$linked"' EXIT
link=$(cd "$build" && ninja -t commands ruzoror | grep -- '-o ruzoror/ruzoror ' | tail -n 1)
engine=$(cd "$build" && ninja -t commands ruzoror-news | tail -n 1 | tr ' ' '\n' |
  grep 'libQt6WebEngine' | tr '\n' ' ')
[ -n "$link" ] && [ -n "$engine" ] || { echo "cannot find the link lines in $build" >&2; exit 2; }
link=${link%&& :}
link=${link/-o ruzoror\/ruzoror/-o $linked/ruzoror}
(cd "$build" && eval "${link#: && } -Wl,--no-as-needed $engine -Wl,--as-needed") ||
  { echo "linking the variant failed" >&2; exit 2; }
for entry in "$build"/ruzoror/*; do
  [ "$(basename "$entry")" = ruzoror ] || ln -s "$entry" "$linked/"
done
ldd "$linked/ruzoror" | grep -q WebEngineCore || { echo "the variant links no WebEngine" >&2; exit 2; }
ldd "$build/ruzoror/ruzoror" | grep -qi webengine && echo "warning: the program as built links WebEngine" >&2

source "$(dirname "${BASH_SOURCE[0]}")/measure.sh"
visible() { windows_of "$1"; }

# One start of FOLDER/ruzoror: prints "FIRST-WINDOW-S MAIN-WINDOW-S RSS-KB [NEWS-RSS-KB
# HELPERS-RSS-KB]", the last two when OPEN_NEWS is 1.
measure() {
  local folder=$1 open_news=$2 start pid splash="" first="" main="" rss="" w
  start=$(now)
  (cd "$folder" && exec ./ruzoror >/dev/null 2>&1) &
  pid=$!
  local deadline=$((SECONDS + 30))
  while [ $SECONDS -lt $deadline ]; do
    w=$(visible "$pid" | head -n 1)
    if [ -n "$w" ]; then first=$(now); splash=$w; break; fi
    sleep 0.01
  done
  # The main window is the first one after the splash.
  while [ $SECONDS -lt $deadline ]; do
    if visible "$pid" | grep -qvx "$splash"; then main=$(now); break; fi
    sleep 0.01
  done
  sleep 3
  rss=$(rss_of "$pid")
  local extra=""
  if [ "$open_news" = 1 ]; then
    # The question box stands in front: Return answers "Yes" and the news window opens.
    deadline=$((SECONDS + 10))
    while [ $SECONDS -lt $deadline ]; do
      xdotool windowfocus "$(visible "$pid" | sort -n | tail -n 1)" key Return 2>/dev/null
      sleep 0.2
      xdotool search --onlyvisible --name '^News and New Games$' >/dev/null 2>&1 && break
    done
    sleep 5
    local helpers=0 child
    for child in $(pgrep -P "$pid"); do helpers=$((helpers + $(rss_of "$child"))); done
    extra="$(rss_of "$pid") $helpers"
  fi
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  awk -v s="$start" -v a="$first" -v b="$main" -v m="${rss:-0}" -v x="$extra" \
    'BEGIN { print a - s, b - s, m, x }'
}

declare -A first main rss
news="" helpers=""
for ((run = 0; run < runs; run++)); do
  for variant in module linked; do
    if [ $variant = module ]; then folder=$build/ruzoror; else folder=$linked; fi
    open=0
    [ $variant = module ] && open=1
    read -r f m r n h < <(measure "$folder" $open)
    echo "run $((run + 1)) $variant: first window $f s, main window $m s, memory $r kB ${n:+news open $n kB, helpers $h kB}" >&2
    first[$variant]+="$f "
    main[$variant]+="$m "
    rss[$variant]+="$r "
    if [ $open = 1 ]; then
      news+="$n "
      helpers+="$h "
    fi
  done
done

echo "medians of $runs runs each"
for variant in module linked; do
  label="WebEngine in the news module"
  [ $variant = linked ] && label="WebEngine linked into the program"
  awk -v l="$label" -v f="$(echo "${first[$variant]}" | median)" \
    -v m="$(echo "${main[$variant]}" | median)" -v r="$(echo "${rss[$variant]}" | median)" \
    'BEGIN { printf "%-34s first window %6.3f s   main window %6.3f s   memory %6.1f MB\n", l, f, m, r / 1024 }'
done
awk -v a="$(echo "${rss[linked]}" | median)" -v b="$(echo "${rss[module]}" | median)" \
  -v fa="$(echo "${first[linked]}" | median)" -v fb="$(echo "${first[module]}" | median)" \
  -v ma="$(echo "${main[linked]}" | median)" -v mb="$(echo "${main[module]}" | median)" \
  'BEGIN { printf "linked - module: first window %+.3f s, main window %+.3f s, memory %+.1f MB\n", fa - fb, ma - mb, (a - b) / 1024 }'
awk -v n="$(echo "$news" | median)" -v h="$(echo "$helpers" | median)" -v r="$(echo "${rss[module]}" | median)" \
  'BEGIN { printf "news window open (module loaded): program %.1f MB (%+.1f MB), helper processes %.1f MB\n", n / 1024, (n - r) / 1024, h / 1024 }'
