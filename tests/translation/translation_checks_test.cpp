// The checks that refuse a translation: one row per way a translation can
// break what the application relies on, and the translations they let pass.
#include "corvmsg_translation/translation_checks.h"

#include <gtest/gtest.h>
#include <iconv.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>
#include <unicode/uspoof.h>

#include <cctype>
#include <cerrno>
#include <set>
#include <string_view>

#include "common/text_codec.h"
#include "corvmsg_translation/code_pages.h"
#include "corvmsg_translation/languages.h"
#include "corvmsg_translation/look_alikes.h"
#include "translation_fixture.h"

namespace {

using namespace translation_test;

// One row of the table that drives CheckTranslation: a pair of texts, the code page of the target
// library, and the verdict expected. The English comes from the row and not from the built
// library, so a row can pose a pair the library does not hold, and 12288 serves many different
// English texts.
struct Case {
  const char* what;
  uint16_t number;  // decides the table and its rules
  std::u16string english;
  std::u16string translation;
  uint16_t codePage;
  // Compared for equality with the rule of a finding, so it must be the exact name, such as
  // "menu-marks" or "code-page". A nullptr asks for more than the absence of one refusal: a
  // finding of whatever rule then fails the row.
  const char* refusedBy;  // the rule that refuses it, nullptr when it passes
  // Looked up with find inside the message, so it may be a fragment such as "U+017C", but
  // spelling, case and quotation marks count. Rows that pass never have it read.
  const char* detail;     // a part of the message, when refused
};

// Many rows come in pairs on both sides of a limit, so keep both when a limit moves. A description
// admits 79: 78 x and a stop pass, 79 x and a stop make 80 and are refused. For double-byte pages
// bytes count: 77 Hangul syllables and a stop take 77 * 2 + 1 = 155 bytes and pass under 156, 78
// take 157 and fail, though 79 characters alone would fit. Forty kanji are 80 bytes, one over the
// 79 of a description.
const Case kCases[] = {
    // Placeholders: the application passes the English text's arguments.
    {"same placeholders, moved words", 4096, u"Scanning residue %Fs %d...",
     u"Rest %Fs %d wird untersucht...", 1252, nullptr, ""},
    {"%d became %s", 4096, u"Atom %d of %s", u"Atom %s von %s", 1252, "placeholders",
     "placeholder 1 is %s where %d"},
    {"%Fs became %s", 4096, u"Residue %Fs", u"Rest %s", 1252, "placeholders", "%Fs takes a text"},
    {"%ld became %d", 1040, u"node=%ld:\n%Fs", u"Knoten=%d:\n%Fs", 1252, "placeholders", "%ld"},
    {"%lx became %x", 12288, u"ID of size 0x%lx", u"Kennung 0x%x", 1252, "placeholders", "%lx"},
    {"precision dropped", 12288, u"Bad message: '%.150Fs'.", u"Fehler: „%Fs“.", 1252,
     "placeholders", "at most 150 characters"},
    {"order swapped", 12288, u"%s: %d is bad", u"%d ist falsch: %s", 1252, "placeholders",
     "%s %d in this order"},
    {"one dropped", 12288, u"%g to %g", u"bis %g", 1252, "placeholders", "has %g"},
    {"one added", 12288, u"Value too big.", u"Wert %d zu groß.", 1252, "placeholders",
     "passes none"},
    {"percent sign written as %", 12288, u"Done.", u"100 % fertig.", 1252, "placeholders", "% f"},
    {"percent sign before a word", 12288, u"Done.", u"100% des fichiers.", 1252, "placeholders",
     "the \"%\" in \"100% des\" starts a placeholder"},
    {"positional placeholders", 12288, u"%s: %d is bad", u"%2$d ist falsch: %1$s", 1252,
     "placeholders", "positional placeholders such as \"%2$d\" are not supported"},
    {"positional placeholder with an unknown conversion", 12288, u"%s: %d is bad",
     u"%2$y ist falsch: %d", 1252, "placeholders",
     "positional placeholders such as \"%2$\" are not supported"},
    {"positional placeholder 9", 12288, u"%d", u"%9$d", 1252, "placeholders",
     "positional placeholders such as \"%9$d\" are not supported"},
    {"a dollar sign after a percent is no positional placeholder", 12288, u"%d atoms", u"%$d Atome",
     1252, "placeholders", "\"%$d\" holds a \"%\" that starts no placeholder"},
    {"escaped percent", 12288, u"Done.", u"100%% fertig.", 1252, "placeholders", "%%"},
    // Menu marks.
    {"mnemonic moved", 8224, u"&Continue", u"&Weiter", 1252, nullptr, ""},
    {"mnemonic lost", 8224, u"&Continue", u"Weiter", 1252, "menu-marks", "1 mnemonic"},
    {"mnemonic before a letter of another script", 8224, u"&Continue",
     u"&\u041F\u0440\u043E\u0434\u043E\u043B\u0436\u0438\u0442\u044C", 1251, nullptr, ""},
    {"mnemonic in parentheses after the word", 8224, u"&Continue", u"\u7D9A\u884C(&C)", 932,
     nullptr, ""},
    {"literal ampersand dropped", 8352, u"Add H && &Model Build", u"H und &Modell aufbauen", 1252,
     nullptr, ""},
    {"literal ampersand added", 12288, u"Research and development.", u"F&&E.", 1252, nullptr, ""},
    {"single ampersand in a message", 12288, u"Research and development.", u"F&E.", 1252,
     "menu-marks", "write \"&&\" for a literal ampersand"},
    {"ampersand turned into a mark", 8352, u"Add H && &Model Build", u"H & &Modell aufbauen", 1252,
     "menu-marks", "has 1 mnemonic mark(s) \"&\"; the translation has 2"},
    {"mark before nothing", 8224, u"&Continue", u"Weiter&", 1252, "menu-marks",
     "before the letter"},
    {"mark before a blank", 8224, u"&Continue", u"& Weiter", 1252, "menu-marks",
     "before the letter"},
    {"mark before punctuation", 8224, u"&Continue", u"&(Weiter)", 1252, "menu-marks",
     "before the letter"},
    {"mark before a no-break space", 8224, u"&Continue", u"&\u00A0Weiter", 1252, "menu-marks",
     "before the letter"},
    {"mark before a Thai consonant", 8224, u"&Continue",
     u"\u0E14\u0E33\u0E40\u0E19\u0E34\u0E19\u0E01\u0E32\u0E23&\u0E15\u0E48\u0E2D", 874, nullptr,
     ""},
    {"mark before a Thai tone mark", 8224, u"&Continue",
     u"\u0E14\u0E33\u0E40\u0E19\u0E34\u0E19\u0E01\u0E32\u0E23\u0E15&\u0E48\u0E2D", 874,
     "menu-marks", "not before U+0E48 (\u0E48) (THAI CHARACTER MAI EK)"},
    {"mark before a Hebrew point", 8224, u"&Continue", u"\u05D4&\u05B0\u05DE\u05E9\u05DA", 1255,
     "menu-marks", "(HEBREW POINT SHEVA)"},
    {"mark before a right-to-left mark", 2058, u"&Network...", u"&\u200F\u05E8\u05E9\u05EA...",
     1255, "menu-marks", "(right-to-left mark, invisible or shown as a blank)"},
    // Leading and trailing breaks and blanks.
    {"leading blank lost", 4112, u" (build to %s)", u"(bis %s)", 1252, "edges",
     "begins with \" \""},
    {"trailing line feed lost", 5824, u"Atom %d fixed.\n", u"Atom %d fest.", 1252, "edges",
     "ends with \"\\n\""},
    {"leading tab kept", 4896, u"\tT=%g K.", u"\tT=%g K.", 1252, nullptr, ""},
    {"trailing blank added", 8192, u"Warning", u"Warnung ", 1252, "edges",
     "the translation with \" \""},
    {"LF CR kept", 18194, u"No hook\n\r set", u"Kein Hook\n\r gesetzt", 1252, nullptr, ""},
    {"lone LF where the English has LF CR", 18194, u"No hook\n\r set", u"Kein Hook\n gesetzt", 1252,
     "line-breaks",
     "breaks its line with LF CR (a line feed, then a carriage return); the "
     "translation has a lone LF"},
    {"LF CR swapped", 18194, u"No hook\n\r set", u"Kein Hook\r\n gesetzt", 1252, "line-breaks",
     "the translation has CR LF: keep both, in this order"},
    {"LF CR dropped", 18196, u"Failure parsing strings in [devices]\n\rsection of WIN.INI",
     u"Fehler beim Lesen des Abschnitts [devices] in WIN.INI", 1252, "line-breaks",
     "the translation has no line break: keep it, written LF CR"},
    {"LF CR doubled: an empty line", 18194, u"No hook\n\r set", u"Kein Hook\n\r\n\r gesetzt", 1252,
     nullptr, ""},
    {"trailing CR lost", 18194, u"No hook\n\r", u"Kein Hook\n", 1252, "edges",
     "ends with \"\\n\\r\""},
    {"leading CR lost", 18194, u"\rNo hook", u"Kein Hook", 1252, "edges", "begins with \"\\r\""},
    {"trailing CR added", 12288, u"Bad file.", u"Datei falsch.\r", 1252, "edges",
     "the translation with \"\\r\""},
    {"leading blank became a no-break space", 4112, u" (build to %s)", u"\u00A0(bis %s)", 1252,
     "edges",
     "the translation with U+00A0 (\u00A0) (no-break space, invisible or shown as a blank)"},
    {"leading blank became U+3000", 4112, u" (build to %s)", u"\u3000(%s \u307E\u3067)", 932,
     "edges", "the translation with U+3000 (\u3000) (ideographic space, invisible"},
    {"leading blank lost before a letter", 4112, u" (build to %s)", u"bis %s", 1252, "edges",
     "the English begins with \" \" (blank, tab, CR, LF), the translation with \"b\""},
    {"trailing blank added after a letter", 8192, u"Warning", u"Warnung ", 1252, "edges",
     "the English ends with \"g\""},
    {"tab replaced by a blank", 4896, u"\tT=%g K.\tP=%g.", u"\tT=%g K. P=%g.", 1252, "line-breaks",
     "the English has 2 tab(s), the translation 1: keep each tab"},
    {"a tab added in a table whose English has tabs", 4096, u"Scanning residue %Fs %d...",
     u"Rest %Fs %d\twird untersucht...", 1252, nullptr, ""},
    {"tabs kept", 4896, u"\tT=%g K.\tP=%g.", u"\tT=%g K.\tDruck=%g.", 1252, nullptr, ""},
    // Code pages.
    {"Polish letter in a Western library", 8192, u"Warning", u"Ostrze\u017Cenie", 1252, "code-page",
     "U+017C"},
    {"Polish letter in a Polish library", 8192, u"Warning", u"Ostrze\u017Cenie", 1250, nullptr, ""},
    {"euro sign in 1252", 8192, u"Price", u"Preis \u20AC", 1252, nullptr, ""},
    {"angstrom sign U+212B in 1252", 4128, u" (build to %g \u00C5)", u" (bis %g \u212B)", 1252,
     "code-page", "U+212B (\u212B) (ANGSTROM SIGN): code page 1252 has U+00C5 (\u00C5) instead"},
    {"letter \u00C5 in 932", 4128, u" (build to %g \u00C5)", u" (%g \u00C5)", 932, "code-page",
     "U+00C5 (\u00C5) (LATIN CAPITAL LETTER A WITH RING ABOVE): code page 932 has U+212B "
     "(\u212B) instead"},
    {"angstrom sign in 932", 4128, u" (build to %g \u00C5)", u" (%g \u212B)", 932, nullptr, ""},
    {"wave dash in 932", 8192, u"Warning", u"\u8B66\u544A\u301C", 932, "code-page",
     "U+301C (\u301C) (WAVE DASH): code page 932 has U+FF5E (\uFF5E) instead"},
    {"letter \u00C5 in 1250, which has no substitute", 4128, u" (build to %g \u00C5)",
     u" (do %g \u00C5 \u00F1)", 1250, "code-page",
     "cannot hold U+00C5 (\u00C5) (LATIN CAPITAL LETTER A WITH RING ABOVE), U+00F1"},
    {"Cyrillic in 1251", 8208, u"Error", u"\u041E\u0448\u0438\u0431\u043A\u0430", 1251, nullptr,
     ""},
    {"Japanese in 932", 8208, u"Error", u"\u30A8\u30E9\u30FC", 932, nullptr, ""},
    {"a Vietnamese letter in 1250, which holds it in no form", 8192, u"Warning",
     u"C\u1EA5nh b\u00E1o", 1250, "code-page", "cannot hold U+1EA5"},
    {"not sign in 932", 8192, u"Warning", u"\u8B66\u544A\u00AC", 932, "code-page",
     "U+00AC (\u00AC) (NOT SIGN): code page 932 has U+FFE2 (\uFFE2) instead"},
    {"Ukrainian i beside Latin letters", 8192, u"Warning", u"Warnung \u0456", 1252, "code-page",
     "(Cyrillic small letter Byelorussian-Ukrainian i, which looks like the Latin \"i\")"},
    {"Cyrillic e beside Latin letters", 8192, u"Warning", u"Warnung \u0435", 1252, "code-page",
     "U+0435 (\u0435) (Cyrillic small letter ie, which looks like the Latin \"e\")"},
    {"narrow no-break space", 8192, u"Price", u"Preis\u202F\u20AC", 1252, "code-page",
     "U+202F (\u202F) (narrow no-break space, invisible or shown as a blank)"},
    {"Farsi yeh in 1256", 8192, u"Warning", u"\u0647\u0634\u062F\u0627\u0631 \u06CC", 1256,
     "code-page", "U+06CC (\u06CC) (ARABIC LETTER FARSI YEH): code page 1256 has U+064A (\u064A)"},
    {"Persian digit in 1256", 12416, u"Limit must be greater than 0.", u"\u062D\u062F > \u06F0.",
     1256, "code-page",
     "U+06F0 (\u06F0) (EXTENDED ARABIC-INDIC DIGIT ZERO): code page 1256 has U+0030 (0)"},
    {"hamza above on heh", 8192, u"Warning", u"\u0646\u0633\u062E\u0647\u0654", 1256, "code-page",
     "U+0654 (\u0654) (ARABIC HAMZA ABOVE)"},
    {"combining mark named", 8192, u"Warning", u"x\u0328", 1257, "code-page",
     "U+0328 (\u0328) (COMBINING OGONEK)"},
    // Words the template marks to stay English.
    {"script value kept", 26634, u"Show hydrogens: True or False.",
     u"Wasserstoffe zeigen: True oder False.", 1252, nullptr, ""},
    {"script value translated", 26634, u"Show hydrogens: true or false.",
     u"Montrer les hydrog\u00E8nes : vrai ou false.", 1252, "english-words",
     "\"true\" is missing: it is a value of the script language"},
    {"command name translated", 12288, u"Use menu-help first.", u"Erst Men\u00FC-Hilfe nutzen.",
     1252, "english-words", "\"menu-help\" is missing: it is the name of a command"},
    {"file keyword translated", 12288, u"Missing 'endres' record.", u"Satz \u201EEnde\u201C fehlt.",
     1252, "english-words", "\"endres\" is missing: it is a record keyword"},
    {"a file name extension with a digit", 12288, u"Write the .GZ2 file.",
     u"Die .GZ-Datei schreiben.", 1252, "english-words", "\".GZ2\" is missing"},
    {"file keyword kept", 12288, u"Missing 'endres' record.", u"Satz \u201Eendres\u201C fehlt.",
     1252, nullptr, ""},
    // Characters no text of the table holds.
    {"double quote", 12288, u"Bad file %s.", u"Datei \"%s\" ist fehlerhaft.", 1252, "characters",
     "quotation marks"},
    {"backtick", 12288, u"Bad file.", u"Datei `x`.", 1252, "characters", "backtick"},
    {"CR LF", 12288, u"Bad\nfile.", u"Datei\r\nfalsch.", 1252, "characters",
     "the translation breaks a line with CR LF; the English breaks its lines with LF alone"},
    {"straight quote in a Hebrew abbreviation", 12288, u"Bad file.",
     u"\u05E7\u05D5\u05D1\u05E5 \u05E6\u05D4\"\u05DC.", 1255, "characters",
     "write the gershayim U+05F4"},
    {"gershayim in a Hebrew abbreviation", 12288, u"Bad file.",
     u"\u05E7\u05D5\u05D1\u05E5 \u05E6\u05D4\u05F4\u05DC.", 1255, nullptr, ""},
    {"control character", 12288, u"Bad file.", u"Datei\afalsch.", 1252, "characters", "U+0007"},
    {"C1 controls, one of which 1252 holds", 12288, u"Bad file.", u"Datei\u0081\u009Ffalsch.", 1252,
     "characters", "control characters other than LF, CR and tab: U+0081, U+009F"},
    {"soft hyphen 1252 holds", 12288, u"Bad file.", u"Datei\u00ADname falsch.", 1252, "characters",
     "U+00AD (\u00AD) (soft hyphen, invisible or shown as a blank): leave them out"},
    {"soft hyphen 1251 holds", 12288, u"Bad file.", u"\u0424\u0430\u00AD\u0439\u043B.", 1251,
     "characters", "U+00AD"},
    {"zero width space 1252 lacks", 12288, u"Bad file.", u"Datei\u200Bname.", 1252, "code-page",
     "U+200B (\u200B) (zero width space, invisible or shown as a blank)"},
    {"no-break space before a colon", 12288, u"Bad file.", u"Fichier\u00A0: faux.", 1252, nullptr,
     ""},
    {"zero width non-joiner in Persian", 8192, u"Warning", u"\u0647\u0634\u062F\u200C\u0627\u0631",
     1256, nullptr, ""},
    {"Greek question mark in 1253", 12288, u"Continue?",
     u"\u03A3\u03C5\u03BD\u03AD\u03C7\u03B5\u03B9\u03B1\u037E", 1253, "code-page",
     "(GREEK QUESTION MARK): code page 1253 has U+003B (;) instead"},
    {"placeholder typed with the full-width percent sign", 12288, u"Atom %d is bad.",
     u"\u539F\u5B50\uFF05d\u9519\u8BEF\u3002", 936, "placeholders",
     "\"\u539F\u5B50\uFF05d\u9519\u8BEF\u3002\" holds U+FF05 (FULLWIDTH PERCENT SIGN), which starts "
     "no placeholder"},
    {"mark before a digit", 8224, u"&1 Open", u"&1 \u00D6ffnen", 1252, nullptr, ""},
    // The tables' own rules.
    {"description of 79 characters", 26624, u"Buffer size.", std::u16string(78, u'x') + u".", 1252,
     nullptr, ""},
    {"description of 80 characters", 26624, u"Buffer size.", std::u16string(79, u'x') + u".", 1252,
     "length", "2 to 79"},
    {"description on two lines", 26624, u"Buffer size.", u"Puffer-\ngr\u00F6\u00DFe.", 1252,
     "line-breaks", "one line"},
    {"description beyond ASCII", 26624, u"Buffer size.", u"Puffergr\u00F6\u00DFe.", 1252, nullptr,
     ""},
    {"help text with a tab", 20627, u"Get some help.", u"Hilfe\tanzeigen.", 1252, "line-breaks",
     "tab"},
    {"error with a carriage return", 12288, u"Bad file.", u"Datei\rfalsch.", 1252, "line-breaks",
     "a carriage return"},
    {"socket error with a line feed", 20004, u"Interrupted call", u"Aufruf\nunterbrochen", 1252,
     "line-breaks", "has one"},
    {"error with a line feed", 18464, u"Tcl/Tk ended.\nNext script may fail.",
     u"Tcl/Tk beendet.\nSkript", 1252, nullptr, ""},
    {"error of 157 characters", 12288, u"Bad.", std::u16string(156, u'x') + u".", 1252, "length",
     "2 to 156"},
    {"one character", 8192, u"Warning", u"W", 1252, "length", "has 1"},
    {"77 Hangul syllables and a stop: 155 bytes", 12288, u"Bad.",
     std::u16string(77, u'\uAC00') + u".", 949, nullptr, ""},
    {"78 Hangul syllables and a stop: 157 bytes", 12288, u"Bad.",
     std::u16string(78, u'\uAC00') + u".", 949, "length",
     "has 79 characters, which take 157 bytes in code page 949"},
    {"156 Hangul syllables", 12288, u"Bad.", std::u16string(155, u'\uAC00') + u".", 949, "length",
     "take 311 bytes"},
    {"a description of 40 kanji", 26624, u"Buffer size.", std::u16string(40, u'\u5024'), 932,
     "length",
     "take 80 bytes in code page 932 (two for most characters of a double-byte code "
     "page); the script variable descriptions admit at most 79 bytes"},
    // File filters: the patterns stay.
    {"filter descriptions translated", 10032, u"Corvane(*.GVN)|*.gvn|",
     u"Corvane-Dateien (*.GVN)|*.gvn|", 1252, nullptr, ""},
    {"filter pattern changed", 10032, u"Corvane(*.GVN)|*.gvn|", u"Corvane(*.GVN)|*.GVN|", 1252,
     "file-filter", "pattern \"*.gvn\""},
    {"filter field lost", 10032, u"A (*.a)|*.a|B (*.b)|*.b|", u"A (*.a)|*.a|", 1252, "file-filter",
     "4 fields"},
    {"filter bar lost at the end", 10032, u"A (*.a)|*.a|", u"A (*.a)|*.a", 1252, "file-filter",
     "text after"},
    {"text after the last bar", 10032, u"A (*.a)|*.a|", u"A (*.a)|*.a|x", 1252, "file-filter",
     "has 2 fields, each ended by \"|\"; the translation has 2 and text after the last"},
    {"pattern moved into a description", 10032, u"A (*.a)|*.a|B (*.b)|*.b|",
     u"B (*.b)|*.b|A (*.a)|*.a|", 1252, "file-filter", "pattern \"*.a\" became \"*.b\""},
    {"%o became %d", 12288, u"Mode %o", u"Modus %d", 1252, "placeholders",
     "%o takes an integer, octal"},
};

// Runs each row on its own and reads the verdict from the list of findings: an empty list is a
// pass. Rows that expect a refusal need one finding that fits and tolerate further ones, since one
// bad translation can break several rules at once.
TEST(TranslationChecks, RefuseWhatBreaksTheApplicationAndPassTheRest) {
  // Built once from the whole English library and shared by the rows, so two rows differ in
  // verdict only through their own fields.
  const corvmsg_translation::EnglishHabits habits(English());
  for (const Case& c : kCases) {
    // Puts the row's description into each failure below; without it a failure in this loop would
    // not tell which row it came from.
    SCOPED_TRACE(c.what);
    // The row's own English is passed here, not the library's text of that number. The word
    // decisions further down do the opposite and look the English up.
    const auto findings = corvmsg_translation::CheckTranslation(c.number, c.english, c.translation,
                                                                habits, c.codePage);
    // A row that should pass reports each finding as a failure of its own, with rule and message,
    // so a wrong refusal can be understood from the log alone.
    if (!c.refusedBy) {
      for (const auto& p : findings) ADD_FAILURE() << "refused by " << p.rule << ": " << p.message;
      continue;
    }
    // Rule and detail must meet in the same finding. Taking the rule from one finding and the
    // detail from another would let a row pass although the rule it names gave a different reason.
    bool found = false;
    for (const auto& p : findings)
      found = found || (p.rule == c.refusedBy && p.message.find(c.detail) != std::string::npos);
    // Collects what was really reported, for the failure text only. When a message is reworded,
    // this shows the new wording beside the expected fragment.
    std::string all;
    for (const auto& p : findings) all += p.rule + ": " + p.message + "\n";
    EXPECT_TRUE(found) << "expected " << c.refusedBy << " (" << c.detail << "), got:\n" << all;
  }
}

// The words inside a sentence or a quoted label that stay English, checked on
// the English texts themselves, one row per decision: a translation that
// translates a word the application reads as it stands is refused, one that
// translates a label or a plain word passes.
struct WordDecision {
  // Shown by SCOPED_TRACE when the row fails; it states the decision the row records, so that a
  // changed verdict can be weighed against it.
  const char* what;
  // Picks the rules and also the English text, which the test reads from the built library.
  // Rewording that English can therefore change the verdict of a row nobody touched.
  uint16_t number;
  std::u16string translation;
  uint16_t codePage;
  // Spelled as the English has it, case included, because the test expects the refusal to open
  // with this word in quotation marks. A group counts as one word: "{disks,spheres}" is named
  // whole when its values are swapped.
  const char* missing;  // the word the refusal names; nullptr when the translation passes
};

// The rows fix how strictly a kept word is matched. It must stand by itself ("endselectionartiger"
// does not keep "endselection"), in its own case ("Corv.ini" is not "corv.ini"), in its own order
// inside braces, and in the same characters: a Cyrillic letter that looks like "A" or a Turkish
// dotted capital in "WIN.INI" is refused. The rows with nullptr show the other side, words that
// look like keywords and may be translated.
const WordDecision kWordDecisions[] = {
    {"'lowest state' is the label of a choice, not a file keyword", 15600,
     u"Multipleti\u0161kumas %d netinkamas. Perjunkite \u012F \u201E\u017Eemiausia b\u016Bsena\u201C ir "
     u"\u012Fveskite 2 arba 4.",
     1257, nullptr},
    {"a record keyword in quotes", 13107,
     u"Tr\u016Bksta \u201Epabaiga %d\u201C faile %s, eilut\u0117 %ld.", 1257, "endres"},
    {"a record keyword outside quotes", 13114,
     u"Unpassender Auswahlende-Satz \u201E%s\u201C in Datei %s, Zeile %ld.", 1252, "endselection"},
    {"a kept word glued into a longer word", 13114,
     u"Unpassender endselectionartiger Satz \u201E%s\u201C in Datei %s, Zeile %ld.", 1252,
     "endselection"},
    {"an article is no value", 14128, u"Ein Auswahlname darf nicht leer sein.", 1252, nullptr},
    {"a reserved selection name in a sentence", 14864,
     u"Invertieren verlangt einen definierten PUNKT.", 1252, "POINT"},
    {"a hyphenated reserved selection name", 26636,
     u"Wenn true, tragen die Atome der Auswahl Geisteratome nur Basisfunktionen.", 1252,
     "ghost-atoms"},
    {"a file name extension translated", 26814,
     u"Das Dipolmoment der letzten Rechnung in die .ERW-Datei schreiben.", 1252, ".EXT"},
    {"a file name extension kept", 26814,
     u"Das Dipolmoment der letzten Rechnung in die .EXT-Datei schreiben.", 1252, nullptr},
    {"a chirality written in Cyrillic", 17280,
     u"\u041D\u0435\u0432\u0435\u0440\u043D\u0430\u044F \u0445\u0438\u0440\u0430\u043B\u044C"
     u"\u043D\u043E\u0441\u0442\u044C (%s) \u0443 \u0430\u0442\u043E\u043C\u0430 %d.  "
     u"\u00AB\u0420\u00BB \u0438\u043B\u0438 \u00AB\u0421\u00BB.",
     1251, "R"},
    {"a PDB Location value written in Cyrillic", 5713,
     u"\u0422\u043E\u043B\u044C\u043A\u043E \u043F\u0440\u043E\u0431\u0435\u043B, 1 \u0438\u043B\u0438 "
     u"\u0410 \u0432 \u043F\u043E\u043B\u0435 Location \u0444\u0430\u0439\u043B\u0430 PDB",
     1251, "A"},
    {"script values around a prose label", 26808,
     u"False f\u00FCr den niedrigsten Zustand, true f\u00FCr den n\u00E4chsth\u00F6heren.", 1252,
     nullptr},
    // Values the application reads inside messages and descriptions.
    {"a render-method value translated", 17424, u"%s: render-method muss {St\u00E4bchen} sein.",
     1252, "{sticks}"},
    {"render-method values kept", 17426, u"%s: render-method darf nicht {disks,spheres} sein.",
     1252, nullptr},
    {"render-method values reordered", 17428, u"%s: render-method darf nicht {spheres,disks} sein.",
     1252, "{disks,spheres}"},
    {"a render-method value in another text", 17425, u"%s: render-method darf nicht {Kugeln} sein",
     1252, "{spheres}"},
    {"a Windows file name with Turkish dotted capitals", 18196,
     u"[devices] dizeleri okunamad\u0131\n\rW\u0130N.\u0130N\u0130 b\u00F6l\u00FCm\u00FC", 1254,
     "WIN.INI"},
    {"a Windows file name kept", 18196,
     u"[devices] dizeleri okunamad\u0131\n\rWIN.INI b\u00F6l\u00FCm\u00FC", 1254, nullptr},
    {"the settings file named in another case", 13088, u"Corv.ini kann nicht geschrieben werden.",
     1252, "corv.ini"},
    {"a settings key translated", 16208,
     u"Ung\u00FCltiges AktuelleDatei=%d in Abschnitt %s von corv.ini.", 1252, "CurrentFile"},
    {"a library of Windows translated", 17137,
     u"Version 1.1 von WINSOCK-DLL l\u00E4sst sich nicht laden", 1252, "WINSOCK.DLL"},
    {"a cutoff value translated", 26739, u"Abschneiden: none, geschaltet oder shifted.", 1252,
     "switched"},
    {"cutoff values kept", 26739, u"Abschneiden: none, switched oder shifted.", 1252, nullptr},
    {"a warning channel translated", 27204, u"Wohin Warnungen gehen: none, Protokoll oder message.",
     1252, "log"},
    {"a bond-order tag translated", 27094,
     u"Atom Int-1 mit Atom Int-2 verbinden, Bindungsordnung String-3 (e, d, t oder a).", 1252, "s"},
    {"an axis value translated", 26641,
     u"Ansicht an einer Achse ausrichten: x, y, z oder Linie (die Auswahl LINE).", 1252, "line"},
    {"axis values kept", 26641,
     u"Ansicht an einer Achse ausrichten: x, y, z oder line (die Auswahl LINE).", 1252, nullptr},
    {"a script value translated", 26808,
     u"Falsch f\u00FCr den niedrigsten Zustand, true f\u00FCr den n\u00E4chsth\u00F6heren.", 1252,
     "False"},
};

// Stricter than the test of kCases: a row that passes must have no finding at all, and a row that
// is refused must be refused by the "english-words" rule alone. Each translation therefore has to
// keep placeholders, edges, line breaks and length in order, or its row fails for a reason it is
// not about.
TEST(TranslationChecks, WordsInsideSentencesStayEnglishOnlyWhereTheApplicationReadsThem) {
  const corvmsg_translation::EnglishHabits habits(English());
  for (const WordDecision& d : kWordDecisions) {
    SCOPED_TRACE(d.what);
    // English().View supplies the real text of the number, so the row checks the words the library
    // ships and not a copy of them.
    const auto findings = corvmsg_translation::CheckTranslation(d.number, English().View(d.number),
                                                                d.translation, habits, d.codePage);
    std::string all;
    for (const auto& p : findings) all += p.rule + ": " + p.message + "\n";
    if (!d.missing) {
      EXPECT_TRUE(findings.empty()) << all;
      continue;
    }
    // Ends the test here when nothing was found, because findings[0] is read below and an empty
    // list has no first element.
    ASSERT_FALSE(findings.empty());
    // A second rule firing would mean the translation of the row has another mistake, which could
    // hide whether the word itself was judged correctly.
    for (const auto& p : findings) EXPECT_EQ("english-words", p.rule) << all;
    // Only the first finding has to name the word; later ones may name others. The quotation marks
    // on both sides make the match exact, so a row expecting "s" is not satisfied by a message
    // about a longer word that starts with s.
    EXPECT_TRUE(findings[0].message.starts_with("\"" + std::string(d.missing) + "\" is missing"))
        << all;
  }
}

// A code page's characters as an outside source gives them: iconv's table of
// the code page, byte by byte, and the lower-case letters among them.
struct CodePageLetters {
  // Starts true and is only ever cleared, by a lead byte or by one letter of another script. A
  // code page counts as Latin when nothing speaks against it.
  bool latinOnly = true;          // every letter beyond ASCII is of the Latin script
  // The first one in byte order is kept. For 1252 that is U+0192 at byte 0x83. It says nothing
  // about the script: a Cyrillic page has a lower-case letter here too, while latinOnly is false.
  char16_t lowerBeyondAscii = 0;  // a lower-case letter beyond ASCII, 0 when none
};

// Decodes the bytes 0x80 to 0xFF one at a time and sorts what comes out by ICU's letter, script
// and case data. The kit's own code page tables are not consulted, so the tests that use the
// result compare the kit with something independent of it.
CodePageLetters LettersOf(uint16_t codePage) {
  CodePageLetters letters;
  const std::string name = "CP" + std::to_string(codePage);
  // iconv_open takes the target first and the source second. Naming the byte order, UTF-16LE
  // instead of UTF-16, keeps a byte order mark out of the output, so the decoded character is the
  // first unit written.
  iconv_t cd = iconv_open("UTF-16LE", name.c_str());
  EXPECT_NE(reinterpret_cast<iconv_t>(-1), cd) << name;
  // The counter is an int because the loop must pass 0xFF to end, which an 8-bit type cannot do.
  for (int b = 0x80; b <= 0xFF; ++b) {
    char in[1] = {static_cast<char>(b)};
    // Zeroed for each byte, so a byte that yields no output leaves U+0000 in out[0], which is no
    // letter and is skipped below.
    char16_t out[2] = {};
    char* inPtr = in;
    char* outPtr = reinterpret_cast<char*>(out);
    size_t inLeft = 1, outLeft = sizeof out;
    // A call without input and output puts the converter back into its initial state. Otherwise a
    // byte it rejected or held back could colour the result for the next byte.
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    // A lead byte of a double-byte code page is an incomplete character
    // (EINVAL), where a byte a code page leaves undefined is invalid.
    if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<size_t>(-1)) {
      // This is how a double-byte page loses latinOnly: one lead byte is enough, and no pair is
      // ever decoded. A byte the page leaves undefined fails with another errno and leaves the
      // verdict alone.
      if (errno == EINVAL) letters.latinOnly = false;
      continue;
    }
    // glibc holds back a letter of 1255 and 1258 for the marks that may follow.
    iconv(cd, nullptr, nullptr, &outPtr, &outLeft);
    // Read after the flush above, since before it a letter held back by the converter would not be
    // in the buffer yet.
    const char16_t c = out[0];
    // Signs, digits, punctuation and unwritten output drop out here, so a quotation mark or a
    // currency sign has no say about the script of the page.
    if (!u_isalpha(c)) continue;
    UErrorCode status = U_ZERO_ERROR;
    const UScriptCode script = uscript_getScript(c, &status);
    // Without this line the micro sign would spoil the result: ICU calls it a letter, but its
    // script is Common and not Latin, and 1252 holds it. The page would then be taken for one that
    // is not Latin.
    if (script == USCRIPT_COMMON || script == USCRIPT_INHERITED) continue;  // µ, ˇ
    if (script != USCRIPT_LATIN) letters.latinOnly = false;
    if (u_islower(c) && !letters.lowerBeyondAscii) letters.lowerBeyondAscii = c;
  }
  iconv_close(cd);
  return letters;
}

