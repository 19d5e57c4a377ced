// A small XML element reader, enough for an application manifest: elements,
// attributes, namespaces, comments and the XML declaration. No DTDs, no
// processing of character data beyond noting that it is there.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace corvmsg_rules {

class XmlError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct XmlElement {
  std::string namespaceUri;
  std::string localName;
  // Attributes other than namespace declarations, by their written names.
  std::vector<std::pair<std::string, std::string>> attributes;
  std::vector<XmlElement> children;
  bool hasText = false;  // non-blank character data directly inside

  const std::string* attribute(std::string_view name) const;
};

// Throws XmlError naming the byte offset of the first thing it cannot read.
XmlElement parseXml(std::string_view document);

}  // namespace corvmsg_rules
