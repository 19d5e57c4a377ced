// The element tree of an XML document as an application manifest needs it:
// elements with their namespaces, attributes and children. Read with expat,
// a conforming parser: what expat refuses as not well-formed is refused
// here, as Windows refuses to load a library whose manifest is not.
// Document type declarations are refused too (a manifest has none, and they
// would let entities expand without bound).
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/input_error.h"

namespace corvmsg_rules {

// A document that is not well-formed XML, or one this reader refuses;
// what() names the line ("manifest:3: ...") and the column.
class XmlError : public common::InputError {
 public:
  using common::InputError::InputError;
};

struct XmlElement {
  std::string namespaceUri;
  std::string localName;
  // Attributes other than namespace declarations: an unprefixed one by its
  // name, a prefixed one as "<namespace URI>|<local name>".
  std::vector<std::pair<std::string, std::string>> attributes;
  std::vector<XmlElement> children;
  bool hasText = false;  // non-blank character data directly inside

  const std::string* Attribute(std::string_view name) const;
};

// The root element of `document`; `name` stands for the document in errors.
// Throws XmlError for a document it refuses, std::runtime_error when no
// parser can be created (memory ran out).
XmlElement ParseXml(std::string_view document, const std::string& name);

}  // namespace corvmsg_rules
