"""corvmsg.dll as Windows reads it: a program under Wine (64-bit under
wine64; 32-bit, as the library's users are, under the emulated 32-bit Wine of
label qemu-i686) loads the real i686 library as a data file, fetches every
string number with LoadStringW and LoadStringA at several buffer sizes and
reads the version block. What it gets must be what our reader gives for the
same library. A 32-bit program also loads it as the application does, with
LoadLibraryW, so that its load entry runs, and loads translated libraries
under their own system code page, as an 8-bit application reads them."""

import os
import re
import subprocess
import time
import unittest
from pathlib import Path

from winetest import Suite, main, required_env, windows_path

FIELDS = ["W0", "W1024", "W1", "W2", "W8", "A1024", "A1", "A2", "A8"]
LINE = re.compile(r"^(\d+)" + "".join(rf" {field}=(-?\d+):(.*?)" for field in FIELDS) + "$")


def unescape(shown):
    """The text of a dump field: \\uXXXX and \\xHH stand for one unit each."""
    return re.sub(r"\\u([0-9A-F]{4})|\\x([0-9A-F]{2})", lambda m: chr(int(m.group(1) or m.group(2), 16)), shown)


def read_dump(path):
    """{line key: line}: the number for a string line, else the part before '='."""
    lines = {}
    for line in path.read_text(encoding="ascii").splitlines():
        key = line.split(" ", 1)[0] if line[0].isdigit() else line.split("=", 1)[0]
        lines[key] = line
    return lines


def dump_with_windows(library, out, *options, env=None):
    """{line key: line} of corvmsg_dump.exe's view of a library."""
    out.unlink(missing_ok=True)
    started = time.monotonic()
    done = Suite.prefix.run(f"{required_env('WINE_PROGRAMS_DIR')}/corvmsg_dump.exe", *options,
                            windows_path(library), windows_path(out), env=env)
    if done.returncode != 0:
        raise AssertionError(f"corvmsg_dump.exe failed ({done.returncode}): {done.stderr.decode(errors='replace')}")
    print(f"corvmsg_dump.exe {' '.join(options)} fetched every number in {time.monotonic() - started:.1f} s",
          flush=True)
    return read_dump(out)


def fields(line):
    """{field: (result, text)} of one string line."""
    match = LINE.match(line)
    if match is None:
        raise AssertionError(f"malformed dump line: {line[:120]}")
    groups = match.groups()[1:]
    return {field: (int(groups[2 * i]), unescape(groups[2 * i + 1])) for i, field in enumerate(FIELDS)}


