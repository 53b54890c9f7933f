#!/bin/sh
# Brings the translations up to date with the sources, for a translator to fill in: the messages
# are extracted as the catalogue test extracts them, a new one joins each catalogue untranslated
# (so that the test names it until it is translated), and one the sources no longer have goes.
# The languages are the build's (RUZOROR_LANGUAGES), which its target passes:
#   cmake --build build --target update_translations      (or po/update.sh de fr es it)
set -eu
if [ $# -eq 0 ]; then
  echo "usage: po/update.sh LANGUAGE...; cmake --build build --target update_translations" \
    "runs it on the languages the game ships" >&2
  exit 2
fi
po=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# gettext warns of every "\r" in a message; the game's messages keep the line ends they had.
quietly() { "$@" 2>"$work/log" || { cat "$work/log" >&2; exit 1; }; }
quietly python3 "$po/check_catalogues.py" --source "$po/.." --work "$work" --pot-only
for language in "$@"; do
  catalogue=$po/$language.po
  quietly msgmerge --quiet --no-fuzzy-matching --no-location --no-wrap --sort-output \
    -o "$work/merged.po" "$catalogue" "$work/ruzoror.pot"
  quietly msgattrib --no-obsolete --no-location --no-wrap --sort-output -o "$catalogue" \
    "$work/merged.po"
  # The date of the extraction would change the file at every run.
  sed -i '/^"POT-Creation-Date: /d' "$catalogue"
done
