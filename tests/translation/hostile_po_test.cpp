// po-import on hostile PO files: truncations, byte flips, splices, huge
// lines, NULs, odd escapes and wrong charsets, made deterministically from
// the German sample and the pseudo-translation. Every run must end with
// status 0, 1 or 2, say what is wrong and where when it refuses, and write
// nothing then.
#include <gtest/gtest.h>

#include <cstdint>
#include <iostream>
#include <string>
#include <vector>

#include "translation_fixture.h"

namespace {

using namespace translation_test;

// A small generator whose sequence is the same on every machine (the
// standard distributions are not).
class Sequence {
 public:
  explicit Sequence(uint64_t seed) : state_(seed) {}
  // A number in [0, bound).
  size_t Below(size_t bound) {
    state_ = state_ * 6364136223846793005u + 1442695040888963407u;
    return static_cast<size_t>((state_ >> 33) % bound);
  }

 private:
  uint64_t state_;
};

struct Hostile {
  std::string name;
  std::string content;
};

// Where a truncation is most likely to find a reader's blind spot: right
// after each keyword and its blank, after a backslash, inside a UTF-8
// sequence.
std::vector<size_t> SharpEdges(const std::string& text) {
  std::vector<size_t> at;
  for (const char* mark : {"msgstr ", "msgid ", "msgctxt ", "\\", "\"", "#,", "#. "})
    for (size_t found = text.find(mark); found != std::string::npos && at.size() < 400;
         found = text.find(mark, found + 1))
      at.push_back(found + std::char_traits<char>::length(mark));
  for (size_t i = 0; i < text.size() && at.size() < 450; ++i)
    if (static_cast<unsigned char>(text[i]) >= 0xC0) at.push_back(i + 1);
  return at;
}

std::vector<Hostile> HostileFiles(const std::string& german, const std::string& pseudo) {
  std::vector<Hostile> files;
  Sequence random(20);
  const auto add = [&files](const std::string& kind, std::string content) {
    files.push_back({kind + "-" + std::to_string(files.size()) + ".po", std::move(content)});
  };
  const std::vector<size_t> edges = SharpEdges(german);
  for (int i = 0; i < 80; ++i)
    add("truncated", german.substr(0, edges[random.Below(edges.size())]));
  for (int i = 0; i < 40; ++i) add("truncated", german.substr(0, random.Below(german.size())));
  for (int i = 0; i < 20; ++i)
    add("truncated-pseudo", pseudo.substr(0, random.Below(pseudo.size())));
  for (int i = 0; i < 120; ++i) {
    std::string flipped = german;
    for (size_t flips = 1 + random.Below(4); flips > 0; --flips)
      flipped[random.Below(flipped.size())] ^= static_cast<char>(1 << random.Below(8));
    add("flipped", flipped);
  }
  for (int i = 0; i < 80; ++i) {
    const std::string& from = i % 2 ? pseudo : german;
    const size_t start = random.Below(from.size()), length = random.Below(2000);
    std::string spliced = german;
    spliced.insert(random.Below(spliced.size()), from.substr(start, length));
    add("spliced", spliced);
  }
  for (int i = 0; i < 60; ++i) {
    std::string nul = german;
    nul.insert(edges[random.Below(edges.size())], std::string(1 + random.Below(3), '\0'));
    add("nul", nul);
  }
  // One line of a megabyte or more, in every place a line can stand.
  const std::string huge(1 << 20, 'x');
  for (const std::string& line :
       {"# " + huge, "#. " + huge, "#, " + huge, "msgctxt \"" + huge + "\"", "\"" + huge + "\"",
        "msgstr \"" + huge, huge})
    for (int i = 0; i < 5; ++i) {
      std::string big = german;
      const size_t at = big.find("\nmsg", random.Below(big.size() - 100));
      big.insert(at == std::string::npos ? big.size() : at + 1, line + "\n");
      add("huge", big);
    }
  // Escapes every reader treats differently, in a translation of 8192.
  const char* escapes[] = {"\\x",     "\\xfffffffffffffffff", "\\777", "\\0",          "\\400",
                           "\\u00e9", "\\U0001F600",          "\\e",   "\\",           "\\\\\\",
                           "\\x00",   "\\xC3\\xA9",           "\\xC3", "\\a\\b\\f\\v", "\\\""};
  for (int i = 0; i < 60; ++i) {
    const std::string escape = escapes[i % std::size(escapes)];
    const std::string where = i / std::size(escapes) % 2 ? "msgid" : "msgstr";
    add("escape", GermanPo("msgctxt \"8192\"\nmsgid \"Warning\"\nmsgstr \"Warnung\"\n\n" +
                           std::string(where == "msgid" ? "msgctxt \"8208\"\nmsgid \"" + escape +
                                                              "\"\nmsgstr \"Fehler\"\n"
                                                        : "msgctxt \"8208\"\nmsgid \"Error\"\n"
                                                          "msgstr \"Feh" +
                                                              escape + "ler\"\n")));
  }
  // Charsets other than UTF-8, said or unsaid.
  const std::string header = "\"Content-Type: text/plain; charset=UTF-8\\n\"";
  for (const char* charset : {"ISO-8859-1", "ISO-8859-2", "Shift_JIS", "UTF-16", "CP1250", "",
                              "utf8", "UTF-8; format=flowed", "\\xff"}) {
    std::string other = german;
    other.replace(other.find(header), header.size(),
                  "\"Content-Type: text/plain; charset=" + std::string(charset) + "\\n\"");
    add("charset", other);
  }
  std::string latin1;  // UTF-8 "ä" as the one byte of ISO-8859-1, header unchanged
  for (size_t i = 0; i < german.size(); ++i)
    if (german.compare(i, 2, "\xC3\xA4") == 0)
      latin1 += '\xE4', ++i;
    else
      latin1 += german[i];
  add("charset", latin1);
  std::string utf16 = "\xFF\xFE";  // the file in UTF-16 with a byte-order mark
  for (char c : german) utf16 += std::string{c, '\0'};
  add("charset", utf16);
  add("charset", "\xEF\xBB\xBF\xEF\xBB\xBF" + german);  // two byte-order marks
  while (files.size() < 600) {
    std::string mixed = german;
    mixed.insert(random.Below(mixed.size()),
                 std::string(1, static_cast<char>(0x80 + random.Below(0x80))));
    add("stray-byte", mixed);
  }
  return files;
}

class HostilePo : public ScratchFolder {};

TEST_F(HostilePo, EveryRunEndsWithAStatusAndAMessageAndRefusalsWriteNothing) {
  const Output pseudo = Strtable("pseudo " CORVMSG_DLL " " + Path("qps-ploc.po"));
  ASSERT_EQ(0, pseudo.status) << pseudo.out;
  const auto files = HostileFiles(ReadFile(SAMPLE_TRANSLATION), ReadFile(Path("qps-ploc.po")));
  ASSERT_EQ(600u, files.size());
  size_t byStatus[3] = {};
  for (const Hostile& file : files) {
    SCOPED_TRACE(file.name);
    const std::string po = Path(file.name), rc = Path("out.rc");
    WriteFile(po, file.content);
    std::filesystem::remove(rc);
    const Output result = Strtable("po-import --language=de " CORVMSG_DLL " " + po + " " + rc);
    ASSERT_TRUE(result.status >= 0 && result.status <= 2) << result.status << "\n" << result.out;
    ++byStatus[result.status];
    EXPECT_EQ(std::string::npos, result.out.find("internal error")) << result.out.substr(0, 2000);
    if (result.status != 0) {
      EXPECT_NE(std::string::npos, result.out.find(po)) << "no message naming the file:\n"
                                                        << result.out.substr(0, 2000);
      EXPECT_FALSE(std::filesystem::exists(rc));
    } else {
      EXPECT_TRUE(std::filesystem::exists(rc));
    }
    std::filesystem::remove(po);
  }
  EXPECT_FALSE(std::filesystem::exists(Path("out.rc.tmp")));
  std::cout << files.size() << " hostile PO files: " << byStatus[0] << " built, " << byStatus[1]
            << " refused, " << byStatus[2] << " not fit to build from\n";
  // The mix reaches every outcome: files that build, refusals and bad files.
  EXPECT_GT(byStatus[0], 0u);
  EXPECT_GT(byStatus[1], 0u);
  EXPECT_GT(byStatus[2], 0u);
}

}  // namespace
