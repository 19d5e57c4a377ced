"""The language build as a team runs it: CORVANE_LANGUAGES and each
language's CORVANE_LANGUAGE_OPTIONS_<code>, refused at configure when they
cannot be built, then passed to po-import in the i686 build, which holds the
translation to them."""

import os
import shutil
import subprocess
import tempfile
import unittest
from pathlib import Path


def env(name):
    value = os.environ.get(name)
    if not value:
        raise SystemExit(f"environment variable {name} is not set (run through ctest)")
    return Path(value)


SOURCE = env("SOURCE_DIR")


def cmake(*arguments):
    return subprocess.run(["cmake", *map(str, arguments)], capture_output=True, text=True,
                          timeout=300)


def error_lines(output):
    """The lines of CMake's error and warning messages, as a reader sees them."""
    return [line.strip() for line in output.splitlines() if line.startswith("   corvmsg:")]


class Scratch(unittest.TestCase):
    def setUp(self):
        self.scratch = Path(tempfile.mkdtemp(prefix="corvane-language-build-"))
        self.addCleanup(shutil.rmtree, self.scratch, ignore_errors=True)
        self.translations = self.scratch / "translations"
        self.translations.mkdir()
        shutil.copyfile(SOURCE / "samples/translations/de.po", self.translations / "de.po")
        # Persian as the Persian keyboard types it (Farsi yeh, Persian digits).
        shutil.copyfile(env("FIXTURE_PO_DIR") / "fa.po", self.translations / "fa.po")


class TheConfigureStepRefuses(Scratch):
    """The native build's configure step, before any tool is built: one line
    that names what is wrong, and nothing configured for the cross builds."""

    def configure(self, languages, **options):
        arguments = [f"-DCORVANE_LANGUAGE_OPTIONS_{code}={value}" for code, value in options.items()]
        return cmake("-S", SOURCE, "-B", self.scratch / "build", "-UCORVANE_LANGUAGE_OPTIONS_*",
                     f"-DCORVANE_LANGUAGES={languages}",
                     f"-DCORVANE_TRANSLATIONS_DIR={self.translations}", *arguments)

    def test_languages_and_options_it_cannot_build(self):
        no_code_page = ("which Windows gives no ANSI code page (its locales are Unicode-only); "
                        "corvmsg.dll's texts must fit one for the 8-bit LoadString, so the kit "
                        "cannot build it: its users get the English library")
        reasons = "fuzzy, untranslated, stale, protected, unknown, skipped or all"
        rows = [
            ("de;hi;fa", {}, f'CORVANE_LANGUAGES: "hi" is Hindi, {no_code_page}'),
            ("ka_GE", {}, f'CORVANE_LANGUAGES: "ka_GE" is Georgian, {no_code_page}'),
            ("hy", {}, f'CORVANE_LANGUAGES: "hy" is Armenian, {no_code_page}'),
            ("xx", {}, 'CORVANE_LANGUAGES: no language "xx" in the table '
                       "(strtable language lists the codes it builds)"),
            ("de;fr", {}, f"CORVANE_LANGUAGES names fr, but there is no {self.translations}/fr.po"),
            ("de", {"de": "--fail-on=fuzzy,old"},
             f'CORVANE_LANGUAGE_OPTIONS_de: --fail-on names {reasons}, separated by commas, '
             'not "fuzzy,old"'),
            ("de", {"de": "--list="},
             f'CORVANE_LANGUAGE_OPTIONS_de: --list names {reasons}, separated by commas, not ""'),
            ("fa", {"fa": "--substitute;--substitue"},
             'CORVANE_LANGUAGE_OPTIONS_fa: "--substitue" is not an option the build gives '
             "po-import (--substitute, --fail-on=REASONS, --list=REASONS)"),
            ("de", {"de": "--language=fr"},
             'CORVANE_LANGUAGE_OPTIONS_de: "--language=fr" is not an option the build gives '
             "po-import (--substitute, --fail-on=REASONS, --list=REASONS)"),
        ]
        for languages, options, message in rows:
            with self.subTest(languages=languages, options=options):
                run = self.configure(languages, **options)
                self.assertNotEqual(0, run.returncode, run.stdout)
                self.assertEqual(["corvmsg: " + message], error_lines(run.stderr), run.stderr)
                self.assertIn("Configuring incomplete", run.stdout + run.stderr)

    def test_options_of_a_language_left_out_are_named(self):
        run = self.configure("de", fa="--substitute")
        self.assertEqual(0, run.returncode, run.stderr)
        self.assertEqual(["corvmsg: CORVANE_LANGUAGE_OPTIONS_fa names no language of "
                          "CORVANE_LANGUAGES (de); its options are not used"],
                         error_lines(run.stderr))

    def test_the_cross_build_is_given_each_languages_options(self):
        run = self.configure("de;fa", fa="--substitute;--fail-on=fuzzy,stale")
        self.assertEqual(0, run.returncode, run.stderr)
        self.assertEqual([], error_lines(run.stderr))
        command = next((self.scratch / "build").rglob("windows-i686-cfgcmd.txt")).read_text()
        for argument in ("-DCORVANE_LANGUAGES=de|fa", "-DCORVANE_LANGUAGE_OPTIONS_de=;",
                         "-DCORVANE_LANGUAGE_OPTIONS_fa=--substitute|--fail-on=fuzzy,stale;"):
            self.assertIn(argument, command)


