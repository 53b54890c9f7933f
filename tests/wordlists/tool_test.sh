#!/usr/bin/env bash
# ruzoror-dict as a list maker uses it: pack, scramble, text, parse, check and draw, and its errors.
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
expect "text of a broken archive" "$(sed 's/needs [0-9]* bytes/needs N bytes/' <<<"$err") / $status" \
  "ruzoror-dict: $work/broken.DICT cannot be read: the ZIP archive is cut short: its first member needs N bytes, and the file holds 31 / 2"
cp "$work/zip.DICT" "$work/corrupt.DICT"
printf '\377\377\377\377' | dd of="$work/corrupt.DICT" bs=1 seek=50 conv=notrunc 2>/dev/null
err=$("$tool" text "$work/corrupt.DICT" 2>&1 >/dev/null); status=$?
expect "text of corrupt deflate data" "${err%%(zlib error -3:*} / $status" \
  "ruzoror-dict: $work/corrupt.DICT cannot be read: its compressed data is damaged  / 2"
err=$("$tool" text "$work/none.DICT" 2>&1); status=$?
expect "a missing file" "$err / $status" "ruzoror-dict: Cannot open file $work/none.DICT / 1"
err=$("$tool" scramble "$work/plain.DICT" "$work/x" 2>&1); status=$?
expect "scrambling a plain list" "$status" "1"
expect "scrambling a plain list says why" "$(wc -l <<<"$err")" "1"
"$tool" frobnicate >/dev/null 2>&1; expect "an unknown command" "$?" "2"
"$tool" check "$work/zip.DICT" extra >/dev/null 2>&1; expect "too many arguments" "$?" "2"

# Files the game refuses: text and check refuse them too, with the game's reason on one line,
# nothing on stdout, and status 2. Real files, made by other tools where the kind comes from them.
: > "$work/empty.DICT"
python3 -c 'import random, sys; random.seed(7); sys.stdout.buffer.write(bytes(random.randrange(256) for _ in range(300000)))' > "$work/random.DICT"
{ printf '\0'; cat "$work/plain.DICT"; } > "$work/nul-first.DICT"
python3 -c 'import sys, zipfile; zipfile.ZipFile(sys.argv[1], "w", zipfile.ZIP_DEFLATED).writestr("zeros.txt", bytes(4000000))' "$work/zeros.DICT"
iconv -f UTF-8 -t UTF-16 < "$work/plain.DICT" > "$work/utf16.DICT"
iconv -f UTF-8 -t UTF-16BE < "$work/plain.DICT" > "$work/utf16be.DICT"
python3 - "$work" <<'PY'
import sys, zipfile
work = sys.argv[1]
text = open(work + "/plain.DICT", "rb").read()
with zipfile.ZipFile(work + "/zip64.DICT", "w", zipfile.ZIP_DEFLATED) as z:
    with z.open("list.txt", "w", force_zip64=True) as member:
        member.write(text)
class Unseekable:  # a pipe: the writer cannot go back, so the sizes follow the data
    def __init__(self, f): self.f = f
    def write(self, b): return self.f.write(b)
    def flush(self): self.f.flush()
with open(work + "/streamed.DICT", "wb") as f:
    with zipfile.ZipFile(Unseekable(f), "w", zipfile.ZIP_DEFLATED) as z:
        z.writestr("list.txt", text)
# A deflated member cut in half, its header telling the truth about what is left.
zipped = open(work + "/zip.DICT", "rb").read()
n, m = int.from_bytes(zipped[26:28], "little"), int.from_bytes(zipped[28:30], "little")
packed = int.from_bytes(zipped[18:22], "little") // 2
cut = bytearray(zipped[:30 + n + m + packed])
cut[18:22] = packed.to_bytes(4, "little")
open(work + "/cut.DICT", "wb").write(cut)
PY
refused() {  # refused FILE REASON
  local out err status
  for command in text check; do
    out=$("$tool" $command "$work/$1" 2>"$work/err" | wc -c)
    err=$(cat "$work/err")
    expect "$command refuses $1" "$err / $out bytes out" \
      "ruzoror-dict: $work/$1 cannot be read: $2 / 0 bytes out"
    "$tool" $command "$work/$1" >/dev/null 2>&1; status=$?
    expect "$command of $1 exits with 2" "$status" "2"
  done
}
refused empty.DICT "it is empty"
refused random.DICT "it holds binary data, not text"
refused nul-first.DICT "it holds binary data, not text"
refused zeros.DICT "it holds binary data, not text"
refused utf16.DICT "it is UTF-16 text (little-endian), which the game does not read: save it as UTF-8 or Windows-1252"
refused utf16be.DICT "it is UTF-16 text (big-endian), which the game does not read: save it as UTF-8 or Windows-1252"
refused zip64.DICT "it is a ZIP64 archive, which the game cannot read: pack the list with ruzoror-dict pack"
refused streamed.DICT "it is a streamed ZIP archive (its sizes follow the data), which the game cannot read: pack the list with ruzoror-dict pack"
refused cut.DICT "its compressed data ends early, as if cut short (zlib error -5: buffer error)"

# A list too short to draw from: the game holds its text, but check refuses it.
printf 'cat=[N] a small pet\r\n' > "$work/short.DICT"
expect "text of a short list" "$("$tool" text "$work/short.DICT" 2>/dev/null)" "$(printf 'cat=[N] a small pet\r')"
err=$("$tool" check "$work/short.DICT" 2>&1 >/dev/null); status=$?
expect "check of a short list" "$err / $status" \
  "ruzoror-dict: $work/short.DICT cannot be read: it holds only 21 characters, and a list needs 1000 to draw from / 2"

