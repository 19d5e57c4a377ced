"""Which leaf Windows' LoadString takes where one string block is stored in
several leaves, some of them in one language: the loader finds a language
by a binary search over the block's language directory, so of several
leaves in the user interface's language it takes the one the search lands
on, not always the first. Small libraries built for the purpose, each
leaf's texts naming the leaf, are read by LoadString under Wine (64-bit)
and by our reader; every number must fetch alike."""

import subprocess
import unittest

from test_corvmsg_loadstring import dump_with_windows, read_dump
from winetest import Suite, main, required_env


class OneBlockInSeveralLeavesOfOneLanguage(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        folder = Suite.artefacts / "leaves"
        folder.mkdir(parents=True, exist_ok=True)
        written = subprocess.run([required_env("DUPLICATE_LEAF_IMAGES"), folder], check=True,
                                 capture_output=True, text=True, timeout=60)
        cls.libraries = [line for line in written.stdout.splitlines() if line]

    def test_every_number_fetches_as_our_reader_fetches_it(self):
        self.assertGreaterEqual(len(self.libraries), 5)
        for library in self.libraries:
            with self.subTest(library=library):
                windows = dump_with_windows(library, Suite.artefacts / "leaves-windows.txt")
                reader_dump = Suite.artefacts / "leaves-reader.txt"
                subprocess.run([required_env("READER_STRING_DUMP"), library, reader_dump], check=True,
                               timeout=60)
                reader = read_dump(reader_dump)
                # The block's texts are there, naming the leaf taken.
                self.assertIn(" language ", windows["16"])
                differing = [key for key in windows if windows[key] != reader.get(key)]
                report = "\n".join(f"Windows: {windows[k]}\nreader:  {reader.get(k)}" for k in differing[:4])
                self.assertEqual([], differing, report)


if __name__ == "__main__":
    main("loadstring_leaves")
