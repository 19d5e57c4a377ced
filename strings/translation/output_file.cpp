/*
 * Moves whole files between disk and memory as unaltered bytes, and hands failures back as text.
 */
#include "output_file.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "atomic_file.h"

namespace translation {

std::string writeFileAtomically(const std::string& path, std::string_view content) {
  std::string error;
  if (!common::ReplaceFile(path, content, 0644, error)) return error;
  return {};
}

bool readWholeFile(const std::string& path, std::string& content, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot open " + path + ": " + std::strerror(errno);
    return false;
  }
  // An empty file inserts nothing, which sets the fail bit on buffer alone, so the result is empty
  // content and true.
  std::ostringstream buffer;
  buffer << in.rdbuf();
  content = buffer.str();
  return true;
}

}  // namespace translation
