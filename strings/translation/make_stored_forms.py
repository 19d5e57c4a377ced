#!/usr/bin/env python3
"""Writes src/stored_forms.inc: the characters a Windows ANSI code page holds
only as a base letter followed by combining marks, each with the canonically
equivalent sequence of characters the code page holds one by one; and the
decomposed (NFD) form of every such character and of every letter the code
page holds composed, with what the code page holds for it, so that a text
typed decomposed is stored as the code page writes it too, in every code
page: Lithuanian "ą" typed as "a" and U+0328 (as macOS keyboards give it) is
the "ą" of code page 1257. A letter with two marks typed with the first one
composed ("ü" and U+0304 for "ǖ" in 936) is found too. Singletons (KELVIN SIGN
for "K", compatibility ideographs) and Hangul syllables are left out: the
first are other characters, which the substitutes name, and the second
compose by rule.

Code page 1258 holds Vietnamese that way ("ấ" is "â" and U+0301, "ặ" is "ă"
and U+0323), code page 1255 the Hebrew presentation forms (U+FB2A is U+05E9
and the shin dot U+05C1). A library in such a code page stores the sequence:
Windows' 8-bit LoadString then converts it byte for byte instead of losing the
mark. The code pages' tables are Python's codecs, the decompositions its
unicodedata; the sequence for a character is the shortest whose canonical
decomposition is the character's own, so the two read the same after NFC.

Usage:
  python3 strings/translation/make_stored_forms.py          rewrites the file
  python3 strings/translation/make_stored_forms.py --check  exits 1 if the
                                                            file differs
"""
import argparse
import sys
import unicodedata
from pathlib import Path

OUTPUT = Path(__file__).resolve().parent / "src" / "stored_forms.inc"

# Every ANSI code page Windows gives a language.
CODE_PAGES = (874, 932, 936, 949, 950, 1250, 1251, 1252, 1253, 1254, 1255, 1256, 1257, 1258)


def characters():
    return (chr(c) for c in range(1, 0x10000) if not 0xD800 <= c <= 0xDFFF)


def held_by(code_page):
    """The characters the code page converts to and back unchanged."""
    codec = f"cp{code_page}"
    held = set()
    for c in characters():
        try:
            if c.encode(codec).decode(codec) == c:
                held.add(c)
        except UnicodeError:
            pass
    return held


def nfd(text):
    return unicodedata.normalize("NFD", text)


def stored_forms(code_page):
    """{character: sequence} for the characters the code page holds only as a
    sequence of its own characters."""
    held = held_by(code_page)
    marks = {c for c in held if unicodedata.combining(c)}
    if not marks:
        return {}
    by_starter = {}
    for h in held:
        by_starter.setdefault(nfd(h)[0], []).append(h)
    forms = {}
    for c in characters():
        decomposed = nfd(c)
        if c in held or decomposed == c:
            continue
        best = None
        for base in by_starter.get(decomposed[0], []):
            rest = list(decomposed[1:])
            try:
                for mark in nfd(base)[1:]:
                    rest.remove(mark)
            except ValueError:
                continue
            sequence = base + "".join(rest)
            # A base and at least one mark: a singleton (KELVIN SIGN for "K")
            # is another character, which the substitutes name instead.
            if rest and set(rest) <= marks and nfd(sequence) == decomposed:
                if best is None or (len(sequence), sequence) < (len(best), best):
                    best = sequence
        if best is not None:
            forms[c] = best
    return forms


def composed_by_nfd():
    """{NFD: [characters]} for every character that decomposes into a base
    and marks: the ways the start of a longer decomposition may be typed."""
    index = {}
    for c in characters():
        decomposed = nfd(c)
        if len(decomposed) > 1:
            index.setdefault(decomposed, []).append(c)
    return index


def typed_forms(c, index):
    """The ways of typing the composed letter `c` other than as it is: its
    NFD, and a composed letter holding the first of its marks followed by
    the rest ("ü" and U+0304 for "ǖ")."""
    decomposed = nfd(c)
    forms = [decomposed]
    for length in range(2, len(decomposed)):
        for start in index.get(decomposed[:length], []):
            forms.append(start + decomposed[length:])
    return [form for form in forms if form != c]


def is_hangul_syllable(c):
    return 0xAC00 <= ord(c) <= 0xD7A3


def rows(code_page, index):
    """(from, to): a character it holds only as a sequence, and the typed
    forms of those and of its own composed letters, with what it stores."""
    forms = stored_forms(code_page)
    found = dict(forms)
    for c in sorted(held_by(code_page)):
        if len(nfd(c)) > 1 and not is_hangul_syllable(c):
            for typed in typed_forms(c, index):
                found.setdefault(typed, c)
    for c, sequence in forms.items():
        found.setdefault(nfd(c), sequence)
    return sorted((source, target) for source, target in found.items() if source != target)


def literal(text):
    return 'u"' + "".join(f"\\u{ord(u):04X}" for u in text) + '"'


def render():
    lines = [
        "// Written by strings/translation/make_stored_forms.py from Python's codecs",
        "// and unicodedata; do not edit. Code page, a character or decomposed",
        "// sequence, and the canonically equivalent sequence the code page holds",
        "// character by character.",
    ]
    index = composed_by_nfd()
    for code_page in CODE_PAGES:
        for source, target in rows(code_page, index):
            name = unicodedata.name(source) if len(source) == 1 else "decomposed " + unicodedata.name(
                unicodedata.normalize("NFC", source), "sequence")
            lines.append(f"{{{code_page}, {literal(source)}, {literal(target)}}},  // {name}")
    return "\n".join(lines) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--check", action="store_true", help="write nothing; fail if the file differs")
    parser.add_argument("--output", type=Path, default=OUTPUT)
    args = parser.parse_args()
    text = render()
    if args.check:
        if not args.output.exists() or args.output.read_text(encoding="ascii") != text:
            sys.exit(f"{args.output} is not what make_stored_forms.py writes: run it")
        return
    args.output.write_text(text, encoding="ascii")


if __name__ == "__main__":
    main()
