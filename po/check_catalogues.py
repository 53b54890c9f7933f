#!/usr/bin/env python3
"""Checks the translations against the sources.

The messages are extracted from the sources with xgettext, by the marks of platform/catalogue.h;
each catalogue must pass `msgfmt --check`, translate every one of them (none untranslated or
fuzzy), hold none the sources no longer have, and keep each message's placeholders (%1, %2, ...)
and its line breaks, which the game's layout counts on. The launcher and the metainfo carry their
translations themselves: each language must have every translatable key of the launcher, and the
metainfo's summary and every paragraph and list item of its description. The languages are the
build's list (RUZOROR_LANGUAGES), given as arguments: each has its help page, and no catalogue,
help page or desktop text is in a language beyond them.

Each language also has its glossary, po/glossary.LANG.tsv: the words it gives the game's terms
(every translation of a message naming the term uses them), the words it avoids, and the names of
its keys (which the help page test reads). And each language's typography is checked in its
catalogue and its help page: French puts a no-break space before : ; ! ? and inside « »; German
quotes „so“; Spanish opens a question or an exclamation with ¿ ¡; Italian sets : ; ! ? tight and
writes its apostrophes straight; none leaves a straight quote in its text.
"""
import html
import html.parser
import argparse
import configparser
import pathlib
import re
import struct
import subprocess
import sys
import xml.etree.ElementTree as ElementTree

# Refuse: the rules, which know no catalogue, give why a kept round is refused as a form that the
# window translates.
KEYWORDS = ["--keyword=i18n", "--keyword=i18nc:1c,2", "--keyword=i18np:1,2",
            "--keyword=I18N_NOOP", "--keyword=Refuse"]


def extract(source, work):
    files = sorted(str(p.relative_to(source)) for folder in ("src",)
                   for p in (source / folder).rglob("*") if p.suffix in (".cpp", ".h"))
    pot = work / "ruzoror.pot"
    subprocess.run(["xgettext", "--language=C++", "--from-code=UTF-8", "--no-wrap",
                    "--add-comments=TRANSLATORS", "--package-name=ruzoror", *KEYWORDS,
                    "-o", str(pot), *files], cwd=source, check=True)
    return pot


# A marked literal holding a Windows-1252 byte beyond ASCII ("\x85", the ellipsis): xgettext
# drops the byte, so the catalogue's message would never match the game's text. Such a character
# stays outside the message: i18n("Add Word List") + "\x85".
BEYOND_ASCII = re.compile(
    r'\b(?:i18n|i18nc|i18np|I18N_NOOP|Refuse)\(\s*(?:"(?:[^"\\\n]|\\.)*",\s*)?'
    r'"(?:[^"\\\n]|\\[^x]|\\x[0-7][0-9a-fA-F])*(?:\\x[89a-fA-F][0-9a-fA-F]|[^\x00-\x7f])')


def beyond_ascii(source):
    problems = []
    for path in sorted((source / "src").rglob("*")):
        if path.suffix not in (".cpp", ".h"):
            continue
        text = path.read_text(encoding="utf-8", errors="replace")
        for match in BEYOND_ASCII.finditer(text):
            line = text.count("\n", 0, match.start()) + 1
            problems.append(f"{path.relative_to(source)}:{line}: a marked message holds a "
                            f"character beyond ASCII, which xgettext drops; keep it outside the "
                            f"message")
    return problems


def read_mo(path):
    """The messages of a compiled catalogue: (context, source) -> list of forms."""
    data = path.read_bytes()
    magic, = struct.unpack("<I", data[:4])
    order = "<" if magic == 0x950412DE else ">"
    _, count, sources, translations = struct.unpack(order + "4I", data[4:20])
    messages = {}
    for i in range(count):
        length, offset = struct.unpack(order + "2I", data[sources + 8 * i:sources + 8 * i + 8])
        key = data[offset:offset + length].decode()
        length, offset = struct.unpack(order + "2I",
                                       data[translations + 8 * i:translations + 8 * i + 8])
        value = data[offset:offset + length].decode()
        if key:
            messages[key] = value.split("\0")
    return messages


def placeholders(text):
    return sorted(set(re.findall(r"%[1-9][0-9]?", text)))


LAUNCHER_KEYS = ("Name", "GenericName", "Comment", "Keywords")
XML_LANG = "{http://www.w3.org/XML/1998/namespace}lang"