// 4528, 4544 and 4560 continue their first word after placeholder 1, which
// ends with the word's first letter. Every language may write ": " and its
// whole word; a language written in Latin letters (by iconv's table of its
// code page and Unicode's scripts) may also continue a word of its own that
// begins with that letter; no language may write the letter again or
// anything else right after the placeholder. Each form, in every code page
// of the languages the kit builds.
TEST(TranslationChecks, AWordFragmentIsContinuedInLatinLettersOrFollowedByAWholeWord) {
  // For each code page the test derives whether its letters are Latin, then tries the same list of
  // forms and compares both the verdict and the advice in the message with that.
  const corvmsg_translation::EnglishHabits habits(English());
  // Several languages share a code page; the set makes each page run once, in ascending order.
  std::set<uint16_t> codePages;
  for (const auto& language : corvmsg_translation::Languages()) codePages.insert(language.codePage);
  // Gathers what LettersOf calls Latin, to be held against a fixed list at the end. The loop takes
  // latinOnly as its yardstick, so a wrong value there has to be caught separately.
  std::set<uint16_t> latin;
  for (uint16_t codePage : codePages) {
    SCOPED_TRACE(codePage);
    const CodePageLetters letters = LettersOf(codePage);
    if (letters.latinOnly) latin.insert(codePage);
    // What the application shows is the first letter of the word followed by whatever stands after
    // "%s". For 4528 that letter is D: "%sistanz" shows "Distanz", "%sdistanz" shows "Ddistanz",
    // "%sAbstand" shows "DAbstand". The whole-word form needs a colon, exactly one blank and then
    // a word: "%s:Winkel", "%s:  Winkel" and "%s: " with nothing after it are refused. A
    // continuation in plain ASCII lower case passes in every page; the row built from the page's
    // own letter passes only where the page is Latin.
    const struct {
      uint16_t number;
      std::u16string translation;
      bool passes;
      // Null marks the one row whose text depends on the code page. That row is left out where the
      // page has no suitable letter, and the text shown is then not compared.
      const char* shown;  // what the refusal says the application shows
    } forms[] = {
        {4528, u"%sistanz %Fs %d - %Fs %d: %g A %s.", true, ""},
        {4544, u"%s: Winkel %Fs %d - %Fs %d - %Fs %d: %g %s.", true, ""},
        {4560, u"%sorsionswinkel %Fs %d - %Fs %d - %Fs %d - %Fs %d: %g %s.", true, ""},
        {4528, std::u16string(u"%s") + letters.lowerBeyondAscii + u"x %Fs %d - %Fs %d: %g A %s.",
         letters.latinOnly && letters.lowerBeyondAscii, nullptr},
        {4528, u"%s Abstand %Fs %d - %Fs %d: %g A %s.", false, "\"D Abstand\""},
        {4528, u"%sAbstand %Fs %d - %Fs %d: %g A %s.", false, "\"DAbstand\""},
        {4528, u"%sdistanz %Fs %d - %Fs %d: %g A %s.", false, "\"Ddistanz\""},
        {4544, u"%s:Winkel %Fs %d - %Fs %d - %Fs %d: %g %s.", false, "\"A:Winkel\""},
        {4560, u"%s:  Winkel %Fs %d - %Fs %d - %Fs %d - %Fs %d: %g %s.", false, "\"T:  Winkel\""},
        {4560, u"%s: ", false, "\"T: \""},
    };
    // The forms are rebuilt for each code page because one of them contains a letter taken from
    // that page.
    for (const auto& form : forms) {
      // With no lower-case letter beyond ASCII, as in the Thai page 874, that row would carry
      // U+0000 in place of a letter and test nothing meaningful.
      if (!form.shown && !letters.lowerBeyondAscii) continue;
      SCOPED_TRACE(common::Utf16ToUtf8(form.translation));
      std::string messages;
      // Only messages about the fragment are kept. Some forms break other rules as well: "%s: "
      // has lost all placeholders but the first, and that is not what this test judges.
      for (const auto& p : corvmsg_translation::CheckTranslation(
               form.number, English().View(form.number), form.translation, habits, codePage))
        if (p.message.find("placeholder 1 ends with") != std::string::npos) messages += p.message;
      // The messages were filtered above, so an empty string means the fragment rule is content,
      // not that the translation passes as a whole.
      if (form.passes) {
        EXPECT_EQ("", messages);
        continue;
      }
      // Besides refusing, the message must quote the result the user would see. Where shown is
      // null the comparison ends after "(here ", so the wording is still checked but the quoted
      // text is not.
      EXPECT_NE(std::string::npos, messages.find("the application shows what follows right after "
                                                 "that letter (here " +
                                                 std::string(form.shown ? form.shown : "")))
          << messages;
      // The way out the message offers is the one this language has.
      EXPECT_EQ(letters.latinOnly,
                messages.find("continue a word that begins with") != std::string::npos)
          << messages;
      // This advice has to appear for each page, Latin or not, because a colon and a whole word
      // can be written in every script.
      EXPECT_NE(std::string::npos,
                messages.find("follow placeholder 1 with \": \" and your whole word"))
          << messages;
    }
  }
  // The expected pages are written out by hand. Building a language with another Latin code page
  // changes the set, and then this list has to be extended deliberately.
  EXPECT_EQ((std::set<uint16_t>{1250, 1252, 1254, 1257, 1258}), latin);
}

