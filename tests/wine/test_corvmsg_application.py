"""corvmsg.dll as the application's developer uses it (docs/application.md),
on Windows' own calls under Wine: a 64-bit program loads the 32-bit
libraries as image resources, by absolute path.

- What LoadStringA gives: the text converted to the system's code page
  (GetACP, which Wine takes from LANG), whatever the library's own; where
  the two differ, characters outside the system's are lost.
- Which formatting functions fill the texts' placeholders as the texts mean
  them: msvcrt's _snprintf and _snwprintf, or mingw-w64's own stdio and the
  Universal CRT once the size marks are dropped; not as they stand, and
  never wsprintf.
- How the application tells which language it loaded (the string table's
  language, the version block's Translation, its locale and reading order)
  and that the library is of the English one's release (the version block).
- That mirroring the process's layout mirrors its windows and message boxes
  (on an Xvfb display of the suite's own).
"""

import re
import struct
import subprocess
import unittest
from pathlib import Path
from typing import NamedTuple

from test_corvmsg_loadstring import read_dump, unescape
from test_corvmsg_translations import po_translations, texts_of
from winetest import PE_MACHINES, Suite, main, pe_machine, required_env, windows_path

# The system code pages of the rows, by the locale Wine takes each from.
LOCALES = {1252: "en_US.UTF-8", 1250: "cs_CZ.UTF-8", 1251: "ru_RU.UTF-8"}


def english_library():
    return Path(required_env("CORVMSG_DLL"))


def fixture_library(locale):
    return Path(required_env("CORVMSG_FIXTURES_DIR")) / locale / "corvmsg.dll"


def language_library(locale):
    return Path(required_env("CORVMSG_LANGUAGES_DIR")) / locale / "corvmsg.dll"


class Seen(NamedTuple):
    """What language_library.exe reports of a library."""
    facts: dict
    # {number: (LoadStringW, LoadStringA bytes, the wide text converted to the
    # system's code page, to the library's own)}
    texts: dict


def describe(library, code_page=1252, numbers=()):
    out = Suite.artefacts / f"{library.parent.name}-{code_page}.txt"
    out.unlink(missing_ok=True)
    locale = LOCALES[code_page]
    done = Suite.prefix.run(f"{required_env('WINE_PROGRAMS_DIR')}/language_library.exe",
                            windows_path(english_library()), windows_path(library), windows_path(out),
                            *numbers, env={"LANG": locale, "LC_ALL": locale})
    if done.returncode != 0:
        raise AssertionError(f"language_library.exe failed ({done.returncode}): {done.stderr.decode(errors='replace')}")
    facts, texts = {}, {}
    for line in out.read_text("ascii").splitlines():
        if line.startswith("text "):
            number, wide, *ansi = line[5:].split("\t")
            texts[int(number)] = (unescape(wide), *(unescape(a).encode("latin-1") for a in ansi))
        else:
            name, value = line.split("=", 1)
            facts[name] = value
    return Seen(facts, texts)


