// Runs the strtable tool on libraries written to a temporary folder.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <vector>

#include "corvmsg_rules/check.h"
#include "pe_builder.h"
#include "reader/string_library.h"
#include "scratch_folder.h"
#include "tool_run.h"

namespace {

namespace fs = std::filesystem;

using testsupport::ToolRun;

// Standard output only, or with standard error after it when `errors`; the
// shell runs `before` first, in front of the tool's name.
ToolRun Strtable(const std::string& arguments, bool errors = false,
                 const std::string& before = {}) {
  return testsupport::RunShell(before + STRTABLE_TOOL + " " + arguments +
                               (errors ? " 2>&1" : " 2>/dev/null"));
}

// The checks that verify reports as failed ("FAIL <name>: ..." lines).
std::set<std::string> FailedChecks(const std::string& out) {
  std::set<std::string> failed;
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);)
    if (line.starts_with("FAIL ")) failed.insert(line.substr(5, line.find(':') - 5));
  return failed;
}

// A small library is well formed but cannot show the figures of the full table.
std::set<std::string> FigureCheckNames() {
  std::set<std::string> names;
  for (const corvmsg_rules::Check& check : corvmsg_rules::FigureChecks()) names.insert(check.name);
  return names;
}

// The PE checksum as imagehlp's CheckSumMappedFile defines it, computed
// apart from the reader's: the file's 32-bit little-endian words (the last
// one padded with zeros) summed with end-around carry, leaving out the word
// of the CheckSum field, folded to 16 bits, plus the file's length.
uint32_t ReferencePeChecksum(const testpe::Bytes& file, size_t checksumOffset) {
  uint64_t sum = 0;
  for (size_t at = 0; at < file.size(); at += 4) {
    if (at == checksumOffset) continue;
    uint32_t word = 0;
    for (size_t i = 0; i < 4 && at + i < file.size(); ++i)
      word |= uint32_t{file[at + i]} << (8 * i);
    sum += word;
    if (sum >> 32) sum = (sum & 0xFFFFFFFF) + (sum >> 32);
  }
  sum = (sum & 0xFFFF) + (sum >> 16);
  sum = (sum + (sum >> 16)) & 0xFFFF;
  return static_cast<uint32_t>(sum + file.size());
}

// The carries of a large file's sum fold as they come: 192 KiB of 0xFF
// bytes sum to more than 32 bits' worth of 16-bit carries otherwise.
TEST(PeChecksum, FoldsTheCarriesOfALargeFile) {
  const testpe::Bytes large(size_t{3} << 16, 0xFF);
  EXPECT_EQ(reader::PeChecksum(large, 0x40), ReferencePeChecksum(large, 0x40));
  EXPECT_EQ(reader::PeChecksum(large, 0x40), 0xFFFFu + large.size());
}

// A file of odd length ends in a word padded with a zero byte, whatever
// lies in memory after its last byte (here a byte the vector held before).
TEST(PeChecksum, PadsAnOddLastByteWithZero) {
  testpe::Bytes odd(0x102, 0xA5);
  odd.resize(0x101);
  EXPECT_EQ(reader::PeChecksum(odd, 0x40), ReferencePeChecksum(odd, 0x40));
}

class StrtableTool : public testsupport::ScratchFolder {
 protected:
  std::string Write(const testpe::Bytes& bytes, const char* name = "lib.dll") {
    const fs::path path = folder_ / name;
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    return path.string();
  }

  static testpe::Bytes Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return testpe::Bytes(std::istreambuf_iterator<char>(in), {});
  }

  std::vector<std::string> FilesInFolder() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
};