// The letter a refusal says each fragment's placeholder ends with, and its
// word, are the ones the English text continues: "%sistance" is the rest of
// "Distance".
TEST(TranslationChecks, EachWordFragmentIsTheRestOfItsWord) {
  // Ties the word named in the refusal to the English text itself, so that neither can change
  // without the other.
  const corvmsg_translation::EnglishHabits habits(English());
  for (const auto& [number, word] :
       {std::pair<uint16_t, std::string>{4528, "Distance"}, {4544, "Angle"}, {4560, "Torsion"}}) {
    // "Distance" without its first letter is "istance", and the English text of 4528 must begin
    // with "%sistance". The length of this rest is also used to cut the text below.
    std::string rest = word.substr(1);
    for (char& c : rest) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // The cut below relies on this: if the text did not begin with "%s" and the rest of the word,
    // the wrong characters would be removed.
    EXPECT_TRUE(English().Utf8(number).starts_with("%s" + rest)) << number;
    // Replaces just the fragment and leaves the remainder of the English as it is. For 4528, 2 + 7
    // = 9 characters ("%sistance") give way to "%s x". The other placeholders and the ending stay,
    // so the fragment is the only thing left to object to.
    const auto findings = corvmsg_translation::CheckTranslation(
        number, English().View(number),
        u"%s x" + std::u16string(English().View(number).substr(2 + rest.size())), habits, 1252);
    // Exactly one finding shows that no other rule was disturbed by the cut, and it makes reading
    // findings[0] below valid.
    ASSERT_EQ(1u, findings.size()) << number;
    EXPECT_NE(std::string::npos,
              findings[0].message.find("placeholder 1 ends with the \"" + word.substr(0, 1) +
                                       "\" of \"" + word + "\""))
        << findings[0].message;
  }
}

