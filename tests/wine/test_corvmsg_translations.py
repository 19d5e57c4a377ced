"""Translated corvmsg.dll files as Windows reads them: a 64-bit program under
Wine loads the German sample library and the pseudo-translated one as data
files. LoadStringW returns the German translations and English where the
sample gives none; every text with placeholders of the pseudo library fills
through msvcrt's real _snprintf with the arguments of its English text, as
the English text does."""

import re
import subprocess
import unicodedata
import unittest
from pathlib import Path

from test_corvmsg_loadstring import dump_with_windows as dump_library
from test_corvmsg_loadstring import fields, read_dump, unescape
from winetest import Suite, main, required_env, windows_path

# A placeholder as the standard formatted-output functions read it, with the
# size mark "F" of "%Fs".
PO_ESCAPES = {"n": "\n", "t": "\t", "r": "\r", '"': '"', "\\": "\\"}
PLACEHOLDER = re.compile(r"%[-+ #0]*(?:\*|\d+)?(?:\.(?:\*|\d+))?(?:hh|ll|[hlLFN])?[diouxXeEfFgGaAcCsSpn]")


def po_translations(path):
    """{number: text} of the translated, not fuzzy entries, as msgattrib picks them."""
    picked = subprocess.run(["msgattrib", "--translated", "--no-fuzzy", "--no-obsolete", "--no-wrap", path],
                            check=True, capture_output=True, text=True).stdout
    translations = {}
    for block in picked.split("\n\n"):
        context = re.search(r'^msgctxt "(\d+)"$', block, re.M)
        text = re.search(r'^msgstr ((?:".*"\n?)+)', block, re.M)
        if context and text:
            body = "".join(re.findall(r'"(.*)"', text.group(1)))
            translations[int(context.group(1))] = re.sub(r"\\(.)", lambda m: PO_ESCAPES[m.group(1)], body)
    return translations


def dump_with_windows(library, name):
    return dump_library(library, Suite.artefacts / f"{name}-windows.txt")


def texts_of(dump):
    """{number: text} of every number that LoadStringW gives a text for."""
    texts = {}
    for key, line in dump.items():
        if key.isdigit():
            length, text = fields(line)["W0"]
            if length > 0:
                texts[int(key)] = text
    return texts


