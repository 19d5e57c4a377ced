"""usernest under Wine against machine-wide values that the real registry can
hold but an installer would not write: other value types, data without a
terminating NUL, data of zero bytes or of the read buffer's length and one
more, the sentinel text "Error", and sections that are empty or exist only as
a value. Each value either reaches the user as the text that the registry
hands over, or stops the run with the missing-setting box. Every run must
leave the machine-wide branch byte for byte as it was and write nothing in
HKEY_CURRENT_USER outside our own branch."""

from typing import NamedTuple

from usernest_fixture import (COMPLETE, EXIT_COMPLETED, EXIT_SETTING_MISSING, MACHINE, MACHINE_PRODUCT,
                              PRODUCT, QUESTION, USER, UsernestCase, missing_setting, parse_dialog_log)
from winetest import describe_differences, main, required_env, sz, windows_path


REG_NONE, REG_SZ, REG_EXPAND_SZ, REG_BINARY, REG_QWORD = 0, 1, 2, 3, 11
CURRENT_USER = "HKEY_CURRENT_USER"

# Structural changes of a key in a plant: deleted, or present without values.
ABSENT, EMPTY = "absent", "empty"


def text(kind, value):
    """A string-typed value as the registry stores it: UTF-16LE, NULs as given."""
    return (kind, value.encode("utf-16-le"))


def raw(kind, data):
    return (kind, data)


class Case(NamedTuple):
    name: str
    section: str
    value_name: str
    # (type, data) that replaces the value, or {key below the product key:
    # ABSENT, EMPTY or {value name: (type, data)}} for changes around it.
    planted: object
    # The per-user text, or the box that stops the run.
    expected: object

    def plant(self):
        if isinstance(self.planted, dict):
            return self.planted
        return {self.section: {self.value_name: self.planted}}

    def stops_the_run(self):
        return not isinstance(self.expected, str)


CASES = [
    Case("binary with its NUL", "Preferences", "User1Text", raw(REG_BINARY, b"abc\0"), "abc"),
    Case("binary without a NUL", "Preferences", "User2Text", raw(REG_BINARY, b"abc"), "ab"),
    Case("binary ending in a blank", "Preferences", "User3Text", raw(REG_BINARY, b"ab "), "a"),
    Case("binary beginning with a NUL", "Preferences", "User4Text", raw(REG_BINARY, b"\0abc\0"), ""),
    Case("binary in the upper code page half", "Preferences", "User1Color", raw(REG_BINARY, b"\x80\xc5\0"), "€Å"),
    Case("binary of 255 bytes with its NUL", "Compute", "Optimizer", raw(REG_BINARY, b"b" * 254 + b"\0"), "b" * 254),
    Case("binary of 255 bytes without a NUL", "Compute", "HeatTime", raw(REG_BINARY, b"c" * 255), "c" * 254),
    Case("expandable text", "Compute", "RunTime", text(REG_EXPAND_SZ, "%USERPROFILE%\\Corvane\0"),
         "%USERPROFILE%\\Corvane"),
    Case("lower-case error", "Compute", "StartingTemperature", text(REG_SZ, "error\0"), "error"),
    Case("Error with a trailing blank", "Compute", "Restart", text(REG_SZ, "Error \0"), "Error "),
    Case("no type", "Network", "BackendUserId", raw(REG_NONE, b"xyz\0"), "xyz"),
    Case("quadword", "Network", "BackendNodes", raw(REG_QWORD, b"7\0\0\0\0\0\0\0"), "7"),
    Case("type number of the application's own", "Filter", "Tripos MOL2", raw(0x100, b"mol2\0"), "mol2"),
    Case("text of zero bytes", "Preferences", "UseCustomMenu", text(REG_SZ, ""),
         missing_setting("Preferences", "UseCustomMenu")),
    Case("binary of zero bytes", "Preferences", "CustomMenuFile", raw(REG_BINARY, b""),
         missing_setting("Preferences", "CustomMenuFile")),
    Case("binary of one byte without a NUL", "Preferences", "MouseMode", raw(REG_BINARY, b"x"),
         missing_setting("Preferences", "MouseMode")),
    Case("binary of 256 bytes with its NUL", "Preferences", "SelectLevel", raw(REG_BINARY, b"d" * 255 + b"\0"),
         missing_setting("Preferences", "SelectLevel")),
    Case("text Error", "Compute", "Optimizer", text(REG_SZ, "Error\0"), missing_setting("Compute", "Optimizer")),
    Case("text Error after blanks", "Compute", "Orbital", text(REG_SZ, "  Error\0"),
         missing_setting("Compute", "Orbital")),
    Case("binary Error with its NUL", "Compute", "UHF", raw(REG_BINARY, b"Error\0"), missing_setting("Compute", "UHF")),
    Case("section key without values", "Filter", "MDL MOL", {"Filter": EMPTY}, missing_setting("Filter", "MDL MOL")),
    Case("section only as values of the product key", "Network", "Networking",
         {"Network": ABSENT, "": {"Network": text(REG_SZ, "Yes\0"), "Network\\Networking": text(REG_SZ, "Yes\0")}},
         missing_setting("Network", "Networking")),
    # A REG_DWORD (type 4) is its four bytes: 30 is character 30 and three NULs.
    Case("dword 30", "Compute", "CoolTime", raw(4, (30).to_bytes(4, "little")), "\x1e"),
    Case("dword 0", "Compute", "TimeStep", raw(4, bytes(4)), ""),
]


