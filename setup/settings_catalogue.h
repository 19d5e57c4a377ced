// The fixed list of settings that every user receives a private copy of:
// section blocks, each a section below the product key and the value names
// copied from it, in the order in which they are copied.
#pragma once

#include <span>
#include <string_view>

struct SectionBlock {
  std::string_view section;
  std::span<const std::string_view> valueNames;
};

std::span<const SectionBlock> SettingsCatalogue();
