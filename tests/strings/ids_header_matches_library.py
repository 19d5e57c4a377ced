#!/usr/bin/env python3
"""Holds corvmsg_ids.h, the C header of the string numbers, to the built library.

- Every text of the library (read through `strtable dump`) has exactly one
  name, every name's number has a text, and the comment beside it gives
  that text.
- Names follow their tables: a command or variable name's macro spells the
  name, a help text or description is named after its name and stands at
  its distance, an element after the name in its record.
- The texts marked "stays English" are those CORVMSG_STAYS_ENGLISH gives
  and none of them is offered in the template corvmsg.pot; every other text
  is, but for the texts that are a lone placeholder.
- The bands are those verify counts.
- The header compiles as C89, C99 and C++ with every warning as an error,
  and with the mingw-w64 compiler after Windows' own headers, where the
  Windows Sockets and math-error names must mean Windows' codes.

Usage: ids_header_matches_library.py STRTABLE DLL HEADER POT CC CXX MINGW_CC
"""
import re
import subprocess
import sys
import tempfile
from pathlib import Path

DEFINE = re.compile(r"#define (CORVMSG_\w+) (\d+)(?: /\* (.*) \*/)?$")
MARK = "stays English: "
NOT_TEXTS = re.compile(r"CORVMSG_(BAND_\w+|LONGEST_TEXT)$")
LONE_PLACEHOLDER = re.compile(r"%[-+ #0]*\d*(\.\d+)?[lhF]?[a-zA-Z]$")

faults = []


def fault(message):
    faults.append(message)


def uncomment(comment):
    """The text a comment quotes, its escapes undone."""
    body = comment[len(MARK):] if comment.startswith(MARK) else comment
    body = body[1:-1]
    return re.sub(r"\\(u[0-9A-F]{4}|[nrt/])",
                  lambda m: {"n": "\n", "r": "\r", "t": "\t", "/": "/"}.get(m.group(1)) or
                  chr(int(m.group(1)[1:], 16)), body)


def library_texts(strtable, dll):
    dump = subprocess.run([strtable, "dump", "--format=tsv", dll], check=True,
                          capture_output=True, text=True, encoding="utf-8").stdout
    escapes = {"n": "\n", "r": "\r", "t": "\t", "\\": "\\"}
    texts = {}
    for line in dump.splitlines():
        number, text = line.split("\t", 1)
        texts[int(number)] = re.sub(r"\\(.)", lambda m: escapes.get(m.group(1), m.group(0)), text)
    return texts


def verify_bands(strtable, dll):
    run = subprocess.run([strtable, "verify", dll], capture_output=True, text=True)
    return {(int(a), int(b)) for a, b in re.findall(r"^figure band-(\d+)-(\d+):", run.stdout, re.M)}


def template_numbers(pot):
    return {int(n) for n in re.findall(r'^msgctxt "(\d+)"$', Path(pot).read_text(), re.M)}


def compile_source(compiler, flags, source, folder, name):
    path = Path(folder) / name
    path.write_text(source)
    run = subprocess.run([compiler, *flags, "-I", str(Path(folder)), "-o", str(path) + ".out",
                          str(path)], capture_output=True, text=True)
    if run.returncode != 0:
        fault(f"{compiler} {' '.join(flags)} refuses the header:\n{run.stderr[:3000]}")
        return None
    return str(path) + ".out"