// Unicode's control characters (ICU's category) are refused in every code
// page the kit builds, the C1 controls U+0080-U+009F included, which 1252
// holds in part (U+0081 and four others); and the invisible characters that
// show as nothing are refused wherever iconv says the code page holds them,
// as the code-page rule refuses them where it does not.
TEST(TranslationChecks, ControlsAndInvisibleCharactersAreRefusedInEveryCodePage) {
  // Two groups of characters are tried in each code page: the controls U+0080 to U+009F, refused
  // by the same rule everywhere, and the invisible characters, where the rule that refuses depends
  // on whether the page can hold them.
  const corvmsg_translation::EnglishHabits habits(English());
  std::set<uint16_t> codePages;
  for (const auto& language : corvmsg_translation::Languages()) codePages.insert(language.codePage);
  // Sets the character between letters, so that the rule about leading and trailing characters has
  // no part in the result. A set of names is returned, which makes count either 0 or 1 however
  // many findings a rule reports.
  const auto rulesRefusing = [&](char16_t c, uint16_t codePage) {
    std::set<std::string> rules;
    for (const auto& p : corvmsg_translation::CheckTranslation(
             12288, u"Bad file.", std::u16string(u"ab") + c + u"cd.", habits, codePage))
      rules.insert(p.rule);
    return rules;
  };
  for (uint16_t codePage : codePages) {
    SCOPED_TRACE(codePage);
    for (char16_t c = 0x80; c < 0xA0; ++c) {
      // Confirms the premise with ICU before the rule is tested, so a failure in the next line can
      // only concern the check and not the choice of the range.
      ASSERT_EQ(U_CONTROL_CHAR, u_charType(c));
      // Asks for "characters" even in pages that cannot hold the control. Whether "code-page"
      // refuses it too is not examined.
      EXPECT_EQ(1u, rulesRefusing(c, codePage).count("characters")) << std::hex << int(c);
    }
    const std::string name = "CP" + std::to_string(codePage);
    // The opposite direction to LettersOf: here the code page is the target, because the question
    // is whether the page can hold a given character.
    iconv_t cd = iconv_open(name.c_str(), "UTF-16LE");
    for (const auto& invisible : corvmsg_translation::InvisibleCharacters()) {
      // Characters marked mayStand are not refused wherever a page holds them, so the expectation
      // below does not apply. The case table lets a no-break space pass in 1252 and a zero width
      // non-joiner in 1256.
      if (invisible.mayStand) continue;
      // The characters that remain must be format characters to ICU. A blank added to the table
      // without mayStand stops the test here.
      ASSERT_EQ(U_FORMAT_CHAR, u_charType(invisible.c)) << invisible.name;
      char16_t in[1] = {invisible.c};
      char out[8];
      char* inPtr = reinterpret_cast<char*>(in);
      char* outPtr = out;
      // iconv counts bytes, so one UTF-16 unit is 2. The pointers and counts are set anew for each
      // character because iconv advances them.
      size_t inLeft = 2, outLeft = sizeof out;
      // Returns the converter to its initial state, so a character that was refused before does
      // not affect this one.
      iconv(cd, nullptr, nullptr, nullptr, nullptr);
      // A failed conversion means the page lacks the character. The soft hyphen converts in 1252,
      // so "characters" must refuse it there; the zero width space does not, so "code-page" must.
      const bool held = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) != static_cast<size_t>(-1);
      EXPECT_EQ(1u, rulesRefusing(invisible.c, codePage).count(held ? "characters" : "code-page"))
          << invisible.name << (held ? ", which the code page holds" : "");
    }
    iconv_close(cd);
  }
}

