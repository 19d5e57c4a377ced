#include "corvmsg_translation/code_pages.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <map>
#include <mutex>
#include <span>
#include <utility>

#include "common/hex.h"
#include "common/little_endian.h"
#include "common/text_codec.h"

namespace corvmsg_translation {
namespace {

// One conversion descriptor, closed with its owner.
class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Converter() {
    if (Valid()) iconv_close(cd_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  bool Valid() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

  // The whole input converted, or nullopt when a character does not convert.
  std::optional<std::string> Convert(std::string_view input) {
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    std::string out(input.size() * 4 + 16, '\0');
    char* in = const_cast<char*>(input.data());
    size_t inLeft = input.size();
    char* outPtr = out.data();
    size_t outLeft = out.size();
    if (iconv(cd_, &in, &inLeft, &outPtr, &outLeft) == static_cast<size_t>(-1) ||
        iconv(cd_, nullptr, nullptr, &outPtr, &outLeft) == static_cast<size_t>(-1))
      return std::nullopt;
    out.resize(out.size() - outLeft);
    return out;
  }

 private:
  iconv_t cd_;
};

// What code pages 1255 and 1258 hold only as a base letter and combining
// marks, with the sequence a library stores: composed letters ("ấ"); and in
// every code page the decomposed forms of those and of the code page's own
// composed letters, with what it holds for them (make_stored_forms.py writes
// the table from Python's codecs and Unicode data). Sorted by code page and
// sequence, so that the rows of one code page and first character are found
// by a binary search.
struct StoredFormRow {
  uint16_t codePage;
  std::u16string_view from;
  std::u16string_view to;
};
constexpr bool operator<(const StoredFormRow& a, const StoredFormRow& b) {
  return a.codePage != b.codePage ? a.codePage < b.codePage : a.from < b.from;
}
constexpr StoredFormRow kStoredForms[] = {
#include "stored_forms.inc"
};
static_assert(std::is_sorted(std::begin(kStoredForms), std::end(kStoredForms)));

// The rows of `codePage` whose sequence starts with `first`.
std::span<const StoredFormRow> StoredFormsStartingWith(uint16_t codePage, char16_t first) {
  const auto byStart = [](const StoredFormRow& row, std::pair<uint16_t, char16_t> key) {
    return std::pair(row.codePage, row.from.front()) < key;
  };
  const auto begin = std::lower_bound(std::begin(kStoredForms), std::end(kStoredForms),
                                      std::pair(codePage, first), byStart);
  auto end = begin;
  while (end != std::end(kStoredForms) && end->codePage == codePage && end->from.front() == first)
    ++end;
  return {begin, end};
}

// Hangul written as conjoining letters (a leading consonant, a vowel and an
// optional trailing consonant), as a decomposed text holds it, composes by
// Unicode's rule into one syllable; 0 when `text` starts with none.
struct HangulSyllable {
  char16_t syllable = 0;
  size_t length = 0;  // of the conjoining letters it replaces
};
HangulSyllable ComposedHangul(std::u16string_view text) {
  constexpr unsigned kFirstSyllable = 0xAC00, kLeading = 0x1100, kVowel = 0x1161,
                     kTrailing = 0x11A7, kLeadingCount = 19, kVowelCount = 21, kTrailingCount = 28;
  // Each letter's index in its group; beyond the group's count when it is none of them.
  const auto index = [&](size_t at, unsigned first) -> unsigned {
    return at < text.size() && text[at] >= first ? text[at] - first : UINT_MAX;
  };
  const unsigned leading = index(0, kLeading), vowel = index(1, kVowel);
  if (leading >= kLeadingCount || vowel >= kVowelCount) return {};
  const unsigned trailing = index(2, kTrailing);
  const bool hasTrailing = trailing > 0 && trailing < kTrailingCount;
  return {static_cast<char16_t>(kFirstSyllable + (leading * kVowelCount + vowel) * kTrailingCount +
                                (hasTrailing ? trailing : 0)),
          hasTrailing ? 3u : 2u};
}

// Which characters of the Basic Multilingual Plane a code page holds, and
// in how many bytes; computed once per code page. Code page 1252, the English library's, is
// common's own table, as the platform layer and the reader use it; the
// others come from iconv: the characters that convert and back unchanged,
// each as one character of the code page, and the sequences of
// kStoredForms. (glibc writes 1255's and 1258's composed letters as
// sequences and composes them again when reading: a round trip alone would
// take them for characters of the code page, which Windows' table lacks.)
class Repertoire {
 public:
  explicit Repertoire(uint16_t codePage) {
    bytes_.assign(0x10000, 0);
    if (codePage == 1252) {
      for (uint32_t c = 1; c < 0x10000; ++c) bytes_[c] = common::InCp1252(static_cast<char16_t>(c));
      return;
    }
    const std::string name = "CP" + std::to_string(codePage);
    Converter out(name.c_str(), "UTF-16LE"), back("UTF-16LE", name.c_str());
    if (!out.Valid() || !back.Valid())
      throw CodePageError("code page " + std::to_string(codePage) + " is not known to iconv (" +
                          name + ")");
    for (uint32_t c = 1; c < 0x10000; ++c) {
      if (c >= 0xD800 && c <= 0xDFFF) continue;
      const std::string unit = common::Utf16LeBytes(std::u16string(1, static_cast<char16_t>(c)));
      const auto encoded = out.Convert(unit);
      if (!encoded) continue;
      const auto decoded = back.Convert(*encoded);
      if (decoded && *decoded == unit && !IsSequence(*encoded, back))
        bytes_[c] = static_cast<uint8_t>(encoded->size());
    }
    // Held as the sequence its stored form writes.
    for (const StoredFormRow& row : kStoredForms)
      if (row.codePage == codePage && row.from.size() == 1)
        bytes_[row.from[0]] = static_cast<uint8_t>(row.to.size());
  }
  bool Holds(char16_t c) const { return bytes_[c] > 0; }
  size_t Bytes(char16_t c) const { return bytes_[c]; }

