"""The shipped binaries as a release team receives them: a fixed time stamp."""

import os
import unittest
from pathlib import Path

from pe_layout import read_layout


def shipped():
    """[(name, path, time-stamp file of its build)]"""
    builds = Path(os.environ["CROSS_BUILDS"])
    return [("corvmsg.dll", builds / "windows-i686/strings/corvmsg.dll", builds / "windows-i686/source_date_epoch"),
            ("usernest.exe i686", builds / "windows-i686/setup/usernest.exe", builds / "windows-i686/source_date_epoch"),
            ("usernest.exe x86_64", builds / "windows-x86_64/setup/usernest.exe",
             builds / "windows-x86_64/source_date_epoch")]


class ShippedBinaries(unittest.TestCase):

    def each(self, check):
        """Runs check(layout, time-stamp file) on every shipped binary."""
        for name, path, epoch_file in shipped():
            with self.subTest(binary=name):
                check(read_layout(path.read_bytes()), epoch_file)

    def test_time_stamp_is_the_build_epoch_not_the_link_time(self):
        def check(layout, epoch_file):
            self.assertEqual(int(epoch_file.read_text()), layout.time_stamp)
        self.each(check)


if __name__ == "__main__":
    unittest.main(verbosity=2)
