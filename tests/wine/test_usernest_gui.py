"""The shipped usernest sources as built for x86_64, run under Wine on a
virtual display: its real message boxes are answered with key presses, as a
user would answer them. And what Windows takes from the manifest of both
builds when it starts them."""

import unittest
import xml.etree.ElementTree as ElementTree

from usernest_fixture import UsernestCase
from winetest import Suite, main, required_env, windows_path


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


if __name__ == "__main__":
    main("usernest-gui", needs_display=True, programs=["import"])
