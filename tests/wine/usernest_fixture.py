"""What the usernest suites share: the keys, the message boxes, and a test
case that installs the sample machine-wide branch into the Wine registry and
reads back the per-user branch."""

import re
import unittest

from winetest import Suite, WineTimeout, describe_differences, required_env, sz

MACHINE = r"HKEY_LOCAL_MACHINE\SOFTWARE\Quorrel"
MACHINE_PRODUCT = MACHINE + r"\Corvane Lite\3.0"
USER = r"HKEY_CURRENT_USER\SOFTWARE\Quorrel"
USER_PRODUCT = USER + r"\Corvane Lite\3.0"
# Keys of the per-user branch as RegTree.below(USER) names them.
PRODUCT = r"CORVANE LITE\3.0"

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
        self.wine.delete_key(USER)

    def watch(self, run):
        """Calls run(); remembers a run that did not end in time."""
        try:
            return run()
        except WineTimeout as error:
            UsernestCase.hung = str(error)
            raise

    def install_sample(self):
        self.wine.import_reg(self.sample)

    def machine_branch(self):
        return self.wine.export(MACHINE).below(MACHINE)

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

    def assertBranch(self, expected, actual):
        if expected != actual:
            self.fail("per-user branch differs:\n" + describe_differences(expected, actual))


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