TEST_F(StrtableTool, StampCodePageMarksEveryDataEntryAndFixesTheChecksum) {
  testpe::ImageSpec spec = testpe::Library();
  for (auto& r : spec.resources) r.codePage = 0;
  testpe::Layout layout;
  testpe::Bytes bytes = testpe::Build(spec, &layout);
  testpe::Put32(bytes, layout.optionalHeader + 64, 0x12345);  // a stale checksum
  const std::string path = Write(bytes);
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

  ASSERT_EQ(Strtable("verify " + path).status, 1);
  EXPECT_EQ(Strtable("stamp-codepage " + path + " 1252").status, 0);
  // The stamped file replaced the old one whole, with its permissions.
  EXPECT_EQ(FilesInFolder(), std::vector<std::string>{"lib.dll"});
  EXPECT_EQ(fs::status(path).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  const auto stamped = Read(path);
  ASSERT_EQ(stamped.size(), bytes.size());
  const auto library = reader::StringLibrary::FromBytes(stamped);
  for (const auto& r : library.Resources()) EXPECT_EQ(r.codePage, 1252u);
  EXPECT_EQ(library.Headers().checksum, ReferencePeChecksum(stamped, layout.optionalHeader + 64));
  EXPECT_NE(library.Headers().checksum, 0x12345u);

  // Only the code pages and the checksum changed.
  size_t changed = 0;
  for (size_t i = 0; i < bytes.size(); ++i) changed += bytes[i] != stamped[i];
  EXPECT_LE(changed, 2 * layout.dataEntryOffsets.size() + 4);

  const ToolRun verify = Strtable("verify " + path);
  EXPECT_EQ(FailedChecks(verify.out), FigureCheckNames()) << verify.out;
  const size_t structural = corvmsg_rules::StructuralChecks().size(),
               all = corvmsg_rules::LibraryChecks().size();
  EXPECT_NE(
      verify.out.find(std::to_string(structural) + " of " + std::to_string(all) + " checks passed"),
      std::string::npos)
      << verify.out;
}

// A file whose length is no multiple of four (data appended after the image)
// gets the checksum of its every byte.
TEST_F(StrtableTool, StampCodePageChecksumsAFileOfAnyLength) {
  for (const size_t appended : {1u, 2u, 3u}) {
    SCOPED_TRACE(appended);
    testpe::Layout layout;
    testpe::Bytes bytes = testpe::Build(testpe::Library(), &layout);
    ASSERT_EQ(0u, (layout.optionalHeader + 64) % 4);
    testpe::Put32(bytes, layout.optionalHeader + 64, 0xDEADBEEF);  // a stale checksum
    bytes.insert(bytes.end(), appended, 0xA5);
    const std::string path = Write(bytes);
    ASSERT_EQ(Strtable("stamp-codepage " + path + " 1252").status, 0);
    const testpe::Bytes stamped = Read(path);
    const uint32_t written = reader::StringLibrary::FromBytes(stamped).Headers().checksum;
    EXPECT_EQ(written, ReferencePeChecksum(stamped, layout.optionalHeader + 64));
  }
}

TEST_F(StrtableTool, StampCodePageRefusesAMalformedFileWithoutWriting) {
  testpe::Layout layout;
  testpe::Bytes bytes = testpe::Build(testpe::Library(), &layout);
  testpe::Put32(bytes, layout.dataEntryOffsets[1], 0x900000);  // data outside every section
  const std::string path = Write(bytes);
  EXPECT_EQ(Strtable("stamp-codepage " + path + " 1252").status, 2);
  EXPECT_EQ(Read(path), bytes);
  EXPECT_EQ(Strtable("stamp-codepage " + path + " cp1252").status, 2);
  EXPECT_EQ(FilesInFolder(), std::vector<std::string>{"lib.dll"});  // no temporary file left
}

TEST_F(StrtableTool, VerifyPrintsOneLinePerBrokenRuleAndCapsLongLists) {
  std::map<uint16_t, std::u16string> texts = testpe::GoodTexts();
  for (uint16_t n = 1000; n < 1030; ++n) texts[n] = u"trailing ";
  testpe::ImageSpec spec = testpe::Library(texts);
  spec.subsystem = 3;
  const ToolRun run = Strtable("verify " + Write(testpe::Build(spec)));
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.out.find("FAIL subsystem: subsystem is 3, not 2\n"), std::string::npos) << run.out;
  // The whole line: 20 of the 30 numbers, then how many more.
  std::string listed;
  for (int n = 1000; n < 1020; ++n) listed += (listed.empty() ? "" : ", ") + std::to_string(n);
  EXPECT_NE(run.out.find("\nFAIL no-trailing-blank: texts ending with a blank (30): " + listed +
                         " and 10 more\n"),
            std::string::npos)
      << run.out;
  const size_t all = corvmsg_rules::LibraryChecks().size(),
               failed = 2 + corvmsg_rules::FigureChecks().size();
  EXPECT_NE(run.out.find(std::to_string(all - failed) + " of " + std::to_string(all) +
                         " checks passed, " + std::to_string(failed) + " failed\n"),
            std::string::npos)
      << run.out;
}

