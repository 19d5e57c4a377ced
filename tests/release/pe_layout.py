"""The parts of a PE file's layout that say what a release carries besides
its image: the link time stamp, the COFF symbol table, the sections and
where their raw data ends, the debug and certificate directories."""

import struct
from dataclasses import dataclass

DEBUG_DIRECTORY = 6
CERTIFICATE_DIRECTORY = 4


@dataclass
class Section:
    name: str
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
    directory_count_at = optional + (108 if pe32_plus else 92)
    (directory_count,) = struct.unpack_from("<I", data, directory_count_at)
    directories = [struct.unpack_from("<II", data, directory_count_at + 4 + 8 * i) for i in range(directory_count)]
    sections = []
    table = optional + optional_size
    for i in range(section_count):
        name, virtual_size, _, raw_size, raw_offset = struct.unpack_from("<8sIIII", data, table + 40 * i)
        sections.append(Section(name.rstrip(b"\0").decode("latin-1"), virtual_size, raw_size, raw_offset))
    return PeLayout(len(data), time_stamp, symbol_offset, symbol_count, table + 40 * section_count,
                    size_of_headers, file_alignment, sections, directories)
