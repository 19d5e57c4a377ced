"""The shipped binaries as a release team receives them: a fixed time stamp,
no symbol table or debug data, nothing after the last section but an
Authenticode signature, corvmsg.dll within 1% of the smallest PE file that
holds its content, a SHA-256 sum beside each that matches it, and both
usernest.exe builds marked as modern programs: Terminal Server aware, with
an application manifest."""

import hashlib
import os
import re
import sys
import unittest
import xml.etree.ElementTree as ElementTree
from pathlib import Path

from pe_layout import CERTIFICATE_DIRECTORY, DEBUG_DIRECTORY, TERMINAL_SERVER_AWARE, read_layout, read_resources

RT_MANIFEST = 24
ENGLISH_US = 0x409
ASM_V1 = "{urn:schemas-microsoft-com:asm.v1}"
ASM_V3 = "{urn:schemas-microsoft-com:asm.v3}"
COMPATIBILITY = "{urn:schemas-microsoft-com:compatibility.v1}"
SETTINGS_2005 = "{http://schemas.microsoft.com/SMI/2005/WindowsSettings}"
SETTINGS_2016 = "{http://schemas.microsoft.com/SMI/2016/WindowsSettings}"

SUPPORTED_OS = {
    "Windows 7": "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}",
    "Windows 8": "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}",
    "Windows 8.1": "{1f676c76-80e1-4239-95bb-83d0f6d0da78}",
    "Windows 10 and 11": "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}",
}


def element(tag, attributes=None, text="", children=()):
    """An element as canonical() gives it: children in a fixed order, since
    their order means nothing to Windows."""
    return (tag, tuple(sorted((attributes or {}).items())), text, tuple(sorted(children)))


def canonical(node):
    return element(node.tag, node.attrib, (node.text or "").strip(), [canonical(child) for child in node])


# usernest's manifest, element by element: no elevation, the supported
# Windows versions, and DPI awareness (per monitor v2 where Windows has it,
# else the system's resolution).
USERNEST_MANIFEST = element(ASM_V1 + "assembly", {"manifestVersion": "1.0"}, children=[
    element(ASM_V3 + "trustInfo", children=[
        element(ASM_V3 + "security", children=[
            element(ASM_V3 + "requestedPrivileges", children=[
                element(ASM_V3 + "requestedExecutionLevel", {"level": "asInvoker", "uiAccess": "false"})])])]),
    element(COMPATIBILITY + "compatibility", children=[
        element(COMPATIBILITY + "application", children=[
            element(COMPATIBILITY + "supportedOS", {"Id": guid}) for guid in SUPPORTED_OS.values()])]),
    element(ASM_V3 + "application", children=[
        element(ASM_V3 + "windowsSettings", children=[
            element(SETTINGS_2005 + "dpiAware", text="true"),
            element(SETTINGS_2016 + "dpiAwareness", text="PerMonitorV2, System")])]),
])


def usernest_builds():
    return [(name, path) for name, path, _ in shipped() if name.startswith("usernest.exe")]


def shipped():
    """[(name, path, time-stamp file of its build)]: the English library, both
    usernest.exe builds, and every language library the build made, which a
    release may ship beside the English one."""
    builds = Path(os.environ["CROSS_BUILDS"])
    i686_epoch = builds / "windows-i686/source_date_epoch"
    languages = sorted((builds / "windows-i686/strings/languages").glob("*/corvmsg.dll"))
    return [("corvmsg.dll", builds / "windows-i686/strings/corvmsg.dll", i686_epoch),
            ("usernest.exe i686", builds / "windows-i686/setup/usernest.exe", i686_epoch),
            ("usernest.exe x86_64", builds / "windows-x86_64/setup/usernest.exe",
             builds / "windows-x86_64/source_date_epoch")] + [
        (f"corvmsg.dll {library.parent.name}", library, i686_epoch) for library in languages]


class ShippedBinaries(unittest.TestCase):

    def each(self, check):
        """Runs check(layout, time-stamp file) on every shipped binary."""
        for name, path, epoch_file in shipped():
            with self.subTest(binary=name):
                check(read_layout(path.read_bytes()), epoch_file)

    def test_time_stamp_is_the_build_epoch_not_the_link_time(self):
        def check(layout, epoch_file):
            self.assertEqual(int(epoch_file.read_text()), layout.time_stamp)
        self.each(check)

    def test_no_symbol_table_and_no_debug_data(self):
        def check(layout, _):
            self.assertEqual((0, 0), (layout.symbol_table_offset, layout.symbol_count))
            self.assertEqual((0, 0), layout.directories[DEBUG_DIRECTORY])
            # Long section names ("/4") are what GNU ld gives .debug_* sections.
            names = [s.name for s in layout.sections]
            self.assertEqual([], [n for n in names if n.startswith(".debug") or n.startswith("/")], names)
        self.each(check)

    def test_nothing_after_the_last_section_but_a_signature(self):
        def check(layout, _):
            offset, size = layout.directories[CERTIFICATE_DIRECTORY]
            if size:
                self.assertEqual((layout.raw_end + 7) & ~7, offset)
                self.assertEqual(layout.size, offset + size)
            else:
                self.assertEqual(layout.size, layout.raw_end)
        self.each(check)

    def test_corvmsg_is_within_one_percent_of_its_content(self):
        data = shipped()[0][1].read_bytes()
        layout = read_layout(data)
        _, certificate_size = layout.directories[CERTIFICATE_DIRECTORY]
        image_size = layout.size - certificate_size
        minimum = layout.content_size()
        print(f"corvmsg.dll: {image_size} bytes, content {minimum} bytes, ratio {image_size / minimum:.4f}",
              file=sys.stderr)
        self.assertLessEqual(image_size, 1.01 * minimum)

    def test_checksum_file_beside_each_binary_matches_it(self):
        for name, path, _ in shipped():
            with self.subTest(binary=name):
                line = Path(str(path) + ".sha256").read_text()
                self.assertEqual(f"{hashlib.sha256(path.read_bytes()).hexdigest()}  {path.name}\n", line)


class UsernestAsAModernProgram(unittest.TestCase):

    def test_terminal_server_aware(self):
        for name, path in usernest_builds():
            with self.subTest(binary=name):
                characteristics = read_layout(path.read_bytes()).dll_characteristics
                self.assertTrue(characteristics & TERMINAL_SERVER_AWARE, f"DllCharacteristics {characteristics:#06x}")

    def manifest(self, path):
        """The bytes of the manifest Windows reads when it starts the program."""
        data = path.read_bytes()
        by_language = read_resources(data, read_layout(data), RT_MANIFEST, 1)
        self.assertEqual([ENGLISH_US], list(by_language), "languages of the manifest (type 24, name 1)")
        return by_language[ENGLISH_US]

    def test_manifest_is_utf8_xml_with_exactly_the_expected_elements(self):
        for name, path in usernest_builds():
            with self.subTest(binary=name):
                manifest = self.manifest(path)
                manifest.decode("utf-8")  # raises on anything that is not UTF-8
                declaration = re.match(rb'<\?xml version="1\.0" encoding="([^"]+)"', manifest)
                self.assertIsNotNone(declaration, manifest[:60])
                self.assertEqual(b"utf-8", declaration.group(1).lower())
                self.assertEqual(USERNEST_MANIFEST, canonical(ElementTree.fromstring(manifest)))

    def test_both_builds_carry_the_same_manifest(self):
        (_, first), (_, second) = usernest_builds()
        self.assertEqual(self.manifest(first), self.manifest(second))


if __name__ == "__main__":
    unittest.main(verbosity=2)
