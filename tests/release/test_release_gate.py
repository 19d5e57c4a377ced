"""The rules a Windows release gate (BinSkim's binary rules) holds every shipped
binary to, read with pefile: one table of rules by binaries. Each rule is
also run on a copy of a binary that breaks it, so that a rule which can no
longer fail is caught as surely as a binary that breaks it."""

import re
import subprocess
import sys
import tempfile
import unittest
from dataclasses import dataclass
from pathlib import Path

try:
    import pefile
except ImportError:
    sys.exit("the release gate reads the binaries with pefile: install Debian's python3-pefile "
             "(scripts/install-deps.sh)")

from test_shipped_binaries import shipped

DYNAMIC_BASE = pefile.DLL_CHARACTERISTICS["IMAGE_DLLCHARACTERISTICS_DYNAMIC_BASE"]
HIGH_ENTROPY_VA = pefile.DLL_CHARACTERISTICS["IMAGE_DLLCHARACTERISTICS_HIGH_ENTROPY_VA"]
NX_COMPAT = pefile.DLL_CHARACTERISTICS["IMAGE_DLLCHARACTERISTICS_NX_COMPAT"]
NO_SEH = pefile.DLL_CHARACTERISTICS["IMAGE_DLLCHARACTERISTICS_NO_SEH"]
RELOCS_STRIPPED = pefile.IMAGE_CHARACTERISTICS["IMAGE_FILE_RELOCS_STRIPPED"]
MEM_EXECUTE = pefile.SECTION_CHARACTERISTICS["IMAGE_SCN_MEM_EXECUTE"]
MEM_WRITE = pefile.SECTION_CHARACTERISTICS["IMAGE_SCN_MEM_WRITE"]
BASERELOC = pefile.DIRECTORY_ENTRY["IMAGE_DIRECTORY_ENTRY_BASERELOC"]
LOAD_CONFIG = pefile.DIRECTORY_ENTRY["IMAGE_DIRECTORY_ENTRY_LOAD_CONFIG"]
I386 = pefile.MACHINE_TYPE["IMAGE_FILE_MACHINE_I386"]

# The C runtime's SEH handlers: an image that imports one registers it.
SEH_HANDLERS = {"_except_handler2", "_except_handler3", "_except_handler4", "_except_handler4_common",
                "__C_specific_handler", "__CxxFrameHandler", "__CxxFrameHandler3"}
# An x86 program registers an SEH handler by storing its frame at fs:[0], the
# head of the thread's exception list, and removes it by storing the next one
# there ("pop fs:[0]"). Any store through fs: counts, whatever its offset: a
# register operand hides the offset. An instruction as objdump -M intel
# prints it: mnemonic, then the destination operand first.
INSTRUCTION = re.compile(r"^\s*[0-9a-f]+:\t(?:[0-9a-f]{2} )+\s*\t(\w+)\s+([^,]*)")
OBJDUMP_I686 = "i686-w64-mingw32-objdump"


def flag_problems(pe, flags):
    have = pe.OPTIONAL_HEADER.DllCharacteristics
    return [f"DllCharacteristics {have:#06x} lacks {name}" for name, flag in flags if not have & flag]


def aslr(pe, _):
    """BA2009: a dynamic base and the relocations to move the image."""
    problems = flag_problems(pe, [("DYNAMIC_BASE", DYNAMIC_BASE)])
    if pe.FILE_HEADER.Characteristics & RELOCS_STRIPPED:
        problems.append("relocations stripped (IMAGE_FILE_RELOCS_STRIPPED)")
    if not pe.OPTIONAL_HEADER.DATA_DIRECTORY[BASERELOC].Size:
        problems.append("no base relocation directory")
    return problems


def nx(pe, _):
    """BA2016: data is never executed."""
    return flag_problems(pe, [("NX_COMPAT", NX_COMPAT)])


