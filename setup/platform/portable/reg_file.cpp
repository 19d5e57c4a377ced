#include "platform/portable/reg_file.h"

#include <cstdio>
#include <optional>
#include <vector>

#include "platform/portable/code_page.h"

namespace {

constexpr std::u16string_view kVersion5Header = u"Windows Registry Editor Version 5.00";
constexpr std::u16string_view kVersion4Header = u"REGEDIT4";
constexpr std::size_t kMaxKeyDepth = 512;

std::u16string Decode(std::string_view bytes) {
  if (bytes.starts_with("\xFF\xFE")) {
    std::u16string text;
    for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) {
      text.push_back(static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                           (static_cast<unsigned char>(bytes[i + 1]) << 8)));
    }
    return text;
  }
  if (bytes.starts_with("\xEF\xBB\xBF")) return Utf8ToUtf16(bytes.substr(3));
  return AnsiToUtf16(bytes);
}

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

int HexDigit(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  return -1;
}

class Parser {
 public:
  Parser(const std::string& fileName, std::string_view rootName, RegKey& root)
      : fileName_(fileName), rootName_(AnsiToUtf16(rootName)), root_(root) {}

  void Run(std::string_view bytes) {
    const std::u16string text = Decode(bytes);
    const auto lines = SplitLines(text);
    std::size_t i = 0;
    while (i < lines.size() && TrimRight(TrimLeft(lines[i])).empty()) ++i;
    if (i == lines.size()) Fail(1, "empty file, expected the header \"Windows Registry Editor Version 5.00\"");
    const auto header = TrimRight(TrimLeft(lines[i]));
    if (header == kVersion5Header) {
      version4_ = false;
    } else if (header == kVersion4Header) {
      version4_ = true;
    } else {
      Fail(static_cast<int>(i + 1),
           "not a registry file: expected \"Windows Registry Editor Version 5.00\" or \"REGEDIT4\"");
    }
    for (++i; i < lines.size(); ++i) {
      line_ = static_cast<int>(i + 1);
      std::u16string logical(TrimLeft(lines[i]));
      // A hex list goes on in the next line after a closing backslash.
      while (IsHexValue(logical) && TrimRight(logical).ends_with(u'\\')) {
        logical = std::u16string(TrimRight(logical));
        logical.pop_back();
        if (++i == lines.size()) Fail(line_, "value continued past the end of the file");
        logical += TrimLeft(lines[i]);
      }
      ParseLine(logical);
    }
  }

 private:
  [[noreturn]] void Fail(int line, const std::string& message) const { throw RegFileError(fileName_, line, message); }
  [[noreturn]] void Fail(const std::string& message) const { Fail(line_, message); }

  static bool IsHexValue(std::u16string_view line) {
    if (!(line.starts_with(u'"') || line.starts_with(u'@'))) return false;
    // Skip the name to see what follows the '='.
    std::size_t pos = 1;
    if (line.starts_with(u'"')) {
      while (pos < line.size() && line[pos] != u'"') pos += line[pos] == u'\\' ? 2 : 1;
      ++pos;
    }
    const auto rest = TrimLeft(line.substr(std::min(pos, line.size())));
    if (!rest.starts_with(u'=')) return false;
    return TrimLeft(rest.substr(1)).starts_with(u"hex");
  }

  void ParseLine(std::u16string_view line) {
    line = TrimRight(line);
    if (line.empty() || line.starts_with(u';')) return;
    if (line.starts_with(u'[')) return ParseKeyLine(line);
    if (line.starts_with(u'"') || line.starts_with(u'@')) return ParseValueLine(line);
    Fail("unrecognised line: " + Utf16ToUtf8(line));
  }