class EightBitFetchConvertsToTheSystemCodePage(unittest.TestCase):
    class Row(NamedTuple):
        library: str  # a fixture's locale, or "en-US" for the English library
        code_page: int  # the system's
        number: int
        ansi: str  # what LoadStringA gives, read in the system's code page

    ROWS = [
        # A Czech library (1250) on a Western system: letters 1252 lacks lose
        # their marks, silently; "í" and "š", which 1252 holds, come through.
        Row("cs-CZ", 1252, 1024, "Prepocítat typy atomu.  Staré typy budou ztraceny.  Pokracovat?"),
        Row("cs-CZ", 1252, 1104, "Prerušit skript %s?"),
        # An Arabic library (1256) on a Western system: nothing but "?", the
        # mnemonic on one of them.
        Row("ar-SA", 1252, 8224, "&??????"),
        Row("ar-SA", 1252, 1104, "?? ???? ????? ???????? ????? %s?"),
        # The English library (1252) on a Russian system (1251): "Å" and "ü"
        # lose their marks, "°", which 1251 holds, stays.
        Row("en-US", 1251, 4128, " (build to %g A)"),
        Row("en-US", 1251, 15040, "Optimization not available for Extended Huckel."),
        Row("en-US", 1251, 4144, " (build to %g°)"),
        # On its own system code page the library's bytes come through.
        Row("cs-CZ", 1250, 1024, "Přepočítat typy atomů.  Staré typy budou ztraceny.  Pokračovat?"),
    ]

    def test_loadstringa_gives_the_text_in_the_system_code_page(self):
        for row in self.ROWS:
            with self.subTest(row=row):
                library = english_library() if row.library == "en-US" else fixture_library(row.library)
                seen = describe(library, row.code_page, [row.number])
                self.assertEqual(str(row.code_page), seen.facts["acp"])
                wide, ansi, to_system, _ = seen.texts[row.number]
                self.assertEqual(row.ansi, ansi.decode(f"cp{row.code_page}"))
                # Exactly the wide text through the system's code page, which,
                # where it holds every character, is Python's codec's.
                self.assertEqual(to_system, ansi)
                system = f"cp{row.code_page}"
                if wide.encode(system, errors="replace").decode(system) == wide:
                    self.assertEqual(wide.encode(system), ansi)
                else:
                    self.assertNotEqual(wide, row.ansi)

    def test_the_wide_fetch_is_exact_whatever_the_system_code_page(self):
        translations = po_translations(Path(required_env("CORVMSG_FIXTURE_PO_DIR")) / "ar.po")
        seen = describe(fixture_library("ar-SA"), 1251, sorted(translations))
        self.assertEqual("1251", seen.facts["acp"])
        self.assertEqual(translations, {number: texts[0] for number, texts in seen.texts.items()})

    def test_a_library_of_the_system_code_page_gives_its_own_bytes_for_every_translation(self):
        # The one case where the 8-bit fetch is exact: the library's code
        # page, as its version block gives it, is the system's.
        translations = po_translations(Path(required_env("CORVMSG_FIXTURE_PO_DIR")) / "cs.po")
        seen = describe(fixture_library("cs-CZ"), 1250, sorted(translations))
        self.assertEqual("0x000004E2", seen.facts["translation"].split()[1])
        self.assertEqual("1250", seen.facts["acp"])
        self.assertGreaterEqual(len(translations), 10)
        for number, text in translations.items():
            wide, ansi, _, own = seen.texts[number]
            self.assertEqual((text, text.encode("cp1250")), (wide, ansi), number)
            self.assertEqual(own, ansi, number)


class FormattingFunctionsFillThePlaceholders(unittest.TestCase):
    """One text of each kind of placeholder, filled by each function with the
    same arguments; what the text means is Python's printf-style formatting
    of it with the size mark "F" dropped."""

    LONG = "x" * 160  # cut to 150 by "%.150Fs"
    CASES = {
        12624: ["s:alpha", "s:beta"],  # "%Fs" before "%s"
        14592: [f"s:{LONG}"],  # "%.150Fs"
        12608: ["i:1037", "s:gamma"],  # "%ld", then "%Fs"
        17472: ["i:48879"],  # "%lx"
        12320: ["s:delta", "f:1.5", "f:2500000"],  # "%s", "%g" in both forms
        13122: ["i:65", "s:epsilon", "i:77"],  # "%c"
    }
    FILLED_AS_MEANT = ["msvcrt _snprintf", "msvcrt _snwprintf", "msvcrt _snprintf, portable",
                       "msvcrt _snwprintf, portable", "mingw snprintf, portable", "mingw snwprintf, portable",
                       "ucrt snprintf, portable", "ucrt snwprintf, portable"]

    @classmethod
    def setUpClass(cls):
        reader_dump = Suite.artefacts / "en-US-reader.txt"
        subprocess.run([required_env("READER_STRING_DUMP"), english_library(), reader_dump], check=True, timeout=60)
        cls.texts = texts_of(read_dump(reader_dump))
        cases = Suite.artefacts / "cases.txt"
        cases.write_text("".join(f"{n} {' '.join(a)}\n" for n, a in cls.CASES.items()), "ascii")
        filled = Suite.artefacts / "filled.txt"
        filled.unlink(missing_ok=True)
        done = Suite.prefix.run(f"{required_env('WINE_PROGRAMS_DIR')}/fill_placeholders.exe",
                                windows_path(english_library()), windows_path(cases), windows_path(filled))
        if done.returncode != 0:
            raise AssertionError(f"fill_placeholders.exe failed ({done.returncode}): "
                                 f"{done.stderr.decode(errors='replace')}")
        cls.filled = {}
        for line in filled.read_text("ascii").splitlines():
            number, function, result, text = line.split("\t")
            cls.filled[(int(number), function)] = (int(result), unescape(text))

    def meant(self, number):
        arguments = [{"s": str, "i": int, "f": float}[a[0]](a[2:]) for a in self.CASES[number]]
        return re.sub(r"%(\.?\d*)F?s", r"%\1s", self.texts[number]) % tuple(arguments)

    def test_every_kind_is_in_a_text_filled(self):
        kinds = {kind for number in self.CASES for kind in re.findall(r"%[.\d]*[lF]?[a-z]", self.texts[number])}
        self.assertEqual({"%Fs", "%.150Fs", "%ld", "%lx", "%g", "%s", "%c"}, kinds)

    def test_msvcrt_and_the_portable_placeholders_fill_the_texts_as_meant(self):
        for number in self.CASES:
            for function in self.FILLED_AS_MEANT:
                with self.subTest(number=number, function=function):
                    meant = self.meant(number)
                    if function.startswith("msvcrt"):
                        # msvcrt writes an exponent with three digits at least.
                        meant = re.sub(r"e([+-])(\d\d)\b", r"e\g<1>0\2", meant)
                    self.assertEqual((len(meant), meant), self.filled[(number, function)])
        self.assertIn("'" + "x" * 150 + "'", self.filled[(14592, "msvcrt _snprintf")][1])
        self.assertIn("2.5e+006", self.filled[(12320, "msvcrt _snprintf")][1])

    def test_mingw_and_ucrt_read_fs_as_a_floating_point_conversion(self):
        for function in ("mingw snprintf", "ucrt snprintf"):
            with self.subTest(function=function):
                self.assertEqual("Template 0.000000s referred to unknown atoms: beta.",
                                 self.filled[(12624, function)][1])
                self.assertEqual(f"Ignoring bad text message: '0.{'0' * 150}s'.", self.filled[(14592, function)][1])

    def test_wsprintf_prints_fs_takes_no_argument_for_it_and_knows_no_g(self):
        for function in ("wsprintfA", "wsprintfW"):
            with self.subTest(function=function):
                self.assertEqual("Template Fs referred to unknown atoms: alpha.", self.filled[(12624, function)][1])
                self.assertEqual("Value 'delta' is not greater or equal to g and less than or equal to g.",
                                 self.filled[(12320, function)][1])

    def test_the_own_stdio_takes_an_8_bit_text_for_a_wide_s(self):
        # As the C standard says: a wide text must spell every text
        # placeholder "%ls"; "%s" shows the first letter of the wide text.
        self.assertEqual("Value 'd' is not greater or equal to 1.5 and less than or equal to 2.5e+06.",
                         self.filled[(12320, "mingw snwprintf")][1])