def high_entropy_aslr(pe, _):
    """BA2015: a 64-bit image takes the whole address space for ASLR."""
    return flag_problems(pe, [("HIGH_ENTROPY_VA", HIGH_ENTROPY_VA), ("DYNAMIC_BASE", DYNAMIC_BASE)])


def no_writable_code(pe, _):
    """BA2021: no section is both writable and executable."""
    both = MEM_WRITE | MEM_EXECUTE
    return [f"section {section_name(s)} is writable and executable"
            for s in pe.sections if s.Characteristics & both == both]


def section_name(section):
    return section.Name.rstrip(b"\0").decode("latin-1")


def safe_seh(pe, _):
    """BA2018: an x86 image lists its SEH handlers (SafeSEH) or says it has none (NO_SEH)."""
    if pe.OPTIONAL_HEADER.DllCharacteristics & NO_SEH:
        return []
    pe.parse_data_directories(directories=[LOAD_CONFIG])
    config = getattr(pe, "DIRECTORY_ENTRY_LOAD_CONFIG", None)
    if config and getattr(config.struct, "SEHandlerTable", 0) and getattr(config.struct, "SEHandlerCount", 0):
        return []
    return [f"DllCharacteristics {pe.OPTIONAL_HEADER.DllCharacteristics:#06x} lacks NO_SEH "
            "and there is no SafeSEH handler table"]


def registers_no_seh_handler(pe, path):
    """What NO_SEH promises: no SEH handler imported, nothing stored through fs:."""
    pe.parse_data_directories(directories=[pefile.DIRECTORY_ENTRY["IMAGE_DIRECTORY_ENTRY_IMPORT"]])
    imported = {imp.name.decode() for entry in getattr(pe, "DIRECTORY_ENTRY_IMPORT", [])
                for imp in entry.imports if imp.name}
    problems = [f"imports the SEH handler {name}" for name in sorted(imported & SEH_HANDLERS)]
    disassembly = subprocess.run([OBJDUMP_I686, "-d", "-M", "intel", str(path)], check=True,
                                 capture_output=True, text=True).stdout
    for line in disassembly.splitlines():
        instruction = INSTRUCTION.match(line)
        if instruction and instruction.group(1) != "push" and "fs:" in instruction.group(2):
            problems.append(f"stores through fs: (the exception list): {line.strip()}")
    return problems


@dataclass
class Rule:
    name: str
    check: object  # (pefile.PE, path) -> [problem]
    applies: object = lambda pe: True


def is_i386(pe):
    return pe.FILE_HEADER.Machine == I386


RULES = [
    Rule("BA2009 ASLR with relocations", aslr),
    Rule("BA2016 NX", nx),
    Rule("BA2015 high-entropy ASLR", high_entropy_aslr, lambda pe: pe.PE_TYPE == pefile.OPTIONAL_HEADER_MAGIC_PE_PLUS),
    Rule("BA2021 no writable executable section", no_writable_code),
    Rule("BA2018 SafeSEH or NO_SEH", safe_seh, is_i386),
    Rule("no SEH handler registered", registers_no_seh_handler, is_i386),
]


def problems_of(rule, path):
    pe = pefile.PE(str(path), fast_load=True)
    return rule.check(pe, path) if rule.applies(pe) else None


class ReleaseGate(unittest.TestCase):

    def test_every_rule_holds_on_every_shipped_binary(self):
        for name, path, _ in shipped():
            for rule in RULES:
                with self.subTest(binary=name, rule=rule.name):
                    self.assertEqual([], problems_of(rule, path) or [])

    def test_the_rules_that_apply_to_each_binary(self):
        everywhere = {"BA2009 ASLR with relocations", "BA2016 NX", "BA2021 no writable executable section"}
        x86 = everywhere | {"BA2018 SafeSEH or NO_SEH", "no SEH handler registered"}
        x64 = everywhere | {"BA2015 high-entropy ASLR"}
        applying = {name: {rule.name for rule in RULES if problems_of(rule, path) is not None}
                    for name, path, _ in shipped()}
        expected = {"corvmsg.dll": x86, "usernest.exe i686": x86, "usernest.exe x86_64": x64}
        # Each language library is a 32-bit DLL like the English one.
        expected.update({name: x86 for name, _, _ in shipped() if name.startswith("corvmsg.dll ")})
        self.assertGreater(len(expected), 3, "no language library was built")
        self.assertEqual(expected, applying)


