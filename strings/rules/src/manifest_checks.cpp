// Checks of the library's own manifest: its encoding and line ends, and that
// it asks for asInvoker and nothing else.
#include "common/text_codec.h"
#include "library_checks.h"
#include "xml_elements.h"

namespace corvmsg_rules {
namespace {

// The root must be in asm.v1 and the four elements nested below it in asm.v3; OnlyChild compares
// the strings exactly.
const std::string kAsmV1 = "urn:schemas-microsoft-com:asm.v1";
const std::string kAsmV3 = "urn:schemas-microsoft-com:asm.v3";

// Both manifest checks read through here, so a library without a manifest gets this finding from
// each of them. An empty result means the finding is already made and the caller just returns.
std::optional<std::string> ReadManifest(const StringLibrary& library, Findings& findings) {
  auto manifest = library.Manifest();
  if (!manifest) findings.push_back({"no manifest (type 24, name 2)", {}});
  return manifest;
}

// The single child of `parent` that must be `localName` in `namespaceUri`; null after reporting
// otherwise.
const XmlElement* OnlyChild(const XmlElement& parent, const std::string& localName,
                            const std::string& namespaceUri, Findings& findings) {
  // An empty parent reads "holds 0 elements" with no list; children a and b read "holds 2
  // elements: a, b".
  if (parent.children.size() != 1) {
    std::string names;
    for (const XmlElement& child : parent.children)
      names += (names.empty() ? "" : ", ") + child.localName;
    findings.push_back({"<" + parent.localName + "> must hold only <" + localName + ">, holds " +
                            std::to_string(parent.children.size()) + " elements" +
                            (names.empty() ? "" : ": " + names),
                        {}});
    return nullptr;
  }
  const XmlElement& child = parent.children[0];
  if (child.localName != localName || child.namespaceUri != namespaceUri) {
    findings.push_back({"<" + parent.localName + "> holds <" + child.localName +
                            "> in namespace \"" + child.namespaceUri + "\", expected <" +
                            localName + "> in " + namespaceUri,
                        {}});
    return nullptr;
  }
  // Points into parent.children, so the tree must outlive the result and stay unchanged while it
  // is in use.
  return &child;
}

// The comparison is exact, case included: AsInvoker is reported where asInvoker is expected. A
// missing attribute has its own wording because value is null then and must not be dereferenced.
void ExpectAttribute(const XmlElement& element, const char* name, const char* expected,
                     Findings& findings) {
  const std::string* value = element.Attribute(name);
  if (!value || *value != expected)
    findings.push_back({"<" + element.localName + "> " + name + " is " +
                            (value ? "\"" + *value + "\"" : std::string("missing")) +
                            ", expected \"" + expected + "\"",
                        {}});
}

}  // namespace

void CheckManifestEncoding(const StringLibrary& library, Findings& findings) {
  const auto manifest = ReadManifest(library, findings);
  if (!manifest) return;
  const std::string& text = *manifest;
  if (text.rfind("\xEF\xBB\xBF", 0) == 0)
    findings.push_back({"manifest starts with a byte-order mark", {}});
  size_t malformed = 0;
  common::Utf8ToUtf16(text, &malformed);
  // The converted text is dropped; the call is made for the offset it leaves in malformed, where
  // npos stands for no malformed byte.
  if (malformed != text.npos)
    findings.push_back({"manifest is not valid UTF-8 at byte " + std::to_string(malformed), {}});
  size_t line = 1;
  for (size_t i = 0; i < text.size(); ++i) {
    const bool loneLf = text[i] == '\n' && (i == 0 || text[i - 1] != '\r');
    const bool loneCr = text[i] == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n');
    if (loneLf || loneCr) {
      findings.push_back({"manifest line " + std::to_string(line) + " is not ended by CR LF", {}});
      // Stops at the first bad line end, since a manifest with plain LF throughout would otherwise
      // give a finding per line.
      return;
    }
    if (text[i] == '\n') ++line;
  }
  // Past the loop all CRs and LFs are paired, so this catches a last line with no ending at all.
  // The size test comes first because size() - 2 would wrap for an empty or one-byte manifest.
  if (text.size() < 2 || text.compare(text.size() - 2, 2, "\r\n") != 0)
    findings.push_back({"manifest's last line is not ended by CR LF", {}});
}

void CheckManifestContent(const StringLibrary& library, Findings& findings) {
  const auto manifest = ReadManifest(library, findings);
  if (!manifest) return;
  // Declared outside the try because the pointers taken below lead into this tree.
  XmlElement root;
  try {
    root = ParseXml(*manifest, "manifest");
  } catch (const XmlError& e) {
    findings.push_back({e.what(), {}});
    return;
  }
  if (root.localName != "assembly" || root.namespaceUri != kAsmV1) {
    findings.push_back({"root element is <" + root.localName + "> in namespace \"" +
                            root.namespaceUri + "\", expected <assembly> in " + kAsmV1,
                        {}});
    return;
  }
  ExpectAttribute(root, "manifestVersion", "1.0", findings);
  const XmlElement* trustInfo = OnlyChild(root, "trustInfo", kAsmV3, findings);
  // Walks down one element at a time. The first step that fails reports and yields null, and the
  // null passes through the remaining steps without follow-on findings.
  const XmlElement* security =
      trustInfo ? OnlyChild(*trustInfo, "security", kAsmV3, findings) : nullptr;
  const XmlElement* privileges =
      security ? OnlyChild(*security, "requestedPrivileges", kAsmV3, findings) : nullptr;
  const XmlElement* level =
      privileges ? OnlyChild(*privileges, "requestedExecutionLevel", kAsmV3, findings) : nullptr;
  if (!level) return;
  ExpectAttribute(*level, "level", "asInvoker", findings);
  ExpectAttribute(*level, "uiAccess", "false", findings);
  if (!level->children.empty() || level->hasText)
    findings.push_back({"<requestedExecutionLevel> must be empty", {}});
}

}  // namespace corvmsg_rules