  void ParseKeyLine(std::u16string_view line) {
    if (!line.ends_with(u']')) Fail("key line without closing ']'");
    auto path = line.substr(1, line.size() - 2);
    const bool remove = path.starts_with(u'-');
    if (remove) path.remove_prefix(1);
    if (path.ends_with(u'\\')) path.remove_suffix(1);

    std::vector<std::u16string_view> levels;
    while (true) {
      const auto backslash = path.find(u'\\');
      levels.push_back(path.substr(0, backslash));
      if (backslash == std::u16string_view::npos) break;
      path = path.substr(backslash + 1);
    }
    if (!NamesEqual(levels.front(), rootName_)) {
      Fail("key outside " + Utf16ToUtf8(rootName_) + ": " + Utf16ToUtf8(line));
    }
    for (const auto level : levels) {
      if (level.empty()) Fail("empty key name in " + Utf16ToUtf8(line));
    }
    // The registry nests keys at most 512 levels deep below a root. Deeper
    // paths are refused: every key line of the saved file repeats its whole
    // path, so a deep chain would grow the file with the square of its depth.
    if (levels.size() - 1 > kMaxKeyDepth) {
      Fail("key nested deeper than " + std::to_string(kMaxKeyDepth) + " levels");
    }

    afterDeletion_ = remove;
    if (remove) {
      current_ = nullptr;
      RegKey* parent = &root_;
      for (std::size_t k = 1; parent != nullptr && k + 1 < levels.size(); ++k) parent = parent->FindSubkey(levels[k]);
      if (parent == nullptr) return;
      if (levels.size() == 1) {
        root_.Clear();
      } else {
        parent->RemoveSubkey(levels.back());
      }
      return;
    }
    current_ = &root_;
    for (std::size_t k = 1; k < levels.size(); ++k) current_ = &current_->Subkey(levels[k]);
  }

  // Reads a quoted text starting at `pos` (on its opening quote); leaves
  // `pos` after the closing quote.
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
          case u'\\': text.push_back(u'\\'); break;
          case u'"': text.push_back(u'"'); break;
          case u'n': text.push_back(u'\n'); break;
          default: Fail(std::string("unknown escape \\") + Utf16ToUtf8(line.substr(pos, 1)) + " in a quoted text");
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

    // Values below a deleted key are ignored, as regedit ignores them.
    if (afterDeletion_) return;
    if (current_ == nullptr) Fail("value outside a key");

    if (rest == u"-") {
      current_->RemoveValue(name);
      return;
    }
    if (rest.starts_with(u'"')) {
      std::size_t textPos = 0;
      const std::u16string text = QuotedText(rest, textPos);
      if (!TrimLeft(rest.substr(textPos)).empty()) Fail("unexpected text after the closing quote");
      current_->SetValue(name, 1, StringData(text));
      return;
    }
    if (rest.starts_with(u"dword:")) {
      const auto digits = rest.substr(6);
      if (digits.empty() || digits.size() > 8) Fail("dword value needs 1 to 8 hexadecimal digits");
      std::uint32_t number = 0;
      for (const char16_t c : digits) {
        const int digit = HexDigit(c);
        if (digit < 0) Fail("dword value needs 1 to 8 hexadecimal digits");
        number = (number << 4) | static_cast<std::uint32_t>(digit);
      }
      current_->SetValue(name, 4, {static_cast<std::uint8_t>(number), static_cast<std::uint8_t>(number >> 8),
                                   static_cast<std::uint8_t>(number >> 16), static_cast<std::uint8_t>(number >> 24)});
      return;
    }
    if (rest.starts_with(u"hex")) return ParseHexValue(name, rest.substr(3));
    Fail("unrecognised value data: " + Utf16ToUtf8(rest));
  }

  void ParseHexValue(const std::u16string& name, std::u16string_view rest) {
    std::uint32_t type = 3;
    if (rest.starts_with(u'(')) {
      const auto close = rest.find(u')');
      if (close == std::u16string_view::npos || close == 1 || close > 9) Fail("malformed hex(N) type");
      type = 0;
      for (const char16_t c : rest.substr(1, close - 1)) {
        const int digit = HexDigit(c);
        if (digit < 0) Fail("malformed hex(N) type");
        type = (type << 4) | static_cast<std::uint32_t>(digit);
      }
      rest = rest.substr(close + 1);
    }
    if (!rest.starts_with(u':')) Fail("expected ':' after hex");
    rest = rest.substr(1);

    std::vector<std::uint8_t> data;
    while (!(rest = TrimLeft(rest)).empty()) {
      if (rest.size() < 2 || HexDigit(rest[0]) < 0 || HexDigit(rest[1]) < 0) Fail("malformed hex byte list");
      data.push_back(static_cast<std::uint8_t>(HexDigit(rest[0]) * 16 + HexDigit(rest[1])));
      rest = TrimLeft(rest.substr(2));
      if (rest.empty()) break;
      if (!rest.starts_with(u',')) Fail("malformed hex byte list");
      rest = rest.substr(1);
    }
    // Version 4 files keep the bytes of texts in the ANSI code page.
    const bool stringType = type == 1 || type == 2 || type == 7;
    if (version4_ && stringType) {
      data = StringData(AnsiToUtf16(std::string_view(reinterpret_cast<const char*>(data.data()), data.size())));
      data.resize(data.size() - 2);
    }
    current_->SetValue(name, type, std::move(data));
  }

  const std::string& fileName_;
  std::u16string rootName_;
  RegKey& root_;
  RegKey* current_ = nullptr;
  bool version4_ = false;
  bool afterDeletion_ = false;
  int line_ = 0;
};

