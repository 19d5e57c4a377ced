"""The shipped usernest sources as built for x86_64, run under Wine on a
virtual display: its real message boxes are answered with key presses, as a
user would answer them. And what Windows takes from the manifest of both
builds when it starts them."""

import time
import unittest
import xml.etree.ElementTree as ElementTree

from usernest_fixture import BOX, EXIT_COMPLETED, EXIT_DECLINED, EXIT_NOT_INSTALLED, UsernestCase
from winetest import Suite, finish, main, required_env, windows_path


class UsernestAnsweredByKeys(UsernestCase):

    def test_yes_then_ok_copies_the_machine_wide_branch(self):
        self.install_sample()
        shot = Suite.artefacts / "question-box.png"
        self.assertEqual(EXIT_COMPLETED, self.answer(["y", "Return"], screenshot=shot))
        self.assertBranch(self.machine_branch_with_folder_values(), self.user_branch())
        self.assertTrue(shot.stat().st_size > 0)

    def test_no_then_ok_writes_only_the_folder_values(self):
        self.install_sample()
        self.assertEqual(EXIT_DECLINED, self.answer(["n", "Return"]))
        self.assertBranch(self.folder_values_only(), self.user_branch())

    def test_enter_on_the_question_takes_the_default_button_yes(self):
        self.install_sample()
        self.assertEqual(EXIT_COMPLETED, self.answer(["Return", "Return"]))
        self.assertBranch(self.machine_branch_with_folder_values(), self.user_branch())

    def test_not_installed_box_needs_only_ok(self):
        self.assertEqual(EXIT_NOT_INSTALLED, self.answer(["Return"]))
        self.assertBranch(self.folder_values_only(), self.user_branch())


ASM_V3 = "{urn:schemas-microsoft-com:asm.v3}"
COMPATIBILITY = "{urn:schemas-microsoft-com:compatibility.v1}"
SETTINGS = {"dpiAware": "{http://schemas.microsoft.com/SMI/2005/WindowsSettings}",
            "dpiAwareness": "{http://schemas.microsoft.com/SMI/2016/WindowsSettings}"}
RUN_LEVEL = ASM_V3 + "trustInfo/" + ASM_V3 + "security/" + ASM_V3 + "requestedPrivileges/" + ASM_V3 + \
    "requestedExecutionLevel"
SUPPORTED_OS = COMPATIBILITY + "compatibility/" + COMPATIBILITY + "application/" + COMPATIBILITY + "supportedOS"
WINDOWS_SETTINGS = ASM_V3 + "application/" + ASM_V3 + "windowsSettings/"


class ManifestAsWindowsTakesIt(unittest.TestCase):
    """Windows builds the activation context of the program from its manifest
    and takes each of its declarations: a declaration in the wrong place or
    namespace would be dropped without a word."""

    def declared(self, manifest):
        """The manifest's declarations, in the lines activation_context_dump
        prints for them."""
        root = ElementTree.fromstring(manifest)
        level = root.find(RUN_LEVEL)
        self.assertIsNotNone(level, "the manifest requests no execution level")
        ui_access = {"false": 0, "true": 1}[level.get("uiAccess")]
        lines = [f"runLevel {level.get('level')} uiAccess {ui_access}"]
        supported = root.findall(SUPPORTED_OS)
        self.assertTrue(supported, "the manifest names no supported Windows version")
        lines += [f"supportedOS {entry.get('Id')}" for entry in supported]
        for name, namespace in SETTINGS.items():
            setting = root.find(WINDOWS_SETTINGS + namespace + name)
            self.assertIsNotNone(setting, f"the manifest sets no {name}")
            lines.append(f"{name} {setting.text}")
        return lines

    def test_every_declaration_of_both_builds_is_taken(self):
        dump = f"{required_env('WINE_PROGRAMS_DIR')}/activation_context_dump.exe"
        for build in ("USERNEST_EXE", "USERNEST_EXE_I686"):
            with self.subTest(build=build):
                done = Suite.prefix.run(dump, windows_path(required_env(build)))
                self.assertEqual(0, done.returncode, done.stderr.decode(errors="replace"))
                lines = done.stdout.decode().splitlines()
                manifest = bytes.fromhex(lines.pop()[len("manifest "):])
                self.assertEqual(sorted(self.declared(manifest)), sorted(lines))


class QuestionBoxAsAdministratorsMeetIt(UsernestCase):
    """What the rollout guide says of the question box beyond Yes and No."""

    def start(self, not_ids=()):
        """Starts the program; returns it and its question box, once that is up."""
        process = self.wine.start_program(required_env("USERNEST_EXE"))
        return process, self.watch(lambda: Suite.window.wait_for(BOX, process, not_ids=not_ids))

    def end(self, processes, answered):
        """Presses OK (Enter) on each box not yet answered until every process
        has ended; returns their statuses."""
        try:
            while any(process.poll() is None for process in processes):
                for box in Suite.window.ids(BOX):
                    if box not in answered:
                        Suite.window.press(box, "Return")
                        answered.append(box)
                time.sleep(0.2)
            return tuple(self.watch(lambda: finish(process)) for process in processes)
        finally:
            for process in processes:
                if process.poll() is None:
                    process.kill()
                    process.wait()

    def test_escape_on_the_question_counts_as_no_under_wine(self):
        # Windows ignores Escape on a Yes/No box; Wine answers No.
        self.install_sample()
        process, question = self.start()
        Suite.window.press(question, "Escape")
        self.assertEqual((EXIT_DECLINED,), self.end([process], [question]))
        self.assertBranch(self.folder_values_only(), self.user_branch())

    def test_two_copies_started_together_each_ask_and_end_on_their_own_answer(self):
        self.install_sample()
        before = self.wine.export_bytes(self.machine)
        first, first_question = self.start()
        # The second question comes up while the first is still unanswered.
        second, second_question = self.start(not_ids=[first_question])
        self.assertLessEqual({first_question, second_question}, set(Suite.window.ids(BOX)))
        # Answered newest first: the newest box has the keyboard (Wine
        # without a window manager moves it to a box behind only when that
        # is the last one left).
        answered = [first_question, second_question]
        Suite.window.press(second_question, "y")
        self.assertEqual((EXIT_COMPLETED,), self.end([second], answered))
        Suite.window.press(first_question, "n")
        self.assertEqual((EXIT_DECLINED,), self.end([first], answered))
        self.assertEqual(before, self.wine.export_bytes(self.machine), "the machine-wide branch changed")
        self.assertBranch(self.machine_branch_with_folder_values(), self.user_branch())


if __name__ == "__main__":
    main("usernest-gui", needs_display=True, programs=["import"])
