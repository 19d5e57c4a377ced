"""The portable .reg reader against Wine's own `reg import`, form by form.

Every case is a .reg file whose keys lie below HKEY_CURRENT_USER\\Software\\
RegGrammar\\<case>. Wine imports each file into a fresh prefix and a Windows
program dumps what the registry then holds, byte for byte; our reader's dump
of the same file (reg_file_dump) must agree as the case says:

- SAME: the same keys, value names, types and bytes.
- ADDS_NUL: the same, except that Wine closes text data (hex(1), hex(2),
  hex(7)) that lacks a closing NUL with one; we keep the bytes as written.
- Refused(line, wine_reads_as): we refuse the whole file naming that line,
  where Wine skips or reads part of it; what Wine stores must be what we read
  from `wine_reads_as` (None: Wine stores nothing at all).
- WINE_READS_NOTHING: we read the file (UTF-8 with a byte-order mark, which
  regedit does not take) and Wine stores nothing.

In the texts "\\n" is a line end (CR LF unless the case says otherwise), K
stands for the case's key and P for its path below the root.
"""

import os
import subprocess
import unittest
from pathlib import Path
from typing import NamedTuple, Optional

from winetest import Suite, main, required_env, windows_path

BASE = "Software\\RegGrammar"
V5 = "Windows Registry Editor Version 5.00\n\n"
V4 = "REGEDIT4\n\n"
SAME, ADDS_NUL, WINE_READS_NOTHING = "same", "adds NUL", "Wine reads nothing"


class Refused(NamedTuple):
    line: int
    wine_reads_as: Optional[str]


class Case(NamedTuple):
    name: str
    text: str
    outcome: object
    encoding: str = "utf-16"
    eol: str = "\r\n"


def long_hex_value():
    """A value of 300 bytes wrapped as regedit wraps it."""
    data = ",".join(f"{i * 7 % 256:02x}" for i in range(300))
    lines, line = [], '"long"=hex:'
    for byte in data.split(","):
        if len(line) + 3 > 78:
            lines.append(line + "\\")
            line = "  "
        line += byte + ","
    return "\n".join(lines + [line.rstrip(",")])


