/*
 * Reads PO text into entries and writes entries back as PO text. ParsePo turns away binary
 * content, then a Parser goes through the lines once, gathering comments, context, msgid and
 * msgstr into one pending entry that is stored when a blank line, the start of the next entry or
 * the end of the content closes it. Broken syntax ends the parse with a PoError that carries the
 * file name and line. FormatPo goes the other way, and the header lookups work on entries already
 * parsed.
 */
#include "corvmsg_translation/po_file.h"

#include <cctype>
#include <utility>

#include "common/text_escape.h"

namespace corvmsg_translation {
namespace {

// The escapes of one letter after a backslash, and what they stand for.
constexpr std::pair<char, char> kLetterEscapes[] = {
    {'n', '\n'}, {'t', '\t'}, {'r', '\r'},  {'a', '\a'}, {'b', '\b'},
    {'f', '\f'}, {'v', '\v'}, {'\\', '\\'}, {'"', '"'},
};

// A state machine over lines: sawId_ and sawStr_ tell how far the pending entry has come, and
// field_ tells which of its strings a continuation line extends. It holds a view of the content
// and a reference to the file name, so both must outlive it.
class Parser {
 public:
  Parser(std::string_view content, const std::string& fileName)
      : content_(content), fileName_(fileName) {}

  // Good for one call per Parser, since the result is moved out of file_ at the end.
  PoFile Parse() {
    size_t start = 0;
    // With <= the empty piece after a final line break is read too, as a blank line: "a\n" has
    // size 2, so a second line starts at 2 and the loop stops at 3. Empty content counts as one
    // blank line.
    while (start <= content_.size()) {
      size_t end = content_.find('\n', start);
      if (end == std::string_view::npos) end = content_.size();
      ++lineNumber_;
      std::string_view line = content_.substr(start, end - start);
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      // A UTF-8 byte order mark can stand only at the very start; left in place, it would become
      // part of the first keyword or hide a leading "#".
      if (lineNumber_ == 1 && line.starts_with("\xEF\xBB\xBF")) line.remove_prefix(3);
      ReadLine(line);
      start = end + 1;
    }
    // Closes an entry that runs up to the end of the content. After a blank line nothing is
    // pending and the call changes nothing.
    FinishEntry();
    return std::move(file_);
  }

 private:
  enum class Field { kNone, kContext, kId, kStr };

  [[noreturn]] void Fail(const std::string& what) const {
    throw PoError(fileName_, lineNumber_, what);
  }

  void ReadLine(std::string_view line) {
    const size_t first = line.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
      FinishEntry();
      return;
    }
    line.remove_prefix(first);
    // Must be tested before the plain "#", or obsolete lines would be stored as translator
    // comments. They leave the pending entry open.
    if (line.starts_with("#~")) {
      ReadObsolete(line.substr(2));
      return;
    }
    if (line.starts_with("#")) {
      // A comment after a msgstr belongs to the next entry, so the finished one is stored first. A
      // comment between msgid and msgstr stays with the current entry.
      if (sawStr_) FinishEntry();
      ReadComment(line);
      return;
    }
    if (line.starts_with("\"")) {
      AppendString(line);
      return;
    }
    ReadKeyword(line);
  }

  void ReadComment(std::string_view line) {
    // Carriage returns at the end of a comment are what is left of a line
    // end ("#\r\r\n"), which the writer could not write back as text.
    while (line.ends_with('\r')) line.remove_suffix(1);
    // Drops one blank at most, the one FormatPo puts back, so deeper indentation of a comment
    // survives reading and writing.
    auto rest = [&](size_t from) {
      std::string_view text = line.substr(from);
      if (text.starts_with(" ")) text.remove_prefix(1);
      return std::string(text);
    };
    if (line.starts_with("#.")) {
      entry_.extractedComments.push_back(rest(2));
    } else if (line.starts_with("#:")) {
      entry_.references.push_back(rest(2));
    } else if (line.starts_with("#,")) {
      std::string_view flags = line.substr(2);
      // Splits at commas and trims blanks: "#, c-format, fuzzy" gives "c-format" and "fuzzy".
      // Pieces with nothing but blanks are dropped.
      while (!flags.empty()) {
        const size_t comma = flags.find(',');
        std::string_view flag = flags.substr(0, comma);
        const size_t a = flag.find_first_not_of(' ');
        const size_t b = flag.find_last_not_of(' ');
        if (a != std::string_view::npos) entry_.flags.emplace_back(flag.substr(a, b - a + 1));
        if (comma == std::string_view::npos) break;
        flags.remove_prefix(comma + 1);
      }
    } else if (line.starts_with("#|")) {
      // The previous msgid of a fuzzy entry: not needed to build.
    } else {
      entry_.translatorComments.push_back(rest(1));
    }
  }

