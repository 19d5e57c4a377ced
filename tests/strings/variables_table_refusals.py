"""make_variables_rc.py refuses a row of variables.tsv that the resource
script could not hold as it is, naming the line, and writes nothing."""

import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

SCRIPT = Path(__file__).resolve().parents[2] / "strings/make_variables_rc.py"


class VariablesTableRefusals(unittest.TestCase):
    def run_script(self, table_text):
        folder = tempfile.TemporaryDirectory(prefix="corvane-variables-")
        self.addCleanup(folder.cleanup)
        scratch = Path(folder.name)
        table, output = scratch / "variables.tsv", scratch / "variables.rc"
        table.write_bytes(table_text.encode("latin-1"))
        done = subprocess.run([sys.executable, SCRIPT, "--table", table, "--output", output],
                              capture_output=True, text=True)
        return done, output

    def test_a_good_table_is_written(self):
        done, output = self.run_script("# comment\n24576\talpha\tThe first.\n25179\tzeta\tThe last.\n")
        self.assertEqual(0, done.returncode, done.stderr)
        self.assertIn('  26624, "The first."', output.read_text())

    def test_each_bad_row_is_refused_with_its_line(self):
        good = "24576\talpha\tThe first.\n"
        cases = [
            ("a double quote", good + '24577\tbeta\tSay "hi".\n', "2: character '\"' cannot be stored"),
            ("a backslash", good + "24577\tbeta\tC:\\temp\n", "2: character '\\\\' cannot be stored"),
            ("a control character", good + "24577\tbeta\tbell\x7f\n", "2: character '\\x7f' cannot be stored"),
            ("a number below the range", "24575\talpha\tA.\n", "1: number '24575' is outside 24576-25179"),
            ("a number above the range", good + "25180\tbeta\tB.\n", "2: number '25180' is outside"),
            ("a number out of order", good + "24576\tbeta\tB.\n", "2: number 24576 does not follow 24576"),
            ("a name out of order", good + "24577\talpha\tB.\n", "2: name 'alpha' does not sort after 'alpha'"),
            ("an empty description", good + "24577\tbeta\t\n", "2: empty field"),
            ("two fields", good + "24577\tbeta\n", "2: expected 3 tab-separated fields, found 2"),
        ]
        for what, table, says in cases:
            with self.subTest(case=what):
                done, output = self.run_script(table)
                self.assertNotEqual(0, done.returncode)
                self.assertIn(says, done.stderr)
                self.assertFalse(output.exists())


if __name__ == "__main__":
    unittest.main(verbosity=2)