# A UTF-8 list, as Linux editors write it: the same words in Windows-1252, and what Windows-1252
# cannot show left out and named (the terminal hears it in UTF-8).
# draw: the rounds a player of the list would meet, the same on every run.
{
  printf '; five-letter words%s\r\n' "$(printf -- '-%.0s' $(seq 1 1000))"
  for a in b c d f g; do for e in k l m n p r; do printf '%sa%sez=[N] a word\r\n' "$a" "$e"; done; done
} > "$work/five.DICT"
drawn=$("$tool" draw "$work/five.DICT" 3)
expect "draw is the same on every run" "$drawn" "$("$tool" draw "$work/five.DICT" 3)"
expect "draw: a line per round" "$(grep -c '^ [0-9]:' <<<"$drawn")" "3"
expect "draw: ten words of the list in a round" \
  "$(sed -n 's/^ 2://p' <<<"$drawn" | tr ' ' '\n' | grep -c '^[BCDFG]A[KLMNPR]EZ$')" "10"
expect "draw: a list too short for a round" "$("$tool" draw "$work/zip.DICT" 1 | tail -n 1)" " 1: (too few words)"
"$tool" draw "$work/five.DICT" 0 >/dev/null 2>&1; expect "draw: no rounds" "$?" "2"

{
  cat "$work/plain.DICT"
  printf 'd\303\251lai=[N] a delay\r\n\316\261\316\273\317\206\316\261=[N] alpha\r\n'
} > "$work/utf8.DICT"
expect "text of a UTF-8 list is Windows-1252" "$("$tool" text "$work/utf8.DICT" 2>/dev/null | tail -c 19 | od -An -c | tr -s ' ')" \
  "$(printf 'd\351lai=[N] a delay\r\n' | od -An -c | tr -s ' ')"
err=$("$tool" text "$work/utf8.DICT" 2>&1 >/dev/null)
expect "text of a UTF-8 list names what it left out" "$err" \
  "ruzoror-dict: $work/utf8.DICT: it was read as UTF-8, and 1 entry was left out for characters Windows-1252 lacks, such as \"????=[N] alpha\" (U+03B1)"
report=$("$tool" check "$work/utf8.DICT" 2>/dev/null)
expect "check tells the encoding" "$(grep '^encoding:' <<<"$report")" "encoding: UTF-8, read as Windows-1252"
expect "check counts what was left out" "$(grep '^entries left out:' <<<"$report")" "entries left out: 1"
expect "check counts the entries read" "$(grep '^entries:' <<<"$report")" "entries: 81"

# pack, scramble and system write nothing and exit with 2, saying why, where the game would refuse
# what they made: random bytes, a list already packed, a system list without one word.
head -c 3000 /dev/urandom | tr -d 'P\377' > "$work/noise.txt"
for input in noise.txt zip.DICT; do
  rm -f "$work/out.DICT"
  err=$("$tool" pack "$work/$input" "$work/out.DICT" 2>&1 >/dev/null); status=$?
  expect "pack of $input exits with 2" "$status" "2"
  expect "pack of $input says why" "${err%%: it holds*}" \
    "ruzoror-dict: $work/$input cannot be packed: the game would refuse the list made of it"
  expect "pack of $input writes nothing" "$(test -e "$work/out.DICT" && echo written)" ""
done
mkdir -p "$work/noise"
head -c 3000 /dev/urandom > "$work/noise/ngerman"
rm -f "$work/out.DICT"
out=$("$tool" system "$work/noise/ngerman" "$work/out.DICT" 2>"$work/err"); status=$?
expect "system of random bytes exits with 2" "$status" "2"
expect "system of random bytes keeps nothing" "$(grep '^kept:' <<<"$out")" "kept: 0"
expect "system of random bytes says why" "$(cat "$work/err")" \
  "ruzoror-dict: $work/noise/ngerman cannot be made into a list: not one of its lines is a word the game can show"
expect "system of random bytes writes nothing" "$(test -e "$work/out.DICT" && echo written)" ""
# A pipe or a device is refused before it is read, never waited on.
mkfifo "$work/pipe.txt"
for input in "$work/pipe.txt" /dev/zero; do
  err=$(timeout 20 "$tool" pack "$input" "$work/out.DICT" 2>&1); status=$?
  expect "pack of $input" "$err / $status" \
    "ruzoror-dict: Cannot read $input: it is not an ordinary file but a folder, a device or a pipe / 1"
done

# system: a word list of the system's made into the game's, named by its file: German keeps the
# capital of its nouns, "ß" is written "ss"; names, abbreviations and words with marks go.
mkdir -p "$work/dict"
printf 'Stra\303\237e\nHaus\nhaus\nBerlin\nUNO\nO-Bein\ngr\303\274n\n' > "$work/dict/ngerman"
report=$("$tool" system "$work/dict/ngerman" "$work/german.DICT")
expect "system: kept" "$(grep '^kept:' <<<"$report")" "kept: 4"
expect "system: left out" "$(grep '^left out:' <<<"$report")" "left out: 3"
expect "system: the list in Windows-1252" "$(od -An -c "$work/german.DICT" | tr -s ' \n' ' ')" \
  "$(printf 'Strasse\r\nHaus\r\nBerlin\r\ngr\374n\r\n' | od -An -c | tr -s ' \n' ' ')"
printf 'Paris\nmaison\n' > "$work/dict/french"
"$tool" system "$work/dict/french" "$work/french.DICT" >/dev/null
expect "system: a capital marks a name in French" "$(cat "$work/french.DICT")" "$(printf 'maison\r')"

[ "$failures" -eq 0 ] && echo "PASS" || exit 1