// A library that breaks every rule of the frame and of the texts that holds
// in every language (a small table fails the figures anyway).
testpe::ImageSpec LibraryBreakingEveryRule() {
  std::map<uint16_t, std::u16string> texts = testpe::GoodTexts();
  texts.insert({{40, std::u16string(u"ab\0cd", 5)},
                {41, u"say \"hi\""},
                {42, u"x"},
                {43, u"line\r\nbreak"},
                {44, u"ends "},
                {45, u"100%% sure"}});
  testpe::VersionSpec version = testpe::GoodVersion();
  version.fixed[0] = 0xFEEF04BE;  // the signature
  std::string manifest = testpe::GoodManifest();
  std::erase(manifest, '\r');
  manifest.replace(manifest.find("asInvoker"), 9, "requireAdministrator");
  testpe::ImageSpec spec = testpe::Library(texts, version, manifest);
  spec.machine = 0x8664;
  spec.subsystem = 3;
  spec.osMajor = 6;
  spec.characteristics = 0x0102;
  spec.exportDirectory = true;
  spec.resources[0].data.insert(spec.resources[0].data.end(), {0, 0});  // after its 16 entries
  spec.resources.push_back({3, 1, 1033, {0, 0}});                       // an icon
  spec.resources.push_back({6, 100, 1033, testpe::Bytes(32, 0)});       // sixteen empty entries
  spec.resources.push_back({6, 4097, 1033, testpe::Bytes(32, 0)});      // beyond the last block
  return spec;
}

// verify-translation runs every check of the English library that holds in
// every language: each fails here and is reported by its name. The texts
// are compared up to the last number.
TEST_F(StrtableTool, VerifyTranslationRunsEveryCheckThatHoldsInEveryLanguage) {
  std::map<uint16_t, std::u16string> englishTexts = testpe::GoodTexts();
  englishTexts[65535] = u"last";
  const std::string english = Write(testpe::Build(testpe::Library(englishTexts)), "english.dll");
  const std::string broken = Write(testpe::Build(LibraryBreakingEveryRule()));
  const ToolRun run = Strtable("verify-translation --language=en " + english + " " + broken);
  EXPECT_EQ(run.status, 1);
  for (const char* line : {"FAIL machine: machine is 0x8664, not 0x014C (i386)\n",
                           "FAIL translation: numbers with an English text but none here (1): "
                           "65535\n",
                           "FAIL translation: numbers with a text here but none in English (6): "
                           "40, 41, 42, 43, 44, 45\n"})
    EXPECT_NE(run.out.find(line), std::string::npos) << line << run.out;
  const std::set<std::string> failed = FailedChecks(run.out);
  size_t everyLanguage = 0;
  for (const corvmsg_rules::Check& check : corvmsg_rules::LibraryChecks())
    if (check.holds == corvmsg_rules::Holds::kInEveryLanguage) {
      ++everyLanguage;
      EXPECT_TRUE(failed.count(check.name)) << check.name << " did not run\n" << run.out;
    }
  EXPECT_GE(everyLanguage, 20u);
  // One report reads in one order: the image, the resource tree, the texts,
  // the version block, the manifest, what the translation keeps, then the
  // figures.
  std::vector<std::string> order;
  std::istringstream lines(run.out);
  for (std::string line; std::getline(lines, line);)
    if (line.starts_with("FAIL ")) {
      const std::string name = line.substr(5, line.find(':') - 5);
      if (order.empty() || order.back() != name) order.push_back(name);
    }
  EXPECT_EQ(order, (std::vector<std::string>{"machine",
                                             "subsystem",
                                             "os-version",
                                             "dll",
                                             "no-exports",
                                             "resource-types",
                                             "resource-names",
                                             "block-layout",
                                             "block-has-text",
                                             "no-nul",
                                             "no-quotes",
                                             "text-length",
                                             "no-crlf",
                                             "no-trailing-blank",
                                             "no-double-percent",
                                             "version-fixed",
                                             "manifest-encoding",
                                             "manifest-content",
                                             "translation",
                                             "figures-table",
                                             "figures-allocation",
                                             "figures-placeholders"}))
      << run.out;
}