// The digits of Arabic and Persian keyboards, which code page 1256 lacks, are
// each offered as the ASCII digit of the same value (ICU's digit values).
TEST(TranslationChecks, KeyboardDigitsAreOfferedAsTheirAsciiDigits) {
  // The suggestion is compared with ICU's digit value, so a digit mapped to a neighbour would be
  // noticed, not only a digit with no suggestion.
  const corvmsg_translation::EnglishHabits habits(English());
  // The first digits of the two rows, the zeros. Each row is ten consecutive code points, which
  // the inner loop walks through.
  for (char16_t first : {u'\u0660', u'\u06F0'})
    for (char16_t c = first; c < first + 10; ++c) {
      SCOPED_TRACE(corvmsg_translation::DescribeCharacter(c));
      // For U+06F3 the digit value is 3, which gives the character '3'.
      const char ascii = static_cast<char>('0' + u_charDigitValue(c));
      std::string messages;
      for (const auto& p : corvmsg_translation::CheckTranslation(
               12416, u"Limit must be greater than 0.",
               std::u16string(u"\u062D\u062F > ") + c + u".", habits, 1256))
        messages += p.message;
      // The ASCII digits are U+0030 to U+0039, so the last hexadecimal figure of the code equals
      // the digit itself. Adding the digit to "U+003" spells the code point: for 3 the message
      // must contain "U+0033 (3)".
      EXPECT_NE(std::string::npos, messages.find("code page 1256 has U+003" +
                                                 std::string(1, ascii) + " (" + ascii + ")"))
          << messages;
    }
}

