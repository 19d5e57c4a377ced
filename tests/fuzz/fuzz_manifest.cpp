// Fuzz target for the manifest reader: any bytes as the manifest of an
// otherwise well-formed library must be judged by the manifest checks, with
// findings reported as such, never a crash or an escaping exception.
#include <cstdint>
#include <string>

#include "library_checks.h"
#include "pe_builder.h"
#include "reader/string_library.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string manifest(reinterpret_cast<const char*>(data), size);
  const auto library = reader::StringLibrary::FromBytes(
      testpe::Build(testpe::Library(testpe::GoodTexts(), testpe::GoodVersion(), manifest)),
      "fuzz.dll");
  corvmsg_rules::Findings findings;
  corvmsg_rules::CheckManifestEncoding(library, findings);
  corvmsg_rules::CheckManifestContent(library, findings);
  return 0;
}
