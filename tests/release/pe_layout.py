"""The parts of a PE file's layout that say what a release carries besides
its image: the link time stamp, the COFF symbol table, the DLL
characteristics, the sections and where their raw data ends, the debug,
certificate and resource directories, and the resources themselves."""

import struct
from dataclasses import dataclass

RESOURCE_DIRECTORY = 2
CERTIFICATE_DIRECTORY = 4
DEBUG_DIRECTORY = 6

TERMINAL_SERVER_AWARE = 0x8000  # IMAGE_DLLCHARACTERISTICS_TERMINAL_SERVER_AWARE


@dataclass
class Section:
    name: str
    virtual_address: int
    virtual_size: int
    raw_size: int
    raw_offset: int


@dataclass
class PeLayout:
    size: int
    time_stamp: int
    symbol_table_offset: int
    symbol_count: int
    headers_end: int  # the end of the section table: every header byte
    size_of_headers: int  # headers as stored, padded to the file alignment
    file_alignment: int
    dll_characteristics: int
    sections: list
    directories: list  # (offset or address, size) of each data directory

    @property
    def raw_end(self):
        """Where the raw data of the last section ends."""
        return max([s.raw_offset + s.raw_size for s in self.sections if s.raw_size] + [self.size_of_headers])

    def content_size(self):
        """Headers and the content of every section without padding: the
        size no PE file with these sections can go below."""
        return self.headers_end + sum(min(s.virtual_size, s.raw_size) for s in self.sections)

    def file_offset(self, address):
        """The file offset of a relative virtual address inside a section's raw data."""
        for s in self.sections:
            if s.virtual_address <= address < s.virtual_address + min(s.virtual_size, s.raw_size):
                return s.raw_offset + address - s.virtual_address
        raise ValueError(f"address {address:#x} is in no section's raw data")


def read_layout(data):
    if data[:2] != b"MZ":
        raise ValueError("not an MZ file")
    (pe_offset,) = struct.unpack_from("<I", data, 0x3C)
    if data[pe_offset:pe_offset + 4] != b"PE\0\0":
        raise ValueError("no PE signature")
    header = pe_offset + 4
    _, section_count, time_stamp, symbol_offset, symbol_count, optional_size, _ = struct.unpack_from(
        "<HHIIIHH", data, header)
    optional = header + 20
    (magic,) = struct.unpack_from("<H", data, optional)
    pe32_plus = magic == 0x20B
    (file_alignment,) = struct.unpack_from("<I", data, optional + 36)
    (size_of_headers,) = struct.unpack_from("<I", data, optional + 60)
    (dll_characteristics,) = struct.unpack_from("<H", data, optional + 70)
    directory_count_at = optional + (108 if pe32_plus else 92)
    (directory_count,) = struct.unpack_from("<I", data, directory_count_at)
    directories = [struct.unpack_from("<II", data, directory_count_at + 4 + 8 * i) for i in range(directory_count)]
    sections = []
    table = optional + optional_size
    for i in range(section_count):
        name, virtual_size, virtual_address, raw_size, raw_offset = struct.unpack_from(
            "<8sIIII", data, table + 40 * i)
        sections.append(
            Section(name.rstrip(b"\0").decode("latin-1"), virtual_address, virtual_size, raw_size, raw_offset))
    return PeLayout(len(data), time_stamp, symbol_offset, symbol_count, table + 40 * section_count,
                    size_of_headers, file_alignment, dll_characteristics, sections, directories)


def read_resources(data, layout, type_id, name_id):
    """{language: bytes} of the resource with numeric type and name, {} when
    there is none. The three levels of the resource directory are type, name
    and language; an entry's high bit marks a subdirectory or a named entry."""
    address, _ = layout.directories[RESOURCE_DIRECTORY]
    if not address:
        return {}
    root = layout.file_offset(address)

    def entries(directory_offset):
        named, numbered = struct.unpack_from("<HH", data, root + directory_offset + 12)
        for i in range(named + numbered):
            key, target = struct.unpack_from("<II", data, root + directory_offset + 16 + 8 * i)
            yield (None if key & 0x80000000 else key), target

    def subdirectory(directory_offset, wanted):
        for key, target in entries(directory_offset):
            if key == wanted:
                if not target & 0x80000000:
                    raise ValueError(f"resource directory entry {wanted} is data, not a directory")
                return target & 0x7FFFFFFF
        return None

    names = subdirectory(0, type_id)
    languages = subdirectory(names, name_id) if names is not None else None
    if languages is None:
        return {}
    found = {}
    for language, target in entries(languages):
        entry_address, size = struct.unpack_from("<II", data, root + target)
        offset = layout.file_offset(entry_address)
        found[language] = data[offset:offset + size]
    return found
