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
#include <iostream>
#include <string_view>

#include "command_table.h"
#include "common/atomic_file.h"
#include "common/little_endian.h"
#include "common/read_file.h"
#include "exit_status.h"
#include "parse_number.h"
#include "reader/string_library.h"
#include "usage.h"

namespace strtable {
namespace {

// Replaces the library atomically, keeping its permissions.
common::WriteResult ReplaceFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  struct stat status {};
  if (stat(path.c_str(), &status) != 0)
    return {"cannot save " + path +
            ": cannot read the file's permissions: " + std::strerror(errno)};
  const std::string_view data(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  return common::ReplaceFile(path, data, status.st_mode & 07777);
}

}  // namespace

int RunStampCodePage(const Invocation& call) {
  const std::vector<std::string>& args = call.operands;
  const auto codePage = ParseNumber(args[1], 0xFFFF);
  if (!codePage)
    return UsageError(call.command, "code page '" + args[1] + "' is not a number from 0 to 65535");
  const std::string content = common::ReadFile(args[0]);
  std::vector<uint8_t> bytes(content.begin(), content.end());
  const reader::StringLibrary library = reader::StringLibrary::FromBytes(bytes, args[0]);
  for (const reader::ResourceEntry& r : library.Resources())
    common::WriteLe32(bytes.data() + r.dataEntryFileOffset + reader::ResourceEntry::kCodePageField,
                      *codePage);
  const reader::PeHeaders& h = library.Headers();
  if (h.checksum != 0)
    common::WriteLe32(bytes.data() + h.checksumFileOffset,
                      reader::PeChecksum(bytes, h.checksumFileOffset));
  const common::WriteResult written = ReplaceFile(args[0], bytes);
  if (!written.Ok()) return FileError(call.command, written.error);
  std::cout << args[0] << ": code page " << *codePage << " stamped into "
            << library.Resources().size() << " resource data entries\n";
  return kOk;
}

}  // namespace strtable
