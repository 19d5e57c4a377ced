// Running a program from a test through the shell, as a user's command line
// does: its exit status and what it wrote to standard output and standard
// error.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

namespace testsupport {

struct ToolRun {
  int status = -1;  // the exit status; -1 when the program did not exit (a signal)
  std::string out;
  std::string err;  // empty when the command line sends standard error elsewhere ("2>&1")
};

// `text` as one word of a shell command line, whatever it holds.
inline std::string ShellQuoted(std::string_view text) {
  std::string quoted = "'";
  for (const char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// Runs `commandLine` with /bin/sh. Redirections in it come first: "2>&1"
// puts standard error into `out`, in the order the program wrote both.
inline ToolRun RunShell(const std::string& commandLine) {
  ToolRun run;
  std::string errFile = (std::filesystem::temp_directory_path() / "tool-run-XXXXXX").string();
  const int fd = mkstemp(errFile.data());
  if (fd < 0) return run;
  close(fd);
  FILE* pipe = popen(("{ " + commandLine + "\n} 2>" + ShellQuoted(errFile)).c_str(), "r");
  if (pipe) {
    char chunk[4096];
    while (size_t n = fread(chunk, 1, sizeof chunk, pipe)) run.out.append(chunk, n);
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::ostringstream err;
  err << std::ifstream(errFile, std::ios::binary).rdbuf();
  run.err = err.str();
  std::filesystem::remove(errFile);
  return run;
}

}  // namespace testsupport
