"""The real usernest.exe on Windows set up for other system code pages: 1252
(Western Europe), 1250 (Central Europe), 1251 (Cyrillic), 932 (Japanese),
936 (Simplified Chinese) and UTF-8 (65001, which Windows can use as its
system code page). Wine takes the system code page from the locale, and
UTF-8 for a language without an ANSI code page, such as Hindi.

Each row is one run, answered by the default buttons (the buttons speak the
locale's language): a user whose temporary folder is named in the code page
gets it exactly, in the code page's bytes; one whose folder is named outside
it gets a form of it that an 8-bit program can open. Settings whose text is
of the code page are copied exactly, double-byte characters whose second
byte is a backslash (0x5C) included; the read of 255 bytes counts bytes, not
characters. Folder values are read back as the application reads them,
through the 8-bit registry calls, and opened through the 8-bit file calls."""

import re
from typing import NamedTuple

from usernest_fixture import (EXIT_COMPLETED, EXIT_SETTING_MISSING, MACHINE_PRODUCT, PRODUCT, USER,
                              UsernestCase)
from winetest import main, required_env, sz


LOCALES = {1252: "en_US.UTF-8", 1250: "cs_CZ.UTF-8", 1251: "ru_RU.UTF-8", 932: "ja_JP.UTF-8",
           936: "zh_CN.UTF-8", 65001: "hi_IN.UTF-8"}

# Where Windows keeps the user's TEMP and TMP.
ENVIRONMENT = r"HKEY_CURRENT_USER\Environment"

FOLDER_VALUES = [(r"Path", "CorvTempPath"), (r"AbInitio", "IntegralPath")]


class Row(NamedTuple):
    code_page: int
    # The user's temporary folder is C:\users\<user>\Temp.
    user: str
    # {(section, value name): text} planted in the machine-wide branch.
    settings: dict
    status: int = EXIT_COMPLETED
    # Whether the temporary folder exists. One that does not and is named
    # outside the code page has no 8-bit name (no short form either): both
    # folder values are written empty.
    exists: bool = True

    def holds_folder(self):
        """Whether the code page has a byte form of every character of the name."""
        try:
            self.user.encode(f"cp{self.code_page}")
            return True
        except UnicodeEncodeError:
            return False


# On a Russian Windows, a user named in Latin letters outside the code page:
# its best fit would write "Zoe", a folder that does not exist. Also run by
# the shipped i686 build.
RUSSIAN_WINDOWS_ZOE = Row(1251, "Zoë", {("Preferences", "User2Text"): "Молекулярная модель"})

ROWS = [
    Row(1252, "Zoë", {("Preferences", "User1Text"): "Größe à l'échelle"}),
    Row(1252, "张伟", {}),
    Row(1250, "Dvořák", {("Preferences", "User1Text"): "Příliš žluťoučký kůň úpěl ďábelské ódy"}),
    Row(1250, "Αλέξης", {}),
    Row(1251, "Иван", {("Preferences", "User1Text"): "Съешь же ещё этих мягких булок"}),
    RUSSIAN_WINDOWS_ZOE,
    # Its best fit "Zoe-gone" would name another folder, which may exist.
    Row(1251, "Zoë-gone", {}, exists=False),
    Row(1251, "Иван-gone", {}, exists=False),
    # "表" is 0x95 0x5C and "ソ" 0x83 0x5C in code page 932. 127 double-byte
    # characters and the NUL fill the 255 bytes of the read.
    Row(932, "表ソ", {("Preferences", "CustomMenuFile"): "C:\\ソフト\\表示.mnu",
                     ("Preferences", "User1Text"): "表" * 127}),
    Row(932, "Dvořák", {}),
    # 128 double-byte characters need 257 bytes: the setting counts as missing.
    Row(932, "山田", {("Preferences", "UseCustomMenu"): "表" * 128}, EXIT_SETTING_MISSING),
    # C:\users\<240 letters>\Temp\ is 255 characters: with its NUL the
    # most the program's 256-byte buffer holds, written whole.
    Row(1252, "u" * 240, {}),
    Row(936, "张伟", {("Preferences", "User1Text"): "分子模型"}),
    Row(936, "Zoë", {}),
    # UTF-8 holds every script: the folder and the settings are written
    # exactly, in UTF-8 bytes. 84 three-byte characters and the NUL fill 253
    # of the 255 bytes of the read; 85 need 256 and count as missing.
    Row(65001, "Zoë-Иван-张伟", {("Preferences", "User1Text"): "Größe · Молекула · 分子模型 · अणु",
                               ("Preferences", "CustomMenuFile"): "C:\\ソフト\\表示.mnu",
                               ("Preferences", "User2Text"): "表" * 84}),
    Row(65001, "山田", {("Preferences", "UseCustomMenu"): "表" * 85}, EXIT_SETTING_MISSING),
]


