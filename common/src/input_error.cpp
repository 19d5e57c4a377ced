/*
 * Composes an input fault's what() text once, at construction, and keeps its parts for separate
 * reading.
 */
#include "common/input_error.h"

namespace common {

std::string Located(const std::string& file, std::size_t line, const std::string& message) {
  // Without a file the line number is dropped too, even a nonzero one.
  if (file.empty()) return message;
  return file + (line ? ":" + std::to_string(line) : std::string()) + ": " + message;
}

InputError::InputError(const std::string& file, std::size_t line, const std::string& message)
    : std::runtime_error(Located(file, line, message)),
      file_(file),
      line_(line),
      message_(message) {}

}  // namespace common
