#include "platform/portable/reg_file.h"

#include <cstdio>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

#include "common/little_endian.h"
#include "platform/portable/code_page.h"

namespace platform {

namespace {

constexpr std::u16string_view kVersion5Header = u"Windows Registry Editor Version 5.00";
constexpr std::u16string_view kVersion4Header = u"REGEDIT4";
constexpr std::u16string_view kWindows31Header = u"REGEDIT";
constexpr std::size_t kMaxKeyDepth = 512;

// The short names of the roots, which regedit takes in key lines too.
constexpr std::pair<RootHandle, std::u16string_view> kRootShortNames[] = {
    {kClassesRoot, u"HKCR"}, {kCurrentUser, u"HKCU"},   {kLocalMachine, u"HKLM"},
    {kUsers, u"HKU"},        {kCurrentConfig, u"HKCC"},
};

std::u16string_view ShortRootName(std::string_view rootName) {
  for (const auto& [name, handle] : kRootNames) {
    if (name != rootName) continue;
    for (const auto& [shortHandle, shortName] : kRootShortNames)
      if (shortHandle == handle) return shortName;
  }
  return {};
}

enum class Encoding { kUtf16, kUtf8, kAnsi };

struct DecodedText {
  Encoding encoding;
  std::u16string text;
  bool oddByte = false;  // UTF-16 text that ends in half a character
};

DecodedText Decode(std::string_view bytes) {
  if (bytes.starts_with("\xFF\xFE")) {
    const auto* units = reinterpret_cast<const std::uint8_t*>(bytes.data()) + 2;
    return {Encoding::kUtf16, common::ReadUtf16Le({units, bytes.size() - 2}),
            bytes.size() % 2 != 0};
  }
  if (bytes.starts_with("\xEF\xBB\xBF")) return {Encoding::kUtf8, Utf8ToUtf16(bytes.substr(3))};
  return {Encoding::kAnsi, AnsiToUtf16(bytes)};
}

// Lines end in CR LF or LF. A lone CR is part of the line, though regedit
// ends a line there too: no escape can write a CR in a quoted name, so a
// name holding one (which the registry allows) is saved with it as it is
// and must read back the same.
std::vector<std::u16string_view> SplitLines(std::u16string_view text) {
  std::vector<std::u16string_view> lines;
  while (!text.empty()) {
    const auto end = text.find(u'\n');
    auto line = text.substr(0, end);
    if (line.ends_with(u'\r')) line.remove_suffix(1);
    lines.push_back(line);
    text = end == std::u16string_view::npos ? std::u16string_view{} : text.substr(end + 1);
  }
  return lines;
}

std::u16string_view TrimLeft(std::u16string_view s) {
  while (!s.empty() && (s.front() == u' ' || s.front() == u'\t')) s.remove_prefix(1);
  return s;
}

std::u16string_view TrimRight(std::u16string_view s) {
  while (!s.empty() && (s.back() == u' ' || s.back() == u'\t')) s.remove_suffix(1);
  return s;
}

// Nothing more on the line but blanks and perhaps a ';' comment.
bool AtLineEnd(std::u16string_view rest) {
  rest = TrimLeft(rest);
  return rest.empty() || rest.starts_with(u';');
}

int HexDigit(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  return -1;
}

// Reads the hexadecimal digits at the start of `rest` into `number` and
// returns how many there were; it stops after `most` + 1, so that the caller
// sees a number too long without reading all of it.
std::size_t HexNumber(std::u16string_view rest, std::size_t most, std::uint32_t& number) {
  number = 0;
  std::size_t count = 0;
  while (count < rest.size() && count <= most && HexDigit(rest[count]) >= 0) {
    number = (number << 4) | static_cast<std::uint32_t>(HexDigit(rest[count]));
    ++count;
  }
  return count;
}

class Parser {
 public:
  Parser(const std::string& fileName, std::string_view rootName, RegKey& root)
      : fileName_(fileName),
        rootName_(AnsiToUtf16(rootName)),
        rootShortName_(ShortRootName(rootName)),
        root_(root) {}

  void Run(std::string_view bytes) {
    const DecodedText decoded = Decode(bytes);
    lines_ = SplitLines(decoded.text);
    if (lines_.empty())
      Fail(1, "empty file, expected the header \"Windows Registry Editor Version 5.00\"");
    ReadHeader(TrimLeft(lines_[0]));
    // The width of text bytes in hex(1), hex(2) and hex(7) data follows the
    // file's encoding, as in regedit. UTF-8 files, which regedit does not
    // read, follow their header: version 5.00 data is UTF-16.
    wideText_ =
        decoded.encoding == Encoding::kUtf16 || (decoded.encoding == Encoding::kUtf8 && !version4_);
    for (next_ = 1; next_ < lines_.size();) {
      line_ = static_cast<int>(next_ + 1);
      ParseLine(TrimLeft(lines_[next_++]));
    }
    if (decoded.oddByte)
      Fail(static_cast<int>(lines_.size()), "the UTF-16 text ends in half a character");
  }

