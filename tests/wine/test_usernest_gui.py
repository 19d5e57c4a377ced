"""The shipped usernest sources as built for x86_64, run under Wine on a
virtual display: its real message boxes are answered with key presses, as a
user would answer them."""

import shutil

from usernest_fixture import UsernestCase
from winetest import Suite, main


class UsernestAnsweredByKeys(UsernestCase):

    def test_yes_then_ok_copies_the_machine_wide_branch(self):
        self.install_sample()
        shot = Suite.artefacts / "question-box.png"
        self.assertEqual(0, self.answer(["y", "Return"], screenshot=shot))
        self.assertBranch(self.machine_branch_with_folder_values(), self.user_branch())
        self.assertTrue(shot.stat().st_size > 0)

    def test_no_then_ok_writes_only_the_folder_values(self):
        self.install_sample()
        self.assertEqual(1, self.answer(["n", "Return"]))
        self.assertBranch(self.folder_values_only(), self.user_branch())

    def test_enter_on_the_question_takes_the_default_button_yes(self):
        self.install_sample()
        self.assertEqual(0, self.answer(["Return", "Return"]))
        self.assertBranch(self.machine_branch_with_folder_values(), self.user_branch())

    def test_not_installed_box_needs_only_ok(self):
        self.assertEqual(2, self.answer(["Return"]))
        self.assertBranch(self.folder_values_only(), self.user_branch())


if __name__ == "__main__":
    if shutil.which("xdotool") is None or shutil.which("Xvfb") is None:
        raise SystemExit("xdotool and Xvfb are needed (Debian packages xdotool, xvfb)")
    main("usernest-gui", needs_display=True)