// verify-translation holds every resource to the language it is given and
// every data entry to that language's code page, as verify does for English.
TEST_F(StrtableTool, VerifyTranslationHoldsEveryResourceToTheLanguageAndItsCodePage) {
  const std::string english = Write(testpe::Build(testpe::Library()), "english.dll");
  testpe::VersionSpec version = testpe::GoodVersion();
  version.tables[0].tableKey = u"040704E4";
  version.translation = {0x0407, 0x04E4};
  testpe::ImageSpec german = testpe::Library(testpe::GoodTexts(), version);
  for (testpe::Resource& r : german.resources) r.language = 1031;
  german.resources.back().language = 1033;  // the manifest
  german.resources.front().codePage = 1250;
  const ToolRun run =
      Strtable("verify-translation --language=de " + english + " " + Write(testpe::Build(german)));
  EXPECT_EQ(run.status, 1);
  std::set<std::string> failed = FailedChecks(run.out);
  for (const std::string& figures : FigureCheckNames()) failed.erase(figures);
  EXPECT_EQ(failed, (std::set<std::string>{"languages", "code-pages"})) << run.out;
  for (const char* line : {"is not in language 1031\n", "code page is not 1252 (1): 2\n"})
    EXPECT_NE(run.out.find(line), std::string::npos) << line << run.out;
}

TEST_F(StrtableTool, FetchAndDumpPrintTheTexts) {
  const std::string path = Write(testpe::Build(testpe::Library()));
  const ToolRun fetch = Strtable("fetch " + path + " 16 0x11 0X12");
  EXPECT_EQ(fetch.status, 0);
  EXPECT_EQ(fetch.out, "Lone pair\nBond length 1.5 \xC3\x85\nAngle 109.5\xC2\xB0\n");
  const ToolRun absent = Strtable("fetch " + path + " 16 15");
  EXPECT_EQ(absent.status, 1);
  EXPECT_EQ(absent.out, "Lone pair\n");
  EXPECT_EQ(Strtable("fetch " + path + " 65536").status, 2);
  // A string number is decimal, or hexadecimal after 0x; nothing else
  // follows it.
  const struct {
    const char* number;
    int status;
    const char* out;
  } numbers[] = {
      {"0017", 0, "Bond length 1.5 \xC3\x85\n"},  // decimal, whatever its zeros
      {"0x11", 0, "Bond length 1.5 \xC3\x85\n"}, {"1x11", 2, ""}, {"17x", 2, ""}, {"''", 2, ""},
      {"18446744073709551633", 2, ""},  // 2^64 + 17: too large to read at all, not 17 or 0
  };
  for (const auto& n : numbers) {
    const ToolRun run = Strtable("fetch " + path + " " + n.number, true);
    EXPECT_EQ(run.status, n.status) << n.number << "\n" << run.out;
    if (n.status == 0) {
      EXPECT_EQ(run.out, n.out) << n.number;
    } else {
      EXPECT_NE(run.out.find("is not a string number from 0 to 65535"), std::string::npos)
          << n.number << "\n"
          << run.out;
    }
  }
  // The largest string number is one; it has no text here.
  const ToolRun largest = Strtable("fetch " + path + " 65535 0xFFFF", true);
  EXPECT_EQ(largest.status, 1);
  EXPECT_EQ(largest.out, "strtable fetch: 65535: no text\nstrtable fetch: 65535: no text\n");

  const ToolRun tsv = Strtable("dump " + path);
  EXPECT_EQ(tsv.status, 0);
  EXPECT_NE(tsv.out.find("20\tLine feed then carriage return\\n\\r\n21\t\\tTabbed %s: %Fs %d\n"),
            std::string::npos)
      << tsv.out;
  const ToolRun json = Strtable("dump --format=json " + path);
  EXPECT_NE(json.out.find("{\"number\": 17, \"text\": \"Bond length 1.5 \xC3\x85\"},"),
            std::string::npos)
      << json.out;
  const ToolRun rc = Strtable("dump --format=rc " + path);
  EXPECT_NE(rc.out.find("\nLANGUAGE 9, 1\nSTRINGTABLE\nBEGIN\n  16, L\"Lone pair\"\n"),
            std::string::npos)
      << rc.out;
  EXPECT_NE(rc.out.find("  19, L\"H\\x00FCckel charges\"\n"), std::string::npos) << rc.out;
  EXPECT_NE(rc.out.find("\n// Language 0x0409, resource data marked with code page 1252.\n"),
            std::string::npos)
      << rc.out;
  EXPECT_EQ(Strtable("dump --format=xml " + path).status, 2);

  // The last number a text can have is dumped in every format.
  const std::string last = Write(testpe::Build(testpe::Library({{65535, u"Last"}})), "last.dll");
  const struct {
    const char* format;
    std::string line;
  } lastLines[] = {{"tsv", "65535\tLast\n"},
                   {"json", "{\"number\": 65535, \"text\": \"Last\"}"},
                   {"rc", "  65535, L\"Last\"\nEND\n"}};
  for (const auto& [format, line] : lastLines) {
    const ToolRun run = Strtable("dump --format=" + std::string(format) + " " + last);
    EXPECT_NE(run.out.find(line), std::string::npos) << format << "\n" << run.out;
  }
}