 private:
  [[noreturn]] void Fail(int line, const std::string& message) const {
    throw RegFileError(fileName_, line, message);
  }
  [[noreturn]] void Fail(const std::string& message) const { Fail(line_, message); }

  void ReadHeader(std::u16string_view header) {
    line_ = 1;
    if (header == kVersion5Header) {
      version4_ = false;
    } else if (header == kVersion4Header) {
      version4_ = true;
    } else if (header == kWindows31Header) {
      // Windows 3.1 registration files hold only HKEY_CLASSES_ROOT entries
      // in a format of their own; regedit of today (and Wine) import nothing
      // from them, which would empty a hive.
      Fail(
          "a Windows 3.1 registration file (\"REGEDIT\"), which holds no hive; expected the header "
          "\"Windows Registry Editor Version 5.00\" or \"REGEDIT4\" on its own");
    } else {
      Fail(
          "not a registry file: the first line must be \"Windows Registry Editor Version 5.00\" or \"REGEDIT4\", "
          "with nothing after it");
    }
  }

  void ParseLine(std::u16string_view line) {
    if (line.find(u'\0') != std::u16string_view::npos) Fail("a NUL character");
    if (line.empty() || line.starts_with(u';') || line.starts_with(u'#')) return;
    if (line.starts_with(u'[')) return ParseKeyLine(line);
    if (line.starts_with(u'"') || line.starts_with(u'@')) return ParseValueLine(line);
    Fail("unrecognised line: " + Utf16ToUtf8(TrimRight(line)));
  }

  bool IsRootName(std::u16string_view name) const {
    return NamesEqual(name, rootName_) ||
           (!rootShortName_.empty() && NamesEqual(name, rootShortName_));
  }

  // A key line names its key up to the last ']' (a key name may hold ']');
  // whatever follows it is ignored, as regedit ignores it. Doubled
  // backslashes separate levels like single ones, since no key name is empty.
  void ParseKeyLine(std::u16string_view line) {
    const auto close = line.rfind(u']');
    if (close == std::u16string_view::npos) Fail("key line without closing ']'");
    auto path = line.substr(1, close - 1);
    const bool remove = path.starts_with(u'-');
    if (remove) path.remove_prefix(1);

    std::vector<std::u16string_view> levels;
    while (true) {
      const auto backslash = path.find(u'\\');
      const auto level = path.substr(0, backslash);
      if (levels.empty() || !level.empty()) levels.push_back(level);
      if (backslash == std::u16string_view::npos) break;
      path = path.substr(backslash + 1);
    }
    if (!IsRootName(levels.front())) {
      Fail("key outside " + Utf16ToUtf8(rootName_) + ": " + Utf16ToUtf8(line.substr(0, close + 1)));
    }
    // The registry nests keys at most 512 levels deep below a root. Deeper
    // paths are refused: every key line of the saved file repeats its whole
    // path, so a deep chain would grow the file with the square of its depth.
    if (levels.size() - 1 > kMaxKeyDepth) {
      Fail("key nested deeper than " + std::to_string(kMaxKeyDepth) + " levels");
    }

    // Values below a deleted key are ignored, as regedit ignores them. A
    // root cannot be deleted: regedit leaves it as it is.
    afterDeletion_ = remove;
    current_ = nullptr;
    if (remove) {
      RegKey* parent = &root_;
      for (std::size_t k = 1; parent != nullptr && k + 1 < levels.size(); ++k)
        parent = parent->FindSubkey(levels[k]);
      if (parent != nullptr && levels.size() > 1) parent->RemoveSubkey(levels.back());
      return;
    }
    current_ = &root_;
    for (std::size_t k = 1; k < levels.size(); ++k) current_ = &current_->Subkey(levels[k]);
  }

  // Reads a quoted text starting at `pos` (on its opening quote); leaves
  // `pos` after the closing quote. Escapes are \\, \" and \n.
  std::u16string QuotedText(std::u16string_view line, std::size_t& pos) const {
    std::u16string text;
    for (++pos; pos < line.size(); ++pos) {
      const char16_t c = line[pos];
      if (c == u'"') {
        ++pos;
        return text;
      }
      if (c == u'\\') {
        if (++pos == line.size()) break;
        switch (line[pos]) {
          case u'\\':
            text.push_back(u'\\');
            break;
          case u'"':
            text.push_back(u'"');
            break;
          case u'n':
            text.push_back(u'\n');
            break;
          default:
            Fail(std::string("unknown escape \\") + Utf16ToUtf8(line.substr(pos, 1)) +
                 " in a quoted text");
        }
        continue;
      }
      text.push_back(c);
    }
    Fail("quoted text without closing quote");
  }

