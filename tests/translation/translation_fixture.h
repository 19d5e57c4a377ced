// Shared by the translation tests: the built English library, the strtable
// tool and gettext's programs run as child processes, and a scratch folder.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "read_bytes.h"
#include "reader/string_library.h"
#include "scratch_folder.h"
#include "tool_run.h"

namespace translation_test {

inline const reader::StringLibrary& English() {
  static const reader::StringLibrary kLibrary = reader::StringLibrary::OpenFile(CORVMSG_DLL);
  return kLibrary;
}

using Output = testsupport::ToolRun;

// Runs a shell command line; `out` holds standard output and standard error
// together.
inline Output RunShell(const std::string& commandLine) {
  return testsupport::RunShell(commandLine + " 2>&1");
}

inline Output Strtable(const std::string& arguments) {
  return RunShell(std::string(STRTABLE_TOOL) + " " + arguments);
}

inline std::string ReadFile(const std::filesystem::path& path) {
  return testsupport::ReadBytes(path);
}

inline void WriteFile(const std::filesystem::path& path, const std::string& content) {
  std::ofstream(path, std::ios::binary) << content;
}

using testsupport::ScratchFolder;

// A PO file of the given entries ("msgctxt ... msgstr ..." blocks) after a
// German header.
inline std::string GermanPo(const std::string& entries) {
  return "msgid \"\"\n"
         "msgstr \"\"\n"
         "\"Language: de\\n\"\n"
         "\"Content-Type: text/plain; charset=UTF-8\\n\"\n\n" +
         entries;
}

}  // namespace translation_test