CASES = [
    # Forms regedit writes and reads.
    Case("every type as exported",
         V5 + r'[K]' + "\n" + r'"s"="text \"q\" \\"' + "\n" + '@="default"\n"d"=dword:0000012c\n'
         '"b"=hex:00,ff,10\n"e"=hex(2):25,00,54,00,00,00\n"m"=hex(7):61,00,00,00,00,00\n"n"=hex(0):\n'
         '"q"=hex(b):01,02,03,04,05,06,07,08\n' + r'[K\Sub]' + "\n", SAME),
    Case("long hex data over continuation lines", V5 + "[K]\n" + long_hex_value() + "\n", SAME),
    Case("empty texts and data", V5 + '[K]\n"s"=""\n"b"=hex:\n"n"=hex(0):\n', SAME),
    Case("dword limits and capital digits", V5 + '[K]\n"a"=dword:ffffffff\n"b"=dword:0\n"c"=dword:ABCDEF01\n', SAME),
    Case("escapes in names and texts", V5 + '[K]\n' + r'"s"="a\nb"' + "\n" + r'"a\"b"="c"' + "\n" + r'"x\\"="d"' + "\n",
         SAME),
    Case("names with blanks, '=' and brackets", V5 + '[K]\n"a b"="1"\n"="="2"\n"[x]"="3"\n', SAME),
    Case("names that fold alike keep their first spelling",
         V5 + "[K\\Caf\u00e9]\n\"\u00c9\"=\"1\"\n\"\u00e9\"=\"2\"\n[K\\CAF\u00c9\\x]\n\"\u00ff\"=\"3\"\n\"\u0178\"=\"4\"\n"
         "\"\u0131\"=\"5\"\n\"I\"=\"6\"\n\"X\"=\"7\"\n\"x\"=\"8\"\n", SAME),
    Case("deletions of keys and values",
         V5 + '[K\\A]\n"s"="x"\n"t"="y"\n[K\\B]\n[K\\a]\n"t"=-\n[-K\\B]\n"u"="below a deleted key"\n'
         '[-K\\Missing\\Key]\n[K\\b]\n"v"="re-added"\n', SAME),
    Case("a root cannot be deleted", V5 + '[K]\n"s"="x"\n[-HKEY_CURRENT_USER]\n"t"="below it"\n', SAME),
    # Forms regedit reads but does not write.
    Case("';' comments after string, dword and hex data",
         V5 + '[K]\n"s"="x" ; c\n"t"="y";c\n"d"=dword:1 ;c\n"h"=hex:11,22 ;c\n', SAME),
    Case("'#' and ';' comment lines", V5 + '# c\n[K]\n; c\n  # c\n"s"="x"\n', SAME),
    Case("blanks and tabs around '=' and after dword: and hex:",
         V5 + '[K]\n"a"\t=\t"x"\n"b" = dword:\t1f \n@ = "d"\n"h"= hex: 11, 22\n', SAME),
    Case("comment and blank lines inside a continued list, '\\;' after the backslash",
         V5 + '[K]\n"h"=hex:11,\\\n;c\n\n  22,\\;c\n  33,\\ ; c\n  44\n', SAME),
    Case("a list begun on the next line", V5 + '[K]\n"h"=hex:\\\n  11,22\n', SAME),
    Case("one-digit bytes and a closing comma", V5 + '[K]\n"h"=hex:1,2,\n', SAME),
    Case("a continued list at the end of the file", V5 + '[K]\n"h"=hex:11,\\', SAME),
    Case("doubled backslashes in key names", V5 + '[K\\\\A\\\\]\n"s"="x"\n[K\\B\\]\n"t"="y"\n', SAME),
    Case("short, lower-case root name", V5 + '[hkcu\\P\\A]\n"s"="x"\n', SAME),
    Case("text after a key's closing bracket", V5 + '[K\\A] ; c\n"s"="x"\n[K\\B]junk\n"t"="y"\n', SAME),
    Case("a key name holding ']'", V5 + '[K\\A]]\n"s"="x"\n', SAME),
    Case("blank inside hex( N)", V5 + '[K]\n"t"=hex( 2):41,00,00,00\n', SAME),
    Case("leading blanks on the header and on lines", "  " + V5 + '  [K]\n  "s"="x"\n', SAME),
    Case("LF line ends", V5 + '[K]\n"s"="x"\n"h"=hex:11,\\\n  22\n', SAME, eol="\n"),
    # Text bytes of hex(1)/(2)/(7) follow the file's encoding, not its header.
    Case("REGEDIT4 in ANSI: 8-bit text", V4 + '[K]\n"s"="\u20ac\u00e9"\n"e"=hex(2):41,00,42,00,00\n', SAME,
         encoding="ansi"),
    Case("version 5.00 header in an ANSI file: 8-bit text", V5 + '[K]\n"e"=hex(2):41,e9,00\n', SAME,
         encoding="ansi"),
    Case("REGEDIT4 header in a UTF-16 file: UTF-16 text", V4 + '[K]\n"e"=hex(2):41,00,00,00\n', SAME),
    # Text data without a closing NUL: kept as written; Wine adds one.
    Case("text data without a closing NUL",
         V5 + '[K]\n"a"=hex(1):41,00\n"e"=hex(2):41,00,42,00\n"m"=hex(7):41,00\n"z"=hex(2):\n', ADDS_NUL),
    Case("8-bit text data without a closing NUL", V4 + '[K]\n"e"=hex(2):41,42\n', ADDS_NUL, encoding="ansi"),
    # Lines regedit skips or misreads: the whole file is refused, naming the line.
    Case("blank line, then a value, inside a continued list",
         V5 + '[K]\n"A"=hex:11,22,\\\n\n"B"="x"\n"C"="y"\n', Refused(6, V5 + '[K]\n"C"="y"\n')),
    Case("a list broken inside a byte", V5 + '[K]\n"A"=hex:11,2\\\n2,33\n"B"="x"\n',
         Refused(4, V5 + '[K]\n"B"="x"\n')),
    Case("'#' line inside a continued list", V5 + '[K]\n"A"=hex:11,\\\n# c\n  22\n"B"="x"\n',
         Refused(5, V5 + '[K]\n"B"="x"\n')),
    Case("a lone backslash continuing a list", V5 + '[K]\n"A"=hex:11,\\\n\\\n  22\n"B"="x"\n',
         Refused(5, V5 + '[K]\n"B"="x"\n')),
    Case("'#' after a value", V5 + '[K]\n"A"="x" #c\n"B"="y"\n', Refused(4, V5 + '[K]\n"B"="y"\n')),
    Case("text after a string", V5 + '[K]\n"A"="x"junk\n"B"="y"\n', Refused(4, V5 + '[K]\n"B"="y"\n')),
    Case("blank before a comma", V5 + '[K]\n"A"=hex:11 ,22\n"B"="y"\n', Refused(4, V5 + '[K]\n"B"="y"\n')),
    Case("three-digit byte", V5 + '[K]\n"A"=hex:123\n"B"="y"\n', Refused(4, V5 + '[K]\n"B"="y"\n')),
    Case("nine-digit dword", V5 + '[K]\n"A"=dword:123456789\n"B"="y"\n', Refused(4, V5 + '[K]\n"B"="y"\n')),
    Case("capital DWORD:", V5 + '[K]\n"A"=DWORD:1\n"B"="y"\n', Refused(4, V5 + '[K]\n"B"="y"\n')),
    Case("hex(0x2)", V5 + '[K]\n"A"=hex(0x2):41,00\n"B"="y"\n', Refused(4, V5 + '[K]\n"B"="y"\n')),
    Case("unknown escape, which Wine drops with a warning", V5 + '[K]\n"A"="a\\tb"\n',
         Refused(4, V5 + '[K]\n"A"="atb"\n')),
    Case("key line without ']'", V5 + '[K\\A\n"s"="x"\n[K\\B]\n"t"="y"\n', Refused(3, V5 + '[K\\B]\n"t"="y"\n')),
    Case("value outside a key", V5 + '"s"="x"\n[K]\n"t"="y"\n', Refused(3, V5 + '[K]\n"t"="y"\n')),
    Case("a NUL character, where Wine stops reading", V5 + '[K]\n"a"="x"\n\0"b"="y"\n"c"="z"\n',
         Refused(5, V5 + '[K]\n"a"="x"\n')),
    Case("a lone CR, which Wine takes as a line end", V5 + '[K]\n"a"="x"\r"b"="y"\n',
         Refused(4, V5 + '[K]\n"a"="x"\n"b"="y"\n')),
    # Headers regedit refuses, or takes as a format whose keys it ignores.
    Case("blank line before the header", "\n" + V5 + '[K]\n"s"="x"\n', Refused(1, None)),
    Case("blank after the header", "Windows Registry Editor Version 5.00 \n\n[K]\n\"s\"=\"x\"\n", Refused(1, None)),
    Case("lower-case header", "windows registry editor version 5.00\n\n[K]\n\"s\"=\"x\"\n", Refused(1, None)),
    Case("REGEDIT4 and a blank", "REGEDIT4 \n\n[K]\n\"s\"=\"x\"\n", Refused(1, None), encoding="ansi"),
    Case("Windows 3.1 REGEDIT", "REGEDIT\nHKEY_CLASSES_ROOT\\.rgtest = x\n[K]\n\"s\"=\"x\"\n", Refused(1, None),
         encoding="ansi"),
    # Read here only.
    Case("UTF-8 with a byte-order mark", V5 + '[K]\n"s"="\u20ac"\n', WINE_READS_NOTHING, encoding="utf-8-bom"),
]