  // The keyword ends at the first blank or tab, so a quote set directly against it becomes part of
  // the word and is refused as an unknown keyword.
  void ReadKeyword(std::string_view line) {
    const size_t blank = line.find_first_of(" \t");
    const std::string_view keyword = line.substr(0, blank);
    // The keyword may be the line's last word ("msgstr " at the end of a
    // truncated file): then no string follows.
    const size_t string = line.find_first_not_of(" \t", blank);
    const std::string_view rest =
        string == std::string_view::npos ? std::string_view() : line.substr(string);
    if (keyword == "msgctxt" || keyword == "msgid") {
      // No blank line is needed between entries: a msgctxt or msgid after a msgstr closes the
      // entry before it.
      if (sawStr_) FinishEntry();
      if (keyword == "msgctxt") {
        if (entry_.context || sawId_) Fail("msgctxt out of place");
        // Creates the context even if its string is empty, which keeps an empty msgctxt distinct
        // from none.
        entry_.context.emplace();
        field_ = Field::kContext;
      } else {
        if (sawId_) Fail("a second msgid without msgstr before it");
        sawId_ = true;
        entry_.line = lineNumber_;
        field_ = Field::kId;
      }
    } else if (keyword == "msgstr") {
      if (sawStr_) Fail("a second msgstr for the msgid of line " + std::to_string(entry_.line));
      if (!sawId_) Fail("msgstr without a msgid before it");
      sawStr_ = true;
      field_ = Field::kStr;
    } else if (keyword == "msgid_plural" || keyword.starts_with("msgstr[")) {
      Fail("plural forms are not supported: a string table text has one form");
    } else {
      Fail("unknown keyword '" + std::string(keyword) + "'");
    }
    if (rest.empty() || rest.front() != '"')
      Fail("expected a quoted string after " + std::string(keyword));
    AppendString(rest);
  }

  void AppendString(std::string_view quoted) {
    if (field_ == Field::kNone) Fail("a string outside msgctxt, msgid or msgstr");
    // Dereferencing the context is valid because field_ becomes kContext only after ReadKeyword
    // has created it.
    std::string& target = field_ == Field::kContext ? *entry_.context
                          : field_ == Field::kId    ? entry_.msgid
                                                    : entry_.msgstr;
    // Appending joins continuation lines with nothing between them: msgid "" followed by "ab" and
    // "cd" gives "abcd".
    target += Unquote(quoted);
  }

  std::string Unquote(std::string_view quoted) const {
    const size_t last = quoted.find_last_not_of(" \t");
    // Blanks after the closing quote are allowed. A lone quote has last == 0 and is refused;
    // without that test, last - 1 would wrap around.
    if (quoted.size() < 2 || quoted.front() != '"' || quoted[last] != '"' || last == 0)
      Fail("malformed string: expected text in double quotes");
    std::string_view body = quoted.substr(1, last - 1);
    std::string out;
    for (size_t i = 0; i < body.size(); ++i) {
      const char c = body[i];
      if (c == '"') Fail("unescaped double quote inside a string");
      // Escape leaves `i` on the last character it used, and the loop's own step moves past it.
      out += c == '\\' ? Escape(body, ++i) : c;
    }
    return out;
  }

  // The character a backslash escape stands for; `i` is at the character
  // after the backslash and is left at the escape's last character.
  char Escape(std::string_view body, size_t& i) const {
    if (i == body.size()) Fail("a string ends with a lone backslash");
    const char e = body[i];
    for (const auto& [letter, meaning] : kLetterEscapes)
      if (e == letter) return meaning;
    if (e >= '0' && e <= '7') return OctalEscape(body, i);
    if (e == 'x') return HexEscape(body, i);
    Fail(std::string("unknown escape \\") + e);
  }

  // \ooo: one to three octal digits.
  static char OctalEscape(std::string_view body, size_t& i) {
    // "\101" gives 1, 8, then 65, which is 'A'. Three digits can reach 511, of which the cast
    // keeps the low byte.
    int value = 0;
    size_t digits = 0;
    for (; digits < 3 && i < body.size() && body[i] >= '0' && body[i] <= '7'; ++digits, ++i)
      value = value * 8 + (body[i] - '0');
    // The loop stopped one past the last digit; stepping back keeps the promise Escape makes about
    // `i`.
    --i;
    return static_cast<char>(value);
  }

  // \xhh...: hexadecimal digits, as many as follow; the low byte counts
  // (kept as the digits come, so no run of digits overflows).
  char HexEscape(std::string_view body, size_t& i) const {
    // "\x141" goes 0x1, 0x14, then 0x141 cut to 0x41. Since every following hexadecimal digit is
    // taken, "\x41b" is the single byte 0x1B and not "A" with a "b" after it.
    unsigned value = 0;
    size_t digits = 0;
    for (++i; i < body.size() && std::isxdigit(static_cast<unsigned char>(body[i])); ++digits, ++i)
      value = (value * 16 + static_cast<unsigned>(std::isdigit(static_cast<unsigned char>(body[i]))
                                                      ? body[i] - '0'
                                                      : (body[i] | 0x20) - 'a' + 10)) &
              0xFF;
    --i;
    if (digits == 0) Fail("\\x without hexadecimal digits");
    return static_cast<char>(value & 0xFF);
  }

