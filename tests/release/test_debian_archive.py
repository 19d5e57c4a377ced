"""scripts/debian-archive.sh: the Debian archive a machine's apt configuration
names, which CI bootstraps its fresh Debian 12 from."""

import os
import subprocess
import tempfile
import unittest
from pathlib import Path

SCRIPT = Path(__file__).resolve().parents[2] / "scripts" / "debian-archive.sh"

ONE_LINE = """\
# deb http://commented.invalid/mirror bookworm main
deb-src http://sources.invalid/mirror bookworm main
deb [arch=amd64 signed-by=/k.gpg] http://one-line.invalid/mirror/ bookworm main
deb http://one-line.invalid/security bookworm-security main
"""

DEB822 = """\
Types: deb-src
URIs: http://sources.invalid/mirror
Suites: bookworm

Types: deb
URIs: http://disabled.invalid/mirror
Suites: bookworm
Enabled: no

# a comment
Types: deb
URIs: http://proxy.invalid:3142/mirror
Suites: bookworm bookworm-updates
Components: main

Types: deb
URIs: http://proxy.invalid:3142/mirror-security
Suites: bookworm-security
"""


class DebianArchive(unittest.TestCase):

    def run_script(self, suite, files, **env):
        with tempfile.TemporaryDirectory() as etc:
            (Path(etc) / "sources.list.d").mkdir()
            for name, text in files.items():
                (Path(etc) / name).write_text(text)
            environment = {key: value for key, value in os.environ.items()
                           if key not in ("DEBIAN_MIRROR", "DEBIAN_SECURITY_MIRROR")}
            environment.update(APT_ETC=etc, **env)
            return subprocess.run(["sh", str(SCRIPT), suite], env=environment, capture_output=True, text=True)

    def test_the_first_deb_source_of_the_suite(self):
        cases = [
            # (files, suite, archive)
            ({"sources.list": ONE_LINE}, "bookworm", "http://one-line.invalid/mirror"),
            ({"sources.list": ONE_LINE}, "bookworm-security", "http://one-line.invalid/security"),
            ({"sources.list.d/debian.sources": DEB822}, "bookworm", "http://proxy.invalid:3142/mirror"),
            ({"sources.list.d/debian.sources": DEB822}, "bookworm-updates", "http://proxy.invalid:3142/mirror"),
            ({"sources.list.d/debian.sources": DEB822}, "bookworm-security",
             "http://proxy.invalid:3142/mirror-security"),
            # sources.list is read before sources.list.d, as apt reads them.
            ({"sources.list": ONE_LINE, "sources.list.d/debian.sources": DEB822}, "bookworm",
             "http://one-line.invalid/mirror"),
        ]
        for files, suite, archive in cases:
            with self.subTest(files=list(files), suite=suite):
                done = self.run_script(suite, files)
                self.assertEqual((0, archive + "\n"), (done.returncode, done.stdout), done.stderr)

    def test_a_variable_overrides_the_configuration(self):
        files = {"sources.list.d/debian.sources": DEB822}
        done = self.run_script("bookworm", files, DEBIAN_MIRROR="http://given.invalid/mirror")
        self.assertEqual("http://given.invalid/mirror\n", done.stdout)
        done = self.run_script("bookworm-security", files, DEBIAN_SECURITY_MIRROR="http://given.invalid/security")
        self.assertEqual("http://given.invalid/security\n", done.stdout)

    def test_no_source_for_the_suite_is_an_error_that_says_what_to_set(self):
        for files in ({}, {"sources.list.d/debian.sources": DEB822}):
            done = self.run_script("trixie", files)
            self.assertEqual(1, done.returncode)
            self.assertEqual("", done.stdout)
            self.assertIn("no deb source for suite 'trixie'", done.stderr)
            self.assertIn("DEBIAN_MIRROR", done.stderr)


if __name__ == "__main__":
    unittest.main()