class GermanLibraryThroughLoadString(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        languages = Path(required_env("CORVMSG_LANGUAGES_DIR"))
        cls.german = dump_with_windows(languages / "de-DE" / "corvmsg.dll", "de-DE")
        cls.english = texts_of(dump_with_windows(required_env("CORVMSG_DLL"), "en-US"))
        cls.translations = po_translations(required_env("SAMPLE_TRANSLATION"))

    def test_translations_where_given_and_english_elsewhere(self):
        german = texts_of(self.german)
        self.assertGreaterEqual(len(self.translations), 30)
        self.assertEqual(set(self.english), set(german))
        for number, text in german.items():
            with self.subTest(number=number):
                self.assertEqual(self.translations.get(number, self.english[number]), text)
        self.assertEqual("&Weiter", german[8224])
        self.assertEqual("Warnung", german[8192])

    def test_8_bit_fetch_gives_the_texts_in_code_page_1252(self):
        self.assertEqual("acp=1252", self.german["acp"])
        for number in self.translations:
            got = fields(self.german[str(number)])
            self.assertEqual(got["W1024"][1].encode("cp1252"), got["A1024"][1].encode("latin-1"), number)

    def test_version_block_names_german_in_code_page_1252(self):
        self.assertEqual("version Translation=0x00000407 0x000004E4", self.german["version Translation"])


class ScriptFixturesThroughLoadString(unittest.TestCase):
    """The Hebrew fixture (right to left, in logical order) and the Vietnamese
    one (code page 1258) as Windows reads them."""

    def fixture(self, code, locale):
        library = Path(required_env("CORVMSG_FIXTURES_DIR")) / locale / "corvmsg.dll"
        dump = dump_with_windows(library, locale)
        return dump, texts_of(dump), po_translations(Path(required_env("CORVMSG_FIXTURE_PO_DIR")) / f"{code}.po")

    def test_hebrew_comes_back_exactly_in_logical_order(self):
        dump, texts, translations = self.fixture("he", "he-IL")
        self.assertGreaterEqual(len(translations), 10)
        for number, text in translations.items():
            self.assertEqual(text, texts[number], number)
        self.assertEqual("\u05DC\u05D1\u05D8\u05DC \u05D0\u05EA \u05D4\u05E1\u05E7\u05E8\u05D9\u05E4\u05D8 %s?\u200F",
                         texts[1104])
        self.assertEqual("\u05E7\u05D5\u05D1\u05E6\u05D9 Corvane (*.GVN)|*.gvn|", texts[10032])
        self.assertEqual("version Translation=0x0000040D 0x000004E7", dump["version Translation"])

    def test_vietnamese_reads_as_the_translation_and_fits_code_page_1258(self):
        dump, texts, translations = self.fixture("vi", "vi-VN")
        self.assertGreaterEqual(len(translations), 10)
        for number, text in translations.items():
            with self.subTest(number=number):
                got = texts[number]
                self.assertEqual(unicodedata.normalize("NFC", text), unicodedata.normalize("NFC", got))
                got.encode("cp1258")  # every character one byte: the 8-bit call loses no tone mark
        self.assertEqual("Ca\u0309nh b\u00E1o", texts[8192])  # "ả" as "a" and the hook above
        self.assertEqual("version Translation=0x0000042A 0x000004EA", dump["version Translation"])


class PseudoTextsThroughSnprintf(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        english = required_env("CORVMSG_DLL")
        pseudo = Path(required_env("CORVMSG_LANGUAGES_DIR")) / "qps-ploc" / "corvmsg.dll"
        reader_dump = Suite.artefacts / "en-US-reader.txt"
        subprocess.run([required_env("READER_STRING_DUMP"), english, reader_dump], check=True, timeout=60)
        cls.specs = {number: PLACEHOLDER.findall(text) for number, text in texts_of(read_dump(reader_dump)).items()}
        cls.specs = {number: specs for number, specs in cls.specs.items() if specs}
        placeholders = Suite.artefacts / "placeholders.txt"
        placeholders.write_text("".join(f"{n} {' '.join(s)}\n" for n, s in sorted(cls.specs.items())), "ascii")
        filled = Suite.artefacts / "filled.txt"
        filled.unlink(missing_ok=True)
        done = Suite.prefix.run(f"{required_env('WINE_PROGRAMS_DIR')}/format_texts.exe", windows_path(english),
                                windows_path(pseudo), windows_path(placeholders), windows_path(filled))
        if done.returncode != 0:
            raise AssertionError(f"format_texts.exe failed ({done.returncode}): {done.stderr.decode(errors='replace')}")
        cls.rows = {}
        for line in filled.read_text("ascii").splitlines():
            number, english_text, english_result, pseudo_text, pseudo_result, *alone = line.split("\t")
            cls.rows[int(number)] = (unescape(english_text), int(english_result), unescape(pseudo_text),
                                     int(pseudo_result), [unescape(a) for a in alone])

    def test_every_text_with_placeholders_is_filled(self):
        self.assertEqual(set(self.specs), set(self.rows))
        self.assertGreater(len(self.rows), 300)

    def test_fs_takes_a_text_in_msvcrt(self):
        # The size mark F: "%Fs" fills like "%s", "%.150Fs" too.
        self.assertIn(14592, self.rows)
        self.assertEqual("alpha", self.rows[14592][4][0])

    def test_pseudo_texts_fill_as_their_english_texts_do(self):
        faults = []
        for number, (english, english_result, pseudo, pseudo_result, alone) in sorted(self.rows.items()):
            for name, text, result in (("English", english, english_result), ("pseudo", pseudo, pseudo_result)):
                at = 0
                for value in alone:
                    found = text.find(value, at)
                    if found < 0:
                        faults.append(f"{number} {name}: {value!r} missing or out of order in {text!r}")
                        break
                    at = found + len(value)
                if result != len(text):  # one character per byte of code page 1252
                    faults.append(f"{number} {name}: _snprintf returned {result} for {len(text)} bytes")
        self.assertEqual([], faults, "\n".join(faults[:20]))


if __name__ == "__main__":
    main("corvmsg_translations", programs=["msgattrib"])
