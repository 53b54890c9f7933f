#!/usr/bin/env bash
# ruzoror-dict as a list maker uses it: pack, scramble, text, parse and check, and its errors.
#   tool_test.sh RUZOROR-DICT
set -u
tool=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
expect() {  # expect WHAT ACTUAL WANTED
  if [ "$2" != "$3" ]; then
    echo "FAIL: $1"
    echo "  got:    $(printf '%q' "$2")"
    echo "  wanted: $(printf '%q' "$3")"
    failures=$((failures + 1))
  fi
}

{
  printf '; a list for testing\r\n'
  for i in $(seq 1 80); do printf 'word%s=[N] sense number %s![V] another ok sense\r\n' "$i" "$i"; done
} > "$work/plain.DICT"

"$tool" pack "$work/plain.DICT" "$work/zip.DICT"
expect "pack writes a ZIP" "$(head -c 4 "$work/zip.DICT" | od -An -c | tr -d ' ')" 'PK003004'
"$tool" scramble "$work/zip.DICT" "$work/scrambled.DICT"
expect "scramble writes the marker" "$(head -c 1 "$work/scrambled.DICT" | od -An -tx1 | tr -d ' ')" 'ff'

expect "text of a plain list is the file" "$("$tool" text "$work/plain.DICT" | md5sum)" "$(md5sum < "$work/plain.DICT")"
wanted=$( (printf '\r\n'; cat "$work/plain.DICT"; printf '\r\n') | md5sum)
expect "text of a ZIP list gains CR LF around it" "$("$tool" text "$work/zip.DICT" | md5sum)" "$wanted"
expect "text of a scrambled list" "$("$tool" text "$work/scrambled.DICT" | md5sum)" "$wanted"

parsed=$(printf 'wren=[N] a very small songbird!ok!a sharp tongue SEE TONGUE\r\n; comment\n\ncold feet\nfox =a b!cde\n' | "$tool" parse)
expect "parse" "$parsed" "$(printf 'WREN\t[N] a very small songbird; a sharp tongue\nCOLD FEET\t\nFOX\t=a b; cde')"

report=$("$tool" check "$work/zip.DICT")
expect "check counts entries" "$(grep '^entries:' <<<"$report")" "entries: 80"
expect "check finds no long lines" "$(grep '^lines over' <<<"$report")" "lines over 5555 bytes: 0"
expect "check lists lengths" "$(grep -P '^  5\t' <<<"$report")" "$(printf '  5\t9')"
expect "check: a round of 10 five-letter words" "$(grep ' 5 letters: 2-1-2' <<<"$report")" "   3  5 letters: 2-1-2        0/10  0/10"
expect "check: rounds of six letters" "$(grep ' 6 letters: 2-2-2' <<<"$report")" "   5  6 letters: 2-2-2        10/10  10/10"

# Errors: one clear line and a non-zero status, never a crash.
head -c 31 "$work/zip.DICT" > "$work/broken.DICT"  # an archive cut short
err=$("$tool" text "$work/broken.DICT" 2>&1 >/dev/null); status=$?
expect "text of a broken archive" "$err / $status" "error 1002: No Dicts in ZIP / 2"
cp "$work/zip.DICT" "$work/corrupt.DICT"
printf '\377\377\377\377' | dd of="$work/corrupt.DICT" bs=1 seek=50 conv=notrunc 2>/dev/null
err=$("$tool" text "$work/corrupt.DICT" 2>&1 >/dev/null); status=$?
expect "text of corrupt deflate data" "${err%%:*} / $status" "error -3 / 2"
err=$("$tool" text "$work/none.DICT" 2>&1); status=$?
expect "a missing file" "$err / $status" "ruzoror-dict: Cannot open file $work/none.DICT / 1"
err=$("$tool" scramble "$work/plain.DICT" "$work/x" 2>&1); status=$?
expect "scrambling a plain list" "$status" "1"
expect "scrambling a plain list says why" "$(wc -l <<<"$err")" "1"
"$tool" frobnicate >/dev/null 2>&1; expect "an unknown command" "$?" "2"
"$tool" check "$work/zip.DICT" extra >/dev/null 2>&1; expect "too many arguments" "$?" "2"
: > "$work/empty.DICT"
expect "check of an empty list" "$("$tool" check "$work/empty.DICT" | grep '^entries:')" "entries: 0"

[ "$failures" -eq 0 ] && echo "PASS" || exit 1