def reg_text(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


class CodePageCase(UsernestCase):
    """Runs rows of the table."""

    def run_row(self, row):
        locale = LOCALES[row.code_page]
        environment = {"LANG": locale, "LC_ALL": locale}
        folder = f"C:\\users\\{row.user}\\Temp\\"
        if row.exists:
            (self.wine.path / "drive_c" / "users" / row.user / "Temp").mkdir(parents=True, exist_ok=True)
        else:
            self.assertFalse((self.wine.path / "drive_c" / "users" / row.user).exists())
        # The user's environment as it was, for the suite's other tests.
        saved = self.wine.scratch / "environment.reg"
        saved.write_bytes(self.wine.export_bytes(ENVIRONMENT))
        self.addCleanup(self.wine.import_reg, saved)
        self.wine.import_text(f"Windows Registry Editor Version 5.00\n\n[{ENVIRONMENT}]\n"
                              f'"TEMP"={reg_text(folder[:-1])}\n"TMP"={reg_text(folder[:-1])}\n')
        self.install_sample()
        lines = ["Windows Registry Editor Version 5.00", ""]
        for (section, name), text in row.settings.items():
            lines += [f"[{MACHINE_PRODUCT}\\{section}]", f"{reg_text(name)}={reg_text(text)}", ""]
        self.wine.import_text("\n".join(lines) + "\n", view=self.view)

        self.assertEqual(row.status, self.answer(["Return", "Return"], env=environment))

        read = [self.read_folder_value(section, name, environment) for section, name in FOLDER_VALUES]
        self.assertEqual(read[0], read[1], "CorvTempPath and IntegralPath differ")
        data, is_folder, long_name = read[0]
        if not row.exists:
            # Named in the code page, the folder is written as GetTempPathA
            # gives it, existing or not; outside it nothing names it.
            self.assertEqual(folder.encode(f"cp{row.code_page}") if row.holds_folder() else b"", data)
        elif row.holds_folder():
            self.assertEqual(folder.encode(f"cp{row.code_page}"), data, "the folder, in the code page's bytes")
        else:
            self.assertTrue(data.isascii(), f"a short form in plain ASCII, not {data!r}")
        if row.exists:
            self.assertTrue(is_folder, f"{data!r} names no folder")
            self.assertEqual(folder.rstrip("\\").upper(), long_name.rstrip("\\").upper(), "names another folder")

        written = self.user_branch()
        if row.status == EXIT_COMPLETED:
            expected = self.machine_branch()
            for section, name in FOLDER_VALUES:
                key = PRODUCT + "\\" + section.upper()
                expected[key][name.upper()] = written[key][name.upper()]
            self.assertBranch(expected, written)
            for (section, name), text in row.settings.items():
                self.assertEqual(sz(text), written[PRODUCT + "\\" + section.upper()][name.upper()])
        else:
            # The copy stopped at the first setting of the catalogue: the
            # folder values and the empty key of its section are all it wrote.
            self.assertEqual({"", "CORVANE LITE", PRODUCT, PRODUCT + r"\PATH", PRODUCT + r"\ABINITIO",
                              PRODUCT + r"\PREFERENCES"}, set(written))
            self.assertEqual({}, written[PRODUCT + r"\PREFERENCES"])

    def read_folder_value(self, section, name, environment):
        """(bytes, names a folder, the folder's long name) of a per-user folder
        value, as an 8-bit program reads it in the row's code page."""
        key = USER.removeprefix("HKEY_CURRENT_USER\\") + "\\Corvane Lite\\3.0\\" + section
        done = self.wine.run(f"{required_env('WINE_PROGRAMS_DIR')}/ansi_folder_value.exe", key, name,
                             env=environment)
        output = done.stdout.decode("utf-8").strip()
        match = re.fullmatch(r"bytes=([0-9a-f]*) folder=([01]) long=(.*)", output)
        self.assertTrue(done.returncode == 0 and match, f"reading {section}\\{name} failed: {output!r}")
        return bytes.fromhex(match.group(1)), match.group(2) == "1", match.group(3)


class UsernestInCodePages(CodePageCase):

    def test_folder_values_and_settings_in_each_code_page(self):
        for row in ROWS:
            with self.subTest(code_page=row.code_page, user=row.user, status=row.status):
                self.setUp()
                self.run_row(row)


if __name__ == "__main__":
    main("usernest-code-pages", needs_display=True, locales=sorted(set(LOCALES.values())))