// The conventions every command keeps: --help and -h print its usage on
// standard output with status 0, wherever they stand ("-h" is never a file
// name), "help COMMAND" prints the same; the tool without arguments prints
// its usage on standard error with status 2.
TEST_F(StrtableTool, EveryCommandAnswersHelp) {
  const ToolRun all = Strtable("help");
  ASSERT_EQ(all.status, 0);
  std::vector<std::string> names;
  std::istringstream lines(all.out);
  for (std::string line; std::getline(lines, line);)
    if (line.starts_with("  ") && line[2] != ' ')
      names.push_back(line.substr(2, line.find(' ', 2) - 2));
  ASSERT_GE(names.size(), 13u) << all.out;
  const std::string dll = Write(testpe::Build(testpe::Library()));
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    const ToolRun usage = Strtable("help " + name);
    EXPECT_EQ(usage.status, 0);
    EXPECT_TRUE(usage.out.starts_with("usage: strtable " + name + " ")) << usage.out;
    for (const std::string& asked : {name + " --help", name + " -h", name + " " + dll + " -h",
                                     name + " --language=de -h " + dll}) {
      const ToolRun run = Strtable(asked, true);
      EXPECT_EQ(run.status, 0) << asked;
      EXPECT_EQ(run.out, usage.out) << asked;
    }
  }
  EXPECT_EQ(Strtable("help frobnicate").status, 2);
  EXPECT_EQ(Strtable("help fetch list").status, 2);  // one command at most
  EXPECT_EQ(Strtable("--help").out, all.out);

  const ToolRun bare = Strtable("");
  EXPECT_EQ(bare.status, 2);
  EXPECT_EQ(bare.out, "");
  EXPECT_EQ(Strtable("", true).out, all.out);
}

// strtable's version is the one corvmsg.dll's version block carries.
TEST_F(StrtableTool, VersionIsTheLibrarysVersion) {
  const ToolRun version = Strtable("--version");
  EXPECT_EQ(version.status, 0);
#ifdef CORVMSG_DLL
  const auto block = reader::StringLibrary::OpenFile(CORVMSG_DLL).Version();
  ASSERT_TRUE(block);
  std::string fileVersion;
  for (const auto& table : block->stringTables)
    for (const auto& [key, value] : table.second)
      if (key == u"FileVersion") fileVersion = std::string(value.begin(), value.end());
  EXPECT_EQ(version.out, "strtable " + fileVersion + "\n");
#endif
  EXPECT_EQ(version.out, "strtable 8.0.0.0\n");
}

