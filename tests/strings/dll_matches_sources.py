#!/usr/bin/env python3
"""Holds the built corvmsg.dll to its sources, the whole table at once.

Reads every STRINGTABLE entry of the resource scripts in the strings folder
(strings/variables.rc is generated from strings/variables.tsv, and the test
variables_rc_matches_table holds the two together), reads every text of the
built library through `strtable dump`, and fails naming each number whose
text differs, is missing or is extra.

Usage: dll_matches_sources.py STRTABLE CORVMSG_DLL STRINGS_FOLDER
"""
import re
import subprocess
import sys
from pathlib import Path

ENTRY = re.compile(r'\s*(\d+),\s*"((?:[^"\\]|\\.)*)"\s*(?://.*)?$')
RC_ESCAPES = {"n": "\n", "r": "\r", "t": "\t", "\\": "\\", '"': '"'}
TSV_ESCAPES = {"n": "\n", "r": "\r", "t": "\t", "\\": "\\"}


def rc_text(literal, where):
    """A narrow .rc string literal in code page 1252, as windres reads it."""
    out = bytearray()
    k = 0
    while k < len(literal):
        if literal[k] != "\\":
            out += literal[k].encode("cp1252")
            k += 1
            continue
        octal = re.match(r"[0-7]{1,3}", literal[k + 1 :])
        if octal:
            out.append(int(octal.group(0), 8))
            k += 1 + len(octal.group(0))
        elif literal[k + 1 : k + 2] in RC_ESCAPES:
            out += RC_ESCAPES[literal[k + 1]].encode("cp1252")
            k += 2
        else:
            sys.exit(f"{where}: escape {literal[k:k + 2]!r} this check does not read")
    return out.decode("cp1252")


def source_texts(folder):
    texts = {}
    for rc in sorted(Path(folder).glob("*.rc")):
        for line_no, line in enumerate(rc.read_text(encoding="cp1252").splitlines(), 1):
            entry = ENTRY.match(line)
            if not entry:
                continue
            where = f"{rc}:{line_no}"
            number = int(entry.group(1))
            if number in texts:
                sys.exit(f"{where}: number {number} stands twice in the sources")
            texts[number] = rc_text(entry.group(2), where)
    return texts


def tsv_text(field):
    return re.sub(r"\\(.)", lambda m: TSV_ESCAPES.get(m.group(1), m.group(0)), field)


def library_texts(strtable, dll):
    dump = subprocess.run([strtable, "dump", "--format=tsv", dll], check=True,
                          capture_output=True, text=True, encoding="utf-8").stdout
    texts = {}
    for line in dump.splitlines():
        number, text = line.split("\t", 1)
        texts[int(number)] = tsv_text(text)
    return texts


def main():
    strtable, dll, folder = sys.argv[1:4]
    sources = source_texts(folder)
    library = library_texts(strtable, dll)
    if not sources:
        sys.exit(f"{folder}: no string table entries found")
    faults = []
    for number in sorted(sources.keys() | library.keys()):
        if number not in library:
            faults.append(f"{number}: in the sources, missing from {dll}")
        elif number not in sources:
            faults.append(f"{number}: in {dll}, in no source: {library[number]!r}")
        elif sources[number] != library[number]:
            faults.append(f"{number}: {dll} holds {library[number]!r}, "
                          f"the sources {sources[number]!r}")
    for fault in faults:
        print(fault)
    if faults:
        sys.exit(f"{len(faults)} of {len(sources)} texts differ between {dll} and {folder}")
    print(f"{len(sources)} texts: {dll} holds exactly the texts of {folder}")


if __name__ == "__main__":
    main()
