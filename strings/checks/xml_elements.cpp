/*
 * Reads an XML document by recursive descent in a single forward pass and builds a tree of
 * elements that own their strings. All the reading methods share one cursor, pos_, and decide what
 * comes next by comparing the text at it. An element reads its start tag, then its content, which
 * calls back into the element reader for each child. Namespace declarations travel down this
 * recursion as a map from prefix to URI. The first error throws, so a caller gets a complete tree
 * or none.
 */
#include "xml_elements.h"

#include <map>

namespace corvmsg_rules {
namespace {

// Bounds the recursion, and so the stack use, on deeply nested input. The root has depth 0, so 33
// levels are accepted and a 34th fails.
constexpr int kMaxDepth = 32;

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
// Bytes from 0x80 up count as name characters, so UTF-8 names pass through undecoded. The cast is
// needed because char may be signed, which would make those bytes negative.
bool isNameChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
         c == ':' || c == '-' || c == '.' || static_cast<unsigned char>(c) >= 0x80;
}

class XmlReader {
 public:
  explicit XmlReader(std::string_view text) : text_(text) {}

  // The scope starts with the prefix "xml" because XML binds it without a declaration.
  XmlElement document() {
    skipMisc();
    if (!startsWith("<")) fail("no root element");
    XmlElement root = element({{"xml", "http://www.w3.org/XML/1998/namespace"}}, 0);
    skipMisc();
    if (pos_ != text_.size()) fail("content after the root element");
    return root;
  }

 private:
  using Scope = std::map<std::string, std::string>;

  [[noreturn]] void fail(const std::string& what) const {
    throw XmlError("XML: " + what + " at byte " + std::to_string(pos_));
  }

  // At the end of the text the substring is empty and nothing matches. pos_ must not pass the end,
  // or substr would throw std::out_of_range instead of XmlError.
  bool startsWith(std::string_view s) const { return text_.substr(pos_, s.size()) == s; }

  // pos_ stays at the opening mark until the end is found, so an error names the byte where the
  // unterminated construct starts.
  void skipPast(std::string_view end, const char* what) {
    const size_t at = text_.find(end, pos_);
    if (at == std::string_view::npos) fail(std::string("unterminated ") + what);
    pos_ = at + end.size();
  }

  void skipBlanks() {
    while (pos_ < text_.size() && isBlank(text_[pos_])) ++pos_;
  }

  // Blanks, comments, processing instructions and the XML declaration.
  void skipMisc() {
    // "<!--" has to be tested before "<!", which would otherwise reject every comment as a
    // document type declaration.
    for (;;) {
      skipBlanks();
      if (startsWith("<?"))
        skipPast("?>", "processing instruction");
      else if (startsWith("<!--"))
        skipPast("-->", "comment");
      else if (startsWith("<!"))
        fail("document type declarations are not supported");
      else
        return;
    }
  }

  std::string name() {
    const size_t start = pos_;
    while (pos_ < text_.size() && isNameChar(text_[pos_])) ++pos_;
    if (pos_ == start) fail("name expected");
    return std::string(text_.substr(start, pos_ - start));
  }

  std::string attributeValue() {
    if (pos_ >= text_.size() || (text_[pos_] != '"' && text_[pos_] != '\''))
      fail("quoted attribute value expected");
    const char quote = text_[pos_++];
    const size_t end = text_.find(quote, pos_);
    if (end == std::string_view::npos) fail("unterminated attribute value");
    std::string raw(text_.substr(pos_, end - pos_));
    pos_ = end + 1;
    static const std::pair<const char*, char> entities[] = {
        {"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}, {"&quot;", '"'}, {"&apos;", '\''}};
    std::string value;
    // Replaced text is not scanned again: "&amp;lt;" gives "&", then the plain characters "lt;",
    // so the value is "&lt;". Other references, numeric ones such as "&#10;" included, fail.
    for (size_t i = 0; i < raw.size();) {
      bool replaced = false;
      if (raw[i] == '&') {
        for (const auto& [entity, c] : entities) {
          if (raw.compare(i, std::char_traits<char>::length(entity), entity) == 0) {
            value += c;
            i += std::char_traits<char>::length(entity);
            replaced = true;
            break;
          }
        }
        if (!replaced) fail("unknown entity in attribute value");
      } else {
        value += raw[i++];
      }
    }
    return value;
  }