// The bytes a text takes in a code page, as the length rule counts them,
// are the bytes Python's codec writes for it: one for ASCII, two for most
// characters of a double-byte code page, one for each letter of 1252.
TEST(TranslationChecks, AnsiLengthIsTheBytesOfPythonsCodec) {
  // The samples mix characters of one and two bytes, so that counting characters, or two bytes for
  // each, gives a wrong sum. The 932 sample has 13 characters; the four kanji and hiragana take
  // two bytes each, the half-width katakana and the rest one, 17 bytes in all. The 949 sample has
  // 7 characters and takes 10 bytes.
  const std::pair<uint16_t, std::u16string> samples[] = {
      {932, u"\u539F\u5B50 %d \u304B\u3089 \uFF71\uFF84\uFF91."},  // half-width katakana: 1
      {936, u"\u539F\u5B50 %d \u5230 ab."},
      {949, u"\uD55C\uAD6D\uC5B4 %d."},
      {950, u"\u539F\u5B50 %d \u5230 ab."},
      {1252, u"H\u00FCckel \u00C5 \u20AC."},
  };
  for (const auto& [codePage, text] : samples) {
    SCOPED_TRACE(codePage);
    // The sample reaches Python as an argument in single quotes, so a sample must not contain a
    // single quote itself.
    const Output python =
        RunShell("python3 -c 'import sys; print(len(sys.argv[1].encode(\"cp" +
                 std::to_string(codePage) + "\")))' '" + common::Utf16ToUtf8(text) + "'");
    // Python ends with an error when the codec cannot encode a character. The test stops here in
    // that case, since the output would then be an error text and not a number.
    ASSERT_EQ(0, python.status) << python.out;
    EXPECT_EQ(std::stoul(python.out), corvmsg_translation::AnsiLength(text, codePage));
  }
}