class CorvmsgThroughWindowsLoadString(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        library = required_env("CORVMSG_DLL")
        windows_dump = Suite.artefacts / "corvmsg-windows.txt"
        reader_dump = Suite.artefacts / "corvmsg-reader.txt"
        reader_dump.unlink(missing_ok=True)
        cls.windows = dump_with_windows(library, windows_dump)
        subprocess.run([required_env("READER_STRING_DUMP"), library, reader_dump], check=True, timeout=60)
        cls.reader = read_dump(reader_dump)
        cls.numbers = [key for key in cls.windows if key.isdigit()]

    def disagreements(self, keys):
        return [key for key in keys if self.windows.get(key) != self.reader.get(key)]

    def test_dump_covers_every_string_number(self):
        self.assertEqual([str(n) for n in range(65536)], self.numbers)

    def test_every_number_fetches_as_our_reader_fetches_it(self):
        differing = self.disagreements(str(n) for n in range(65536))
        report = "\n".join(f"Windows: {self.windows.get(n)}\nreader:  {self.reader.get(n)}" for n in differing[:8])
        self.assertEqual([], differing, f"{len(differing)} numbers differ:\n{report}")

    def test_version_block_reads_as_our_reader_reads_it(self):
        keys = [key for key in self.windows if key.startswith("version")]
        self.assertEqual(11, len(keys), keys)  # fixed part, nine strings, Translation
        differing = self.disagreements(keys)
        report = "\n".join(f"Windows: {self.windows.get(k)}\nreader:  {self.reader.get(k)}" for k in differing)
        self.assertEqual([], differing, report)
        self.assertEqual("version Translation=0x00000409 0x000004E4", self.windows["version Translation"])

    def test_8_bit_fetch_converts_every_text_exactly_under_code_page_1252(self):
        self.assertEqual("acp=1252", self.windows["acp"])
        self.assertEqual(self.windows["acp"], self.reader["acp"])
        seen = set()
        for number in self.numbers:
            got = fields(self.windows[number])
            length, wide = got["W1024"]
            if length == 0:
                continue
            ansi = got["A1024"][1]
            self.assertEqual(wide.encode("cp1252"), ansi.encode("latin-1"), f"number {number}")
            seen |= {c for c in wide if ord(c) > 0x7F}
        # The ångström sign arrives as the one byte 0xC5, not as U+212B.
        self.assertEqual({"\u00c5", "\u00b0", "\u00fc"}, seen)

    def test_numbers_with_and_without_text(self):
        texts = {n for n in self.numbers if fields(self.windows[n])["W1024"][0] > 0}
        self.assertEqual(2773, len(texts))
        cases = [(16, True), (15, False), (27227, True), (27228, False), (256, True), (286, False)]
        cases += [(n, False) for n in range(261, 273)]
        for number, has_text in cases:
            with self.subTest(number=number):
                self.assertEqual(has_text, str(number) in texts)

    def test_short_buffers_cut_the_text_and_end_it_with_nul(self):
        longest = max(self.numbers, key=lambda n: fields(self.windows[n])["W1024"][0])
        got = fields(self.windows[longest])
        length, text = got["W1024"]
        self.assertEqual(156, length)
        self.assertEqual((7, text[:7] + "\0"), got["W8"])
        self.assertEqual((1, text[:1] + "\0"), got["W2"])
        self.assertEqual((7, text[:7] + "\0"), got["A8"])


# Translated libraries built from the suite's fixtures: (PO code, locale
# folder, code page, the locale that gives Wine that system code page).
TRANSLATED = [("cs", "cs-CZ", 1250, "cs_CZ.UTF-8"), ("ja", "ja-JP", 932, "ja_JP.UTF-8")]


@unittest.skipUnless(os.environ.get("WINE_PROGRAM_MACHINE") == "i386",
                     "a 32-bit library loads as code only into a 32-bit process: the qemu-i686 suite runs this")
class CorvmsgLoadedAsTheApplicationLoadsIt(unittest.TestCase):

    def test_every_number_fetches_through_the_loaded_library_and_threads_come_and_go(self):
        library = required_env("CORVMSG_DLL")
        loaded = dump_with_windows(library, Suite.artefacts / "corvmsg-loaded.txt", "--load")
        reader_dump = Suite.artefacts / "corvmsg-reader.txt"
        subprocess.run([required_env("READER_STRING_DUMP"), library, reader_dump], check=True, timeout=60)
        reader = read_dump(reader_dump)
        differing = [key for key in reader if loaded.get(key) != reader[key]]
        self.assertEqual([], differing[:8], f"{len(differing)} lines differ")
        self.assertEqual("threads texts=2773,2773,2773,2773", loaded["threads texts"])
        self.assertEqual("freed=1", loaded["freed"])

    def test_translated_libraries_give_their_code_page_bytes_through_loadstringa(self):
        # Imported here: that module imports this one.
        from test_corvmsg_translations import po_translations
        for code, locale, code_page, system_locale in TRANSLATED:
            with self.subTest(locale=locale):
                library = Path(required_env("CORVMSG_FIXTURES_DIR")) / locale / "corvmsg.dll"
                dump = dump_with_windows(library, Suite.artefacts / f"{locale}-loaded.txt", "--load",
                                         env={"LANG": system_locale, "LC_ALL": system_locale})
                self.assertEqual(f"acp={code_page}", dump["acp"])
                translations = po_translations(Path(required_env("CORVMSG_FIXTURE_PO_DIR")) / f"{code}.po")
                self.assertGreaterEqual(len(translations), 10)
                for number, text in translations.items():
                    got = fields(dump[str(number)])
                    self.assertEqual((len(text), text), got["W0"], number)
                    ansi = text.encode(f"cp{code_page}")
                    # The byte count, and the bytes with the closing NUL.
                    self.assertEqual((len(ansi), ansi + b"\0"),
                                     (got["A1024"][0], got["A1024"][1].encode("latin-1")), number)
                self.assertEqual("freed=1", dump["freed"])


if __name__ == "__main__":
    # The 32-bit run also reads the translated libraries in their code pages.
    i686 = os.environ.get("WINE_PROGRAM_MACHINE") == "i386"
    main("corvmsg", programs=["msgattrib"] if i686 else [],
         locales=[system_locale for *_, system_locale in TRANSLATED] if i686 else [])