  void ParseValueLine(std::u16string_view line) {
    std::size_t pos = 0;
    std::u16string name;
    if (line.starts_with(u'@')) {
      pos = 1;
    } else {
      name = QuotedText(line, pos);
    }
    auto rest = TrimLeft(line.substr(pos));
    if (!rest.starts_with(u'=')) Fail("expected '=' after the value name");
    rest = TrimLeft(rest.substr(1));

    if (afterDeletion_) return;
    if (current_ == nullptr) Fail("value outside a key");

    if (rest.starts_with(u'-') && AtLineEnd(rest.substr(1))) {
      current_->RemoveValue(name);
      return;
    }
    if (rest.starts_with(u'"')) {
      std::size_t textPos = 0;
      const std::u16string text = QuotedText(rest, textPos);
      if (!AtLineEnd(rest.substr(textPos))) Fail("unexpected text after the closing quote");
      current_->SetValue(name, kRegSz, StringData(text));
      return;
    }
    if (rest.starts_with(u"dword:")) {
      const auto digits = TrimLeft(rest.substr(6));
      std::uint32_t number = 0;
      const std::size_t count = HexNumber(digits, 8, number);
      if (count == 0 || count > 8 || !AtLineEnd(digits.substr(count))) {
        Fail("dword value needs 1 to 8 hexadecimal digits");
      }
      std::vector<std::uint8_t> data;
      common::AppendLe32(data, number);
      current_->SetValue(name, kRegDword, std::move(data));
      return;
    }
    if (rest.starts_with(u"hex")) return ParseHexValue(name, rest.substr(3));
    Fail("unrecognised value data: " + Utf16ToUtf8(TrimRight(rest)));
  }

  void ParseHexValue(const std::u16string& name, std::u16string_view rest) {
    std::uint32_t type = kRegBinary;
    if (rest.starts_with(u'(')) {
      const auto digits = TrimLeft(rest.substr(1));
      const std::size_t count = HexNumber(digits, 8, type);
      if (count == 0 || count > 8 || !digits.substr(count).starts_with(u')'))
        Fail("malformed hex(N) type");
      rest = digits.substr(count + 1);
    }
    if (!rest.starts_with(u':')) Fail("expected ':' after hex");
    std::vector<std::uint8_t> data = HexBytes(rest.substr(1));

    if (IsStringType(type) && !wideText_) {
      data = StringData(
          AnsiToUtf16(std::string_view(reinterpret_cast<const char*>(data.data()), data.size())));
      data.resize(data.size() - 2);
    }
    current_->SetValue(name, type, std::move(data));
  }

  // A list of bytes of one or two hexadecimal digits, separated by commas
  // (blanks may follow a comma, not precede it), perhaps closed by a comma.
  // After a comma (or the colon) a backslash continues the list on the next
  // line that is not blank or a ';' comment; the end of the file ends it.
  std::vector<std::uint8_t> HexBytes(std::u16string_view rest) {
    const int firstLine = line_;
    std::vector<std::uint8_t> data;
    rest = TrimLeft(rest);
    while (!AtLineEnd(rest)) {
      if (rest.starts_with(u'\\')) {
        if (!AtLineEnd(rest.substr(1)))
          Fail("malformed hex byte list: text after the continuing '\\'");
        if (!NextContinuationLine(rest)) break;
        if (!rest.empty() && HexDigit(rest[0]) < 0) {
          Fail("malformed hex byte list: expected the bytes of the value begun on line " +
               std::to_string(firstLine));
        }
        continue;
      }
      std::uint32_t byte = 0;
      const std::size_t count = HexNumber(rest, 2, byte);
      if (count == 0 || count > 2)
        Fail("malformed hex byte list: expected a byte of one or two hexadecimal digits");
      data.push_back(static_cast<std::uint8_t>(byte));
      rest = rest.substr(count);
      if (rest.starts_with(u',')) {
        rest = TrimLeft(rest.substr(1));
      } else if (!AtLineEnd(rest)) {
        Fail(
            "malformed hex byte list: expected ',' after a byte (a list continues only after a comma)");
      }
    }
    return data;
  }

  // Moves `rest` to the next line that goes on with a continued value.
  bool NextContinuationLine(std::u16string_view& rest) {
    while (next_ < lines_.size()) {
      line_ = static_cast<int>(next_ + 1);
      rest = TrimLeft(lines_[next_++]);
      if (rest.find(u'\0') != std::u16string_view::npos) Fail("a NUL character");
      if (!AtLineEnd(rest)) return true;
    }
    return false;
  }