def check_desktop_files(source, languages):
    problems = []
    desktop = source / "desktop"
    for launcher in sorted(desktop.glob("*.desktop")):
        entry = configparser.ConfigParser(interpolation=None, strict=False)
        entry.optionxform = str
        entry.read(launcher, encoding="utf-8")
        keys = entry["Desktop Entry"]
        for key in keys:
            language = re.fullmatch(r"[^[]+\[([^]]+)\]", key)
            if language and language.group(1) not in languages:
                problems.append(f"{launcher.name}: {key} is in a language the game does not ship")
        for key, value in keys.items():
            language = re.fullmatch(r"[^[]+\[([^]]+)\]", key)
            # Keywords are a list, which ";" parts.
            if language and language.group(1) in languages and not key.startswith("Keywords"):
                for note in typography_problems(language.group(1), value):
                    problems.append(f"{launcher.name}: {key} {note}")
        for key in LAUNCHER_KEYS:
            # A name the same in every language (the game's own) needs no translation.
            if key not in keys or key == "Name":
                continue
            for language in languages:
                if f"{key}[{language}]" not in keys:
                    problems.append(f"{launcher.name}: {key} has no {key}[{language}]")
    for metainfo in sorted(desktop.glob("*.metainfo.xml")):
        component = ElementTree.parse(metainfo).getroot()
        for language in sorted({e.get(XML_LANG) for e in component.iter()} - {None}):
            if language not in languages:
                problems.append(f"{metainfo.name}: xml:lang=\"{language}\" is a language the game "
                                f"does not ship")
        for element in component.iter():
            language = element.get(XML_LANG)
            if language in languages:
                # Runs of spaces and line ends read as one space; a no-break space stays.
                text = re.sub(r"[ \t\r\n]+", " ", "".join(element.itertext())).strip()
                for note in typography_problems(language, text):
                    problems.append(f"{metainfo.name}: xml:lang=\"{language}\" {note}")
        summaries = {s.get(XML_LANG) for s in component.findall("summary")}
        for language in languages:
            if language not in summaries:
                problems.append(f"{metainfo.name}: the summary has no xml:lang=\"{language}\"")
        # Each English paragraph or item is followed by one in each language, in the description
        # and in every release's notes.
        descriptions = [component.find("description"),
                        *component.findall("releases/release/description")]
        for parent in [d for description in descriptions
                       for d in (description, *description.iter("ul"))]:
            children = [c for c in parent if c.tag in ("p", "li")]
            for i, child in enumerate(children):
                if child.get(XML_LANG):
                    continue
                following = set()
                for other in children[i + 1:]:
                    if not other.get(XML_LANG):
                        break
                    following.add(other.get(XML_LANG))
                for language in languages:
                    if language not in following:
                        text = " ".join("".join(child.itertext()).split())[:60]
                        problems.append(f"{metainfo.name}: \"{text}\" has no xml:lang=\"{language}\"")
    return problems


# Typography by language: what a translation's text must not hold. Each rule is a pattern and
# what it means; a text is checked as the player reads it (a help page without its markup).
NO_BREAK = "\u00a0\u202f"


def french_spaces(text):
    """Where a French text lacks the no-break space before : ; ! ? or inside « »."""
    places = []
    for i, c in enumerate(text):
        before = text[i - 1] if i else ""
        after = text[i + 1] if i + 1 < len(text) else ""
        if c in ":;!?":
            # A time (1:01), a file dialog's filters (;;), an address (https://).
            if (c == ":" and before.isdigit() and after.isdigit()) or c + after == ";;" \
                    or before + c == ";;" or text[i:i + 3] == "://":
                continue
            if before not in NO_BREAK and i > 0:
                places.append((i, f"wants a no-break space (U+00A0) before {c}"))
        elif c == "«" and after not in NO_BREAK:
            places.append((i, "wants a no-break space after «"))
        elif c == "»" and before not in NO_BREAK:
            places.append((i, "wants a no-break space before »"))
    return places