  // "a:item" gives {"a", "item"}. A name without a colon gets the empty prefix, which is also the
  // key of the default namespace in the scope.
  static std::pair<std::string, std::string> split(const std::string& qname) {
    const size_t colon = qname.find(':');
    if (colon == std::string::npos) return {"", qname};
    return {qname.substr(0, colon), qname.substr(colon + 1)};
  }

  // The start tag after '<': the element's name, attributes and namespace;
  // namespace declarations go into `scope`. Stops before "/>" or ">".
  XmlElement startTag(const std::string& qname, Scope& scope) {
    XmlElement element;
    std::vector<std::pair<std::string, std::string>> attributes;
    // The end of input matches neither closing mark, so name() fails there and the loop cannot run
    // on.
    for (;;) {
      skipBlanks();
      if (startsWith("/>") || startsWith(">")) break;
      const std::string attributeName = name();
      skipBlanks();
      if (!startsWith("=")) fail("'=' expected after attribute " + attributeName);
      ++pos_;
      skipBlanks();
      attributes.emplace_back(attributeName, attributeValue());
    }
    // Attributes are sorted out before the element's prefix is looked up because a tag may use a
    // prefix it declares itself, as in <a:item xmlns:a="u">.
    for (const auto& [attributeName, value] : attributes) {
      if (attributeName == "xmlns")
        scope[""] = value;
      else if (attributeName.rfind("xmlns:", 0) == 0)
        scope[attributeName.substr(6)] = value;
      else
        element.attributes.emplace_back(attributeName, value);
    }
    const auto [prefix, local] = split(qname);
    const auto uri = scope.find(prefix);
    // A missing default namespace is allowed and gives an empty URI; a missing named prefix is an
    // error.
    if (uri == scope.end() && !prefix.empty()) fail("undeclared namespace prefix " + prefix);
    element.namespaceUri = uri == scope.end() ? "" : uri->second;
    element.localName = local;
    return element;
  }

  // The content after '>' up to and including the matching end tag.
  void content(XmlElement& element, const std::string& qname, const Scope& scope, int depth) {
    // The longer marks are tested before the bare "<", which would take them for a child element.
    for (;;) {
      if (pos_ >= text_.size()) fail("element " + qname + " is not closed");
      if (startsWith("</")) {
        pos_ += 2;
        if (name() != qname) fail("end tag does not match " + qname);
        skipBlanks();
        if (!startsWith(">")) fail("'>' expected");
        ++pos_;
        return;
      }
      if (startsWith("<!--"))
        skipPast("-->", "comment");
      else if (startsWith("<?"))
        skipPast("?>", "processing instruction");
      else if (startsWith("<![CDATA[")) {
        skipPast("]]>", "CDATA section");
        element.hasText = true;
      } else if (startsWith("<"))
        element.children.push_back(this->element(scope, depth + 1));
      else {
        if (!isBlank(text_[pos_])) element.hasText = true;
        ++pos_;
      }
    }
  }

  // scope is taken by value, so declarations in this start tag reach its children but not its
  // siblings or parent. Callers must have seen "<" at pos_, since it is skipped unchecked.
  XmlElement element(Scope scope, int depth) {
    if (depth > kMaxDepth) fail("elements nested deeper than " + std::to_string(kMaxDepth));
    ++pos_;  // '<'
    const std::string qname = name();
    XmlElement element = startTag(qname, scope);
    if (startsWith("/>")) {
      pos_ += 2;
      return element;
    }
    // startTag returns just at "/>" or ">", so with the first ruled out this must be ">".
    ++pos_;  // '>'
    content(element, qname, scope, depth);
    return element;
  }

  std::string_view text_;
  size_t pos_ = 0;
};

}  // namespace

// Compares the name as written, prefix included. The pointer refers into this element and lasts as
// long as its attributes are unchanged; it is null when nothing matches.
const std::string* XmlElement::attribute(std::string_view name) const {
  for (const auto& [key, value] : attributes)
    if (key == name) return &value;
  return nullptr;
}

XmlElement parseXml(std::string_view document) { return XmlReader(document).document(); }

}  // namespace corvmsg_rules
