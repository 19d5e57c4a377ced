// The PO template of the built library: gettext accepts it and what a
// translator makes of it, it holds exactly the texts that may be translated,
// and its comments say what each text is and what it must keep.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "corvmsg_rules/table_layout.h"
#include "corvmsg_translation/template_export.h"
#include "translation_fixture.h"

namespace {

using namespace translation_test;

std::map<uint16_t, corvmsg_translation::PoEntry> templateByNumber() {
  std::map<uint16_t, corvmsg_translation::PoEntry> entries;
  for (auto& entry : corvmsg_translation::templateEntries(english()))
    if (!entry.isHeader())
      entries.emplace(static_cast<uint16_t>(std::stoul(*entry.context)), std::move(entry));
  return entries;
}

bool hasComment(const corvmsg_translation::PoEntry& entry, const std::string& comment) {
  return std::find(entry.extractedComments.begin(), entry.extractedComments.end(), comment) !=
         entry.extractedComments.end();
}

class TemplateWithGettext : public ScratchFolder {};

TEST_F(TemplateWithGettext, MsgfmtChecksTheTemplateAndATranslationMadeFromIt) {
  const Output check = run("msgfmt --check -o /dev/null " CORVMSG_TEMPLATE);
  EXPECT_EQ(0, check.status) << check.out;
  // A translator starts with msginit and fills in texts with any tool.
  const Output init =
      run("msginit --no-translator --locale=de_DE -i " CORVMSG_TEMPLATE " -o " + path("de.po"));
  ASSERT_EQ(0, init.status) << init.out;
  std::string po = readFile(path("de.po"));
  const std::string entry = "msgctxt \"8192\"\nmsgid \"" + english().utf8(8192) + "\"\nmsgstr \"\"";
  const size_t at = po.find(entry);
  ASSERT_NE(std::string::npos, at);
  po.replace(at, entry.size(),
             "msgctxt \"8192\"\nmsgid \"" + english().utf8(8192) + "\"\nmsgstr \"Warnung\"");
  writeFile(path("de.po"), po);
  const Output translated = run("msgfmt --check --statistics -o /dev/null " + path("de.po"));
  EXPECT_EQ(0, translated.status) << translated.out;
  EXPECT_NE(std::string::npos, translated.out.find("1 translated message")) << translated.out;
}

TEST(Template, HoldsEveryTextThatMayBeTranslatedAndNoOther) {
  const auto entries = templateByNumber();
  size_t protectedTexts = 0;
  for (uint32_t n = 0; n <= 0xFFFF; ++n) {
    const uint16_t number = static_cast<uint16_t>(n);
    const auto text = english().view(number);
    if (text.empty()) {
      EXPECT_EQ(0u, entries.count(number)) << number;
      continue;
    }
    if (corvmsg_rules::protectedRange(number)) {
      ++protectedTexts;
      EXPECT_EQ(0u, entries.count(number)) << number << " is not for translation";
    } else if (corvmsg_translation::translatable(number, text)) {
      ASSERT_EQ(1u, entries.count(number)) << number;
      EXPECT_EQ(english().utf8(number), entries.at(number).msgid);
    }
  }
  // Whole tables stay out: the element records, command and variable names.
  for (int number : {16, 119, 8432, 9680, 20736, 20943, 24576, 25179})
    EXPECT_EQ(0u, entries.count(static_cast<uint16_t>(number))) << number;
  EXPECT_GT(protectedTexts, 1000u);
  // A text of nothing but a placeholder has nothing to translate.
  EXPECT_EQ(0u, entries.count(12374));
}

TEST(Template, CommentsSayWhatEachTextIsAndWhatItMustKeep) {
  const auto entries = templateByNumber();
  const auto& help = entries.at(20627);
  EXPECT_TRUE(hasComment(help, "command help texts (20480-20687)"));
  EXPECT_TRUE(hasComment(help, "help text of the command " + english().utf8(20627 + 256)));
  EXPECT_TRUE(hasComment(help, "at most 156 characters, one line, no tab"));
  const auto& description = entries.at(26624);
  EXPECT_TRUE(hasComment(description,
                         "description of the script variable " + english().utf8(26624 - 2048)));
  EXPECT_TRUE(hasComment(description, "at most 79 characters, one line, no tab"));

  const auto& status = entries.at(4096);
  EXPECT_TRUE(hasComment(status, "placeholder 1: %Fs takes a text"));
  EXPECT_TRUE(hasComment(status, "placeholder 2: %d takes an integer, decimal"));
  EXPECT_TRUE(
      hasComment(entries.at(1040), "placeholder 1: %ld takes an integer, decimal (32-bit)"));
  EXPECT_TRUE(hasComment(entries.at(14592),
                         "placeholder 1: %.150Fs takes a text, at most 150 characters of it"));
  EXPECT_TRUE(hasComment(entries.at(4112), "begins with a blank: keep it"));
  EXPECT_TRUE(hasComment(entries.at(4896), "begins with a tab: keep it"));
  EXPECT_TRUE(hasComment(entries.at(5824), "ends with a line feed: keep it"));
  EXPECT_TRUE(hasComment(entries.at(8352),
                         "\"&\" marks the menu mnemonic: keep one before the letter to "
                         "underline; \"&&\" shows one \"&\""));
  EXPECT_TRUE(hasComment(
      entries.at(10000),
      "file filter: translate the descriptions only; keep every pattern and every \"|\""));

  for (const auto& [number, entry] : entries)
    EXPECT_EQ(english().utf8(number).find('%') != std::string::npos, entry.hasFlag("c-format"))
        << number;
}

}  // namespace
