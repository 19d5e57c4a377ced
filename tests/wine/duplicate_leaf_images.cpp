// Writes small libraries whose string block 2 (numbers 16 to 31) is stored
// in several leaves, some of them in one language, each leaf's texts
// naming the leaf: the suite that asks Windows' LoadString which leaf it
// takes compares its answer with our reader's.
// Usage: duplicate_leaf_images <folder>; prints the names of the files written.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "pe_builder.h"

namespace {

struct Image {
  const char* name;
  std::vector<uint32_t> languages;  // of the leaves of block 2, in directory order
};

// The UI language of the suite's Wine prefix is US English (1033).
const Image kImages[] = {
    {"two-us", {1033, 1033}},
    {"three-us", {1033, 1033, 1033}},
    {"two-us-then-french", {1033, 1033, 1036}},
    {"german-then-two-us", {1031, 1033, 1033}},
    {"german-then-three-us", {1031, 1033, 1033, 1033}},
    {"two-german", {1031, 1031}},
    {"three-german", {1031, 1031, 1031}},
};

std::u16string Ascii(const std::string& text) { return {text.begin(), text.end()}; }

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: duplicate_leaf_images <folder>\n";
    return 2;
  }
  for (const Image& image : kImages) {
    testpe::ImageSpec spec;
    for (size_t leaf = 0; leaf < image.languages.size(); ++leaf) {
      std::map<int, std::u16string> entries;
      for (int k = 0; k < 16; k += 5)
        entries[k] = Ascii("leaf " + std::to_string(leaf) + " language " +
                           std::to_string(image.languages[leaf]) + " entry " + std::to_string(k));
      spec.resources.push_back({6, 2, image.languages[leaf], testpe::StringBlock(entries)});
    }
    const testpe::Bytes bytes = testpe::Build(spec);
    const std::string path = std::string(argv[1]) + "/" + image.name + ".dll";
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out.flush()) {
      std::cerr << "duplicate_leaf_images: cannot write " << path << "\n";
      return 1;
    }
    std::cout << path << "\n";
  }
  return 0;
}
