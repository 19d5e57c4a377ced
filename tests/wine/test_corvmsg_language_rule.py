"""The rule by which the application picks its language folder, run as the
application runs it: the reference loader (strings/loader) with the header
the build writes beside the folders, on Windows' own locale functions under
Wine. Every row of the kit's language table is a Windows locale of its
language id and reads its own folder; every locale Windows knows reads its
own folder, else its language's (and script's) main folder, else English;
the pseudo-locale, which Windows does not name, is reached by its language
id and by its name."""

import shutil
import subprocess
import unittest
from pathlib import Path

from winetest import Suite, main, required_env, windows_path

PROGRAM = "language_folder_choice.exe"
# Chinese is Traditional in these regions, which Windows' names for them
# carry instead of a script subtag.
TRADITIONAL_REGIONS = {"TW", "HK", "MO"}


def kit_rows():
    """(po code, locale, language id) of every row of strtable language."""
    listing = subprocess.run([required_env("STRTABLE_TOOL"), "language"], check=True,
                             capture_output=True, text=True).stdout
    return [(code, locale, int(langid, 16))
            for code, locale, langid, *_ in (line.split("\t") for line in listing.splitlines())]


def run(*arguments, env=None, program=PROGRAM):
    done = Suite.prefix.run(Path(required_env("WINE_PROGRAMS_DIR")) / program, *arguments, env=env)
    if done.returncode != 0:
        raise AssertionError(f"{program} {' '.join(map(str, arguments))} failed ({done.returncode}): "
                             f"{done.stderr.decode(errors='replace')}")
    return [line.split("\t") for line in done.stdout.decode("utf-8").splitlines()]


def application_folder(name, folders, library=None):
    """An application folder with the English corvmsg.dll and a corvmsg.dll
    (`library` for each, else an empty file) in each folder named."""
    root = Suite.prefix.scratch / name
    shutil.rmtree(root, ignore_errors=True)
    root.mkdir(parents=True)
    shutil.copyfile(required_env("CORVMSG_DLL"), root / "corvmsg.dll")
    for folder in folders:
        (root / folder).mkdir()
        target = root / folder / "corvmsg.dll"
        if library:
            shutil.copyfile(library(folder), target)
        else:
            target.write_bytes(b"")
    return root


def main_folder(locale, rows):
    """The folder a locale reads when its own is missing, by its language
    and script: Chinese by script or region, Serbian by script, any other
    language its row written as the language alone."""
    subtags = locale.split("-")
    language = subtags[0].lower()
    if language == "zh":
        traditional = "Hant" in subtags or TRADITIONAL_REGIONS & set(subtags[1:])
        return "zh-TW" if traditional else "zh-CN"
    if language == "sr" and ("Latn" in subtags or "Cyrl" in subtags):
        return "sr-Latn-RS" if "Latn" in subtags else "sr-Cyrl-RS"
    return next((folder for code, folder, _ in rows if code == language and code != "en"), "")