def typography_problems(language, text):
    """What the text breaks of its language's typography, as short notes."""
    places = []
    if '"' in text:
        places.append((text.index('"'), "has a straight quote (\")"))
    if language == "fr":
        places += french_spaces(text)
    if language == "de":
        places += [(m.start(), "quotes „so“, not “so” or «so»") for m in re.finditer("[”«»]", text)]
        if text.count("„") != text.count("“"):
            places.append((0, "opens „ and closes “ a different number of times"))
    if language in ("es", "it"):
        places += [(m.start(), "keeps « » tight to the words they quote")
                   for m in re.finditer(r"«\s|\s»", text)]
    if language == "it":
        # Italian sets : ; ! ? tight to the word before them, as English does (a French habit
        # would put a space there), and writes its apostrophes one way, straight (l'elenco).
        places += [(m.start(), "sets : ; ! ? tight to the word before them")
                   for m in re.finditer(r"[ \u00a0\u202f][:;!?]", text)]
        places += [(m.start(), "writes its apostrophes straight (') as the rest of its text does")
                   for m in re.finditer("\u2019", text)]
    if language == "es":
        # A question or an exclamation opens with ¿ ¡ as it closes with ? !.
        for opening, closing in (("¿", "?"), ("¡", "!")):
            if text.count(opening) != text.count(closing):
                places.append((text.find(closing), f"closes {text.count(closing)} {closing} but "
                                                   f"opens {text.count(opening)} {opening}"))
    return [f"{note}: …{text[max(0, at - 25):at + 15]}…".replace("\n", " ")
            for at, note in places]


class PageText(html.parser.HTMLParser):
    """The words of a help page as a reader sees them: no markup, no style sheet, and each
    paragraph on its own, entities resolved."""

    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.blocks = [""]
        self.hidden = 0

    def handle_starttag(self, tag, attrs):
        # A style sheet is no text; code and keys are typed as they stand, in any language.
        if tag in ("style", "script", "pre", "code", "kbd"):
            self.hidden += 1
        if tag in ("p", "li", "tr", "td", "th", "h1", "h2", "h3", "title", "pre", "dd", "dt"):
            self.blocks.append("")

    def handle_endtag(self, tag):
        if tag in ("style", "script", "pre", "code", "kbd"):
            self.hidden -= 1

    def handle_data(self, data):
        if not self.hidden:
            self.blocks[-1] += data


def page_blocks(path):
    reader = PageText()
    reader.feed(path.read_text(encoding="utf-8"))
    return [" ".join(b.split(" ")) for b in reader.blocks if b.strip()]


def read_glossary(path):
    """The rows of a glossary: (kind, fields). Tab-separated, UTF-8, # begins a comment."""
    rows = []
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if not line.strip() or line.startswith("#"):
            continue
        fields = line.split("\t")
        rows.append((number, fields[0], fields[1:]))
    return rows


def check_glossary(language, glossary, messages, page):
    """Every translation of a message naming a term uses the language's word for it and none it
    avoids; the words avoided appear nowhere, in the catalogue or the help page."""
    problems = []
    terms, avoided = [], []
    for number, kind, fields in read_glossary(glossary):
        where = f"{glossary.name}:{number}"
        try:
            if kind == "term" and len(fields) in (2, 3):
                terms.append((where, re.compile(fields[0], re.I), re.compile(fields[1], re.I),
                              re.compile(fields[2], re.I) if len(fields) > 2 and fields[2] else None))
            elif kind == "avoid" and len(fields) == 2:
                avoided.append((where, re.compile(fields[0], re.I), fields[1]))
            elif kind != "key" or len(fields) != 2:
                problems.append(f"{where}: a row is term/ENGLISH/WORD[/AVOIDED], "
                                f"avoid/WORD/WHY or key/ENGLISH/NAME")
        except re.error as error:
            problems.append(f"{where}: {error}")
    for source, forms in messages:
        for form in forms:
            for where, english, word, avoid in terms:
                if not english.search(source):
                    continue
                if not word.search(form):
                    problems.append(f"{where}: {source!r} names {english.pattern!r}, its translation "
                                    f"{form!r} does not say {word.pattern!r}")
                if avoid and avoid.search(form):
                    problems.append(f"{where}: {source!r} is translated {form!r}, which says "
                                    f"{avoid.pattern!r} for {english.pattern!r}")
            for where, word, why in avoided:
                if word.search(form):
                    problems.append(f"{where}: {form!r} says {word.pattern!r} ({why})")
    for block in page:
        for where, word, why in avoided:
            if word.search(block):
                problems.append(f"{where}: the help page says {word.pattern!r} ({why}): "
                                f"{block[:80]!r}")
    return problems