class Writer {
 public:
  void Line(std::u16string_view text) {
    out_ += text;
    out_ += u"\r\n";
  }

  std::string Bytes() const {
    std::string bytes = "\xFF\xFE";
    for (const char16_t c : out_) {
      bytes.push_back(static_cast<char>(c & 0xFF));
      bytes.push_back(static_cast<char>(c >> 8));
    }
    return bytes;
  }

 private:
  std::u16string out_;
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
  if (value.type != 1 || data.size() < 2 || data.size() % 2 != 0) return std::nullopt;
  std::u16string text;
  for (std::size_t i = 0; i + 2 < data.size(); i += 2) {
    const char16_t c = static_cast<char16_t>(data[i] | (data[i + 1] << 8));
    if (c == 0 || c == u'\r' || c == u'\n') return std::nullopt;
    text.push_back(c);
  }
  if (data[data.size() - 2] != 0 || data.back() != 0) return std::nullopt;
  return text;
}

std::u16string Ascii(std::string_view text) { return AnsiToUtf16(text); }

void WriteValue(Writer& out, const RegValue& value) {
  std::u16string line = value.name.empty() ? u"@" : Quoted(value.name);
  line += u"=";
  if (const auto text = PlainText(value)) {
    out.Line(line + Quoted(*text));
    return;
  }
  if (value.type == 4 && value.data.size() == 4) {
    char digits[16];
    const auto& d = value.data;
    std::snprintf(digits, sizeof digits, "%02x%02x%02x%02x", d[3], d[2], d[1], d[0]);
    out.Line(line + u"dword:" + Ascii(digits));
    return;
  }
  if (value.type == 3) {
    line += u"hex:";
  } else {
    char type[16];
    std::snprintf(type, sizeof type, "hex(%x):", static_cast<unsigned>(value.type));
    line += Ascii(type);
  }
  // Long byte lists go on in the next line, as regedit wraps them.
  for (std::size_t i = 0; i < value.data.size(); ++i) {
    char byte[8];
    std::snprintf(byte, sizeof byte, "%02x", value.data[i]);
    line += Ascii(byte);
    if (i + 1 < value.data.size()) {
      line += u",";
      if (line.size() > 76) {
        out.Line(line + u"\\");
        line = u"  ";
      }
    }
  }
  out.Line(line);
}

void WriteKey(Writer& out, const RegKey& key, const std::u16string& path, bool isRoot) {
  if (!isRoot || !key.Values().empty()) {
    out.Line(u"[" + path + u"]");
    for (const auto& value : key.Values()) WriteValue(out, value);
    out.Line(u"");
  }
  for (const auto& subkey : key.Subkeys()) WriteKey(out, *subkey, path + u"\\" + subkey->Name(), false);
}

}  // namespace

RegFileError::RegFileError(const std::string& file, int line, const std::string& message)
    : std::runtime_error(file + ":" + std::to_string(line) + ": " + message), line_(line) {}

void ReadRegFile(std::string_view bytes, const std::string& fileName, std::string_view rootName, RegKey& root) {
  Parser(fileName, rootName, root).Run(bytes);
}

std::string WriteRegFile(const RegKey& root, std::string_view rootName) {
  Writer out;
  out.Line(kVersion5Header);
  out.Line(u"");
  WriteKey(out, root, AnsiToUtf16(rootName), true);
  return out.Bytes();
}
