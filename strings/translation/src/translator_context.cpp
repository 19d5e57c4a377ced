/*
 * Works out what a translator has to be told about an English text from its number and its
 * wording: what fills a placeholder, which words must stay as written and how the text is joined
 * to others. Constant tables keyed by number hold what the wording does not show, and small
 * scanners find the rest by shape. PlaceholderFill asks its tables first and reads the wording
 * only after them. ContextNotes collects the general notes and ends with those made from
 * WordsThatStayEnglish, which checks candidate names against the English library. Nothing is kept
 * here between calls, so they may come in any order.
 */
#include "translator_context.h"

#include <algorithm>
#include <map>
#include <set>

#include "common/text_codec.h"
#include "corvmsg_rules/name_lookup.h"
#include "corvmsg_rules/table_layout.h"
#include "placeholders.h"

namespace corvmsg_translation {
namespace {

using corvmsg_rules::NumberRange;

// Placeholders whose fill the tables state: the range, which placeholder
// (from 1), and what fills it.
struct Fill {
  NumberRange range;
  size_t placeholder = 0;
  std::string_view fill;
};

constexpr std::string_view kSocketError =
    "a description of the Windows Sockets error, such as a text of the socket error table";

// PlaceholderFill takes the first row that fits, so the order of rows matters only where ranges
// overlap. The named bounds checks open with the value's name, which moves the other fills up by
// one: the lower bound is placeholder 2 in one range and 3 in the other.
constexpr Fill kFills[] = {
    {corvmsg_rules::kBoundsChecks, 1, "the value as it was given"},
    {corvmsg_rules::kBoundsChecks, 2, "the lower bound"},
    {corvmsg_rules::kBoundsChecks, 3, "the upper bound"},
    {corvmsg_rules::kNamedBoundsChecks, 1, "the name of the value"},
    {corvmsg_rules::kNamedBoundsChecks, 2, "the value as it was given"},
    {corvmsg_rules::kNamedBoundsChecks, 3, "the lower bound"},
    {corvmsg_rules::kNamedBoundsChecks, 4, "the upper bound"},
    {corvmsg_rules::kSocketCauses, 1, kSocketError},
    {corvmsg_rules::kNetworkHostErrors, 1, kSocketError},
    {corvmsg_rules::kArgumentKinds, 1, "the position of the argument"},
    {corvmsg_rules::kArgumentKinds, 2, "the name of the script command, which stays English"},
};

// Placeholders of single texts whose fill the words around them do not
// show: the number, which placeholder (from 1), and what fills it.
struct TextFill {
  uint16_t number = 0;
  size_t placeholder = 0;
  std::string_view fill;
};
// Searched after kFills, so a range row wins over a row here for the same number and placeholder.
// A text need not have a row for each placeholder: 5248 states only its second, and its first is
// left to the checks on the wording.
constexpr TextFill kTextFills[] = {
    {4256, 1, "the name of the residue"},
    {4256, 2,
     "a suffix the application writes right after the residue's name, with no blank between, or "
     "nothing"},
    {5248, 2,
     "the English plural ending of \"atom\", \"s\" after a count other than one; keep the "
     "placeholder, where that letter does no harm in your language"},
    {9568, 1, "the name of a force field, as the application shows it (such as AMBER or MM+)"},
    {9569, 1, "the name of a force field, as the application shows it (such as AMBER or MM+)"},
    {12880, 1,
     "a word that qualifies \"torsions\", ending in its own blank (such as \"improper \"), or "
     "nothing"},
    {17616, 1, "the name of the path setting (such as CorvTempPath), which stays English"},
    {17616, 2, "the folder the setting was to name"},
};

// The geometry reports whose opening placeholder ends inside their first
// word: it stands for the sentence's opening up to and including the first
// letter of that word, and the stored text continues the word.
struct WordFragment {
  uint16_t number = 0;
  std::string_view word;
};
constexpr WordFragment kWordFragments[] = {
    {4528, "Distance"},
    {4544, "Angle"},
    {4560, "Torsion"},
};

// Returns a pointer into the constant table, valid for the whole run, or null when the number has
// no row; callers test it before they read the word.
const WordFragment* FindWordFragment(uint16_t number) {
  for (const WordFragment& fragment : kWordFragments)
    if (fragment.number == number) return &fragment;
  return nullptr;
}

// True for a "%d" that follows a "%Fs" with exactly one blank between them. In "%Fs %d" the name
// starts at 0 and is 3 long, so the number must start at 4; in "%Fs, %d" it starts at 5 and is
// refused.
bool IsAtomNumber(const std::vector<corvmsg_rules::Conversion>& placeholders,
                  std::u16string_view text, size_t index) {
  // The first placeholder has none before it, so index 0 must be turned away before index - 1 is
  // read.
  if (index == 0 || placeholders[index].spec != "%d" || placeholders[index - 1].spec != "%Fs")
    return false;
  const auto& name = placeholders[index - 1];
  // Both tests are needed: "%Fs:%d" has the right distance, but a colon where the blank should be.
  return name.offset + name.spec.size() + 1 == placeholders[index].offset &&
         text[name.offset + name.spec.size()] == u' ';
}

// The words of `text` made of lower-case letters, digits and "-" with at
// least one "-": the shape of command and script variable names.
std::vector<std::string> HyphenatedWords(std::u16string_view text) {
  std::vector<std::string> words;
  std::string word;
  const auto flush = [&] {
    // The search for "-" comes first, so front() and back() are not called on an empty word. A
    // word that begins or ends with "-", such as a dash standing alone or the stem of
    // "monte-carlo-*", is dropped; WildcardNames deals with the latter.
    if (word.find('-') != std::string::npos && word.front() != '-' && word.back() != '-')
      words.push_back(word);
    word.clear();
  };
  for (char16_t c : text) {
    // A capital ends the word, so "Auto-save" leaves "uto-save" behind. WordsThatStayEnglish turns
    // such remains away through HasWord, which sees the letter before them. Only ASCII gets past
    // this test, so the cast to char loses nothing.
    if ((c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'-')
      word += static_cast<char>(c);
    else
      flush();
  }
  // The last word has no separator behind it; without this call a name at the very end of the text
  // would be lost.
  flush();
  return words;
}

// Knows ASCII letters only, so an accented letter counts as a word boundary wherever this test is
// used.
bool IsLetter(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }

bool IsLetterOrDigit(char16_t c) { return IsLetter(c) || (c >= u'0' && c <= u'9'); }

// The record keywords of the application's molecule file that the reader's
// messages name ("Missing 'endres %d' in file %s ..."): the file holds them
// as they stand. A word in single quotes is no keyword by its quotes alone:
// "Switch to 'lowest state'" quotes the label of a choice.
constexpr std::u16string_view kRecordKeywords[] = {u"endres", u"endmol", u"endselection"};

// Words such as ".GVN", ".snp" or "(.BMP)": a file name extension, two to four
// letters or digits after a point that begins the word.
std::vector<std::u16string> FileNameExtensions(std::u16string_view text) {
  std::vector<std::u16string> extensions;
  for (size_t dot = text.find(u'.'); dot != text.npos; dot = text.find(u'.', dot + 1)) {
    // A point inside a word begins no extension: "corv.ini" is passed over here, and kTextWords
    // lists such file names whole. Only the start of the text, a blank or "(" may stand before the
    // point.
    if (dot > 0 && text[dot - 1] != u' ' && text[dot - 1] != u'(') continue;
    size_t end = dot + 1;
    while (end < text.size() && IsLetterOrDigit(text[end])) ++end;
    const size_t length = end - dot - 1;
    const std::u16string extension(text.substr(dot, end - dot));
    // The length is tested first, which makes text[dot + 1] a valid read. ".BMP" has length 3 and
    // passes, ".5" is too short, and ".25" fails because it begins with a digit. Repeats are
    // dropped by exact spelling, so ".BMP" and ".bmp" would both stay.
    if (length >= 2 && length <= 4 && IsLetter(text[dot + 1]) &&
        std::find(extensions.begin(), extensions.end(), extension) == extensions.end())
      extensions.push_back(extension);
  }
  return extensions;
}

// The words single texts hold that the application, Windows or a script
// reads as they stand, which no rule above finds: one row per decision,
// each with what the word is (the template's note and the refusal say it).
struct TextWord {
  uint16_t number = 0;
  std::u16string_view word;
  EnglishWord::Kind kind = EnglishWord::kKeyword;
  // Left empty in the rows of kind kValue, for which WordsThatStayEnglish puts in a common
  // description.
  std::string_view what;
};
constexpr std::string_view kChirality = "a chirality the application reads as it stands";
constexpr std::string_view kPdbLocation = "a value of the PDB Location field";
constexpr std::string_view kAccess = "an access code the script language gives as it stands";
constexpr std::string_view kRenderMethods =
    "render-method values as the script language takes them";
constexpr std::string_view kSettingsFile = "the name of the application's settings file";
constexpr std::string_view kSettingsKey = "a key of the application's settings file";
constexpr std::string_view kSystemFile = "the name of a file of Windows";
using enum EnglishWord::Kind;
// A row counts only for its own text number, since words as short as "A" or "s" would turn up in
// many texts with another meaning. Case matters in the search, which is why "corv.ini" and
// "Corv.ini" are separate spellings here.
constexpr TextWord kTextWords[] = {
    {5713, u"A", kKeyword, kPdbLocation},
    {12376, u"WINSOCK.DLL", kKeyword, kSystemFile},
    {13088, u"corv.ini", kKeyword, kSettingsFile},
    {14641, u"A", kKeyword, kPdbLocation},
    {15408, u"Corv.ini", kKeyword, kSettingsFile},
    {16208, u"CurrentFile", kKeyword, kSettingsKey},
    {16208, u"corv.ini", kKeyword, kSettingsFile},
    {16320, u"corv.ini", kKeyword, kSettingsFile},
    {16320, u"FileFormat", kKeyword, kSettingsKey},
    {16640, u"corv.ini", kKeyword, kSettingsFile},
    {17137, u"WINSOCK.DLL", kKeyword, kSystemFile},
    {17280, u"R", kKeyword, kChirality},
    {17280, u"S", kKeyword, kChirality},
    {17296, u"R", kKeyword, kChirality},
    {17296, u"S", kKeyword, kChirality},
    {17424, u"{sticks}", kKeyword, kRenderMethods},
    {17425, u"{spheres}", kKeyword, kRenderMethods},
    {17426, u"{disks,spheres}", kKeyword, kRenderMethods},
    {17428, u"{disks,spheres}", kKeyword, kRenderMethods},
    {18196, u"WIN.INI", kKeyword, kSystemFile},
    {26641, u"x", kValue, {}},
    {26641, u"y", kValue, {}},
    {26641, u"z", kValue, {}},
    {26641, u"line", kValue, {}},
    {26703, u"A", kKeyword, kChirality},
    {26703, u"R", kKeyword, kChirality},
    {26703, u"S", kKeyword, kChirality},
    {26739, u"none", kValue, {}},
    {26739, u"switched", kValue, {}},
    {26739, u"shifted", kValue, {}},
    {26883, u"R", kKeyword, kAccess},
    {26883, u"W", kKeyword, kAccess},
    {26883, u"RW", kKeyword, kAccess},
    {27094, u"s", kValue, {}},
    {27094, u"d", kValue, {}},
    {27094, u"t", kValue, {}},
    {27094, u"a", kValue, {}},
    {27204, u"none", kValue, {}},
    {27204, u"log", kValue, {}},
    {27204, u"message", kValue, {}},
};

// Menu commands that texts name by their path: the menu, then the item,
// joined by "/", as the menus show them.
struct MenuPath {
  uint16_t number = 0;
  std::u16string_view path;
};
// A text that names two commands has two rows, as 17901 does, and gets a note for each.
// ContextNotes looks for the path exactly as spelled here, so a row whose path no longer matches
// the English text gives no note.
constexpr MenuPath kMenuPaths[] = {
    {4784, u"Display/Show hydrogens"}, {14304, u"Setup/Molecular Mechanics"},
    {17901, u"Select/Name Selection"}, {17901, u"Setup/Reaction Map"},
    {20593, u"Edit/Setup Image"},
};

// Notes on single texts that no rule above gives.
struct TextNote {
  uint16_t number = 0;
  std::string_view note;
};
// These notes depend on the number alone; the wording is not checked, so a row has to be looked at
// again when its English text changes.
constexpr TextNote kTextNotes[] = {
    {15600,
     "'lowest state' is the label of a choice the user makes (the lowest rather than the "
     "next-lowest state), not a keyword: translate it as your language names that choice"},
};

// Words such as "monte-carlo-*": every script variable whose name begins
// with the words before the "*".
std::vector<std::string> WildcardNames(std::u16string_view text) {
  std::vector<std::string> names;
  for (size_t star = text.find(u"-*"); star != text.npos; star = text.find(u"-*", star + 1)) {
    // Walks back from the "-" before the star over letters, digits and hyphens. In "monte-carlo-*"
    // the match is at 11 and the walk ends at 0, so the name taken is the full 13 characters, star
    // included.
    size_t begin = star;
    while (begin > 0 && (IsLetterOrDigit(text[begin - 1]) || text[begin - 1] == u'-')) --begin;
    // A bare "-*" with no word before it leaves begin equal to star and names nothing.
    if (begin < star) names.push_back(common::Utf16ToUtf8(text.substr(begin, star + 2 - begin)));
  }
  return names;
}

// Tokens such as "String-1", "int-2" or "file1": the kind and position of an
// argument of a script command, the position written with or without a "-".
struct ArgumentKind {
  std::u16string_view token;
  std::string_view kind;
};
// Not to be confused with corvmsg_rules::kArgumentKinds, the number range used in kFills; the
// unqualified name means this table. "Int" is also found at the start of "Integer", but there an
// "e" follows instead of a digit, so only the longer token gives a note.
constexpr ArgumentKind kArgumentKinds[] = {
    {u"String", "a text"},    {u"string", "a text"},  {u"Integer", "an integer"},
    {u"Int", "an integer"},   {u"int", "an integer"}, {u"Float", "a floating-point number"},
    {u"file", "a file name"},
};

std::vector<std::string> ArgumentTokenNotes(std::u16string_view text) {
  // The search goes kind by kind, not from left to right. Keying the notes by position puts them
  // back in the order in which the tokens stand in the text.
  std::map<size_t, std::string> notes;  // by where the token stands
  std::set<std::string> seen;
  for (const ArgumentKind& kind : kArgumentKinds)
    for (size_t at = text.find(kind.token); at != text.npos; at = text.find(kind.token, at + 1)) {
      size_t digit = at + kind.token.size();
      if (digit < text.size() && text[digit] == u'-') ++digit;
      // The token must start a word and end in a single digit from 1 to 9. "Point-1" fails on the
      // letter before "int", "int-12" on the second digit, and a token at the end of the text on
      // the size test, which has to come before text[digit] is read.
      if ((at > 0 && IsLetter(text[at - 1])) || digit >= text.size() || text[digit] < u'1' ||
          text[digit] > u'9' || (digit + 1 < text.size() && IsLetterOrDigit(text[digit + 1])))
        continue;
      const std::string token = common::Utf16ToUtf8(text.substr(at, digit + 1 - at));
      // A token that occurs again in the same spelling gets no second note; the first occurrence
      // fixes its place. "int-1" and "int1" are different spellings and would each get one.
      if (!seen.insert(token).second) continue;
      notes.emplace(at, "\"" + token + "\" stands for argument " + token.substr(token.size() - 1) +
                            " of the script command, " + std::string(kind.kind) +
                            ": keep it as written");
    }
  std::vector<std::string> inOrder;
  inOrder.reserve(notes.size());
  for (auto& [at, note] : notes) inOrder.push_back(std::move(note));
  return inOrder;
}

// Gives each name or keyword a note of its own, but gathers the script values into one closing
// note, so that a text with "x", "y", "z" and "line" yields a single line listing all four.
void StayEnglishNotes(const reader::StringLibrary& english, uint16_t number,
                      std::u16string_view text, std::vector<std::string>& notes) {
  std::string values;
  for (const EnglishWord& word : WordsThatStayEnglish(english, number, text)) {
    const std::string quoted = "\"" + common::Utf16ToUtf8(word.word) + "\"";
    if (word.kind == EnglishWord::kValue)
      values += (values.empty() ? "" : ", ") + quoted;
    else
      notes.push_back("keep " + quoted + " as it is: " + word.what);
  }
  if (!values.empty())
    notes.push_back("keep " + values + " as written: values of the script language");
}

}  // namespace

// The result is grouped by source, not by place in the text: looked-up names, truth values,
// reserved selections, record keywords, table words, then extensions. StayEnglishNotes keeps that
// order for its notes.
std::vector<EnglishWord> WordsThatStayEnglish(const reader::StringLibrary& english, uint16_t number,
                                              std::u16string_view text) {
  std::vector<EnglishWord> words;
  // Covers only the names looked up in the next loop: a word that occurs twice, or stands in both
  // name tables, is listed once, and as a script variable because that table is tried first. The
  // later sources add their words without asking this set.
  std::set<std::string> seen;
  for (const std::string& word : HyphenatedWords(text))
    for (const corvmsg_rules::NameTable* table :
         {&corvmsg_rules::kScriptVariables, &corvmsg_rules::kCommandNames})
      if (!seen.count(word) && HasWord(text, std::u16string(word.begin(), word.end())) &&
          corvmsg_rules::FindName(english, *table, word)) {
        seen.insert(word);
        words.push_back({std::u16string(word.begin(), word.end()), EnglishWord::kName,
                         "the name of a " + std::string(table->kind)});
      }
  // A description's "True" and "False" are values of the script language.
  if (corvmsg_rules::kScriptVariables.paired.Holds(number))
    for (std::u16string_view value : {u"True", u"False", u"true", u"false"})
      if (HasWord(text, value))
        words.push_back(
            {std::u16string(value), EnglishWord::kValue, "a value of the script language"});
  // The reserved named selections are matched by their English names.
  for (uint16_t n = corvmsg_rules::kReservedSelectionNames.first;
       n <= corvmsg_rules::kReservedSelectionNames.last; ++n)
    if (const std::u16string_view name = english.View(n); !name.empty() && HasWord(text, name))
      words.push_back(
          {std::u16string(name), EnglishWord::kName, "the name of a reserved named selection"});
  for (std::u16string_view keyword : kRecordKeywords)
    if (HasWord(text, keyword))
      words.push_back(
          {std::u16string(keyword), EnglishWord::kKeyword, "a record keyword of the file format"});
  // The word must still be in the text besides the number matching, so a row left behind by a
  // change of the English text adds nothing.
  for (const TextWord& word : kTextWords)
    if (word.number == number && HasWord(text, word.word))
      words.push_back(
          {std::u16string(word.word), word.kind,
           word.kind == kValue ? "a value of the script language" : std::string(word.what)});
  for (std::u16string& extension : FileNameExtensions(text))
    words.push_back({std::move(extension), EnglishWord::kKeyword, "a file name extension"});
  return words;
}

// Finds the word with the same case and no ASCII letter directly before or after it. Digits,
// hyphens and quotes count as boundaries. An empty word would match at the end of a text such as
// "Done.", which is why empty selection names are kept out before the call.
bool HasWord(std::u16string_view text, std::u16string_view word) {
  for (size_t at = text.find(word); at != text.npos; at = text.find(word, at + 1)) {
    const size_t end = at + word.size();
    // A hit inside a longer word does not end the search: for "s" in "bonds s" the first hit
    // follows a "d" and is skipped, and the second one counts.
    if ((at == 0 || !IsLetter(text[at - 1])) && (end == text.size() || !IsLetter(text[end])))
      return true;
  }
  return false;
}

// The index counts from 0 while the tables count placeholders from 1, hence the index + 1 in the
// comparisons. An empty result means that neither a table nor the wording tells what fills the
// placeholder.
std::string PlaceholderFill(uint16_t number, std::u16string_view text, size_t index) {
  for (const Fill& fill : kFills)
    if (fill.range.Holds(number) && index + 1 == fill.placeholder) return std::string(fill.fill);
  for (const TextFill& fill : kTextFills)
    if (fill.number == number && index + 1 == fill.placeholder) return std::string(fill.fill);
  const auto placeholders = PlaceholdersOf(text);
  // The tables above answer without looking at the text; from here on the parsed placeholders are
  // read, so an index past the last one ends with an empty result.
  if (index >= placeholders.size()) return {};
  // Only a first placeholder at the very start of the text can stand for the opening of a
  // sentence; one after other words cannot.
  const bool opening = index == 0 && placeholders[0].offset == 0;
  // The word fragments are asked about before the general opening, because their placeholder also
  // swallows the first letter of the word: for 4528 the answer names "Distance".
  if (corvmsg_rules::kSelectionReports.Holds(number)) {
    if (opening && FindWordFragment(number))
      return "the opening of the sentence up to and including the first letter of \"" +
             std::string(FindWordFragment(number)->word) + "\", which this text continues";
    if (opening) return "the opening of the sentence, which this text continues";
    if (placeholders[index].spec == "%Fs" && IsAtomNumber(placeholders, text, index + 1))
      return "the name of an atom";
    if (IsAtomNumber(placeholders, text, index)) return "the number of that atom";
  }
  // The script form of an error message begins "%s: " and names the script
  // command or variable.
  if (corvmsg_rules::kErrorMessages.Holds(number) && opening && text.substr(2, 2) == u": ")
    return "the name of the script command or variable the message is about, which stays "
           "English";
  return {};
}

// Each check adds its notes independently, so a text may get several or none. Their order is fixed
// by the code: how the text is joined to others first, the words to keep last.
std::vector<std::string> ContextNotes(const reader::StringLibrary& english, uint16_t number,
                                      std::u16string_view text) {
  std::vector<std::string> notes;
  if (corvmsg_rules::kStatusSuffixes.Holds(number))
    notes.push_back(
        "a fragment: the application writes it right after another status text, so it is no "
        "sentence of its own");
  // The `| 0x20` turns an ASCII capital into its small letter: "D" is 0x44 and becomes 0x64, "d".
  // For 4528 the note therefore warns that "%sd..." is shown "Dd...".
  if (const WordFragment* fragment = FindWordFragment(number))
    notes.push_back(
        "a word fragment: placeholder 1 ends with the first letter of \"" +
        std::string(fragment->word) +
        "\", written in English, and this text continues that word; keep placeholder 1 first. "
        "In every language you may follow placeholder 1 with \": \" and your whole word: "
        "\"%s: <word> ...\". Where your language is written in Latin letters and your word "
        "begins with that letter, you may instead continue it in lower case, as the English does; "
        "do not write that letter again (\"%s" +
        std::string(1, static_cast<char>(fragment->word[0] | 0x20)) + "...\" is shown \"" +
        std::string(1, fragment->word[0]) +
        std::string(1, static_cast<char>(fragment->word[0] | 0x20)) + "...\")");
  for (const TextNote& note : kTextNotes)
    if (note.number == number) notes.push_back(std::string(note.note));
  for (const MenuPath& menu : kMenuPaths)
    if (menu.number == number && text.find(menu.path) != text.npos)
      notes.push_back("\"" + common::Utf16ToUtf8(menu.path) +
                      "\" is a menu path: the menu, then its item, joined by \"/\"; write both as "
                      "the translated menus name them, joined the same way");
  // The quoted beginning is the name without its star, so "monte-carlo-*" is explained as the
  // names that begin "monte-carlo-".
  for (const std::string& name : WildcardNames(text))
    notes.push_back("\"" + name + "\" stands for every script variable whose name begins \"" +
                    name.substr(0, name.size() - 1) + "\": keep it as written");
  for (std::string& note : ArgumentTokenNotes(text)) notes.push_back(std::move(note));
  if (text.find(u"\n\r") != text.npos)
    notes.push_back(
        "the line break is a line feed followed by a carriage return: keep both, in this order");
  StayEnglishNotes(english, number, text, notes);
  return notes;
}

// An empty view means that the text is no word fragment. Otherwise the view points at a string
// literal and stays valid for the whole run.
std::string_view WordFragmentOf(uint16_t number) {
  const WordFragment* fragment = FindWordFragment(number);
  return fragment ? fragment->word : std::string_view();
}

}  // namespace corvmsg_translation
