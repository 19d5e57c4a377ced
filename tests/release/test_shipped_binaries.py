"""The shipped binaries as a release team receives them: a fixed time stamp,
no symbol table or debug data, nothing after the last section but an
Authenticode signature, corvmsg.dll within 1% of the smallest PE file that
holds its content, and a SHA-256 sum beside each that matches it."""

import hashlib
import os
import sys
import unittest
from pathlib import Path

from pe_layout import CERTIFICATE_DIRECTORY, DEBUG_DIRECTORY, read_layout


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

    def test_no_symbol_table_and_no_debug_data(self):
        def check(layout, _):
            self.assertEqual((0, 0), (layout.symbol_table_offset, layout.symbol_count))
            self.assertEqual((0, 0), layout.directories[DEBUG_DIRECTORY])
            # Long section names ("/4") are what GNU ld gives .debug_* sections.
            names = [s.name for s in layout.sections]
            self.assertEqual([], [n for n in names if n.startswith(".debug") or n.startswith("/")], names)
        self.each(check)

    def test_nothing_after_the_last_section_but_a_signature(self):
        def check(layout, _):
            offset, size = layout.directories[CERTIFICATE_DIRECTORY]
            if size:
                self.assertEqual((layout.raw_end + 7) & ~7, offset)
                self.assertEqual(layout.size, offset + size)
            else:
                self.assertEqual(layout.size, layout.raw_end)
        self.each(check)

    def test_corvmsg_is_within_one_percent_of_its_content(self):
        data = shipped()[0][1].read_bytes()
        layout = read_layout(data)
        _, certificate_size = layout.directories[CERTIFICATE_DIRECTORY]
        image_size = layout.size - certificate_size
        minimum = layout.content_size()
        print(f"corvmsg.dll: {image_size} bytes, content {minimum} bytes, ratio {image_size / minimum:.4f}",
              file=sys.stderr)
        self.assertLessEqual(image_size, 1.01 * minimum)

    def test_checksum_file_beside_each_binary_matches_it(self):
        for name, path, _ in shipped():
            with self.subTest(binary=name):
                line = Path(str(path) + ".sha256").read_text()
                self.assertEqual(f"{hashlib.sha256(path.read_bytes()).hexdigest()}  {path.name}\n", line)


if __name__ == "__main__":
    unittest.main(verbosity=2)
