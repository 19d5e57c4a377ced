#include "translator_context.h"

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

const WordFragment* FindWordFragment(uint16_t number) {
  for (const WordFragment& fragment : kWordFragments)
    if (fragment.number == number) return &fragment;
  return nullptr;
}

bool IsAtomNumber(const std::vector<corvmsg_rules::Conversion>& placeholders,
                  std::u16string_view text, size_t index) {
  if (index == 0 || placeholders[index].spec != "%d" || placeholders[index - 1].spec != "%Fs")
    return false;
  const auto& name = placeholders[index - 1];
  return name.offset + name.spec.size() + 1 == placeholders[index].offset &&
         text[name.offset + name.spec.size()] == u' ';
}

// The words of `text` made of lower-case letters, digits and "-" with at
// least one "-": the shape of command and script variable names.
std::vector<std::string> HyphenatedWords(std::u16string_view text) {
  std::vector<std::string> words;
  std::string word;
  const auto flush = [&] {
    if (word.find('-') != std::string::npos && word.front() != '-' && word.back() != '-')
      words.push_back(word);
    word.clear();
  };
  for (char16_t c : text) {
    if ((c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'-')
      word += static_cast<char>(c);
    else
      flush();
  }
  flush();
  return words;
}

bool IsLetter(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }

// Lower-case words in single quotes at the start of the quote ("'endres %d'",
// "'endselection'"): keywords of a file format the message quotes.
std::vector<std::string> QuotedKeywords(std::u16string_view text) {
  std::vector<std::string> keywords;
  for (size_t quote = text.find(u'\''); quote != text.npos; quote = text.find(u'\'', quote + 1)) {
    size_t end = quote + 1;
    while (end < text.size() && text[end] >= u'a' && text[end] <= u'z') ++end;
    if (end > quote + 1 && end < text.size() && (text[end] == u'\'' || text[end] == u' ') &&
        (quote == 0 || text[quote - 1] == u' '))
      keywords.push_back(common::Utf16ToUtf8(text.substr(quote + 1, end - quote - 1)));
  }
  return keywords;
}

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

std::vector<EnglishWord> WordsThatStayEnglish(const reader::StringLibrary& english, uint16_t number,
                                              std::u16string_view text) {
  std::vector<EnglishWord> words;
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
  for (const std::string& keyword : QuotedKeywords(text))
    words.push_back({std::u16string(keyword.begin(), keyword.end()), EnglishWord::kKeyword,
                     "a record keyword of the file format"});
  return words;
}

bool HasWord(std::u16string_view text, std::u16string_view word) {
  for (size_t at = text.find(word); at != text.npos; at = text.find(word, at + 1)) {
    const size_t end = at + word.size();
    if ((at == 0 || !IsLetter(text[at - 1])) && (end == text.size() || !IsLetter(text[end])))
      return true;
  }
  return false;
}

std::string PlaceholderFill(uint16_t number, std::u16string_view text, size_t index) {
  for (const Fill& fill : kFills)
    if (fill.range.Holds(number) && index + 1 == fill.placeholder) return std::string(fill.fill);
  const auto placeholders = PlaceholdersOf(text);
  if (index >= placeholders.size()) return {};
  const bool opening = index == 0 && placeholders[0].offset == 0;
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

std::vector<std::string> ContextNotes(const reader::StringLibrary& english, uint16_t number,
                                      std::u16string_view text) {
  std::vector<std::string> notes;
  if (corvmsg_rules::kStatusSuffixes.Holds(number))
    notes.push_back(
        "a fragment: the application writes it right after another status text, so it is no "
        "sentence of its own");
  if (const WordFragment* fragment = FindWordFragment(number))
    notes.push_back("a word fragment: placeholder 1 ends with the first letter of \"" +
                    std::string(fragment->word) +
                    "\" and this text continues that word; a translation must continue a word "
                    "that begins with the same letter");
  if (text.find(u"\n\r") != text.npos)
    notes.push_back(
        "the line break is a line feed followed by a carriage return: keep both, in this order");
  StayEnglishNotes(english, number, text, notes);
  return notes;
}

std::string_view WordFragmentOf(uint16_t number) {
  const WordFragment* fragment = FindWordFragment(number);
  return fragment ? fragment->word : std::string_view();
}

}  // namespace corvmsg_translation
