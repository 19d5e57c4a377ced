// The portable reader's view of a .reg file, in the format of the Windows
// program registry_dump: "K\t<path>" per key and "V\t<path>\t<name>\t<type>\t
// <hex bytes>" per value, below the key given (a path below
// HKEY_CURRENT_USER). A file the reader refuses prints "refused\t<line>\t
// <message>" and exits 3; a missing key exits 1.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/portable/code_page.h"
#include "platform/portable/reg_file.h"
#include "platform/portable/reg_key.h"

namespace {

void Dump(const platform::RegKey& key, const std::u16string& path) {
  std::printf("K\t%s\n", common::Utf16ToUtf8(path).c_str());
  for (const platform::RegValue& value : key.Values()) {
    std::printf("V\t%s\t%s\t%u\t", common::Utf16ToUtf8(path).c_str(),
                common::Utf16ToUtf8(value.name).c_str(), static_cast<unsigned>(value.type));
    for (const std::uint8_t byte : value.data) std::printf("%02x", byte);
    std::printf("\n");
  }
  for (const platform::RegKey& subkey : key.Subkeys()) Dump(subkey, path + u"\\" + subkey.Name());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: reg_file_dump FILE KEY-BELOW-HKEY_CURRENT_USER\n", stderr);
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  platform::RegKey root;
  try {
    platform::ReadRegFile(bytes, argv[1], "HKEY_CURRENT_USER", root);
  } catch (const platform::RegFileError& error) {
    std::printf("refused\t%zu\t%s\n", error.Line(), error.what());
    return 3;
  }
  const std::u16string path = common::Utf8ToUtf16(argv[2]);
  const platform::RegKey* key = &root;
  std::u16string_view rest = path;
  while (key != nullptr && !rest.empty()) {
    const auto backslash = rest.find(u'\\');
    key = key->FindSubkey(rest.substr(0, backslash));
    rest =
        backslash == std::u16string_view::npos ? std::u16string_view{} : rest.substr(backslash + 1);
  }
  if (key == nullptr) return 1;
  Dump(*key, path);
  return 0;
}