 private:
  // Whether iconv wrote one character as several: its first byte reads as
  // a character alone. (A double-byte character's lead byte reads as none.)
  static bool IsSequence(const std::string& encoded, Converter& back) {
    return encoded.size() > 1 && back.Convert(encoded.substr(0, 1)).has_value();
  }

  std::vector<uint8_t> bytes_;  // 0 where the code page lacks the character
};

const Repertoire& RepertoireOf(uint16_t codePage) {
  static std::mutex mutex;
  static std::map<uint16_t, Repertoire> cache;
  std::lock_guard lock(mutex);
  auto found = cache.find(codePage);
  if (found == cache.end()) found = cache.emplace(codePage, Repertoire(codePage)).first;
  return found->second;
}

}  // namespace

std::optional<std::u16string> Utf16FromUtf8(std::string_view text) {
  size_t malformed = 0;
  std::u16string utf16 = common::Utf8ToUtf16(text, &malformed);
  if (malformed != text.npos) return std::nullopt;
  return utf16;
}

std::vector<char16_t> CharactersOutside(std::u16string_view text, uint16_t codePage) {
  const Repertoire& repertoire = RepertoireOf(codePage);
  std::vector<char16_t> outside;
  for (char16_t c : text)
    if (!repertoire.Holds(c) && std::find(outside.begin(), outside.end(), c) == outside.end())
      outside.push_back(c);
  return outside;
}

size_t AnsiLength(std::u16string_view text, uint16_t codePage) {
  const Repertoire& repertoire = RepertoireOf(codePage);
  size_t bytes = 0;
  for (char16_t c : text) bytes += std::max<size_t>(repertoire.Bytes(c), 1);
  return bytes;
}

std::u16string StoredForm(std::u16string_view text, uint16_t codePage) {
  std::u16string stored;
  size_t at = 0;
  while (at < text.size()) {
    const std::u16string_view rest = text.substr(at);
    const StoredFormRow* longest = nullptr;
    for (const StoredFormRow& row : StoredFormsStartingWith(codePage, rest.front()))
      if (rest.starts_with(row.from) && (!longest || row.from.size() > longest->from.size()))
        longest = &row;
    if (longest) {
      stored += longest->to;
      at += longest->from.size();
    } else if (const HangulSyllable hangul = ComposedHangul(rest); hangul.length) {
      stored += hangul.syllable;
      at += hangul.length;
    } else {
      stored += text[at++];
    }
  }
  return stored;
}

std::string DescribeCharacter(char16_t c) {
  std::string text = common::Hex(c, 4, "U+");
  if (c >= 0x20 && c != 0x7F && !(c >= 0x80 && c < 0xA0) && !(c >= 0xD800 && c <= 0xDFFF))
    text += " (" + common::Utf16ToUtf8(std::u16string_view(&c, 1)) + ")";
  return text;
}

}  // namespace corvmsg_translation
