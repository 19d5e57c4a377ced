"""The shipped i686 usernest.exe itself, run by 32-bit Wine in a 64-bit
prefix as on 64-bit Windows: it reads the machine-wide branch through the
32-bit view (HKLM\\SOFTWARE\\WOW6432Node\\...) and writes the shared
HKCU\\SOFTWARE. Its real message boxes are answered with key presses on a
virtual display, and the per-user branch is compared value by value with the
branch it read."""

import time

from test_usernest_code_pages import LOCALES, RUSSIAN_WINDOWS_ZOE, CodePageCase
from usernest_fixture import (EXIT_COMPLETED, EXIT_DECLINED, EXIT_SETTING_MISSING, MACHINE_PRODUCT,
                              SECTIONS_BEFORE_AMBER2)
from winetest import main


class ShippedI686Usernest(CodePageCase):
    view = 32

    def install_sample(self):
        """The sample where a 32-bit installer puts it, and beside it in the
        64-bit view a copy that differs in one value: a program that read the
        64-bit view would copy that value."""
        self.wine.import_reg(self.sample)
        self.wine.import_text("Windows Registry Editor Version 5.00\n\n"
                              f'[{MACHINE_PRODUCT}\\Preferences]\n"MouseMode"="read from the 64-bit view"\n')
        super().install_sample()

    def timed_answer(self, keys):
        started = time.monotonic()
        status = self.answer(keys)
        print(f"\n  usernest.exe answered {'+'.join(keys)} in {time.monotonic() - started:.1f} s", flush=True)
        return status

    def test_yes_copies_the_32_bit_view_of_the_machine_wide_branch(self):
        self.install_sample()
        self.assertEqual(EXIT_COMPLETED, self.timed_answer(["y", "Return"]))
        self.assertBranch(self.machine_branch_with_folder_values(), self.user_branch())

    def test_no_writes_only_the_folder_values(self):
        self.install_sample()
        self.assertEqual(EXIT_DECLINED, self.timed_answer(["n", "Return"]))
        self.assertBranch(self.folder_values_only(), self.user_branch())

    def test_setting_missing_from_the_32_bit_view_stops_the_copy(self):
        # Present in the 64-bit view, missing from the view the program reads.
        self.install_sample()
        self.wine.import_text("Windows Registry Editor Version 5.00\n\n"
                              f'[{MACHINE_PRODUCT}\\amber\\amber2]\n"FileFormat"=-\n', view=32)
        self.assertEqual(EXIT_SETTING_MISSING, self.timed_answer(["y", "Return"]))
        self.assertBranch(self.copy_stopped_at("amber\\amber2", SECTIONS_BEFORE_AMBER2), self.user_branch())

    def test_a_russian_windows_user_outside_its_code_page_gets_a_folder_that_opens(self):
        # Code page 1251: the folder values name the folder, a Cyrillic
        # setting is copied exactly.
        self.run_row(RUSSIAN_WINDOWS_ZOE)


if __name__ == "__main__":
    main("usernest-i686", needs_display=True, locales=[LOCALES[RUSSIAN_WINDOWS_ZOE.code_page]])
