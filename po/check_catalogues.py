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
"""
import argparse
import configparser
import pathlib
import re
import struct
import subprocess
import sys
import xml.etree.ElementTree as ElementTree

KEYWORDS = ["--keyword=i18n", "--keyword=i18nc:1c,2", "--keyword=i18np:1,2",
            "--keyword=I18N_NOOP"]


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
    r'\b(?:i18n|i18nc|i18np|I18N_NOOP)\(\s*(?:"(?:[^"\\\n]|\\.)*",\s*)?'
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
        summaries = {s.get(XML_LANG) for s in component.findall("summary")}
        for language in languages:
            if language not in summaries:
                problems.append(f"{metainfo.name}: the summary has no xml:lang=\"{language}\"")
        description = component.find("description")
        # Each English paragraph or item is followed by one in each language.
        for parent in [description, *description.iter("ul")]:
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


def check_shipped_files(source, languages):
    """Each language has its help page, and no catalogue or help page lies beside them for a
    language the build leaves out (one it would never compile or install)."""
    problems = []
    for language in languages:
        if not (source / "data" / f"ty.{language}.htm").is_file():
            problems.append(f"data/ty.{language}.htm: {language} has no help page")
    for po in sorted((source / "po").glob("*.po")):
        if po.stem not in languages:
            problems.append(f"po/{po.name}: {po.stem} is not among the languages the game ships "
                            f"(RUZOROR_LANGUAGES)")
    for page in sorted((source / "data").glob("ty.*.htm")):
        language = page.name[len("ty."):-len(".htm")]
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
        for key, forms in read_mo(mo).items():
            source = key.split("\x04")[-1]
            sources = source.split("\0")
            for form in forms:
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
    problems += check_desktop_files(args.source, args.languages)
    problems += check_shipped_files(args.source, args.languages)
    problems += beyond_ascii(args.source)
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