  void ReadObsolete(std::string_view) {
    // Obsolete entries are kept by gettext's tools for later reuse; they
    // never build, so they are skipped.
    ++file_.obsoleteLines;
  }

  // Stores the pending entry if it has both msgid and msgstr, and fails if it is half done.
  // Comments that no msgid followed are discarded with the reset, so a comment block set off by a
  // blank line does not reach the next entry.
  void FinishEntry() {
    if (sawId_ && !sawStr_)
      Fail("the msgid of line " + std::to_string(entry_.line) + " has no msgstr");
    if (!sawId_ && entry_.context) Fail("an entry without msgid");
    if (sawId_) file_.entries.push_back(std::move(entry_));
    // The entry may just have been moved from, so it is replaced by a fresh one before anything is
    // added to it.
    entry_ = PoEntry();
    sawId_ = sawStr_ = false;
    field_ = Field::kNone;
  }

  std::string_view content_;
  const std::string& fileName_;
  size_t lineNumber_ = 0;
  PoFile file_;
  PoEntry entry_;
  bool sawId_ = false, sawStr_ = false;
  Field field_ = Field::kNone;
};

void WriteString(std::string& out, std::string_view keyword, std::string_view text) {
  const size_t inner = text.find('\n');
  // Only a line break with text after it splits the string: "a\n" stays on the keyword's line,
  // while "a\nb" becomes an empty string followed by one quoted line for each piece.
  const bool split = inner != std::string_view::npos && inner + 1 < text.size();
  out.append(keyword).append(" \"");
  if (!split) {
    out.append(common::Escaped(text, common::kPoString)).append("\"\n");
    return;
  }
  out.append("\"\n");
  while (!text.empty()) {
    const size_t lineEnd = text.find('\n');
    const size_t take = lineEnd == std::string_view::npos ? text.size() : lineEnd + 1;
    out.append("\"")
        .append(common::Escaped(text.substr(0, take), common::kPoString))
        .append("\"\n");
    text.remove_prefix(take);
  }
}

}  // namespace

bool PoEntry::HasFlag(std::string_view flag) const {
  for (const std::string& f : flags)
    if (f == flag) return true;
  return false;
}

// The pointer leads into `entries` and is valid only until that vector changes; null means there
// is no header.
const PoEntry* PoFile::Header() const {
  for (const PoEntry& entry : entries)
    if (entry.IsHeader()) return &entry;
  return nullptr;
}

std::string PoFile::HeaderField(std::string_view name) const {
  const PoEntry* entry = Header();
  if (!entry) return {};
  std::string_view rest = entry->msgstr;
  while (!rest.empty()) {
    const size_t end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    // The colon must follow the name directly, so asking for "Language" does not match the line
    // "Language-Team: none". Case counts.
    if (line.starts_with(name) && line.size() > name.size() && line[name.size()] == ':') {
      line.remove_prefix(name.size() + 1);
      const size_t a = line.find_first_not_of(" \t");
      const size_t b = line.find_last_not_of(" \t");
      return a == std::string_view::npos ? std::string() : std::string(line.substr(a, b - a + 1));
    }
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  return {};
}

PoFile ParsePo(std::string_view content, const std::string& fileName) {
  // A PO file is text: a NUL byte means another kind of file was given (a
  // library where the translation belongs), whose bytes would otherwise be
  // quoted as an unknown keyword.
  if (content.find('\0') != content.npos)
    throw PoError(fileName, 0,
                  std::string("is not a PO file: it holds binary data") +
                      (content.starts_with("MZ") ? " (it begins \"MZ\", as a Windows program or "
                                                   "library does)"
                                                 : ""));
  return Parser(content, fileName).Parse();
}

// Comments, references and flags are written without escaping, so each must be free of line
// breaks. Strings go through WriteString, which escapes them.
std::string FormatPo(const std::vector<PoEntry>& entries) {
  std::string out;
  for (const PoEntry& entry : entries) {
    if (!out.empty()) out += "\n";
    for (const std::string& comment : entry.translatorComments)
      out.append(comment.empty() ? "#" : "# " + comment).append("\n");
    for (const std::string& comment : entry.extractedComments)
      out.append("#. ").append(comment).append("\n");
    for (const std::string& reference : entry.references)
      out.append("#: ").append(reference).append("\n");
    if (!entry.flags.empty()) {
      out += "#,";
      for (size_t i = 0; i < entry.flags.size(); ++i)
        out.append(i ? ", " : " ").append(entry.flags[i]);
      out += "\n";
    }
    if (entry.context) WriteString(out, "msgctxt", *entry.context);
    WriteString(out, "msgid", entry.msgid);
    WriteString(out, "msgstr", entry.msgstr);
  }
  return out;
}

}  // namespace corvmsg_translation
