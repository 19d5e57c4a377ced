// strtable dump --format=rc on libraries in other code pages: the Czech
// (1250) and Japanese (932) string tables the kit builds are dumped and
// compiled back with windres and with llvm-rc as outside clients, and the
// tables must come back text for text, in their language.
#include <gtest/gtest.h>

#include <map>

#include "common/text_codec.h"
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

std::string poString(const std::u16string& text) {
  return "\"" + corvmsg_translation::escapePoString(common::Utf16ToUtf8(text)) + "\"";
}

// A translation of the template for `sample`: its own texts, and every
// text whose English the code page cannot hold with the substitutes.
std::string samplePo(const Sample& sample) {
  std::string po = "msgid \"\"\nmsgstr \"Language: " + std::string(sample.code) +
                   "\\nContent-Type: text/plain; charset=UTF-8\\n\"\n";
  for (const auto& entry : corvmsg_translation::templateEntries(english())) {
    if (entry.isHeader()) continue;
    const auto number = static_cast<uint16_t>(std::stoul(*entry.context));
    std::u16string text = english().text(number);
    if (const auto own = sample.translations.find(number); own != sample.translations.end()) {
      text = own->second;
    } else if (!corvmsg_translation::charactersOutside(text, sample.codePage).empty()) {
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
    po += "\nmsgctxt \"" + *entry.context + "\"\nmsgid " + poString(english().text(number)) +
          "\nmsgstr " + poString(text) + "\n";
  }
  return po;
}

class RcDump : public ScratchFolder {
 protected:
  // Compiles a resource script into a DLL with the GNU tools.
  std::string withWindres(const std::string& script, const std::string& name) {
    const std::string object = path(name + ".o"), dll = path(name + ".dll");
    const Output compiled = run("i686-w64-mingw32-windres -I" + folder_.string() + " " + script +
                                " -O coff -o " + object);
    EXPECT_EQ(0, compiled.status) << compiled.out;
    const Output linked = run("i686-w64-mingw32-ld --dll -e 0 -o " + dll + " " + object);
    EXPECT_EQ(0, linked.status) << linked.out;
    return dll;
  }

  // The same with LLVM's rc.exe work-alike and linker.
  std::string withLlvm(const std::string& script, const std::string& name) {
    const std::string res = path(name + ".res"), dll = path(name + ".dll");
    const Output compiled = run("llvm-rc /fo " + res + " " + script);
    EXPECT_EQ(0, compiled.status) << compiled.out;
    const Output linked = run("lld-link /dll /noentry /machine:x86 /out:" + dll + " " + res);
    EXPECT_EQ(0, linked.status) << linked.out;
    return dll;
  }

  // The table the kit builds for `sample`: po-import's script, compiled.
  std::string kitLibrary(const Sample& sample) {
    writeFile(path("texts.po"), samplePo(sample));
    const Output imported =
        strtable("po-import " CORVMSG_DLL " " + path("texts.po") + " " + path("texts.rc"));
    EXPECT_EQ(0, imported.status) << imported.out.substr(0, 3000);
    writeFile(path("kit.rc"), "#include \"texts.rc\"\n");
    return withWindres(path("kit.rc"), "kit");
  }

  void expectSameTable(const std::string& expectedPath, const std::string& actualPath,
                       const Sample& sample) {
    const auto expected = reader::StringLibrary::openFile(expectedPath);
    const auto actual = reader::StringLibrary::openFile(actualPath);
    size_t differences = 0;
    for (uint32_t n = 0; n <= 0xFFFF; ++n) {
      const auto number = static_cast<uint16_t>(n);
      if (expected.view(number) != actual.view(number) && ++differences <= 5)
        ADD_FAILURE() << number << ": " << expected.utf8(number) << " came back as "
                      << actual.utf8(number);
    }
    EXPECT_EQ(0u, differences);
    for (uint16_t number : {uint16_t{8192}, uint16_t{8208}})
      EXPECT_EQ(sample.translations.at(number), actual.text(number));
    ASSERT_EQ(expected.stringBlocks().size(), actual.stringBlocks().size());
    for (const auto& block : actual.stringBlocks())
      EXPECT_EQ(sample.languageId, block.language) << "block " << block.number;
  }
};

TEST_F(RcDump, LibrariesInOtherCodePagesCompileBackToTheirTables) {
  for (const Sample* sample : {&kCzech, &kJapanese}) {
    SCOPED_TRACE(sample->code);
    const std::string library = kitLibrary(*sample);
    const Output dump = strtable("dump --format=rc " + library);
    ASSERT_EQ(0, dump.status) << dump.out;
    writeFile(path("dump.rc"), dump.out);
    expectSameTable(library, withWindres(path("dump.rc"), "windres"), *sample);
    expectSameTable(library, withLlvm(path("dump.rc"), "llvm"), *sample);
  }
}

}  // namespace