# Ways to break one rule in a copy of a binary. Each changes the parsed
# headers and returns the raw bytes to patch as {file offset: bytes}.
def clear_dll_flag(flag):
    def mutate(pe):
        pe.OPTIONAL_HEADER.DllCharacteristics &= ~flag
        return {}
    return mutate


def strip_relocations(pe):
    pe.FILE_HEADER.Characteristics |= RELOCS_STRIPPED
    return {}


def writable_code(pe):
    for section in pe.sections:
        if section.Characteristics & MEM_EXECUTE:
            section.Characteristics |= MEM_WRITE
    return {}


def store_at_fs_zero(pe):
    """mov fs:[0], esp at the start of the first executable section."""
    code = next(s for s in pe.sections if s.Characteristics & MEM_EXECUTE)
    return {code.PointerToRawData: b"\x64\x89\x25\x00\x00\x00\x00"}


def import_a_handler(pe):
    """The first imported name long enough renamed _except_handler3."""
    pe.parse_data_directories(directories=[pefile.DIRECTORY_ENTRY["IMAGE_DIRECTORY_ENTRY_IMPORT"]])
    handler = b"_except_handler3\0"
    name_offset = next(imp.name_offset for entry in pe.DIRECTORY_ENTRY_IMPORT for imp in entry.imports
                       if imp.name and len(imp.name) >= len(handler))
    return {name_offset: handler}


# (rule, how a copy breaks it, what the rule must then say), on every
# shipped binary the rule applies to.
BREAKS = [
    ("BA2009 ASLR with relocations", clear_dll_flag(DYNAMIC_BASE), "lacks DYNAMIC_BASE"),
    ("BA2009 ASLR with relocations", strip_relocations, "relocations stripped"),
    ("BA2016 NX", clear_dll_flag(NX_COMPAT), "lacks NX_COMPAT"),
    ("BA2015 high-entropy ASLR", clear_dll_flag(HIGH_ENTROPY_VA), "lacks HIGH_ENTROPY_VA"),
    ("BA2021 no writable executable section", writable_code, "is writable and executable"),
    ("BA2018 SafeSEH or NO_SEH", clear_dll_flag(NO_SEH), "lacks NO_SEH"),
    ("no SEH handler registered", store_at_fs_zero, "stores through fs:"),
    ("no SEH handler registered", import_a_handler, "imports the SEH handler _except_handler3"),
]


class ReleaseGateFailsABrokenBinary(unittest.TestCase):

    def test_each_rule_fails_on_a_copy_that_breaks_it(self):
        rules = {rule.name: rule for rule in RULES}
        with tempfile.TemporaryDirectory(prefix="release-gate-") as scratch:
            for rule_name, mutate, says in BREAKS:
                for name, path, _ in shipped():
                    if problems_of(rules[rule_name], path) is None:
                        continue
                    with self.subTest(rule=rule_name, binary=name):
                        pe = pefile.PE(str(path), fast_load=True)
                        patches = mutate(pe)
                        data = bytearray(pe.write())
                        for offset, patch in patches.items():
                            data[offset:offset + len(patch)] = patch
                        copy = Path(scratch) / path.name
                        copy.write_bytes(data)
                        problems = problems_of(rules[rule_name], copy)
                        self.assertTrue(any(says in p for p in problems), problems)


if __name__ == "__main__":
    unittest.main(verbosity=2)