// Reordering placeholders is refused with one plain statement per text,
// however many positional placeholders it has.
TEST(TranslationChecks, PositionalPlaceholdersAreOneProblemPerText) {
  // The translation has three positional placeholders. One finding for each would bury the single
  // point the translator needs, that the order is fixed.
  const corvmsg_translation::EnglishHabits habits(English());
  const auto findings = corvmsg_translation::CheckTranslation(
      12288, u"%s: %d is bad (%s)", u"%2$d ist falsch: %1$s (%3$s)", habits, 1252);
  // The count is exact on purpose: neither a second positional message nor one from the ordinary
  // comparison of placeholders may be added.
  ASSERT_EQ(1u, findings.size());
  EXPECT_NE(std::string::npos, findings[0].message.find("passes %s %d %s in this order, and the "
                                                        "translation must keep that order"))
      << findings[0].message;
}

// Every English text passes the checks as its own translation, in the code
// page of the English library: the checks ask nothing the English table
// does not already do.
TEST(TranslationChecks, EveryEnglishTextPassesAsItsOwnTranslation) {
  // Guards against rules that are too strict. A new rule that some English text breaks fails here
  // with the number of that text. Texts that are not offered for translation are included, since
  // only empty ones are skipped.
  const corvmsg_translation::EnglishHabits habits(English());
  // The counter is wider than the numbers it runs through: a uint16_t is never greater than
  // 0xFFFF, so the loop would not end. The cast inside is exact for the whole range.
  for (uint32_t n = 0; n <= 0xFFFF; ++n) {
    const auto text = English().View(static_cast<uint16_t>(n));
    if (text.empty()) continue;
    for (const auto& p :
         corvmsg_translation::CheckTranslation(static_cast<uint16_t>(n), text, text, habits, 1252))
      ADD_FAILURE() << n << ": " << p.rule << ": " << p.message;
  }
}