class TheLanguageRule(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.rows = kit_rows()
        cls.folders = [locale for code, locale, _ in cls.rows if code != "en"]
        cls.every = windows_path(application_folder("every", cls.folders))
        cls.mains = sorted({main_folder(locale, cls.rows) for locale in cls.folders} - {""}
                           | {"qps-ploc"})
        cls.main_only = windows_path(application_folder("mains", cls.mains))
        # Every locale Windows knows, by the name LCIDToLocaleName gives its
        # language id: the name an application gets for a user of it.
        cls.windows_names = sorted({named for _, _, named in run("names") if named})

    def test_every_row_of_the_table_is_the_windows_locale_of_its_id(self):
        ids = [f"0x{langid:04X}" for code, _, langid in self.rows if code != "en"]
        lines = run("langid", self.every, *ids)
        for (code, locale, langid), line in zip(
                [row for row in self.rows if row[0] != "en"], lines):
            with self.subTest(code=code):
                # Windows names every row's id as the kit does, but the
                # pseudo-locale's, which the loader names from the header.
                windows = "error 87" if code == "qps-ploc" else locale
                self.assertEqual([f"0x{langid:04X}", locale, locale, windows], line)

    def test_every_windows_locale_reads_its_folder_or_its_main_one(self):
        self.assertGreater(len(self.windows_names), 150)
        for folders, root in ((self.folders, self.every), (self.mains, self.main_only)):
            chosen = dict(run("choose", root, *self.windows_names))
            for name in self.windows_names:
                with self.subTest(name=name, folders=len(folders)):
                    own = next((f for f in folders if f.lower() == name.lower()), None)
                    expected = own or main_folder(name, self.rows)
                    self.assertEqual(expected if expected in folders else "", chosen[name])

    def test_windows_ids_of_regional_users_read_the_kits_main_folders(self):
        # Only the main folders installed: the cases SUBLANG_DEFAULT and a
        # language-alone folder got wrong.
        rows = [("0x0807", "de-CH", "de-DE"), ("0x0C0C", "fr-CA", "fr-FR"),
                ("0x0C01", "ar-EG", "ar-SA"), ("0x0416", "pt-BR", "pt-PT"),
                ("0x0816", "pt-PT", "pt-PT"), ("0x2C0A", "es-AR", "es-ES"),
                ("0x040A", "es-ES_tradnl", "es-ES"), ("0x0804", "zh-CN", "zh-CN"),
                ("0x0C04", "zh-HK", "zh-TW"), ("0x1404", "zh-MO", "zh-TW"),
                ("0x1004", "zh-SG", "zh-CN"), ("0x1C1A", "sr-Cyrl-BA", "sr-Cyrl-RS"),
                ("0x2C1A", "sr-Latn-ME", "sr-Latn-RS"), ("0x0439", "hi-IN", ""),
                ("0x0809", "en-GB", ""), ("0x0501", "qps-ploc", "qps-ploc")]
        lines = run("langid", self.main_only, *[langid for langid, *_ in rows])
        self.assertEqual([list(row) for row in rows], [line[:3] for line in lines])

    def test_names_an_application_passes_itself(self):
        # A tester's or a user's choice, in any case; a name Windows' own
        # calls would not give, with a script subtag; no other folder.
        rows = [("qps-ploc", "qps-ploc"), ("QPS-PLOC", "qps-ploc"), ("DE-ch", "de-DE"),
                ("zh-Hant-HK", "zh-TW"), ("zh-Hans-SG", "zh-CN"), ("sr-Latn", "sr-Latn-RS"),
                ("srx", ""), ("d", ""), ("", ""), ("..\\mains\\de-DE", ""), ("de-DE\\..", ""),
                ("de-DE\\", "")]
        lines = run("choose", self.main_only, *[name for name, _ in rows])
        self.assertEqual([list(row) for row in rows], lines)

    def test_a_path_too_long_reads_nothing_past_its_buffer(self):
        # An application folder longer than the loader's path buffer: no
        # folder is found and nothing is loaded, rather than a write past it.
        root = self.main_only + "\\" + "x" * 4100
        self.assertEqual([["de-DE", ""]], run("choose", root, "de-DE"))
        done = Suite.prefix.run(Path(required_env("WINE_PROGRAMS_DIR")) / PROGRAM, "load", root,
                                "de-DE", "8192")
        self.assertEqual(3, done.returncode, done.stderr)

    def test_a_traditional_user_whose_folder_is_missing_reads_english(self):
        root = windows_path(application_folder("simplified", ["zh-CN"]))
        self.assertEqual([["zh-HK", ""], ["zh-SG", "zh-CN"]], run("choose", root, "zh-HK", "zh-SG"))

    def test_the_longest_fallback_wins_wherever_the_table_lists_it(self):
        # The loader built with a header that lists "zh-Hant" before "zh".
        root = windows_path(application_folder("longest", ["zh-TW", "zh-CN"]))
        self.assertEqual([["zh-Hant-HK", "zh-TW"], ["zh-SG", "zh-CN"]],
                         run("choose", root, "zh-Hant-HK", "zh-SG",
                             program="language_folder_choice_longest_first.exe"))

    def test_the_users_ui_language_picks_the_folder(self):
        for system_locale, line in (("zh_CN.UTF-8", ["0x0804", "zh-CN", "zh-CN", "zh-CN"]),
                                    ("hi_IN.UTF-8", ["0x0439", "hi-IN", "", "hi-IN"])):
            with self.subTest(system_locale=system_locale):
                env = {"LANG": system_locale, "LC_ALL": system_locale}
                self.assertEqual([line], run("user", self.every, env=env))

    def test_the_library_loaded_is_the_chosen_folders(self):
        languages = Path(required_env("CORVMSG_LANGUAGES_DIR"))
        root = windows_path(application_folder(
            "built", ["de-DE", "qps-ploc"], lambda folder: languages / folder / "corvmsg.dll"))
        english = run("load", root, "hi-IN", "8192")
        self.assertEqual([["Warning"]], english)
        self.assertEqual([["Warnung"]], run("load", root, "de-AT", "8192"))
        pseudo = run("load", root, "qps-ploc", "8192")[0][0]
        self.assertTrue(pseudo.startswith("[") and pseudo.endswith("]") and pseudo != "[Warning]",
                        pseudo)

    def test_the_header_beside_the_folders_is_the_one_the_loader_reads(self):
        beside = Path(required_env("CORVMSG_LANGUAGES_DIR")) / "corvmsg_languages.h"
        compiled = Path(required_env("WINE_PROGRAMS_DIR")) / "corvmsg_languages.h"
        self.assertEqual(compiled.read_bytes(), beside.read_bytes())


if __name__ == "__main__":
    main("corvmsg_language_rule", locales=["zh_CN.UTF-8", "hi_IN.UTF-8"])