def case_key(index):
    return f"{BASE}\\C{index:02d}"


def file_bytes(case, text):
    text = text.replace("\n", case.eol)
    if case.encoding == "utf-16":
        return b"\xff\xfe" + text.encode("utf-16-le")
    if case.encoding == "ansi":
        return text.encode("cp1252")
    return b"\xef\xbb\xbf" + text.encode("utf-8")


def parse_dump(text):
    """{key path: {value name: (type, hex bytes)}} of a dump."""
    keys = {}
    for line in text.splitlines():
        fields = line.split("\t")
        if fields[0] == "K":
            keys.setdefault(fields[1], {})
        elif fields[0] == "V":
            keys.setdefault(fields[1], {})[fields[2]] = (int(fields[3]), fields[4])
    return keys


def with_closing_nul(keys):
    """Text data closed with a NUL where it lacks one, as Wine stores it
    (empty data stays empty)."""
    closed = {}
    for path, values in keys.items():
        closed[path] = {}
        for name, (kind, data) in values.items():
            if kind in (1, 2, 7) and data and len(data) % 4 == 0 and not data.endswith("0000"):
                data += "0000"
            closed[path][name] = (kind, data)
    return closed


class RegImportAgreesWithOurReader(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.our_dump = required_env("REG_FILE_DUMP")
        cls.folder = Suite.prefix.scratch / "cases"
        cls.folder.mkdir(exist_ok=True)
        for index, case in enumerate(CASES):
            path = cls.case_file(index, case, case.text)
            Suite.prefix.run("reg", "import", windows_path(path))
        dumper = Path(required_env("WINE_PROGRAMS_DIR")) / "registry_dump.exe"
        done = Suite.prefix.run(dumper, BASE)
        cls.wine = parse_dump(done.stdout.decode("utf-8")) if done.returncode == 0 else {}

    @classmethod
    def case_file(cls, index, case, text, suffix=""):
        key = case_key(index)
        text = text.replace("[K", f"[HKEY_CURRENT_USER\\{key}").replace("[-K", f"[-HKEY_CURRENT_USER\\{key}")
        text = text.replace("\\P\\", f"\\{key}\\")
        path = cls.folder / f"case{index:02d}{suffix}.reg"
        path.write_bytes(file_bytes(case, text))
        return path

    def wine_keys(self, index):
        key = case_key(index)
        return {path: values for path, values in self.wine.items() if path == key or path.startswith(key + "\\")}

    def ours(self, path, index):
        """("refused", line) or the keys our reader reads."""
        done = subprocess.run([self.our_dump, str(path), case_key(index)], stdout=subprocess.PIPE,
                              stderr=subprocess.PIPE, check=False, timeout=30)
        output = done.stdout.decode("utf-8")
        if done.returncode == 3:
            return ("refused", int(output.split("\t")[1]), output.strip())
        if done.returncode == 1:
            return {}
        self.assertEqual(done.returncode, 0, done.stderr.decode(errors="replace"))
        return parse_dump(output)

    @staticmethod
    def cases(kind):
        return [(index, case) for index, case in enumerate(CASES)
                if case.outcome == kind or (kind is Refused and isinstance(case.outcome, Refused))]

    def test_files_read_alike(self):
        for index, case in self.cases(SAME):
            with self.subTest(case.name):
                ours = self.ours(self.folder / f"case{index:02d}.reg", index)
                self.assertIsInstance(ours, dict, ours)
                self.assertTrue(ours, "the case stored nothing")
                self.assertEqual(ours, self.wine_keys(index))

    def test_text_data_is_kept_as_written_where_wine_adds_a_nul(self):
        for index, case in self.cases(ADDS_NUL):
            with self.subTest(case.name):
                ours = self.ours(self.folder / f"case{index:02d}.reg", index)
                self.assertIsInstance(ours, dict, ours)
                self.assertNotEqual(ours, with_closing_nul(ours), "no value lacks its NUL")
                self.assertEqual(with_closing_nul(ours), self.wine_keys(index))

    def test_refused_files_name_the_line_wine_skips_or_misreads(self):
        for index, case in self.cases(Refused):
            with self.subTest(case.name):
                ours = self.ours(self.folder / f"case{index:02d}.reg", index)
                self.assertIsInstance(ours, tuple, "accepted")
                self.assertEqual(ours[1], case.outcome.line, ours[2])
                if case.outcome.wine_reads_as is None:
                    self.assertEqual(self.wine_keys(index), {})
                else:
                    read_as = self.case_file(index, case, case.outcome.wine_reads_as, "-as-wine-reads-it")
                    expected = self.ours(read_as, index)
                    self.assertIsInstance(expected, dict, expected)
                    self.assertEqual(expected, self.wine_keys(index))

    def test_utf8_files_are_read_here_only(self):
        for index, case in self.cases(WINE_READS_NOTHING):
            with self.subTest(case.name):
                ours = self.ours(self.folder / f"case{index:02d}.reg", index)
                self.assertIsInstance(ours, dict, ours)
                self.assertTrue(ours)
                self.assertEqual(self.wine_keys(index), {})


if __name__ == "__main__":
    os.environ.setdefault("PYTHONIOENCODING", "utf-8")
    main("reg-grammar")