// Unicode's name of a character, in upper case as Unicode writes it.
std::string UnicodeName(char16_t c) {
  // ICU leaves a status that already signals an error untouched, so it has to start as
  // U_ZERO_ERROR.
  UErrorCode status = U_ZERO_ERROR;
  char name[128];
  const int32_t length =
      u_charName(c, U_UNICODE_CHAR_NAME, name, static_cast<int32_t>(sizeof name), &status);
  // A name longer than the buffer sets an error status and gives an empty string instead of a name
  // cut short.
  return U_SUCCESS(status) ? std::string(name, static_cast<size_t>(length)) : std::string();
}

std::string Upper(std::string_view text) {
  std::string upper(text);
  // The cast to unsigned char is needed because toupper is undefined for negative values, which a
  // plain char can have.
  for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return upper;
}

// What Unicode's confusables table reduces a character to: two characters
// that look alike have the same skeleton.
std::u16string Skeleton(std::u16string_view text) {
  // One status serves both calls: if opening fails, uspoof_getSkeleton sees the error and does no
  // work.
  UErrorCode status = U_ZERO_ERROR;
  USpoofChecker* checker = uspoof_open(&status);
  // Sixteen units are ample for the callers in this document, which pass one character each. A
  // longer skeleton would set an error and give an empty result.
  UChar skeleton[16] = {};
  const int32_t length =
      uspoof_getSkeleton(checker, 0, reinterpret_cast<const UChar*>(text.data()),
                         static_cast<int32_t>(text.size()), skeleton, 16, &status);
  // Closed before the status is looked at, so the checker is released on the failing path as well.
  uspoof_close(checker);
  if (U_FAILURE(status)) return {};
  return std::u16string(reinterpret_cast<const char16_t*>(skeleton), static_cast<size_t>(length));
}

// Every letter a translator could take for a Latin one, and every blank or
// mark that shows as nothing, is named in the refusal of a code page that
// cannot hold it: "U+0443 (у)" alone reads like a plain "y". Each row of the
// kit's table is held against Unicode's own data (ICU): its name, the Latin
// letter it is confusable with, or that it is a blank or a format character.
TEST(TranslationChecks, ACodePageRefusalNamesEveryLookAlike) {
  // Checks the rows that are in the two tables: that the name and likeness given are true, and
  // that the refusal really prints them. Whether a row is absent is the subject of the next test.
  const corvmsg_translation::EnglishHabits habits(English());
  const auto refusal = [&](char16_t c) {
    // 932 holds no Latin-1 blank; 1252 holds no other character of the tables.
    const uint16_t codePage = c < 0x100 ? 932 : 1252;
    std::string messages;
    // The character stands at the end of the text, where a blank also breaks the rule about
    // trailing characters. Keeping only the "code-page" messages leaves that finding out.
    for (const auto& p : corvmsg_translation::CheckTranslation(
             8192, u"Warning", std::u16string(u"Warnung ") + c, habits, codePage))
      if (p.rule == "code-page") messages += p.message;
    return messages;
  };
  for (const auto& letter : corvmsg_translation::LookAlikeLetters()) {
    const std::string name(letter.name);
    // The table writes names in mixed case for the reader ("Cyrillic small letter ie"), ICU in
    // capitals, so the table's name is raised before comparing.
    EXPECT_EQ(UnicodeName(letter.c), Upper(name)) << name;
    const char16_t latin = static_cast<char16_t>(letter.latin);
    // Both sides are reduced, because the skeleton of a plain Latin letter need not be that
    // letter: Unicode reduces "m" to "rn". Comparing the skeleton with the letter directly would
    // reject true look-alikes.
    EXPECT_EQ(Skeleton(std::u16string(1, letter.c)), Skeleton(std::u16string(1, latin)))
        << name << " is not confusable with " << letter.latin;
    // For U+0435 the message must contain: (Cyrillic small letter ie, which looks like the Latin
    // "e"). The bracket and both parts are matched as one piece, so the name cannot appear without
    // the warning.
    EXPECT_NE(std::string::npos,
              refusal(letter.c).find("(" + name + ", which looks like the Latin \"" + letter.latin +
                                     "\")"))
        << name;
  }
  for (const auto& invisible : corvmsg_translation::InvisibleCharacters()) {
    const std::string name(invisible.name);
    // Finding the Unicode name at position 0 means the table's name begins with it; the table may
    // add words after it.
    EXPECT_EQ(0u, Upper(name).find(UnicodeName(invisible.c))) << name;
    const auto category = u_charType(invisible.c);
    // A blank such as the no-break space is a space separator, the soft hyphen is a format
    // character. A visible character entered in this table by mistake is caught here.
    EXPECT_TRUE(category == U_SPACE_SEPARATOR || category == U_FORMAT_CHAR) << name;
    EXPECT_NE(std::string::npos,
              refusal(invisible.c).find("(" + name + ", invisible or shown as a blank)"))
        << name;
  }
}

// The look-alike table holds every letter of the Cyrillic and Greek code
// pages (1251, 1253, by iconv) that Unicode's confusables (ICU) reduce to one
// Latin letter: those are the letters a translator's keyboard can type in
// place of a Latin one.
TEST(TranslationChecks, TheLookAlikeTableHoldsEveryCyrillicAndGreekLookAlike) {
  // The reverse of the test before: it starts from the code pages and asks whether each look-alike
  // in them has its row, so that a letter cannot be forgotten.
  std::set<char16_t> table;
  for (const auto& letter : corvmsg_translation::LookAlikeLetters()) table.insert(letter.c);
  for (const char* codePage : {"CP1251", "CP1253"}) {
    iconv_t cd = iconv_open(codePage, "UTF-16LE");
    // The range takes in the Greek and the Cyrillic blocks of Unicode. It is walked for both code
    // pages, and iconv decides which letters belong to which.
    for (char16_t c = 0x370; c < 0x530; ++c) {
      if (!u_isalpha(c)) continue;
      char16_t in[1] = {c};
      char out[8];
      char* inPtr = reinterpret_cast<char*>(in);
      char* outPtr = out;
      size_t inLeft = 2, outLeft = sizeof out;
      iconv(cd, nullptr, nullptr, nullptr, nullptr);
      // A letter the page does not hold is left out, since the claim is limited to the letters of
      // these two pages.
      if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<size_t>(-1)) continue;
      const std::u16string skeleton = Skeleton(std::u16string(1, c));
      // Keeps letters that reduce to a single ASCII letter. A skeleton of several characters is
      // left out, and so is a digit: the Cyrillic capital ze reduces to "3". The comparison with
      // 0x80 stands before isalpha because isalpha is defined only for values of an unsigned char.
      if (skeleton.size() != 1 || skeleton[0] >= 0x80 || !std::isalpha(skeleton[0])) continue;
      // Only the presence of a row is required here. The letter printed is the skeleton, which can
      // differ from the Latin letter the table names.
      EXPECT_EQ(1u, table.count(c)) << codePage << " " << corvmsg_translation::DescribeCharacter(c)
                                    << " looks like \"" << char(skeleton[0]) << "\"";
    }
    iconv_close(cd);
  }
}

}  // namespace
