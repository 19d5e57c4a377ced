// Input that cannot be used: a file that cannot be read, or one whose
// content is malformed. Every reader of an outside file throws this type or
// one derived from it, so that a caller can refuse any of them in one place
// and say where the fault lies.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

namespace common {

class InputError : public std::runtime_error {
 public:
  // `line` counts from 1; 0 when the fault has no line (a file that cannot
  // be opened, a binary file). `file` may be empty when no file is involved.
  InputError(const std::string& file, std::size_t line, const std::string& message);

  const std::string& File() const { return file_; }
  std::size_t Line() const { return line_; }
  // What is wrong, without the file and line.
  const std::string& Message() const { return message_; }

 private:
  std::string file_;
  std::size_t line_;
  std::string message_;
};

// "FILE:LINE: message", "FILE: message" without a line, "message" without a
// file: the form of what() for every InputError.
std::string Located(const std::string& file, std::size_t line, const std::string& message);

}  // namespace common