def reg_changes(plant):
    """The .reg text that applies a plant to the machine-wide product key."""
    lines = ["Windows Registry Editor Version 5.00", ""]
    for section, change in plant.items():
        key = MACHINE_PRODUCT + ("\\" + section if section else "")
        if change in (ABSENT, EMPTY):
            lines.append(f"[-{key}]")
            if change == EMPTY:
                lines.append(f"[{key}]")
        else:
            lines.append(f"[{key}]")
            for name, (kind, data) in change.items():
                quoted = '"' + name.replace("\\", "\\\\") + '"'
                lines.append(f"{quoted}=-")
                lines.append(f"{quoted}=hex({kind:x}):" + ",".join(f"{byte:02x}" for byte in data))
        lines.append("")
    return "\n".join(lines) + "\n"


def as_exported(value):
    """A value as it reads back from an export: reg writes a text of zero bytes
    as an empty quoted text, which reads as a lone NUL."""
    kind, data = value
    return (kind, b"\0\0") if kind in (REG_SZ, REG_EXPAND_SZ) and not data else value


def outside_our_branch(tree):
    """HKEY_CURRENT_USER without the keys at and below our branch."""
    ours = USER.upper()
    return {path: values for path, values in tree.below(CURRENT_USER).items()
            if not ("HKEY_CURRENT_USER\\" + path).startswith(ours)}


class HostileMachineValues(UsernestCase):

    def plant(self, plant):
        """Imports the plant and checks that the registry holds it as meant:
        a test of an odd value is worth nothing if the import made it ordinary."""
        self.wine.import_text(reg_changes(plant))
        machine = self.machine_branch()
        for section, change in plant.items():
            key = PRODUCT + ("\\" + section.upper() if section else "")
            if change == ABSENT:
                self.assertNotIn(key, machine, "the planted key is still there")
            elif change == EMPTY:
                self.assertEqual({}, machine.get(key), f"the planted key [{key}] is not empty")
            else:
                for name, value in change.items():
                    self.assertEqual(as_exported(value), machine.get(key, {}).get(name.upper()),
                                     f"planted [{key}] {name}")

    def run_usernest(self):
        """Runs the recorded build with Yes; returns its exit status and its
        boxes as (flags, text). Checks that every box has no owner and the
        caption "Usernest", that the machine-wide branch is byte for byte
        unchanged and that HKEY_CURRENT_USER is unchanged outside our branch."""
        log = self.wine.scratch / "dialogs.log"
        log.unlink(missing_ok=True)
        machine_before = self.wine.export_bytes(MACHINE)
        user_before = outside_our_branch(self.wine.export(CURRENT_USER))
        done = self.watch(lambda: self.wine.run(
            f"{required_env('WINE_PROGRAMS_DIR')}/usernest_recorded.exe",
            env={"USERNEST_DIALOG_LOG": windows_path(log), "USERNEST_ANSWERS": "yes"}))
        self.assertEqual(machine_before, self.wine.export_bytes(MACHINE), "the machine-wide branch changed")
        user_after = outside_our_branch(self.wine.export(CURRENT_USER))
        if user_before != user_after:
            self.fail("HKEY_CURRENT_USER changed outside our branch:\n"
                      + describe_differences(user_before, user_after))
        boxes = parse_dialog_log(log.read_bytes()) if log.exists() else []
        for box in boxes:
            self.assertEqual((0, "Usernest"), (box[0], box[2]), f"owner and caption of {box}")
        return done.returncode, [(box[1], box[3]) for box in boxes]

    def test_values_that_read_as_text_are_copied_as_that_text(self):
        copied = [case for case in CASES if not case.stops_the_run()]
        self.install_sample()
        for case in copied:
            self.plant(case.plant())
        expected = self.machine_branch_with_folder_values()
        for case in copied:
            expected[PRODUCT + "\\" + case.section.upper()][case.value_name.upper()] = sz(case.expected)

        status, boxes = self.run_usernest()
        self.assertEqual((EXIT_COMPLETED, [QUESTION, COMPLETE]), (status, boxes))
        user = self.user_branch()
        for case in copied:
            with self.subTest(case.name):
                got = user.get(PRODUCT + "\\" + case.section.upper(), {}).get(case.value_name.upper())
                self.assertEqual(sz(case.expected), got)
        # Every other value, and the type of every value, as well.
        self.assertBranch(expected, user)

    def test_values_that_read_as_missing_stop_the_run_with_their_box(self):
        for case in CASES:
            if not case.stops_the_run():
                continue
            with self.subTest(case.name):
                self.setUp()
                self.install_sample()
                self.plant(case.plant())
                status, boxes = self.run_usernest()
                self.assertEqual((EXIT_SETTING_MISSING, [QUESTION, case.expected]), (status, boxes))

                # What was copied before the stop is the machine-wide text, as
                # a REG_SZ; the missing value itself is not there.
                machine, user = self.machine_branch(), self.user_branch()
                user[PRODUCT + r"\PATH"].pop("CORVTEMPPATH")
                user[PRODUCT + r"\ABINITIO"].pop("INTEGRALPATH")
                for key, values in user.items():
                    for name, value in values.items():
                        self.assertEqual(machine.get(key, {}).get(name), value, f"[{key}] {name}")
                self.assertNotIn(case.value_name.upper(), user.get(PRODUCT + "\\" + case.section.upper(), {}))


if __name__ == "__main__":
    main("usernest-hostile")
