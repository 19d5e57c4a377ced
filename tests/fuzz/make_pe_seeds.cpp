// Writes the hand-made PE seeds of the reader's fuzz corpus into the folder
// given on the command line: small libraries from the test image builder,
// each exercising another part of the reader.
#include <cstdio>
#include <fstream>
#include <string>

#include "pe_builder.h"

namespace {

using testpe::ImageSpec;

struct Seed {
  const char* fileName;
  ImageSpec image;
};

ImageSpec Pe32PlusLibrary() {
  ImageSpec spec = testpe::Library();
  spec.machine = 0x8664;
  spec.pe32plus = true;
  spec.characteristics = 0x2022;
  return spec;
}

// Two languages of one block, blocks far apart in the table and a
// version block with two string tables.
ImageSpec LanguagesAndTables() {
  auto texts = testpe::GoodTexts();
  texts[20736] = u"menu-file-open";
  texts[24576] = u"atom-count";
  testpe::VersionSpec version = testpe::GoodVersion();
  version.tables.push_back({u"040704B0", {{u"ProductName", u"Corvane"}}});
  ImageSpec spec = testpe::Library(texts, version);
  auto german = testpe::StringTable({{16, u"Freies Elektronenpaar"}, {17, u"Bindung"}});
  for (auto& block : german) {
    block.language = 1031;
    spec.resources.push_back(block);
  }
  return spec;
}

ImageSpec StringsOnly() {
  ImageSpec spec;
  spec.resources = testpe::StringTable({{0, u"zero"}, {15, u"fifteen"}, {65535, u"last number"}});
  return spec;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_pe_seeds FOLDER\n");
    return 2;
  }
  const Seed seeds[] = {
      {"small-library.dll", testpe::Library()},
      {"pe32plus-library.dll", Pe32PlusLibrary()},
      {"languages-and-tables.dll", LanguagesAndTables()},
      {"strings-only.dll", StringsOnly()},
  };
  for (const Seed& seed : seeds) {
    const testpe::Bytes bytes = testpe::Build(seed.image);
    const std::string path = std::string(argv[1]) + "/" + seed.fileName;
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out) {
      std::fprintf(stderr, "make_pe_seeds: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
