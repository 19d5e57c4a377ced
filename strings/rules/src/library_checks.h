// The checks behind the rows of the check table, each defined beside its
// rule. Private to the rules: other libraries see the rows (check.h), not
// the functions.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "corvmsg_rules/check.h"
#include "reader_types.h"

namespace corvmsg_rules {

void CheckMachine(const StringLibrary&, Findings&);
void CheckSubsystem(const StringLibrary&, Findings&);
void CheckVersions(const StringLibrary&, Findings&);
void CheckDllFlag(const StringLibrary&, Findings&);
void CheckNoExports(const StringLibrary&, Findings&);
void CheckResourceTypes(const StringLibrary&, Findings&);
void CheckResourceNames(const StringLibrary&, Findings&);
void CheckBlockLayout(const StringLibrary&, Findings&);
void CheckBlocksHoldText(const StringLibrary&, Findings&);
void CheckNoNul(const StringLibrary&, Findings&);
void CheckRepertoire(const StringLibrary&, Findings&);
std::string RepertoireRule();
void CheckNoQuotes(const StringLibrary&, Findings&);
void CheckTextLength(const StringLibrary&, Findings&);
std::string LengthRule();
void CheckNoCrLf(const StringLibrary&, Findings&);
void CheckNoTrailingBlank(const StringLibrary&, Findings&);
void CheckNoDoublePercent(const StringLibrary&, Findings&);
void CheckVersionFixedPart(const StringLibrary&, Findings&);
void CheckManifestEncoding(const StringLibrary&, Findings&);
void CheckManifestContent(const StringLibrary&, Findings&);

// The rules behind the language and code page rows (check.h).
void CheckLanguagesAre(const StringLibrary&, Findings&, uint32_t language);
void CheckCodePagesAre(const StringLibrary&, Findings&, uint32_t codePage);
void CheckVersionStringsKeyed(const StringLibrary&, Findings&, std::u16string_view key);
std::string VersionStringsRule(uint16_t language, uint16_t codePage);
void CheckVersionTranslationIs(const StringLibrary&, Findings&, uint16_t language,
                               uint16_t codePage);

}  // namespace corvmsg_rules