// dump writes a file under the one rule of every output: a link stays a
// link and its file gets the texts; "-" is standard output; a pipe or a
// folder is refused with status 2 and left as it was.
TEST_F(StrtableTool, DumpToAFileReplacesOnlyARegularFile) {
  const std::string dll = Write(testpe::Build(testpe::Library()));
  const std::string expected = Strtable("dump " + dll).out;
  const fs::path target = folder_ / "texts.tsv", link = folder_ / "link.tsv";
  Write({'o', 'l', 'd'}, "texts.tsv");
  fs::create_symlink(target, link);
  EXPECT_EQ(Strtable("dump " + dll + " " + link.string()).status, 0);
  EXPECT_TRUE(fs::is_symlink(link));
  const testpe::Bytes written = Read(target.string());
  EXPECT_EQ(std::string(written.begin(), written.end()), expected);
  EXPECT_EQ(Strtable("dump " + dll + " -").out, expected);
  // A pipe stands for every file that is not regular (the common writer's
  // tests go through devices); a broken rule must not replace a real device.
  const fs::path pipe = folder_ / "pipe";
  ASSERT_EQ(0, mkfifo(pipe.c_str(), 0600));
  fs::create_symlink(pipe, folder_ / "link-to-pipe");
  for (const std::string& refused :
       {pipe.string(), (folder_ / "link-to-pipe").string(), folder_.string()}) {
    const ToolRun run = Strtable("dump " + dll + " " + refused, true);
    EXPECT_EQ(run.status, 2) << refused;
    EXPECT_NE(run.out.find("only a regular file is replaced"), std::string::npos) << run.out;
  }
  EXPECT_TRUE(fs::is_fifo(pipe));
  EXPECT_TRUE(fs::is_symlink(folder_ / "link-to-pipe"));
}

TEST_F(StrtableTool, UsageAndUnreadableFiles) {
  EXPECT_EQ(Strtable("").status, 2);
  const ToolRun help = Strtable("-h");
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("stamp-codepage <dll> <codepage>"), std::string::npos);
  EXPECT_EQ(Strtable("frobnicate x").status, 2);
  EXPECT_EQ(Strtable("fetch " + (folder_ / "missing.dll").string() + " 16").status, 2);
}

// Every command that reads a file ends with status 2 and a message naming
// the file when it cannot read it; arguments and options outside a
// command's row are refused before anything is read.
TEST_F(StrtableTool, EveryCommandRefusesUnreadableFilesAndArgumentsItDoesNotTake) {
  const std::string missing = (folder_ / "missing.dll").string();
  const std::string po = Write({'m', 's', 'g'}, "bad.po");
  const std::string tiny = Write({'M', 'Z'}, "tiny.dll");
  const std::string dll = Write(testpe::Build(testpe::Library()), "lib.dll");
  const std::string out = (folder_ / "out").string();
  const struct {
    std::string arguments;
    std::string says;
  } cases[] = {
      {"fetch " + missing + " 16", missing},
      {"verify " + missing, missing},
      {"verify " + tiny, tiny + ": "},
      {"dump --format=rc " + missing, missing},
      {"stamp-codepage " + missing + " 1252", missing},
      {"command " + missing + " menu-help", missing},
      {"variable " + missing + " zoom", missing},
      {"list " + missing + " commands", missing},
      {"po-export " + missing, missing},
      {"ids-header " + missing + " " + out, missing},
      {"pseudo " + missing + " " + out, missing},
      {"po-import " + dll + " " + missing + " " + out, missing},
      {"po-import --language=de " + dll + " " + po + " " + out, po + ":1:"},
      // Command-line faults are refused as such, before any file is read.
      {"po-import --language=xx " + missing + " " + po + " " + out,
       "strtable po-import: --language: no language \"xx\""},
      {"po-import --fail-on=sloppy " + missing + " " + po + " " + out,
       "strtable po-import: --fail-on names fuzzy, untranslated"},
      {"verify-translation --language=de " + missing + " " + dll, missing},
      {"fetch " + dll, "expected <dll> <number>..."},
      {"variable " + dll + " ''", "argument 2: a name cannot be empty"},
      {"verify " + dll + " " + dll, "expected <dll>"},
      {"fetch --format=rc " + dll + " 16", "unknown option '--format=rc'"},
      {"dump --format " + dll, "unknown option '--format'"},
      {"language de " + dll + " x", "expected [--c-header=FILE] [<code> [<english.dll>]]"},
      {"fetch " + dll + " 1x11", "'1x11' is not a string number from 0 to 65535"},
  };
  for (const auto& c : cases) {
    const ToolRun run = Strtable(c.arguments, true);
    EXPECT_EQ(run.status, 2) << c.arguments << "\n" << run.out;
    EXPECT_NE(run.out.find(c.says), std::string::npos) << c.arguments << "\n" << run.out;
  }
  EXPECT_FALSE(fs::exists(out));
}