class TheApplicationTellsWhatItLoaded(unittest.TestCase):
    class Row(NamedTuple):
        library: Path
        language: int  # the string table's and Translation's
        code_page: int  # Translation's
        locale: str  # Windows' name of that language, or its refusal
        reading_layout: str  # 1 for right to left

    def rows(self):
        return [
            self.Row(english_library(), 0x0409, 1252, "en-US", "0"),
            self.Row(language_library("de-DE"), 0x0407, 1252, "de-DE", "0"),
            self.Row(fixture_library("ar-SA"), 0x0401, 1256, "ar-SA", "1"),
            self.Row(fixture_library("he-IL"), 0x040D, 1255, "he-IL", "1"),
            self.Row(fixture_library("fa-IR"), 0x0429, 1256, "fa-IR", "1"),
            self.Row(fixture_library("th-TH"), 0x041E, 874, "th-TH", "0"),
            # The pseudo-locale has no name Windows gives for its id.
            self.Row(language_library("qps-ploc"), 0x0501, 1252, "<error 87>", None),
        ]

    def test_language_locale_and_reading_order_of_each_library(self):
        self.assertEqual(PE_MACHINES["x86_64"], pe_machine(f"{required_env('WINE_PROGRAMS_DIR')}/language_library.exe"))
        for row in self.rows():
            with self.subTest(library=row.library.parent.name):
                self.assertEqual(PE_MACHINES["i386"], pe_machine(row.library))
                facts = describe(row.library).facts
                self.assertEqual(f"0x{row.language:08X}", facts["table-language"])
                self.assertEqual(f"0x{row.language:08X} 0x{row.code_page:08X}", facts["translation"])
                self.assertEqual(row.locale, facts["locale"])
                self.assertEqual(row.reading_layout, facts.get("reading-layout"))
                if row.library != english_library():
                    # The folder the kit builds a language in: the locale's
                    # name, which the pseudo-locale's id does not give.
                    self.assertEqual(row.library.parent.name == row.locale, row.reading_layout is not None)


    def test_a_missing_language_folder_is_error_2(self):
        missing = Suite.artefacts / "xx-XX" / "corvmsg.dll"
        done = Suite.prefix.run(f"{required_env('WINE_PROGRAMS_DIR')}/language_library.exe",
                                windows_path(english_library()), windows_path(missing),
                                windows_path(Suite.artefacts / "missing.txt"))
        self.assertEqual(1, done.returncode)
        self.assertEqual(f"language_library: cannot load {windows_path(missing)} as an image resource (error 2)",
                         done.stderr.decode().strip())