def main():
    strtable, dll, header, pot, cc, cxx, mingw = sys.argv[1:8]
    texts = library_texts(strtable, dll)
    lines = Path(header).read_text(encoding="ascii").splitlines()
    macros = {}
    comments = {}
    for line in lines:
        define = DEFINE.match(line)
        if define:
            name, value, comment = define.group(1), int(define.group(2)), define.group(3)
            if name in macros:
                fault(f"{name} is defined twice")
            macros[name] = value
            comments[name] = comment
    named = {name: value for name, value in macros.items() if not NOT_TEXTS.match(name)}

    # A name for every text, a text for every name.
    by_number = {}
    for name, number in named.items():
        by_number.setdefault(number, []).append(name)
        if number not in texts:
            fault(f"{name} is {number}, which holds no text in {dll}")
        elif comments[name] is None or uncomment(comments[name]) != texts[number]:
            fault(f"{name}: the comment {comments[name]!r} does not quote the text {texts[number]!r}")
    for number in texts:
        if len(by_number.get(number, [])) != 1:
            fault(f"number {number} has {len(by_number.get(number, []))} names, not one: "
                  f"{by_number.get(number)}")
    # C99 tells names apart by their first 63 characters.
    firsts = {}
    for name in macros:
        if name[:63] in firsts:
            fault(f"{name} and {firsts[name[:63]]} agree in their first 63 characters")
        firsts[name[:63]] = name

    # Names after their tables.
    for name, number in named.items():
        text = texts.get(number, "")
        spelled = re.sub(r"[^A-Z0-9]+", "_", text.upper()).strip("_")
        for kind, paired, distance in (("COMMAND", "HELP", -256), ("VARIABLE", "DESCRIPTION", 2048)):
            if name.startswith(f"CORVMSG_{kind}_"):
                if name != f"CORVMSG_{kind}_{spelled}":
                    fault(f"{name} names {number}, whose text is {text!r}")
                partner = f"CORVMSG_{paired}_{name[len(kind) + 9:]}"
                if macros.get(partner) != number + distance:
                    fault(f"{partner} is {macros.get(partner)}, not {number + distance}")
        if name.startswith("CORVMSG_ELEMENT_"):
            element = re.sub(r"[^A-Z0-9]+", "_", " ".join(text.split(";")[0].split()[11:]).upper())
            if name != f"CORVMSG_ELEMENT_{element}" or not 16 <= number <= 119:
                fault(f"{name} names {number}, whose record is {text!r}")

    # The names the documentation promises, one of each kind: an
    # application's code spells them.
    promised = {"CORVMSG_ELEMENT_HYDROGEN": 17, "CORVMSG_DATA_SET_EKIN": 256,
                "CORVMSG_SELECTION_POINT": 273, "CORVMSG_PROMPT_1024": 1024,
                "CORVMSG_USER_SCRIPT_1": 2048, "CORVMSG_MENU_LABEL_2058": 2058,
                "CORVMSG_STATUS_4096": 4096, "CORVMSG_KEYWORD_8192": 8192,
                "CORVMSG_SPIN_SINGLET": 10064, "CORVMSG_ERROR_12320_1": 12321,
                "CORVMSG_MATH_DOMAIN": 12352, "CORVMSG_SOCKET_WSAEINTR": 20004,
                "CORVMSG_SOCKET_WSANO_DATA": 21004, "CORVMSG_HELP_MENU_HELP": 20627,
                "CORVMSG_COMMAND_MENU_HELP": 20883, "CORVMSG_VARIABLE_ZOOM": 25177,
                "CORVMSG_DESCRIPTION_ZOOM": 27225, "CORVMSG_BAND_ERRORS_FIRST": 12288,
                "CORVMSG_BAND_KEYWORDS_LAST": 10322,
                "CORVMSG_LONGEST_TEXT": max(len(t.encode("utf-16-le")) // 2 for t in texts.values())}
    for name, number in promised.items():
        if macros.get(name) != number:
            fault(f"{name} is {macros.get(name)}, not {number}")

    # The bands of the header are the bands verify counts.
    bands = {(macros[f], macros[f[:-6] + "_LAST"]) for f in macros if re.match(r"CORVMSG_BAND_\w+_FIRST$", f)}
    if bands != verify_bands(strtable, dll):
        fault(f"the header's bands {sorted(bands)} differ from verify's "
              f"{sorted(verify_bands(strtable, dll))}")

    with tempfile.TemporaryDirectory() as folder:
        Path(folder, "corvmsg_ids.h").write_text(Path(header).read_text())
        checks = "\n".join(
            f"typedef char check_{k}[({condition}) ? 1 : -1];" for k, condition in enumerate(
                ["CORVMSG_ELEMENT_RECORD(1) == CORVMSG_ELEMENT_HYDROGEN",
                 "CORVMSG_ELEMENT_RECORD(0) == CORVMSG_ELEMENT_LONE_PAIR",
                 "CORVMSG_USER_SCRIPT_LABEL(10) == CORVMSG_USER_SCRIPT_10",
                 "CORVMSG_SPIN_MULTIPLICITY_NAME(3) == CORVMSG_SPIN_TRIPLET",
                 "CORVMSG_HELP_OF_COMMAND(CORVMSG_COMMAND_MENU_HELP) == CORVMSG_HELP_MENU_HELP",
                 "CORVMSG_DESCRIPTION_OF_VARIABLE(CORVMSG_VARIABLE_ZOOM) == CORVMSG_DESCRIPTION_ZOOM"]))
        # Print every number CORVMSG_STAYS_ENGLISH gives.
        program = ('#include <stdio.h>\n#include "corvmsg_ids.h"\n' + checks + "\n"
                   "int main(void) {\n  long n;\n  for (n = 0; n <= 65535; ++n)\n"
                   "    if (CORVMSG_STAYS_ENGLISH(n)) printf(\"%ld\\n\", n);\n  return 0;\n}\n")
        flags = ["-Wall", "-Wextra", "-Werror", "-pedantic-errors"]
        stays = None
        for std in ("c89", "c99"):
            out = compile_source(cc, [f"-std={std}", *flags], program, folder, f"header_{std}.c")
            if out and std == "c89":
                stays = {int(n) for n in subprocess.run([out], check=True, capture_output=True,
                                                        text=True).stdout.split()}
        for std in ("c++98", "c++20"):
            compile_source(cxx, ["-x", "c++", f"-std={std}", *flags], program, folder,
                           f"header_{std}.cpp")
        # Windows' headers first: no name of ours clashes with theirs, and
        # each code named after Windows means Windows' code.
        windows = ["#include <winsock2.h>", "#include <windows.h>", "#include <math.h>",
                   '#include "corvmsg_ids.h"']
        k = 0
        for name in macros:
            socket = re.match(r"CORVMSG_SOCKET_(WSA\w+)$", name)
            math = re.match(r"CORVMSG_MATH_(\w+)$", name)
            if socket:
                windows.append(f"typedef char windows_{k}[({name} == "
                               f"CORVMSG_SOCKET_ERROR_TEXT({socket.group(1)})) ? 1 : -1];")
            elif math:
                windows.append(f"typedef char windows_{k}[({name} == "
                               f"CORVMSG_MATH_ERROR_TEXT(_{math.group(1)})) ? 1 : -1];")
            k += 1
        windows.append("int main(void) { return 0; }")
        compile_source(mingw, ["-std=c99", "-c", *flags], "\n".join(windows) + "\n", folder,
                       "windows.c")

    if stays is not None:
        template = template_numbers(pot)
        for name, number in named.items():
            marked = (comments[name] or "").startswith(MARK)
            if marked != (number in stays):
                fault(f"{name}: marked {marked}, but CORVMSG_STAYS_ENGLISH({number}) is "
                      f"{number in stays}")
            if marked and number in template:
                fault(f"{name} is marked to stay English, but the template offers it")
            if not marked and number not in template and not LONE_PLACEHOLDER.match(texts[number]):
                fault(f"{name} is not marked to stay English, but the template leaves it out")

    for message in faults[:40]:
        print(message)
    if faults:
        sys.exit(f"{len(faults)} faults in {header}")
    print(f"{header}: {len(named)} names for the {len(texts)} texts of {dll}")


main()
