// Shared by the translation tests: the built English library, the strtable
// tool and gettext's programs run as child processes, and a scratch folder.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "reader/string_library.h"

namespace translation_test {

inline const reader::StringLibrary& English() {
  static const reader::StringLibrary library = reader::StringLibrary::OpenFile(CORVMSG_DLL);
  return library;
}

struct Output {
  int status = -1;
  std::string out;  // standard output and standard error together
};

// Runs a shell command line and collects what it prints.
inline Output RunShell(const std::string& commandLine) {
  FILE* pipe = popen((commandLine + " 2>&1").c_str(), "r");
  Output result;
  char chunk[4096];
  while (size_t n = fread(chunk, 1, sizeof chunk, pipe)) result.out.append(chunk, n);
  const int status = pclose(pipe);
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

inline Output Strtable(const std::string& arguments) {
  return RunShell(std::string(STRTABLE_TOOL) + " " + arguments);
}

inline std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

inline void WriteFile(const std::filesystem::path& path, const std::string& content) {
  std::ofstream(path, std::ios::binary) << content;
}

// A folder of its own for each test, removed afterwards.
class ScratchFolder : public testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() /
              ("translation-test-" + std::to_string(::getpid()) + "-" +
               testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }
  std::string Path(const std::string& name) const { return (folder_ / name).string(); }

  std::filesystem::path folder_;
};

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
