"""usernest under Wine with the real registry and GetTempPathA, in a build
that is the shipped program but for user32's MessageBoxA: each box is
recorded (owner, flags, caption, text) and answered from a script. The
machine-wide branch must be byte for byte the same after every run."""

import os
import re
import shutil
import subprocess
import tempfile
from pathlib import Path

from usernest_fixture import (COMPLETE, EXIT_COMPLETED, EXIT_DECLINED, EXIT_NOT_INSTALLED,
                              EXIT_QUESTION_NOT_SHOWN, EXIT_SETTING_MISSING, EXIT_USER_WRITES_FAILED,
                              MACHINE, MACHINE_PRODUCT, NOT_INSTALLED, PRODUCT, QUESTION,
                              SECTIONS_BEFORE_AMBER2, USER, USER_PRODUCT, UsernestCase, missing_setting,
                              parse_dialog_log)
from winetest import RegTree, describe_differences, main, required_env, sz, windows_path


def reg_string(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def reg_hex(kind, data):
    return f"hex({kind:x}):" + ",".join(f"{b:02x}" for b in data)


class RecordedUsernest(UsernestCase):

    def run_usernest(self, *answers, refuse_set=None):
        """Runs the recorded build; returns its exit status and its boxes as
        (flags, text), after checking that every box has the caption
        "Usernest" and no owner, and that the machine-wide branch is unchanged."""
        log = self.wine.scratch / "dialogs.log"
        log.unlink(missing_ok=True)
        before = self.wine.export_bytes(MACHINE)
        done = self.watch(lambda: self.wine.run(
            f"{required_env('WINE_PROGRAMS_DIR')}/usernest_recorded.exe",
            env={"USERNEST_DIALOG_LOG": windows_path(log), "USERNEST_ANSWERS": ",".join(answers),
                 **({"USERNEST_REFUSE_SET": refuse_set} if refuse_set else {})}))
        self.assertEqual(before, self.wine.export_bytes(MACHINE), "the machine-wide branch changed")
        boxes = parse_dialog_log(log.read_bytes()) if log.exists() else []
        for box in boxes:
            self.assertEqual((0, "Usernest"), (box[0], box[2]), f"owner and caption of {box}")
        return done.returncode, [(box[1], box[3]) for box in boxes]

    def test_missing_installation_record_shows_not_installed_and_writes_only_the_folder_values(self):
        path = MACHINE_PRODUCT + r"\Path"
        cases = {
            "no product key": None,
            "no CorvExePath": f"[-{path}]\n[{path}]\n",
            "CorvExePath is Error": f'[{path}]\n"CorvExePath"="Error"\n',
            "CorvExePath holds only its NUL": f'[{path}]\n"CorvExePath"=""\n',
        }
        for case, change in cases.items():
            with self.subTest(case):
                self.setUp()
                if change is not None:
                    self.install_sample()
                    self.wine.import_text("Windows Registry Editor Version 5.00\n\n" + change)
                status, boxes = self.run_usernest()
                self.assertEqual((EXIT_NOT_INSTALLED, [NOT_INSTALLED]), (status, boxes))
                self.assertBranch(self.folder_values_only(), self.user_branch())

    def test_no_completes_with_only_the_folder_values(self):
        self.install_sample()
        status, boxes = self.run_usernest("no")
        self.assertEqual((EXIT_DECLINED, [QUESTION, COMPLETE]), (status, boxes))
        self.assertBranch(self.folder_values_only(), self.user_branch())

    def test_a_question_that_cannot_be_shown_goes_on_as_no_and_ends_7(self):
        # The recorded build's box fails as MessageBoxA does without an
        # interactive desktop; the real usernest.exe runs in this suite's
        # prefix, which has no display at all.
        cases = {
            "recorded box fails": lambda: self.run_usernest("unshown"),
            "no display": lambda: (self.watch(lambda: self.wine.run(required_env("USERNEST_EXE"))).returncode,
                                   None),
        }
        for case, run in cases.items():
            with self.subTest(case):
                self.setUp()
                self.install_sample()
                status, boxes = run()
                self.assertEqual(EXIT_QUESTION_NOT_SHOWN, status)
                if boxes is not None:
                    self.assertEqual([QUESTION, COMPLETE], boxes)
                self.assertBranch(self.folder_values_only(), self.user_branch())

    def test_yes_copies_the_machine_wide_branch_to_the_user(self):
        self.install_sample()
        status, boxes = self.run_usernest("yes")
        self.assertEqual((EXIT_COMPLETED, [QUESTION, COMPLETE]), (status, boxes))
        self.assertBranch(self.machine_branch_with_folder_values(), self.user_branch())

    def test_failed_user_writes_change_only_the_status_of_a_completed_run(self):
        # The per-user product key made volatile: every key created below it
        # fails (error 1021), so nothing reaches the user's branch. The boxes
        # go as always; only a run that would end 0 says so.
        cases = [
            ("yes", True, EXIT_USER_WRITES_FAILED, [QUESTION, COMPLETE]),
            ("no", True, EXIT_DECLINED, [QUESTION, COMPLETE]),
            (None, False, EXIT_NOT_INSTALLED, [NOT_INSTALLED]),
        ]
        for answer, installed, expected_status, expected_boxes in cases:
            with self.subTest(answer=answer, installed=installed):
                self.setUp()
                if installed:
                    self.install_sample()
                made = self.wine.run(f"{required_env('WINE_PROGRAMS_DIR')}/volatile_key.exe",
                                     r"SOFTWARE\Quorrel\Corvane Lite\3.0")
                self.assertEqual(0, made.returncode, made.stderr.decode(errors="replace"))
                status, boxes = self.run_usernest(*([answer] if answer else []))
                self.assertEqual((expected_status, expected_boxes), (status, boxes))
                self.assertBranch({"": {}, "CORVANE LITE": {}, PRODUCT: {}}, self.user_branch())

    def test_a_refused_store_changes_only_the_status_of_a_completed_run(self):
        # The key opens for writing; only the store of one value is refused.
        # The run goes on; the value is missing and everything else is there.
        cases = [
            ("yes", "CorvTutorPath", PRODUCT + r"\PATH", EXIT_USER_WRITES_FAILED),
            ("yes", "MouseMode", PRODUCT + r"\PREFERENCES", EXIT_USER_WRITES_FAILED),
            ("no", "CorvTempPath", PRODUCT + r"\PATH", EXIT_DECLINED),
        ]
        for answer, refused, key, expected_status in cases:
            with self.subTest(answer=answer, refused=refused):
                self.setUp()
                self.install_sample()
                status, boxes = self.run_usernest(answer, refuse_set=refused)
                self.assertEqual((expected_status, [QUESTION, COMPLETE]), (status, boxes))
                expected = (self.machine_branch_with_folder_values() if answer == "yes"
                            else self.folder_values_only())
                del expected[key][refused.upper()]
                self.assertBranch(expected, self.user_branch())

    def test_a_volatile_key_written_into_ends_a_completed_run_6(self):
        # Another program made the user's Path key volatile: every write goes
        # through, but what it holds is gone at the next logon. The boxes go
        # as always; the status says that the settings will not last.
        self.install_sample()
        self.wine.import_text(f"Windows Registry Editor Version 5.00\n\n[{USER_PRODUCT}]\n")
        made = self.wine.run(f"{required_env('WINE_PROGRAMS_DIR')}/volatile_key.exe",
                             r"SOFTWARE\Quorrel\Corvane Lite\3.0\Path")
        self.assertEqual(0, made.returncode, made.stderr.decode(errors="replace"))

        status, boxes = self.run_usernest("yes")
        self.assertEqual((EXIT_USER_WRITES_FAILED, [QUESTION, COMPLETE]), (status, boxes))
        # Everything is written, and the probe left no key behind.
        expected = self.machine_branch_with_folder_values()
        self.assertBranch(expected, self.user_branch())
        # At the next logon the Path key and its values are gone.
        self.wine.restart_server()
        del expected[PRODUCT + r"\PATH"]
        self.assertBranch(expected, self.user_branch())

    def test_missing_setting_stops_the_copy_where_the_catalogue_meets_it(self):
        # (section, value broken, how, name the message shows, sections copied whole before it)
        cases = [
            ("amber\\amber2", "FileFormat", None, "FILEFORMAT", SECTIONS_BEFORE_AMBER2),
            ("Compute", "Optimizer", reg_string("x" * 255), "Optimizer", ["PREFERENCES"]),
            ("Preferences", "UseCustomMenu", reg_string("   "), "UseCustomMenu", []),
        ]
        for section, name, data, shown, copied in cases:
            with self.subTest(section=section, name=name):
                self.setUp()
                self.install_sample()
                key = f"{MACHINE_PRODUCT}\\{section}"
                self.wine.import_text("Windows Registry Editor Version 5.00\n\n"
                                      f'[{key}]\n"{name}"={data if data is not None else "-"}\n')
                status, boxes = self.run_usernest("yes")
                self.assertEqual((EXIT_SETTING_MISSING, [QUESTION, missing_setting(section, shown)]), (status, boxes))
                # The broken value is the first of its block.
                self.assertBranch(self.copy_stopped_at(section, copied), self.user_branch())

    def test_values_reach_the_user_as_the_registry_hands_them_over(self):
        self.install_sample()
        # (section, value name stored machine-wide, its data in a .reg file,
        #  catalogue name, the text the user gets)
        cases = [
            ("Preferences", "MouseMode", reg_string("  Rotating"), "MouseMode", "Rotating"),
            ("Preferences", "SelectLevel", reg_string("Atoms  "), "SelectLevel", "Atoms  "),
            ("Preferences", "User1Text", reg_hex(1, "abc\0def\0".encode("utf-16-le")), "User1Text", "abc"),
            ("Preferences", "User2Text", reg_hex(7, "a\0b\0\0".encode("utf-16-le")), "User2Text", "a"),
            ("Preferences", "User3Text", reg_string("y" * 254), "User3Text", "y" * 254),
            ("Preferences", "User4Text", reg_string("Å 10° Hückel"), "User4Text", "Å 10° Hückel"),
            ("Preferences", "TCPRetry", "dword:00000033", "TCPRetry", "3"),
            ("Compute", "OPTIMIZER", reg_string("Polak-Ribiere"), "Optimizer", "Polak-Ribiere"),
        ]
        text = "Windows Registry Editor Version 5.00\n\n"
        for section, stored, data, _, _ in cases:
            key = f"{MACHINE_PRODUCT}\\{section}"
            text += f'[{key}]\n"{stored}"=-\n"{stored}"={data}\n\n'
        self.wine.import_text(text)

        status, boxes = self.run_usernest("yes")
        self.assertEqual((EXIT_COMPLETED, [QUESTION, COMPLETE]), (status, boxes))
        user = self.wine.export(USER_PRODUCT)
        for section, _, _, name, expected in cases:
            with self.subTest(section=section, name=name):
                self.assertEqual(expected, user.text(f"{USER_PRODUCT}\\{section}", name))

    def test_second_run_copies_again_and_leaves_other_values_alone(self):
        self.install_sample()
        self.assertEqual(EXIT_COMPLETED, self.run_usernest("yes")[0])
        self.wine.import_text(
            "Windows Registry Editor Version 5.00\n\n"
            f'[{MACHINE_PRODUCT}\\Preferences]\n"MouseMode"="Rotating"\n\n'
            f'[{USER_PRODUCT}\\Compute]\n"Optimizer"="changed by the user"\n"Private"="kept"\n\n'
            f'[{USER_PRODUCT}\\Path]\n"CorvTempPath"="C:\\\\elsewhere\\\\"\n\n'
            f'[{USER_PRODUCT}\\Mine]\n"Own"="kept too"\n')

        status, boxes = self.run_usernest("yes")
        self.assertEqual((EXIT_COMPLETED, [QUESTION, COMPLETE]), (status, boxes))
        expected = self.machine_branch_with_folder_values()
        self.assertEqual(sz("Rotating"), expected[PRODUCT + r"\PREFERENCES"]["MOUSEMODE"])
        expected[PRODUCT + r"\COMPUTE"]["PRIVATE"] = sz("kept")
        expected[PRODUCT + r"\MINE"] = {"OWN": sz("kept too")}
        self.assertBranch(expected, self.user_branch())

    def test_portable_build_writes_the_same_per_user_branch(self):
        self.install_sample()
        self.assertEqual(EXIT_COMPLETED, self.run_usernest("yes")[0])
        on_windows = self.user_branch()

        with tempfile.TemporaryDirectory() as folder:
            user_hive = Path(folder) / "user.reg"
            temp = Path(folder) / "temp"
            done = subprocess.run([required_env("PORTABLE_USERNEST")], input=b"y\n\n", capture_output=True,
                                  timeout=60, env=dict(os.environ, USERNEST_MACHINE_HIVE=self.sample,
                                                       USERNEST_USER_HIVE=str(user_hive), TMPDIR=str(temp)))
            self.assertEqual(EXIT_COMPLETED, done.returncode, done.stderr)
            portable = RegTree.parse(user_hive.read_bytes()).below(USER)

        # The folder values differ by platform: each is that platform's temp folder.
        for branch, folder_value in ((on_windows, self.temp_path), (portable, str(temp) + "/")):
            self.assertEqual(sz(folder_value), branch[PRODUCT + r"\PATH"].pop("CORVTEMPPATH"))
            self.assertEqual(sz(folder_value), branch[PRODUCT + r"\ABINITIO"].pop("INTEGRALPATH"))
        if on_windows != portable:
            self.fail("Wine (expected) and portable (actual) differ:\n" + describe_differences(on_windows, portable))

    def test_amber_value_names_reach_the_user_in_capitals(self):
        self.install_sample()
        status, _ = self.run_usernest("yes")
        self.assertEqual(EXIT_COMPLETED, status)
        user, machine = self.wine.export(USER_PRODUCT), self.wine.export(MACHINE_PRODUCT)
        for section in ("amber", r"amber\amber2", r"amber\amber94", r"amber\amber99"):
            with self.subTest(section=section):
                names = list(user.keys[f"{USER_PRODUCT}\\{section}"])
                self.assertEqual([name.upper() for name in names], names)
                self.assertNotEqual([], [n for n in machine.keys[f"{MACHINE_PRODUCT}\\{section}"] if n != n.upper()])


# The administrators' guide, whose command blocks are run here as it gives them.
GUIDE = Path(__file__).resolve().parents[2] / "docs/usernest.md"
COMPONENT = "{7E1C5A43-2B9D-4F60-8C1E-5A3D9B2F4C10}"
ACTIVE_SETUP = r"HKEY_LOCAL_MACHINE\SOFTWARE\Microsoft\Active Setup\Installed Components" + "\\" + COMPONENT
ROLLOUT = r"HKEY_CURRENT_USER\SOFTWARE\Example\CorvaneRollout"


def guide_block(marker):
    """The one indented command block of the guide that holds marker, as the
    lines of a .cmd file."""
    blocks = re.findall(r"(?:^    .*\n)+", GUIDE.read_text(), re.M)
    found = [block for block in blocks if marker in block]
    assert len(found) == 1, f"{len(found)} blocks of {GUIDE} hold {marker!r}"
    return "".join(line[4:] + "\r\n" for line in found[0].splitlines())


class GuideScripts(UsernestCase):
    """The scripts of the administrators' guide, run under Wine with the
    recorded build installed where the guide puts usernest.exe."""

    def write_cmd(self, name, text):
        path = self.wine.path / "drive_c" / name
        path.write_bytes(text.encode("ascii"))
        return "C:\\" + name

    def cmd(self, *lines):
        done = self.wine.run("cmd", "/c", self.write_cmd("case.cmd", "@echo off\r\n" + "\r\n".join(lines) + "\r\n"))
        return done

    def install_program_folder(self):
        """usernest.exe (the recorded build) and the guide's wrapper, in the
        folder the guide installs them in."""
        register = guide_block("StubPath")
        folder = re.search(r"^set PROGRAM=(.*)\r$", register, re.M).group(1)
        self.assertEqual(r"C:\Program Files (x86)\Quorrel\Corvane Lite 3.0\Program", folder)
        unix_folder = self.wine.path / "drive_c" / folder[3:].replace("\\", "/")
        unix_folder.mkdir(parents=True, exist_ok=True)
        shutil.copyfile(Path(required_env("WINE_PROGRAMS_DIR")) / "usernest_recorded.exe", unix_folder / "usernest.exe")
        (unix_folder / "usernest-status.cmd").write_bytes(guide_block('start "" /wait').encode("ascii"))
        return register

    def start_stub_path(self, answers):
        log = self.wine.scratch / "dialogs.log"
        done = self.watch(lambda: self.wine.run(
            f"{required_env('WINE_PROGRAMS_DIR')}/stub_path_run.exe", COMPONENT,
            env={"USERNEST_DIALOG_LOG": windows_path(log), "USERNEST_ANSWERS": answers}))
        return done.returncode, done.stdout.decode(errors="replace")

    def recorded_status(self):
        return self.wine.export(ROLLOUT).below(ROLLOUT).get("", {}).get("USERNESTSTATUS")

    def test_wrapper_started_as_its_stub_path_passes_the_status_on(self):
        register = self.install_program_folder()
        self.assertEqual(0, self.wine.run("cmd", "/c", self.write_cmd("register-usernest.cmd", register)).returncode)
        shown = guide_block("%SystemRoot%\\System32\\cmd.exe /c \"\"").strip()
        cases = [("yes", True, EXIT_COMPLETED), ("no", True, EXIT_DECLINED), ("", False, EXIT_NOT_INSTALLED)]
        for answers, installed, expected in cases:
            with self.subTest(answers=answers, installed=installed):
                self.setUp()
                self.wine.delete_key(ROLLOUT)
                if installed:
                    self.install_sample()
                status, output = self.start_stub_path(answers)
                self.assertEqual(expected, status, output)
                # REG_EXPAND_SZ, started with %SystemRoot% expanded.
                self.assertEqual(["type 2", "command " + shown.replace("%SystemRoot%", r"C:\windows")],
                                 output.splitlines())
                self.assertEqual((RegTree.REG_DWORD, expected.to_bytes(4, "little")), self.recorded_status())

        # Single quotes around the wrapper's path: cmd.exe strips them and
        # stops at the blank of "Program Files", so nothing runs or is recorded.
        self.wine.delete_key(ROLLOUT)
        single = shown.replace('""', '"')
        self.wine.reg("add", ACTIVE_SETUP, "/v", "StubPath", "/t", "REG_EXPAND_SZ", "/d", single, "/f")
        status, output = self.start_stub_path("yes")
        self.assertNotEqual(0, status, output)
        self.assertIsNone(self.recorded_status())

    def test_refresh_script_writes_the_folder_values_as_get_temp_path_gives_them(self):
        refresh = self.write_cmd("refresh.cmd", guide_block("without asking"))
        temp_path = windows_path(Path(required_env("WINE_PROGRAMS_DIR")) / "temp_path.exe")
        cases = {"TMP with its backslash": "set TMP=C:\\x\\",
                 "TMP without one, with a blank": r"set TMP=C:\y z",
                 "only TEMP": r"set TMP=&set TEMP=C:\t",
                 "only the profile folder": r"set TMP=&set TEMP=&set USERPROFILE=C:\u"}
        for case, settings in cases.items():
            with self.subTest(case):
                self.setUp()
                done = self.cmd(settings, f"call {refresh}", f'"{temp_path}"')
                self.assertEqual(0, done.returncode, done.stderr)
                folder = done.stdout.decode("cp1252")
                self.assertTrue(folder.endswith("\\") and "\\\\" not in folder[2:], folder)
                self.assertBranch(self.folder_values_for(folder), self.user_branch())

    def folder_values_for(self, folder):
        return {"": {}, "CORVANE LITE": {}, PRODUCT: {},
                PRODUCT + r"\PATH": {"CORVTEMPPATH": sz(folder)},
                PRODUCT + r"\ABINITIO": {"INTEGRALPATH": sz(folder)}}


if __name__ == "__main__":
    main("usernest-recorded")
