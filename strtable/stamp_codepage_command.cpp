// strtable stamp-codepage <dll> <codepage>: writes the code page into the
// CodePage field of every resource data entry. GNU windres and ld leave 0
// there. The file is parsed in full first, so a malformed file is refused
// before anything is written; the stamped image replaces the original
// atomically (a unique temporary file beside it, synced, then renamed), so
// neither a failure midway nor two builds at once leave a half-written
// library. A non-zero PE checksum is recomputed.
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string_view>

#include "atomic_file.h"
#include "command.h"
#include "little_endian.h"
#include "string_library.h"

namespace strtable {
namespace {

std::vector<uint8_t> readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw reader::ReadError(path + ": cannot open the file");
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// Replaces the library atomically, keeping its permissions.
void replaceFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  struct stat status {};
  if (stat(path.c_str(), &status) != 0)
    throw std::runtime_error(path +
                             ": cannot read the file's permissions: " + std::strerror(errno));
  std::string error;
  const std::string_view data(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  if (!common::ReplaceFile(path, data, status.st_mode & 07777, error))
    throw std::runtime_error(path + ": " + error);
}

}  // namespace

int runStampCodePage(const std::vector<std::string>& args) {
  if (args.size() != 2)
    return usageError("stamp-codepage", "expected two arguments: <dll> <codepage>");
  const auto codePage = parseNumber(args[1], 0xFFFF);
  if (!codePage)
    return usageError("stamp-codepage",
                      "code page '" + args[1] + "' is not a number from 0 to 65535");
  try {
    std::vector<uint8_t> bytes = readFile(args[0]);
    const reader::StringLibrary library = reader::StringLibrary::fromBytes(bytes, args[0]);
    for (const reader::ResourceEntry& r : library.resources())
      common::WriteLe32(
          bytes.data() + r.dataEntryFileOffset + reader::ResourceEntry::kCodePageField, *codePage);
    const reader::PeHeaders& h = library.headers();
    if (h.checksum != 0)
      common::WriteLe32(bytes.data() + h.checksumFileOffset,
                        reader::peChecksum(bytes, h.checksumFileOffset));
    replaceFile(args[0], bytes);
    std::cout << args[0] << ": code page " << *codePage << " stamped into "
              << library.resources().size() << " resource data entries\n";
    return kOk;
  } catch (const std::exception& e) {
    std::cerr << "strtable stamp-codepage: " << e.what() << "; nothing written\n";
    return kBadInput;
  }
}

}  // namespace strtable