// The header of the string numbers names every text or is not written: a
// library whose texts it cannot name is refused, naming the numbers.
TEST_F(StrtableTool, IdsHeaderRefusesTextsItCannotNameAndWritesNothing) {
  const struct {
    std::map<uint16_t, std::u16string> texts;
    std::string says;
  } cases[] = {
      {{{24576, u"image-file-bitmapRGB"}, {24577, u"image-file-bitmaprgb"}},
       "numbers 24576 and 24577 would both be named CORVMSG_VARIABLE_IMAGE_FILE_BITMAPRGB"},
      {{{20005, u"No such socket error"}},
       "number 20005 in the band Windows Sockets error texts has no name"},
      {{{17, u"1 0 255 255 255   1.008 0.83 0.32 1  1 H;"}}, "element record 17 has no name"},
  };
  const std::string out = (folder_ / "corvmsg_ids.h").string();
  for (const auto& c : cases) {
    const std::string dll = Write(testpe::Build(testpe::Library(c.texts)));
    const ToolRun run = Strtable("ids-header " + dll + " " + out, true);
    EXPECT_EQ(run.status, 2) << run.out;
    EXPECT_NE(run.out.find(c.says), std::string::npos) << run.out;
    EXPECT_FALSE(fs::exists(out));
  }
  // Where every text has a name, one macro a text; a name spelled with
  // letters and digits only, a text quoted whole in a comment that stays one.
  const std::string dll = Write(
      testpe::Build(testpe::Library({{17, u"1 0 255 255 255   1.008 0.83 0.32 1  1 H  Hydrogen;"},
                                     {273, u"Pseudo:Atoms"},
                                     {4097, u"A variant."},
                                     {4098, u"Ends */ and opens /* \u00C5."}})));
  const ToolRun run = Strtable("ids-header " + dll);
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.out.find("#define CORVMSG_ELEMENT_HYDROGEN 17 /* stays English: \"1 0"),
            std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find("#define CORVMSG_STATUS_4096_1 4097 /* \"A variant.\" */"),
            std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find("#define CORVMSG_SELECTION_PSEUDO_ATOMS 273 /* stays English: "),
            std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find("4098 /* \"Ends *\\/ and opens \\/* \\u00C5.\" */\n"), std::string::npos)
      << run.out;
}

// A fault of the tool itself, not of its input, has a status of its own:
// here the memory to hold a large file runs out.
TEST_F(StrtableTool, AnInternalFaultIsNeitherBadInputNorAFailedCheck) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "AddressSanitizer reserves more address space than the limit allows";
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
  GTEST_SKIP() << "AddressSanitizer reserves more address space than the limit allows";
#endif
#endif
  const fs::path large = folder_ / "large.dll";
  std::ofstream(large).put('M');
  fs::resize_file(large, std::uintmax_t{512} << 20);  // sparse: takes no disk space
  const ToolRun run = Strtable("verify " + large.string(), true,
                               "ulimit -v " + std::to_string(256 << 10) + " && exec ");
  EXPECT_EQ(run.status, 3) << run.out;
  EXPECT_NE(run.out.find("strtable verify: internal error: "), std::string::npos) << run.out;
}

// The JSON dump is one array that a JSON parser (Python's) reads whole, with
// the numbers and texts of the TSV dump, in the same order.
TEST_F(StrtableTool, TheJsonDumpIsOneArrayOfTheTsvDumpsTexts) {
  const std::string path = Write(testpe::Build(testpe::Library()));
  const ToolRun tsv = Strtable("dump " + path);
  ASSERT_EQ(tsv.status, 0);
  const ToolRun json =
      Strtable("dump --format=json " + path +
                   " | python3 -c 'import json, sys\n"
                   "for e in json.load(sys.stdin): print(e[\"number\"], end=\"\\t\")'",
               true);
  std::string numbers;
  std::istringstream lines(tsv.out);
  for (std::string line; std::getline(lines, line);) numbers += line.substr(0, line.find('\t') + 1);
  EXPECT_EQ(json.out, numbers);
  EXPECT_FALSE(numbers.empty());
}

