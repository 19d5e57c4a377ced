"""What the usernest suites share: the keys, the message boxes, and a test
case that installs the sample machine-wide branch into the Wine registry and
reads back the per-user branch."""

import re
import unittest
from pathlib import Path

from winetest import Suite, WineTimeout, describe_differences, finish, required_env, sz

MACHINE = r"HKEY_LOCAL_MACHINE\SOFTWARE\Quorrel"
MACHINE_PRODUCT = MACHINE + r"\Corvane Lite\3.0"
# The machine-wide branch as a 64-bit program sees the keys that a 32-bit
# program reads as MACHINE on 64-bit Windows.
MACHINE_32 = r"HKEY_LOCAL_MACHINE\SOFTWARE\WOW6432Node\Quorrel"
USER = r"HKEY_CURRENT_USER\SOFTWARE\Quorrel"
USER_PRODUCT = USER + r"\Corvane Lite\3.0"
# Keys of the per-user branch as RegTree.below(USER) names them.
PRODUCT = r"CORVANE LITE\3.0"
# Sections of the catalogue's first seven blocks, copied whole before the
# copy reaches "amber\amber2".
SECTIONS_BEFORE_AMBER2 = ["PREFERENCES", "COMPUTE", "NETWORK", "FILTER", "MM+", r"MM+\MMPLUS", "AMBER"]
# The title of usernest's message boxes, as xdotool searches for it.
BOX = "^Usernest$"



def _exit_statuses():
    """{name: status} of the program's own list of exit statuses, the
    constants kExit<Name> of setup/exit_status.h."""
    header = Path(__file__).resolve().parents[2] / "setup" / "exit_status.h"
    found = re.findall(r"inline constexpr int kExit(\w+) = (\d+);", header.read_text())
    if not found:
        raise AssertionError(f"{header} names no exit status")
    return {name: int(status) for name, status in found}


_EXIT = _exit_statuses()
EXIT_COMPLETED = _EXIT["Completed"]
EXIT_DECLINED = _EXIT["Declined"]
EXIT_NOT_INSTALLED = _EXIT["NotInstalled"]
EXIT_SETTING_MISSING = _EXIT["SettingMissing"]
EXIT_USER_WRITES_FAILED = _EXIT["UserWritesFailed"]
EXIT_QUESTION_NOT_SHOWN = _EXIT["QuestionNotShown"]

MB_OK = 0x0
MB_YESNO_DEFAULT_YES = 0x4  # MB_YESNO | MB_DEFBUTTON1, no icon, application-modal

PLEASE_INSTALL = ("Please install Corvane 3.0 (while logged on as Administrator) "
                  "before setting up the user registry")
NOT_INSTALLED = (MB_OK, "Corvane 3.0 has not been installed!\r\r" + PLEASE_INSTALL)
QUESTION = (MB_YESNO_DEFAULT_YES, "Setup Corvane 3.0 registry settings for current user?")
COMPLETE = (MB_OK, "Corvane 3.0 registry setup complete.")


def missing_setting(section, name):
    return (MB_OK, f"Setting: {MACHINE_PRODUCT}\\{section}\\{name} not found.\r"
                   "Corvane 3.0 is improperly installed.\r\r" + PLEASE_INSTALL)


