// strtable stamp-codepage <dll> <codepage>: writes the code page into the
// CodePage field of every resource data entry. GNU windres and ld leave 0
// there. The file is parsed in full first, so a malformed file is refused
// before anything is written; the stamped image goes to a temporary file
// beside the original, which then replaces it by rename, so a failure midway
// never leaves a half-written library. A non-zero PE checksum is recomputed.
#include "command.h"

#include "string_library.h"

#include <filesystem>
#include <fstream>
#include <iostream>

namespace strtable {
namespace {

std::vector<uint8_t> readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw reader::ReadError(path + ": cannot open the file");
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

void writeLe32(std::vector<uint8_t>& bytes, uint64_t offset, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[offset + i] = static_cast<uint8_t>(value >> (8 * i));
}

void replaceFile(const std::string& path, const std::vector<uint8_t>& bytes)
{
    namespace fs = std::filesystem;
    const fs::path target(path);
    const fs::path temporary = target.string() + ".stamp-tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        out.close();
        if (!out)
            throw std::runtime_error(temporary.string() + ": cannot write the stamped file");
    }
    std::error_code error;
    fs::permissions(temporary, fs::status(target).permissions(), error);
    fs::rename(temporary, target, error);
    if (error) {
        fs::remove(temporary);
        throw std::runtime_error(path + ": cannot replace the file: " + error.message());
    }
}

} // namespace

int runStampCodePage(const std::vector<std::string>& args)
{
    if (args.size() != 2)
        return usageError("stamp-codepage", "expected two arguments: <dll> <codepage>");
    const auto codePage = parseNumber(args[1], 0xFFFF);
    if (!codePage)
        return usageError("stamp-codepage", "code page '" + args[1] + "' is not a number from 0 to 65535");
    try {
        std::vector<uint8_t> bytes = readFile(args[0]);
        const reader::StringLibrary library = reader::StringLibrary::fromBytes(bytes, args[0]);
        for (const reader::ResourceEntry& r : library.resources())
            writeLe32(bytes, r.dataEntryFileOffset + 8, *codePage);
        const reader::PeHeaders& h = library.headers();
        if (h.checksum != 0)
            writeLe32(bytes, h.checksumFileOffset, reader::peChecksum(bytes, h.checksumFileOffset));
        replaceFile(args[0], bytes);
        std::cout << args[0] << ": code page " << *codePage << " stamped into " << library.resources().size()
                  << " resource data entries\n";
        return kOk;
    } catch (const std::exception& e) {
        std::cerr << "strtable stamp-codepage: " << e.what() << "; nothing written\n";
        return kBadInput;
    }
}

} // namespace strtable
