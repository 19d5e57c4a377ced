// The PO template of the built library: gettext accepts it and what a
// translator makes of it, it holds exactly the texts that may be translated,
// and its comments say what each text is and what it must keep.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "corvmsg_rules/table_layout.h"
#include "corvmsg_translation/po_file.h"
#include "corvmsg_translation/template_export.h"
#include "corvmsg_translation/translation_checks.h"
#include "translation_fixture.h"

namespace {

using namespace translation_test;

std::map<uint16_t, corvmsg_translation::PoEntry> TemplateByNumber() {
  std::map<uint16_t, corvmsg_translation::PoEntry> entries;
  for (auto& entry : corvmsg_translation::TemplateEntries(English()))
    if (!entry.IsHeader())
      entries.emplace(static_cast<uint16_t>(std::stoul(*entry.context)), std::move(entry));
  return entries;
}

bool HasComment(const corvmsg_translation::PoEntry& entry, const std::string& comment) {
  return std::find(entry.extractedComments.begin(), entry.extractedComments.end(), comment) !=
         entry.extractedComments.end();
}

class TemplateWithGettext : public ScratchFolder {};

TEST_F(TemplateWithGettext, MsgfmtChecksTheTemplateAndATranslationMadeFromIt) {
  const Output check = RunShell("msgfmt --check -o /dev/null " CORVMSG_TEMPLATE);
  EXPECT_EQ(0, check.status) << check.out;
  // Its header, with the fields a translator fills in, is fuzzy to gettext
  // as xgettext writes it, and no entry else is.
  const Output fuzzy = RunShell("msgattrib --only-fuzzy --force-po " CORVMSG_TEMPLATE);
  EXPECT_NE(std::string::npos, fuzzy.out.find("#, fuzzy\nmsgid \"\"\nmsgstr \"\"\n")) << fuzzy.out;
  EXPECT_EQ(std::string::npos, fuzzy.out.find("\nmsgctxt ")) << fuzzy.out;
  // A translator starts with msginit and fills in texts with any tool.
  const Output init = RunShell(
      "msginit --no-translator --locale=de_DE -i " CORVMSG_TEMPLATE " -o " + Path("de.po"));
  ASSERT_EQ(0, init.status) << init.out;
  std::string po = ReadFile(Path("de.po"));
  const std::string entry = "msgctxt \"8192\"\nmsgid \"" + English().Utf8(8192) + "\"\nmsgstr \"\"";
  const size_t at = po.find(entry);
  ASSERT_NE(std::string::npos, at);
  po.replace(at, entry.size(),
             "msgctxt \"8192\"\nmsgid \"" + English().Utf8(8192) + "\"\nmsgstr \"Warnung\"");
  WriteFile(Path("de.po"), po);
  const Output translated = RunShell("msgfmt --check --statistics -o /dev/null " + Path("de.po"));
  EXPECT_EQ(0, translated.status) << translated.out;
  EXPECT_NE(std::string::npos, translated.out.find("1 translated message")) << translated.out;
}

TEST(Template, HoldsEveryTextThatMayBeTranslatedAndNoOther) {
  const auto entries = TemplateByNumber();
  size_t protectedTexts = 0;
  for (uint32_t n = 0; n <= 0xFFFF; ++n) {
    const uint16_t number = static_cast<uint16_t>(n);
    const auto text = English().View(number);
    if (text.empty()) {
      EXPECT_EQ(0u, entries.count(number)) << number;
      continue;
    }
    if (corvmsg_rules::FindProtectedRange(number)) {
      ++protectedTexts;
      EXPECT_EQ(0u, entries.count(number)) << number << " is not for translation";
    } else if (corvmsg_translation::Translatable(number, text)) {
      ASSERT_EQ(1u, entries.count(number)) << number;
      EXPECT_EQ(English().Utf8(number), entries.at(number).msgid);
    }
  }
  // Whole tables stay out: the element records, command and variable names,
  // and smaller ranges such as the Windows Sockets function names
  // (10240-10259) and the legal script values (17904-17906), held here
  // by number so that a range dropped from the protected list shows.
  for (int number :
       {16, 119, 8432, 9680, 10240, 10259, 17904, 17905, 17906, 20736, 20943, 24576, 25179})
    EXPECT_EQ(0u, entries.count(static_cast<uint16_t>(number))) << number;
  EXPECT_GT(protectedTexts, 1000u);
  // A text of nothing but a placeholder has nothing to translate.
  EXPECT_EQ(0u, entries.count(12374));
}

// A text is offered when a letter stands outside its placeholders: digits,
// blanks and punctuation around them are nothing to translate.
TEST(Template, OffersATextOnlyWhenALetterStandsOutsideItsPlaceholders) {
  const struct {
    std::u16string_view text;
    bool offered;
  } cases[] = {
      {u"%d / %d ...", false}, {u"(%s) - 1.5: [%Fs]", false}, {u"%d x", true},
      {u"Atom %d", true},      {u"%s \u00C5", true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.offered, corvmsg_translation::Translatable(4096, c.text))
        << std::string(c.text.begin(), c.text.end());
}

TEST(Template, CommentsSayWhatEachTextIsAndWhatItMustKeep) {
  const auto entries = TemplateByNumber();
  const auto& help = entries.at(20627);
  EXPECT_TRUE(HasComment(help, "command help texts (20480-20687)"));
  EXPECT_TRUE(HasComment(help, "help text of the command " + English().Utf8(20627 + 256)));
  EXPECT_TRUE(HasComment(help, "at most 156 characters, one line, no tab"));
  const auto& description = entries.at(26624);
  EXPECT_TRUE(HasComment(description,
                         "description of the script variable " + English().Utf8(26624 - 2048)));
  EXPECT_TRUE(HasComment(description, "at most 79 characters, one line, no tab"));

  const auto& status = entries.at(4096);
  EXPECT_TRUE(HasComment(status, "placeholder 1: %Fs takes a text"));
  EXPECT_TRUE(HasComment(status, "placeholder 2: %d takes an integer, decimal"));
  EXPECT_TRUE(
      HasComment(entries.at(1040), "placeholder 1: %ld takes an integer, decimal (32-bit)"));
  EXPECT_TRUE(HasComment(entries.at(14592),
                         "placeholder 1: %.150Fs takes a text, at most 150 characters of it"));
  EXPECT_TRUE(HasComment(entries.at(4112), "begins with a blank: keep it"));
  EXPECT_TRUE(HasComment(entries.at(4896), "begins with a tab: keep it"));
  EXPECT_TRUE(HasComment(entries.at(5824), "ends with a line feed: keep it"));
  EXPECT_TRUE(HasComment(entries.at(8352),
                         "\"&\" marks the menu mnemonic: keep one before the letter to "
                         "underline; \"&&\" shows one \"&\""));
  EXPECT_TRUE(HasComment(
      entries.at(10000),
      "file filter: translate the descriptions only; keep every pattern and every \"|\""));

  for (const auto& [number, entry] : entries)
    EXPECT_EQ(English().Utf8(number).find('%') != std::string::npos, entry.HasFlag("c-format"))
        << number;

  // Texts that languages of other code pages cannot keep English say so first.
  EXPECT_EQ(
      "must be translated for ar, cs, el, fa, he, hu, ja, ko, pl, ru, sr, sr@latin, th, uk, ur, "
      "zh_CN, zh_HK, zh_SG, zh_TW: their code pages lack U+00C5 (\u00C5), so the English text cannot stay",
      entries.at(4128).extractedComments.at(0));
  EXPECT_TRUE(entries.at(15040).extractedComments.at(0).starts_with("must be translated for "))
      << entries.at(15040).extractedComments.at(0);
  for (uint16_t plain : {uint16_t{4096}, uint16_t{8192}})
    for (const auto& comment : entries.at(plain).extractedComments)
      EXPECT_FALSE(comment.starts_with("must be translated")) << plain;
}

// What fills a placeholder where the table says so, fragments, words that
// stay English and the LF CR breaks: one row per rule, each a comment the
// entry must carry.
TEST(Template, CommentsGiveTheContextATranslatorNeeds) {
  const auto entries = TemplateByNumber();
  const std::pair<uint16_t, std::string> cases[] = {
      {4528,
       "placeholder 1: %s takes a text: the opening of the sentence up to and including the first "
       "letter of \"Distance\", which this text continues"},
      {4528,
       "a word fragment: placeholder 1 ends with the first letter of \"Distance\", written in "
       "English, and this text continues that word; keep placeholder 1 first. In every language "
       "you may follow placeholder 1 with \": \" and your whole word: \"%s: <word> ...\". Where "
       "your language is written in Latin letters and your word begins with that letter, you may "
       "instead continue it in lower case, as the English does; do not write that letter again "
       "(\"%sd...\" is shown \"Dd...\")"},
      {4544,
       "placeholder 1: %s takes a text: the opening of the sentence up to and including the "
       "first letter of \"Angle\", which this text continues"},
      {4560,
       "placeholder 1: %s takes a text: the opening of the sentence up to and including the "
       "first letter of \"Torsion\", which this text continues"},
      {4432,
       "placeholder 1: %s takes a text: the opening of the sentence, which this text continues"},
      // The last text of the selection reports, "%s ring.", continues a sentence too.
      {4768,
       "placeholder 1: %s takes a text: the opening of the sentence, which this text continues"},
      {4432, "placeholder 4: %Fs takes a text: the name of an atom"},
      {4432, "placeholder 5: %d takes an integer, decimal: the number of that atom"},
      {4112,
       "a fragment: the application writes it right after another status text, so it is no "
       "sentence of its own"},
      {12336, "placeholder 1: %s takes a text: the name of the value"},
      {12321, "placeholder 3: %g takes a floating-point number, shortest form: the upper bound"},
      {17184,
       "placeholder 1: %s takes a text: a description of the Windows Sockets error, such as a text "
       "of the socket error table"},
      {14512,
       "placeholder 2: %s takes a text: the name of the script command, which stays English"},
      {13280,
       "placeholder 1: %s takes a text: the name of the script command or variable the message is "
       "about, which stays English"},
      {18179,
       "the line break is a line feed followed by a carriage return: keep both, in this order"},
      {13107, "keep \"endres\" as it is: a record keyword of the file format"},
      {15600,
       "'lowest state' is the label of a choice the user makes (the lowest rather than the "
       "next-lowest state), not a keyword: translate it as your language names that choice"},
      {14864, "keep \"POINT\" as it is: the name of a reserved named selection"},
      {26814, "keep \".EXT\" as it is: a file name extension"},
      {26869, "keep \".BMP\" as it is: a file name extension"},
      {12337, "placeholder 2: %s takes a text: the value as it was given"},
      {12338, "placeholder 3: %g takes a floating-point number, shortest form: the lower bound"},
      {12376,
       "placeholder 1: %s takes a text: a description of the Windows Sockets error, such as a text "
       "of the socket error table"},
      {26703, "keep \"R\" as it is: a chirality the application reads as it stands"},
      {26883, "keep \"RW\" as it is: an access code the script language gives as it stands"},
      {26627, "keep \"True\", \"False\" as written: values of the script language"},
      {26883, "keep \"info-variable-target\" as it is: the name of a script variable"},
      {4912, "placeholder 1: %.1f takes a floating-point number, fixed decimals, 1 decimal"},
  };
  for (const auto& [number, comment] : cases)
    EXPECT_TRUE(HasComment(entries.at(number), comment)) << number << ": " << comment;
  // Where the table says nothing, a placeholder gets no guess.
  EXPECT_TRUE(HasComment(entries.at(4528), "placeholder 7: %s takes a text"));
  EXPECT_TRUE(HasComment(entries.at(4512), "placeholder 2: %Fs takes a text"));
  // Each of the four LF CR texts says so, and no other text.
  size_t lineFeedCarriageReturn = 0;
  for (const auto& [number, entry] : entries)
    lineFeedCarriageReturn +=
        HasComment(entry,
                   "the line break is a line feed followed by a carriage return: keep both, in "
                   "this order");
  EXPECT_EQ(4u, lineFeedCarriageReturn);
}

// What the words of a text do not show, as the translator reads it in the
// built corvmsg.pot: what fills a placeholder, a menu path, a name that
// stands for a family of script variables, an argument of a script command.
TEST(Template, TheBuiltTemplateSaysWhatTheWordsDoNotShow) {
  const corvmsg_translation::PoFile pot =
      corvmsg_translation::ParsePo(ReadFile(CORVMSG_TEMPLATE), CORVMSG_TEMPLATE);
  std::map<uint16_t, const corvmsg_translation::PoEntry*> entries;
  for (const auto& entry : pot.entries)
    if (!entry.IsHeader()) entries[static_cast<uint16_t>(std::stoul(*entry.context))] = &entry;
  const std::pair<uint16_t, std::string> cases[] = {
      {5248,
       "placeholder 2: %c takes one character: the English plural ending of \"atom\", \"s\" after "
       "a count other than one; keep the placeholder, where that letter does no harm in your "
       "language"},
      {12880,
       "placeholder 1: %s takes a text: a word that qualifies \"torsions\", ending in its own "
       "blank (such as \"improper \"), or nothing"},
      {4256, "placeholder 1: %Fs takes a text: the name of the residue"},
      {4256,
       "placeholder 2: %s takes a text: a suffix the application writes right after the "
       "residue's name, with no blank between, or nothing"},
      {17616,
       "placeholder 1: %s takes a text: the name of the path setting (such as CorvTempPath), "
       "which stays English"},
      {17616, "placeholder 2: %s takes a text: the folder the setting was to name"},
      {9568,
       "placeholder 1: %s takes a text: the name of a force field, as the application shows it "
       "(such as AMBER or MM+)"},
      {14304,
       "\"Setup/Molecular Mechanics\" is a menu path: the menu, then its item, joined by \"/\"; "
       "write both as the translated menus name them, joined the same way"},
      {17901,
       "\"Setup/Reaction Map\" is a menu path: the menu, then its item, joined by \"/\"; write "
       "both as the translated menus name them, joined the same way"},
      {26758,
       "\"monte-carlo-*\" stands for every script variable whose name begins \"monte-carlo-\": "
       "keep it as written"},
      {26763,
       "\"reaction-gvn-*\" stands for every script variable whose name begins "
       "\"reaction-gvn-\": keep it as written"},
      {26721,
       "\"Float-1\" stands for argument 1 of the script command, a floating-point number: keep "
       "it as written"},
      {27094,
       "\"String-3\" stands for argument 3 of the script command, a text: keep it as written"},
      {27079,
       "\"int-4\" stands for argument 4 of the script command, an integer: keep it as written"},
      {27076,
       "\"int2\" stands for argument 2 of the script command, an integer: keep it as written"},
      {26826,
       "\"string4\" stands for argument 4 of the script command, a text: keep it as written"},
      {26826,
       "\"file1\" stands for argument 1 of the script command, a file name: keep it as written"},
  };
  for (const auto& [number, comment] : cases) {
    ASSERT_TRUE(entries.count(number)) << number;
    EXPECT_TRUE(HasComment(*entries.at(number), comment)) << number << ": " << comment;
  }
  // Each argument once, however often the text names it; a kind word
  // without a position ("the file String-1") is no argument.
  for (const auto& [number, arguments] : {std::pair<uint16_t, size_t>{27094, 3}, {26879, 1}}) {
    size_t notes = 0;
    for (const std::string& comment : entries.at(number)->extractedComments)
      notes += comment.find("stands for argument") != std::string::npos;
    EXPECT_EQ(arguments, notes) << number;
  }
}

// Every entry carries its limit as the flag Weblate reads ("max-length:N"),
// the limit po-import holds the translation to, and in words in its
// extracted comments, which msginit keeps where it drops the flag.
TEST(Template, EveryEntryCarriesItsLimitAsAFlagAndAComment) {
  const corvmsg_translation::EnglishHabits habits(English());
  for (const auto& [number, entry] : TemplateByNumber()) {
    const auto flag =
        std::find_if(entry.flags.begin(), entry.flags.end(),
                     [](const std::string& f) { return f.starts_with("max-length:"); });
    ASSERT_NE(entry.flags.end(), flag) << number;
    const size_t limit = std::stoul(flag->substr(11));
    EXPECT_TRUE(std::any_of(entry.extractedComments.begin(), entry.extractedComments.end(),
                            [&](const std::string& c) {
                              return c.starts_with("at most " + std::to_string(limit) +
                                                   " characters");
                            }))
        << number;
    const std::u16string fits(limit, u'x'), over(limit + 1, u'x');
    EXPECT_TRUE(corvmsg_translation::CheckTranslation(number, u"xx", fits, habits, 1252).empty())
        << number;
    EXPECT_FALSE(corvmsg_translation::CheckTranslation(number, u"xx", over, habits, 1252).empty())
        << number;
  }
}

// The template's creation date is SOURCE_DATE_EPOCH's, so the same
// library gives the same template; the build's template carries one.
TEST_F(TemplateWithGettext, TheCreationDateComesFromSourceDateEpoch) {
  for (const char* name : {"a.pot", "b.pot"})
    ASSERT_EQ(0, RunShell("SOURCE_DATE_EPOCH=86400 " STRTABLE_TOOL " po-export " CORVMSG_DLL " " +
                          Path(name))
                     .status);
  const std::string made = ReadFile(Path("a.pot"));
  EXPECT_NE(std::string::npos, made.find("\"POT-Creation-Date: 1970-01-02 00:00+0000\\n\"\n"));
  EXPECT_EQ(made, ReadFile(Path("b.pot")));
  EXPECT_NE(std::string::npos, ReadFile(CORVMSG_TEMPLATE).find("\"POT-Creation-Date: 20"));
}

}  // namespace