class UsernestCase(unittest.TestCase):
    """Each test starts from a registry without the product's keys."""

    maxDiff = None
    # The registry view the program under test reads HKLM\SOFTWARE through:
    # 64 for the x86_64 build, 32 for the i686 build on 64-bit Windows.
    view = 64
    # Set when a run of usernest did not end in time: the rest of the suite
    # then fails at once instead of waiting for every run to time out too.
    hung = None

    @classmethod
    def setUpClass(cls):
        cls.wine = Suite.prefix
        cls.sample = required_env("SAMPLE_INSTALLATION")
        done = cls.wine.run(f"{required_env('WINE_PROGRAMS_DIR')}/temp_path.exe")
        cls.temp_path = done.stdout.decode("cp1252")
        assert done.returncode == 0 and cls.temp_path.endswith("\\"), f"GetTempPathA gave {cls.temp_path!r}"

    def setUp(self):
        if UsernestCase.hung:
            self.fail(f"not run: an earlier run of usernest did not end ({UsernestCase.hung})")
        self.wine.delete_key(MACHINE)
        if self.view == 32:
            self.wine.delete_key(MACHINE_32)
        self.wine.delete_key(USER)

    def watch(self, run):
        """Calls run(); remembers a run that did not end in time."""
        try:
            return run()
        except WineTimeout as error:
            UsernestCase.hung = str(error)
            raise

    @property
    def machine(self):
        """The machine-wide branch the program reads, as a 64-bit program names it."""
        return MACHINE_32 if self.view == 32 else MACHINE

    def install_sample(self):
        self.wine.import_reg(self.sample, self.view)

    def machine_branch(self):
        return self.wine.export(self.machine).below(self.machine)

    def user_branch(self):
        return self.wine.export(USER).below(USER)

    def folder_values_only(self):
        """The per-user branch after a run that copied nothing."""
        return {"": {}, "CORVANE LITE": {}, PRODUCT: {},
                PRODUCT + r"\PATH": {"CORVTEMPPATH": sz(self.temp_path)},
                PRODUCT + r"\ABINITIO": {"INTEGRALPATH": sz(self.temp_path)}}

    def machine_branch_with_folder_values(self):
        """The per-user branch after a complete copy: the machine-wide branch
        as it stands, plus the two folder values."""
        expected = self.machine_branch()
        expected[PRODUCT + r"\PATH"]["CORVTEMPPATH"] = sz(self.temp_path)
        expected[PRODUCT + r"\ABINITIO"]["INTEGRALPATH"] = sz(self.temp_path)
        return expected

    def copy_stopped_at(self, section, copied):
        """The per-user branch after a copy that stopped at the first value of
        section: the folder values, the sections copied whole before it, and
        the section's own key, created and empty."""
        machine = self.machine_branch()
        expected = self.folder_values_only()
        for copied_section in copied:
            expected[PRODUCT + "\\" + copied_section] = machine[PRODUCT + "\\" + copied_section]
        expected[PRODUCT + "\\" + section.upper()] = {}
        return expected

    def assertBranch(self, expected, actual):
        if expected != actual:
            self.fail("per-user branch differs:\n" + describe_differences(expected, actual))

    def answer(self, keys, screenshot=None, env=None):
        """Runs the real usernest on the suite's display (with env added to
        the prefix's environment) and answers its boxes in turn with the given
        keys, as a user would; returns the exit status. The machine-wide branch
        must not change."""
        before = self.wine.export_bytes(self.machine)
        process, box = self.watch(
            lambda: Suite.window.start_and_wait_for(self.wine, required_env("USERNEST_EXE"), BOX, env=env))
        try:
            answered = []
            for key in keys:
                if answered:
                    box = self.watch(lambda: Suite.window.wait_for(BOX, process, not_ids=answered))
                if screenshot and not answered:
                    Suite.window.screenshot(screenshot)
                Suite.window.press(box, key)
                answered.append(box)
            status = self.watch(lambda: finish(process))
        finally:
            if process.poll() is None:
                process.kill()
                process.wait()
        self.assertEqual(before, self.wine.export_bytes(self.machine), "the machine-wide branch changed")
        return status


def parse_dialog_log(data):
    """[(owner, flags, caption, text)] of a log written by the recorded build."""
    boxes = []
    for line in data.decode("ascii").splitlines():
        match = re.fullmatch(r"owner=(\w+) flags=0x([0-9A-F]{8}) caption=(.*?) text=(.*)", line)
        if match is None:
            boxes.append(("unexpected log line", line))
            continue
        unescape = lambda s: re.sub(r"\\x([0-9A-F]{2})", lambda m: chr(int(m.group(1), 16)), s)
        boxes.append((int(match.group(1), 16), int(match.group(2), 16), unescape(match.group(3)),
                      unescape(match.group(4))))
    return boxes