class RightToLeftLayout(unittest.TestCase):
    def test_the_process_layout_mirrors_windows_and_message_boxes(self):
        for options, mirrored in (([], "0"), (["--rtl"], "1")):
            with self.subTest(options=options):
                out = Suite.artefacts / f"layout{''.join(options)}.txt"
                out.unlink(missing_ok=True)
                done = Suite.prefix.run(f"{required_env('WINE_PROGRAMS_DIR')}/mirrored_layout.exe", *options,
                                        windows_path(out))
                self.assertEqual(0, done.returncode, done.stderr.decode(errors="replace"))
                self.assertEqual([f"process-layoutrtl={mirrored}", f"window-layoutrtl={mirrored}",
                                  f"box-layoutrtl={mirrored}", "box-answer=1"], out.read_text("ascii").splitlines())


class TheVersionBlockTellsTheRelease(unittest.TestCase):
    @staticmethod
    def copy_with(library, name, old, new, after=b""):
        """A copy of the library in which the first occurrence of old after
        the first of after is new: the library as another release would
        stamp it."""
        data = library.read_bytes()
        at = data.index(old, data.index(after))
        copy = Suite.artefacts / name / "corvmsg.dll"
        copy.parent.mkdir(exist_ok=True)
        copy.write_bytes(data[:at] + new + data[at + len(old):])
        return copy

    @staticmethod
    def copy_without_version_block(library):
        """A copy of the library whose version resource (type 16) is given
        another type in the root of its resource tree: a library without a
        version block."""
        data = bytearray(library.read_bytes())
        pe = int.from_bytes(data[0x3C:0x40], "little")
        sections, optional = struct.unpack_from("<H", data, pe + 6)[0], struct.unpack_from("<H", data, pe + 20)[0]
        headers = [pe + 24 + optional + 40 * i for i in range(sections)]
        root = next(struct.unpack_from("<I", data, at + 20)[0] for at in headers if data[at:at + 8] == b".rsrc\0\0\0")
        entries = sum(struct.unpack_from("<HH", data, root + 12))
        types = [root + 16 + 8 * i for i in range(entries)]
        struct.pack_into("<I", data, next(at for at in types if struct.unpack_from("<I", data, at)[0] == 16), 0x7FFF)
        copy = Suite.artefacts / "no-version" / "corvmsg.dll"
        copy.parent.mkdir(exist_ok=True)
        copy.write_bytes(data)
        return copy

    def test_libraries_of_the_release_and_of_another(self):
        german = language_library("de-DE")
        signature = (0xFEEF04BD).to_bytes(4, "little")
        at = german.read_bytes().index(signature)
        # Signature, structure version, file version and product version
        # (each high, then low half).
        fixed = german.read_bytes()[at:at + 24]
        other_file = fixed[:12] + (1).to_bytes(4, "little") + fixed[16:]
        other_product = fixed[:20] + (2).to_bytes(4, "little")
        rows = [
            (english_library(), "same"),
            (german, "same"),
            (fixture_library("ar-SA"), "same"),
            (self.copy_with(german, "other-file", fixed, other_file), "differs: fixed file 8.0.0.1, English 8.0.0.0"),
            (self.copy_with(german, "other-product-version", fixed, other_product),
             "differs: fixed product 8.0.0.2, English 8.0.0.0"),
            (self.copy_with(german, "other-strings", "8.0.0.0".encode("utf-16-le"), "8.0.0.9".encode("utf-16-le"),
                            after="FileVersion".encode("utf-16-le")),
             "differs: FileVersion 8.0.0.9, English 8.0.0.0"),
            (self.copy_with(german, "other-product", "Corvane".encode("utf-16-le"), "Corvanf".encode("utf-16-le"),
                            after="ProductName".encode("utf-16-le")), "differs: ProductName Corvanf, English Corvane"),
            (self.copy_without_version_block(german), "unknown: a version block cannot be read"),
        ]
        for library, release in rows:
            with self.subTest(library=library.parent.name):
                self.assertEqual(release, describe(library).facts["release"])


if __name__ == "__main__":
    main("corvmsg_application", needs_display=True, programs=["msgattrib"], locales=list(LOCALES.values()))