class TheBuildIsTheGate(Scratch):
    """The i686 build, configured as the native build configures it, builds
    each language through po-import with that language's options."""

    def configure(self, languages, **options):
        arguments = [f"-DCORVANE_LANGUAGE_OPTIONS_{code}={value}" for code, value in options.items()]
        run = cmake("-S", SOURCE, "-B", self.build, f"-DCMAKE_TOOLCHAIN_FILE={SOURCE}/cmake/mingw-i686.cmake",
                    "-DCMAKE_BUILD_TYPE=Release", f"-DSTRTABLE_TOOL={env('STRTABLE_TOOL')}",
                    f"-DCORVANE_LANGUAGES={languages}",
                    f"-DCORVANE_TRANSLATIONS_DIR={self.translations}", *arguments)
        self.assertEqual(0, run.returncode, run.stderr)
        return run

    def build_language(self, locale):
        return cmake("--build", self.build, "--target", f"corvmsg-{locale}", "-j2")

    def setUp(self):
        super().setUp()
        self.build = self.scratch / "i686"

    def test_each_language_is_imported_with_its_own_options(self):
        library = self.build / "strings/languages/fa-IR/corvmsg.dll"
        # Without --substitute the Farsi yeh is refused, and no library is made...
        self.configure("de;fa", fa="")
        refused = self.build_language("fa-IR")
        self.assertNotEqual(0, refused.returncode)
        self.assertIn("U+06CC (ی) (ARABIC LETTER FARSI YEH)", refused.stdout + refused.stderr)
        self.assertFalse(library.exists())
        # ... with it, stored as the yeh code page 1256 holds; German untouched.
        self.configure("de;fa", fa="--substitute")
        stored = self.build_language("fa-IR")
        self.assertEqual(0, stored.returncode, stored.stdout + stored.stderr)
        self.assertIn("stored U+06CC (ی) as U+064A (ي)", stored.stdout + stored.stderr)
        self.assertTrue(library.exists())
        self.assertEqual(0, self.build_language("de-DE").returncode)

    def test_fail_on_makes_the_build_refuse_kept_english(self):
        # The sample holds one fuzzy entry: the gate on fuzzy fails the build.
        self.configure("de", de="--fail-on=fuzzy")
        gated = self.build_language("de-DE")
        self.assertNotEqual(0, gated.returncode)
        self.assertIn("de.po: nothing written: 1 fuzzy text(s) keep their English, which "
                      "--fail-on refuses", gated.stdout + gated.stderr)
        self.assertFalse((self.build / "strings/languages/de-DE/corvmsg.dll").exists())

    def test_a_folder_an_earlier_configure_left_is_removed(self):
        self.configure("de;fa", fa="--substitute")
        self.assertEqual(0, self.build_language("fa-IR").returncode)
        self.configure("de")
        languages = self.build / "strings/languages"
        self.assertEqual(["de-DE"], sorted(p.name for p in languages.iterdir() if p.is_dir()))


if __name__ == "__main__":
    unittest.main()