  const std::string& fileName_;
  std::u16string rootName_;
  std::u16string_view rootShortName_;
  RegKey& root_;
  std::vector<std::u16string_view> lines_;
  std::size_t next_ = 0;  // the line after the one being read
  RegKey* current_ = nullptr;
  bool version4_ = false;
  bool wideText_ = true;
  bool afterDeletion_ = false;
  int line_ = 0;
};

// Writes UTF-16LE text after a byte order mark, as regedit does.
class Writer {
 public:
  Writer() : bytes_("\xFF\xFE") {}

  void Text(std::u16string_view text) { bytes_ += common::Utf16LeBytes(text); }
  void Ascii(std::string_view text) {
    for (const char c : text) {
      bytes_.push_back(c);
      bytes_.push_back('\0');
    }
  }
  void EndLine() { Ascii("\r\n"); }

  std::string Take() { return std::move(bytes_); }

 private:
  std::string bytes_;
};

// A name or text in quotes, escaped as the reader unescapes it. A line feed
// (which only a name can hold here) is written as \n so that it does not
// break the line.
std::u16string Quoted(std::u16string_view text) {
  std::u16string quoted = u"\"";
  for (const char16_t c : text) {
    if (c == u'\n') {
      quoted += u"\\n";
      continue;
    }
    if (c == u'\\' || c == u'"') quoted.push_back(u'\\');
    quoted.push_back(c);
  }
  quoted.push_back(u'"');
  return quoted;
}

// The text of a REG_SZ that can be written as a quoted string: one closing
// NUL, none inside, and no line break.
std::optional<std::u16string> PlainText(const RegValue& value) {
  const auto& data = value.data;
  if (value.type != kRegSz || data.size() < 2 || data.size() % 2 != 0) return std::nullopt;
  if (data[data.size() - 2] != 0 || data.back() != 0) return std::nullopt;
  std::u16string text = common::ReadUtf16Le({data.data(), data.size() - 2});
  if (text.find_first_of(std::u16string_view(u"\0\r\n", 3)) != std::u16string::npos)
    return std::nullopt;
  return text;
}

void WriteValue(Writer& out, const RegValue& value) {
  const std::u16string name = value.name.empty() ? u"@=" : Quoted(value.name) + u"=";
  out.Text(name);
  if (const auto text = PlainText(value)) {
    out.Text(Quoted(*text));
    out.EndLine();
    return;
  }
  char buffer[32];
  if (value.type == kRegDword && value.data.size() == 4) {
    std::snprintf(buffer, sizeof buffer, "dword:%08x",
                  static_cast<unsigned>(common::ReadLe32(value.data.data())));
    out.Ascii(buffer);
    out.EndLine();
    return;
  }
  if (value.type == kRegBinary) {
    std::snprintf(buffer, sizeof buffer, "hex:");
  } else {
    std::snprintf(buffer, sizeof buffer, "hex(%x):", static_cast<unsigned>(value.type));
  }
  out.Ascii(buffer);
  // Long byte lists go on in the next line, as regedit wraps them: a line
  // ends after the comma that takes it past 76 characters.
  constexpr char kDigits[] = "0123456789abcdef";
  std::size_t column = name.size() + std::strlen(buffer);
  for (std::size_t i = 0; i < value.data.size(); ++i) {
    const char byte[] = {kDigits[value.data[i] >> 4], kDigits[value.data[i] & 0xF], '\0'};
    out.Ascii(byte);
    column += 2;
    if (i + 1 < value.data.size()) {
      out.Ascii(",");
      if (++column > 76) {
        out.Ascii("\\\r\n  ");
        column = 2;
      }
    }
  }
  out.EndLine();
}

void WriteKey(Writer& out, const RegKey& key, const std::u16string& path, bool isRoot) {
  if (!isRoot || !key.Values().empty()) {
    out.Text(u"[" + path + u"]");
    out.EndLine();
    for (const auto& value : key.Values()) WriteValue(out, value);
    out.EndLine();
  }
  for (const auto& subkey : key.Subkeys())
    WriteKey(out, subkey, path + u"\\" + subkey.Name(), false);
}

}  // namespace

void ReadRegFile(std::string_view bytes, const std::string& fileName, std::string_view rootName,
                 RegKey& root) {
  Parser(fileName, rootName, root).Run(bytes);
}

std::string WriteRegFile(const RegKey& root, std::string_view rootName) {
  Writer out;
  out.Text(kVersion5Header);
  out.EndLine();
  out.EndLine();
  WriteKey(out, root, AnsiToUtf16(rootName), true);
  return out.Take();
}

}  // namespace platform