def check_shipped_files(source, languages):
    """Each language has its help page, and no catalogue or help page lies beside them for a
    language the build leaves out (one it would never compile or install)."""
    problems = []
    for language in languages:
        if not (source / "data" / f"ty.{language}.htm").is_file():
            problems.append(f"data/ty.{language}.htm: {language} has no help page")
        if not (source / "data" / f"news.{language}.htm").is_file():
            problems.append(f"data/news.{language}.htm: {language} has no news page")
        if not (source / "po" / f"glossary.{language}.tsv").is_file():
            problems.append(f"po/glossary.{language}.tsv: {language} has no glossary")
    for glossary in sorted((source / "po").glob("glossary.*.tsv")):
        language = glossary.name[len("glossary."):-len(".tsv")]
        if language not in languages:
            problems.append(f"po/{glossary.name}: {language} is not among the languages the game "
                            f"ships (RUZOROR_LANGUAGES)")
    for po in sorted((source / "po").glob("*.po")):
        if po.stem not in languages:
            problems.append(f"po/{po.name}: {po.stem} is not among the languages the game ships "
                            f"(RUZOROR_LANGUAGES)")
    for page in sorted([*(source / "data").glob("ty.*.htm"), *(source / "data").glob("news.*.htm")]):
        language = page.name.split(".")[1]
        if language not in languages:
            problems.append(f"data/{page.name}: {language} is not among the languages the game "
                            f"ships (RUZOROR_LANGUAGES)")
    return problems


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--source", required=True, type=pathlib.Path)
    parser.add_argument("--work", required=True, type=pathlib.Path)
    parser.add_argument("--pot-only", action="store_true",
                        help="only extract the messages into WORK/ruzoror.pot")
    parser.add_argument("languages", nargs="*")
    args = parser.parse_args()
    args.work.mkdir(parents=True, exist_ok=True)
    pot = extract(args.source, args.work)
    if args.pot_only:
        return 0
    problems = []
    for language in args.languages:
        po = args.source / "po" / f"{language}.po"
        mo = args.work / f"{language}.mo"
        checked = subprocess.run(["msgfmt", "--check", "-o", str(mo), str(po)],
                                 capture_output=True, text=True)
        if checked.returncode != 0:
            problems.append(f"{po.name}: msgfmt --check fails:\n{checked.stderr}")
            continue
        # Every message of the sources, translated (msgcmp counts an untranslated or fuzzy
        # entry as missing).
        compared = subprocess.run(["msgcmp", str(po), str(pot)], capture_output=True, text=True)
        if compared.returncode != 0:
            problems.append(f"{po.name} lacks messages of the sources:\n{compared.stderr}")
        # And none that the sources no longer have.
        stale = subprocess.run(["msgcmp", "--use-untranslated", str(pot), str(po)],
                               capture_output=True, text=True)
        if stale.returncode != 0:
            problems.append(f"{po.name} holds messages the sources no longer have:\n"
                            f"{stale.stderr}")
        translated = []
        for key, forms in read_mo(mo).items():
            source = key.split("\x04")[-1]
            sources = source.split("\0")
            translated.append((source, forms))
            for form in forms:
                for note in typography_problems(language, form):
                    problems.append(f"{po.name}: {source!r}: the translation {form!r} {note}")
                # A plural's singular may leave the count out ("one word"), never another value.
                wanted = set(placeholders(sources[-1]))
                have = set(placeholders(form))
                if have != wanted and not (len(sources) > 1 and wanted - have == {"%1"}
                                           and have < wanted):
                    problems.append(f"{po.name}: {source!r} has placeholders {sorted(wanted)}, "
                                    f"its translation {form!r} has {sorted(have)}")
                for newline in ("\r\n", "\n\r"):
                    if sources[0].count(newline) != form.count(newline):
                        problems.append(f"{po.name}: {source!r} and its translation {form!r} "
                                        f"break their lines differently")
        page = args.source / "data" / f"ty.{language}.htm"
        blocks = page_blocks(page) if page.is_file() else []
        news = args.source / "data" / f"news.{language}.htm"
        for shown, texts in ((page, blocks), (news, page_blocks(news) if news.is_file() else [])):
            for block in texts:
                for note in typography_problems(language, block):
                    problems.append(f"data/{shown.name}: {note}")
        glossary = args.source / "po" / f"glossary.{language}.tsv"
        if glossary.is_file():
            problems += check_glossary(language, glossary, translated, blocks)
    problems += check_desktop_files(args.source, args.languages)
    problems += check_shipped_files(args.source, args.languages)
    problems += beyond_ascii(args.source)
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
