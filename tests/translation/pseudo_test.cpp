// The pseudo-translation: accented, bracketed, about a third longer where the
// limit leaves room, and safe for every text of the table.
#include <gtest/gtest.h>

#include "common/text_codec.h"
#include "corvmsg_translation/code_pages.h"
#include "corvmsg_translation/pseudo_localise.h"
#include "corvmsg_translation/template_export.h"
#include "corvmsg_translation/text_tables.h"
#include "corvmsg_translation/translation_checks.h"
#include "translation_fixture.h"

namespace {

using namespace translation_test;
using corvmsg_translation::PseudoLocalise;

TEST(Pseudo, AccentsLettersAndKeepsPlaceholdersMarksAndEdges) {
  EXPECT_EQ(u" [(b\u00FC\u00EEld t\u00F6 %s)\u00B7\u00B7\u00B7\u00B7\u00B7]",
            PseudoLocalise(u" (build to %s)", 156));
  EXPECT_EQ(
      u"[\u00C5dd H && &M\u00F6d\u00E9l B\u00FC\u00EEld\u00B7\u00B7\u00B7\u00B7\u00B7\u00B7\u00B7]",
      PseudoLocalise(u"Add H && &Model Build", 156));
  EXPECT_EQ(u"\t[T=%g K.\u00B7\u00B7\u00B7]\n", PseudoLocalise(u"\tT=%g K.\n", 156));
  // The letter a mnemonic mark underlines stays as it is, so a tester still
  // reaches the item with the key the English has; the other letters change.
  EXPECT_EQ(u"[&Op\u00E9\u00F1 F\u00EEl\u00E9\u00B7\u00B7\u00B7\u00B7]",
            PseudoLocalise(u"&Open File", 156));
  EXPECT_EQ(u"[\u00D6p&e\u00F1\u00B7\u00B7]", PseudoLocalise(u"Op&en", 156));
}

TEST(Pseudo, LengthensOnlyAsFarAsTheLimitAllows) {
  const std::u16string long150(150, u'x'), long155(155, u'x');
  const auto fitted = PseudoLocalise(long150, 156);
  EXPECT_EQ(156u, fitted.size());
  EXPECT_EQ(u'[', fitted.front());
  EXPECT_EQ(u']', fitted.back());
  // No room for the brackets: accented, at its own length.
  EXPECT_EQ(long155, PseudoLocalise(long155, 156));
  EXPECT_EQ(u"[\u00E1\u00E1\u00E1\u00E1\u00E1\u00E1\u00B7]", PseudoLocalise(u"aaaaaa", 9));
}

TEST(Pseudo, TranslatesFilterDescriptionsAndKeepsPatterns) {
  const auto pseudo = PseudoLocalise(u"Log(*.LOG)|*.log|Script(*.SCR)|*.scr|", 156);
  EXPECT_TRUE(pseudo.starts_with(u"[L\u00F6g(*.L\u00D6G)")) << common::Utf16ToUtf8(pseudo);
  EXPECT_NE(std::u16string::npos, pseudo.find(u"]|*.log|[\u0160\u00E7r\u00EEpt(*.\u0160\u00C7R)"));
  EXPECT_TRUE(pseudo.ends_with(u"]|*.scr|")) << common::Utf16ToUtf8(pseudo);
}

// Over the whole template: every pseudo text passes the checks of an import
// into code page 1252, is bracketed wherever its limit leaves room, and
// keeps no unaccented vowel outside placeholders, so English that slips
// through is visible.
TEST(Pseudo, EveryTextOfTheTablePassesTheChecks) {
  const corvmsg_translation::EnglishHabits habits(English());
  for (const corvmsg_translation::PoEntry& entry : corvmsg_translation::PseudoTranslation(
           English(), corvmsg_translation::TemplateEntries(English()))) {
    if (entry.IsHeader()) continue;
    const uint16_t number = static_cast<uint16_t>(std::stoul(*entry.context));
    const auto text = English().View(number);
    const std::u16string pseudo = *corvmsg_translation::Utf16FromUtf8(entry.msgstr);
    const auto* table = corvmsg_translation::TableOf(number);
    const size_t longest = table ? table->longest : corvmsg_rules::kLongestText;
    for (const auto& p : corvmsg_translation::CheckTranslation(number, text, pseudo, habits, 1252))
      ADD_FAILURE() << number << ": " << p.rule << ": " << p.message << "\n" << entry.msgstr;
    EXPECT_NE(text, pseudo) << number;
    if (text.size() + 2 <= longest && text.find(u'[') == text.npos) {
      EXPECT_NE(pseudo.npos, pseudo.find(u'[')) << number << " has room for its brackets";
    }
    if (text.size() + 2 + (text.size() + 2) / 3 <= longest &&
        !corvmsg_translation::IsFileFilter(text)) {
      EXPECT_GE(pseudo.size() * 4, text.size() * 5) << number << " should be about a third longer";
    }
  }
}

// An entry is pseudo-translated only when its msgctxt names a string number,
// as the import reads it (also in Translate Toolkit's reference form); any
// other msgctxt, or none, names no text, and its msgstr stays empty.
TEST(Pseudo, TranslatesOnlyEntriesWhoseMsgctxtNamesAStringNumber) {
  const auto templateEntries = corvmsg_translation::TemplateEntries(English());
  const corvmsg_translation::PoEntry& first = templateEntries.at(1);
  const std::string number = *first.context;
  const struct {
    std::optional<std::string> context;
    bool translated;
  } cases[] = {
      {number, true}, {"corvmsg.dll:" + number, true}, {number + "x", false}, {"70000", false},
      {"-1", false},  {" " + number, false},           {"", false},           {std::nullopt, false},
  };
  std::vector<corvmsg_translation::PoEntry> entries;
  for (const auto& c : cases) {
    entries.push_back(first);
    entries.back().context = c.context;
  }
  const auto pseudo = corvmsg_translation::PseudoTranslation(English(), entries);
  ASSERT_EQ(std::size(cases), pseudo.size());
  for (size_t i = 0; i < pseudo.size(); ++i)
    EXPECT_EQ(cases[i].translated, !pseudo[i].msgstr.empty())
        << "msgctxt " << cases[i].context.value_or("(none)") << ": " << pseudo[i].msgstr;
}

class PseudoWithGettext : public ScratchFolder {};

TEST_F(PseudoWithGettext, MsgfmtAcceptsThePseudoTranslation) {
  const Output made = Strtable("pseudo " CORVMSG_DLL " " + Path("qps-ploc.po"));
  ASSERT_EQ(0, made.status) << made.out;
  const Output check = RunShell("msgfmt --check --statistics -o /dev/null " + Path("qps-ploc.po"));
  EXPECT_EQ(0, check.status) << check.out;
  EXPECT_EQ(std::string::npos, check.out.find("untranslated")) << check.out;
}

}  // namespace
