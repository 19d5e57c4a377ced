// strtable dump --format=rc on libraries in other code pages: the Czech
// (1250) and Japanese (932) string tables the kit builds are dumped and
// compiled back with windres and with llvm-rc as outside clients, and the
// tables must come back text for text, in their language.
#include <gtest/gtest.h>

#include <map>

#include "common/text_codec.h"
#include "common/text_escape.h"
#include "corvmsg_translation/code_pages.h"
#include "corvmsg_translation/po_file.h"
#include "corvmsg_translation/template_export.h"
#include "translation_fixture.h"

namespace {

using namespace translation_test;

struct Sample {
  const char* code;
  uint16_t codePage;
  uint16_t languageId;
  std::map<uint16_t, std::u16string> translations;  // besides the texts the code page forces
  std::map<char16_t, std::u16string> substitutes;   // for English characters outside the code page
};

const Sample kCzech = {"cs",
                       1250,
                       0x0405,
                       {{8192, u"Upozorn\u011Bn\u00ED"}, {8208, u"Chyba: \u0159\u00E1dek \u016F"}},
                       {{u'\u00C5', u"A"}}};
const Sample kJapanese = {"ja",
                          932,
                          0x0411,
                          {{8192, u"\u8B66\u544A"}, {8208, u"\u30A8\u30E9\u30FC\uFF5E"}},
                          {{u'\u00C5', u"\u212B"}, {u'\u00FC', u"u"}}};

std::string PoString(const std::u16string& text) {
  return "\"" + common::Escaped(common::Utf16ToUtf8(text), common::kPoString) + "\"";
}

// A translation of the template for `sample`: its own texts, and every
// text whose English the code page cannot hold with the substitutes.
std::string SamplePo(const Sample& sample) {
  std::string po = "msgid \"\"\nmsgstr \"Language: " + std::string(sample.code) +
                   "\\nContent-Type: text/plain; charset=UTF-8\\n\"\n";
  for (const auto& entry : corvmsg_translation::TemplateEntries(English())) {
    if (entry.IsHeader()) continue;
    const auto number = static_cast<uint16_t>(std::stoul(*entry.context));
    std::u16string text = English().Text(number);
    if (const auto own = sample.translations.find(number); own != sample.translations.end()) {
      text = own->second;
    } else if (!corvmsg_translation::CharactersOutside(text, sample.codePage).empty()) {
      std::u16string substituted;
      for (char16_t c : text) {
        const auto substitute = sample.substitutes.find(c);
        substituted +=
            substitute == sample.substitutes.end() ? std::u16string(1, c) : substitute->second;
      }
      text = substituted;
    } else {
      continue;
    }
    po += "\nmsgctxt \"" + *entry.context + "\"\nmsgid " + PoString(English().Text(number)) +
          "\nmsgstr " + PoString(text) + "\n";
  }
  return po;
}

class RcDump : public ScratchFolder {
 protected:
  // Compiles a resource script into a DLL with the GNU tools.
  std::string WithWindres(const std::string& script, const std::string& name) {
    const std::string object = Path(name + ".o");
    std::string dll = Path(name + ".dll");
    const Output compiled = RunShell("i686-w64-mingw32-windres -I" + folder_.string() + " " +
                                     script + " -O coff -o " + object);
    EXPECT_EQ(0, compiled.status) << compiled.out;
    const Output linked = RunShell("i686-w64-mingw32-ld --dll -e 0 -o " + dll + " " + object);
    EXPECT_EQ(0, linked.status) << linked.out;
    return dll;
  }

  // The same with LLVM's rc.exe work-alike and linker.
  std::string WithLlvm(const std::string& script, const std::string& name) {
    const std::string res = Path(name + ".res");
    std::string dll = Path(name + ".dll");
    const Output compiled = RunShell("llvm-rc /fo " + res + " " + script);
    EXPECT_EQ(0, compiled.status) << compiled.out;
    const Output linked = RunShell("lld-link /dll /noentry /machine:x86 /out:" + dll + " " + res);
    EXPECT_EQ(0, linked.status) << linked.out;
    return dll;
  }

  // The table the kit builds for `sample`: po-import's script, compiled.
  std::string KitLibrary(const Sample& sample) {
    WriteFile(Path("texts.po"), SamplePo(sample));
    const Output imported =
        Strtable("po-import " CORVMSG_DLL " " + Path("texts.po") + " " + Path("texts.rc"));
    EXPECT_EQ(0, imported.status) << imported.out.substr(0, 3000);
    WriteFile(Path("kit.rc"), "#include \"texts.rc\"\n");
    return WithWindres(Path("kit.rc"), "kit");
  }

  void ExpectSameTable(const std::string& expectedPath, const std::string& actualPath,
                       const Sample& sample) {
    const auto expected = reader::StringLibrary::OpenFile(expectedPath);
    const auto actual = reader::StringLibrary::OpenFile(actualPath);
    size_t differences = 0;
    for (uint32_t n = 0; n <= 0xFFFF; ++n) {
      const auto number = static_cast<uint16_t>(n);
      if (expected.View(number) != actual.View(number) && ++differences <= 5)
        ADD_FAILURE() << number << ": " << expected.Utf8(number) << " came back as "
                      << actual.Utf8(number);
    }
    EXPECT_EQ(0u, differences);
    for (uint16_t number : {uint16_t{8192}, uint16_t{8208}})
      EXPECT_EQ(sample.translations.at(number), actual.Text(number));
    ASSERT_EQ(expected.StringBlocks().size(), actual.StringBlocks().size());
    for (const auto& block : actual.StringBlocks())
      EXPECT_EQ(sample.languageId, block.language) << "block " << block.number;
  }
};

TEST_F(RcDump, LibrariesInOtherCodePagesCompileBackToTheirTables) {
  for (const Sample* sample : {&kCzech, &kJapanese}) {
    SCOPED_TRACE(sample->code);
    const std::string library = KitLibrary(*sample);
    const Output dump = Strtable("dump --format=rc " + library);
    ASSERT_EQ(0, dump.status) << dump.out;
    WriteFile(Path("dump.rc"), dump.out);
    ExpectSameTable(library, WithWindres(Path("dump.rc"), "windres"), *sample);
    ExpectSameTable(library, WithLlvm(Path("dump.rc"), "llvm"), *sample);
  }
}

}  // namespace