// A code page that is no number from 0 to 65535 is refused before the file
// is read, and a well-formed library is left as it was.
TEST_F(StrtableTool, StampCodePageRefusesACodePageThatIsNoNumberWithoutWriting) {
  const testpe::Bytes bytes = testpe::Build(testpe::Library());
  const std::string path = Write(bytes);
  for (const char* codePage : {"65536", "cp1252", "-1"}) {
    SCOPED_TRACE(codePage);
    const ToolRun run = Strtable("stamp-codepage " + path + " " + codePage, true);
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(
        run.out.find("code page '" + std::string(codePage) + "' is not a number from 0 to 65535"),
        std::string::npos)
        << run.out;
    EXPECT_EQ(Read(path), bytes);
  }
}

// Whether the build runs under AddressSanitizer, which must be the first
// library loaded: then nothing can be preloaded before it.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif
#else
constexpr bool kAddressSanitizer = false;
#endif

// A fault of the machine (no memory for the XML parser, a code page the
// system's iconv lacks) is one too, whatever the input. One met after the
// output is in place (an I/O error syncing its folder) is a file error that
// says so: the new file is there, but it may not last a crash.
TEST_F(StrtableTool, AFaultOfTheMachineSaysWhatFailed) {
  if (kAddressSanitizer) GTEST_SKIP() << "AddressSanitizer must be the first library loaded";
  const std::string dll = Write(testpe::Build(testpe::Library()), "lib.dll");
  const std::string texts = (folder_ / "texts.tsv").string();
  const std::string preload = std::string("LD_PRELOAD=") + MACHINE_FAULTS + " ";
  const struct {
    std::string fault;
    std::string arguments;
    int statusWithout;  // a small library lacks the figures of the full table
    int status;
    std::string says;
  } cases[] = {
      {"FAIL_XML_PARSER=1", "verify " + dll, 1, 3,
       "strtable verify: internal error: XML: cannot create a parser: out of memory\n"},
      {"MISSING_ICONV_CODE_PAGE=CP1250", "language cs " + dll, 0, 3,
       "strtable language: internal error: code page 1250 is not known to iconv (CP1250)\n"},
      {"FAIL_FOLDER_SYNC=EIO", "dump " + dll + " " + texts, 0, 2,
       "strtable dump: cannot save " + texts + ": the file was replaced, but its folder " +
           folder_.string() + " could not be synced: Input/output error\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fault);
    const ToolRun without = Strtable(c.arguments, true, preload);
    EXPECT_EQ(without.status, c.statusWithout) << without.out;
    EXPECT_EQ(without.out.find("internal error"), std::string::npos) << without.out;
    const ToolRun run = Strtable(c.arguments, true, preload + c.fault + " ");
    EXPECT_EQ(run.status, c.status) << run.out;
    EXPECT_NE(run.out.find(c.says), std::string::npos) << run.out;
  }
  const testpe::Bytes written = Read(texts);
  EXPECT_EQ(std::string(written.begin(), written.end()), Strtable("dump " + dll).out);
}

// A write that a signal interrupts, or that writes only part of what it was
// given, is carried on, and a file system that cannot sync a folder at all
// (it says EINVAL) fails nothing: the whole file is written, and no more said.
TEST_F(StrtableTool, TheWriterCarriesOnWhereNothingFailed) {
  if (kAddressSanitizer) GTEST_SKIP() << "AddressSanitizer must be the first library loaded";
  const std::string dll = Write(testpe::Build(testpe::Library()), "lib.dll");
  const std::string expected = Strtable("dump " + dll).out;
  const std::string texts = (folder_ / "texts.tsv").string();
  for (const char* fault : {"INTERRUPT_WRITES=1", "FAIL_FOLDER_SYNC=EINVAL"}) {
    SCOPED_TRACE(fault);
    fs::remove(texts);
    const ToolRun run = Strtable("dump " + dll + " " + texts, true,
                                 std::string("LD_PRELOAD=") + MACHINE_FAULTS + " " + fault + " ");
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(run.out, "");
    const testpe::Bytes written = Read(texts);
    EXPECT_EQ(std::string(written.begin(), written.end()), expected);
  }
}

}  // namespace
