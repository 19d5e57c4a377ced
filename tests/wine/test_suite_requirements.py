"""A Wine suite first checks that the system has what it needs (Wine, the
programs of its display, the locales it runs programs in) and, when
something is missing, ends naming it before it starts anything. Runs no
Wine program itself."""

import os
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

import winetest

HERE = Path(__file__).resolve().parent


class SuiteRequirements(unittest.TestCase):

    def test_what_exists_adds_nothing_and_what_is_missing_is_named(self):
        self.assertEqual(winetest.missing_requirements(),
                         winetest.missing_requirements(programs=["sh"], locales=["C.UTF-8"]))
        missing = winetest.missing_requirements(programs=["corvane-no-such-program"], locales=["xx_XX.UTF-8"])
        self.assertIn("the program corvane-no-such-program (Debian package corvane-no-such-program)", missing)
        self.assertIn("the locale xx_XX.UTF-8 (scripts/install-deps.sh makes it: enabled in /etc/locale.gen, "
                      "then locale-gen)", missing)

    def test_a_suite_without_what_it_needs_ends_naming_it_before_it_starts(self):
        with tempfile.TemporaryDirectory() as empty:
            cases = [
                ("a locale that does not exist", "locales=['xx_XX.UTF-8']", {},
                 ["the locale xx_XX.UTF-8 (scripts/install-deps.sh"]),
                ("no programs on the PATH", "needs_display=True", {"PATH": empty},
                 ["the program wineserver (Debian package wine)", "the program Xvfb (Debian package xvfb)",
                  "the program xdotool (Debian package xdotool)"]),
                ("no wine64", "", {"WINE64": f"{empty}/wine64"},
                 ["wine64 not found (install the Debian package wine64, or set WINE64)"]),
            ]
            for what, arguments, environment, named in cases:
                with self.subTest(case=what):
                    prefixes = set(Path("/tmp").glob("wine-requirements-probe-*"))
                    done = subprocess.run(
                        [sys.executable, "-c", f"import winetest; winetest.main('requirements-probe', {arguments})"],
                        env=dict(os.environ, PYTHONPATH=str(HERE), **environment), capture_output=True, text=True,
                        timeout=60)
                    self.assertEqual(1, done.returncode, done.stderr)
                    self.assertIn("suite requirements-probe cannot run: this system lacks", done.stderr)
                    for line in named:
                        self.assertIn(line, done.stderr)
                    self.assertEqual(prefixes, set(Path("/tmp").glob("wine-requirements-probe-*")),
                                     "a prefix was made")


if __name__ == "__main__":
    unittest.main(verbosity=2)
