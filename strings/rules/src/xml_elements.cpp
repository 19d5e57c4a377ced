#include "xml_elements.h"

#include <expat.h>

#include <limits>
#include <memory>
#include <stdexcept>

namespace corvmsg_rules {
namespace {

// The root counts as level 1, so 32 levels are accepted and an element at level 33 is refused. The
// limit also bounds the recursion when the nested tree is destroyed.
constexpr int kMaxDepth = 32;
// Separates a namespace URI from the local name in the names expat reports.
constexpr char kNamespaceSeparator = '|';

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Builds the element tree from expat's callbacks. A refusal of our own
// (depth, a document type) stops the parser and is reported after it.
class TreeBuilder {
 public:
  // Expat keeps this object's address for its callbacks, so the builder must not be copied or
  // moved afterwards. The name is held by reference and has to outlive the builder.
  TreeBuilder(XML_Parser parser, const std::string& name) : parser_(parser), name_(name) {
    XML_SetUserData(parser, this);
    XML_SetElementHandler(parser, &TreeBuilder::OnStart, &TreeBuilder::OnEnd);
    XML_SetCharacterDataHandler(parser, &TreeBuilder::OnText);
    XML_SetStartDoctypeDeclHandler(parser, &TreeBuilder::OnDoctype);
  }

  XmlElement Parse(std::string_view document) {
    // XML_Parse takes the length as an int, so a larger size would be cut by the cast below.
    if (document.size() > static_cast<size_t>(std::numeric_limits<int>::max()))
      throw XmlError(name_, 0, "XML: the document is too large");
    const XML_Status status =
        XML_Parse(parser_, document.data(), static_cast<int>(document.size()), XML_TRUE);
    // Our own refusal is looked at first: stopping the parser also makes XML_Parse fail, and
    // expat's text would then say only that parsing was aborted.
    if (!refusal_.empty()) Fail(refusal_);
    if (status != XML_STATUS_OK) Fail(XML_ErrorString(XML_GetErrorCode(parser_)));
    return std::move(root_);
  }

 private:
  // Expat counts columns from 0 but lines from 1, so only the column is raised by one.
  [[noreturn]] void Fail(const std::string& what) const {
    throw XmlError(name_, XML_GetCurrentLineNumber(parser_),
                   "XML: " + what + " (column " +
                       std::to_string(XML_GetCurrentColumnNumber(parser_) + 1) + ")");
  }

  void Refuse(const std::string& what) {
    // The first reason is kept, because expat may still deliver some callbacks after it has been
    // told to stop.
    if (refusal_.empty()) refusal_ = what;
    XML_StopParser(parser_, XML_FALSE);
  }

  // With namespaces on, expat reports "urn:a|b" for element b in namespace urn:a, and a bare name
  // when there is no namespace; the URI then stays empty.
  static XmlElement Named(const XML_Char* name) {
    XmlElement element;
    const std::string_view full(name);
    const size_t separator = full.find(kNamespaceSeparator);
    if (separator == full.npos) {
      element.localName = full;
    } else {
      element.namespaceUri = full.substr(0, separator);
      element.localName = full.substr(separator + 1);
    }
    return element;
  }

  static void OnStart(void* data, const XML_Char* name, const XML_Char** attributes) {
    auto& self = *static_cast<TreeBuilder*>(data);
    if (self.open_.size() >= kMaxDepth)
      return self.Refuse("elements nested deeper than " + std::to_string(kMaxDepth));
    XmlElement element = Named(name);
    // Names and values alternate up to a null pointer. They are copied because expat's strings
    // last only for the callback.
    for (const XML_Char** a = attributes; *a; a += 2) element.attributes.emplace_back(a[0], a[1]);
    if (self.open_.empty()) {
      self.root_ = std::move(element);
      self.open_.push_back(&self.root_);
    } else {
      XmlElement& parent = *self.open_.back();
      parent.children.push_back(std::move(element));
      // The address is taken after the push, which may move the earlier siblings; those have
      // ended, so no open pointer refers to them.
      self.open_.push_back(&parent.children.back());
    }
  }

  static void OnEnd(void* data, const XML_Char*) {
    auto& self = *static_cast<TreeBuilder*>(data);
    if (!self.open_.empty()) self.open_.pop_back();
  }

  static void OnText(void* data, const XML_Char* text, int length) {
    auto& self = *static_cast<TreeBuilder*>(data);
    if (self.open_.empty()) return;
    // Expat may hand over one run of text in several pieces, so the flag is only ever set and a
    // later blank piece does not clear it.
    for (int i = 0; i < length; ++i)
      if (!IsBlank(text[i])) self.open_.back()->hasText = true;
  }

  static void OnDoctype(void* data, const XML_Char*, const XML_Char*, const XML_Char*, int) {
    static_cast<TreeBuilder*>(data)->Refuse("document type declarations are not supported");
  }

  XML_Parser parser_;
  const std::string& name_;
  XmlElement root_;
  // The elements open at the moment, innermost last. A child's address
  // stays valid while it is open: its parent gets no further children
  // before the child ends.
  std::vector<XmlElement*> open_;
  std::string refusal_;
};

}  // namespace

// A null result means the attribute is absent, while a present but empty one gives a pointer to an
// empty string. The pointer refers into this element and does not outlast it.
const std::string* XmlElement::Attribute(std::string_view name) const {
  for (const auto& [key, value] : attributes)
    if (key == name) return &value;
  return nullptr;
}

XmlElement ParseXml(std::string_view document, const std::string& name) {
  const std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> parser(
      XML_ParserCreateNS("UTF-8", kNamespaceSeparator), &XML_ParserFree);
  // Expat fails to create a parser only when memory runs out: a fault of
  // the machine, not of the document, so no XmlError (a failed check).
  if (!parser) throw std::runtime_error("XML: cannot create a parser: out of memory");
  return TreeBuilder(parser.get(), name).Parse(document);
}

}  // namespace corvmsg_rules
