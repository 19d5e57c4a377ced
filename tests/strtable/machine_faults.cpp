// Loaded into strtable with LD_PRELOAD, makes library calls fail as they do
// only when the machine is at fault, so that a test sees what strtable makes
// of such a fault: XML_ParserCreateNS creates no parser (as when memory runs
// out) while FAIL_XML_PARSER is set; iconv_open knows no conversion from or
// to the name in MISSING_ICONV_CODE_PAGE (as a system without that code
// page); fsync of a folder fails while FAIL_FOLDER_SYNC is set, with EINVAL
// (as on a file system that cannot sync a folder) when it says EINVAL, else
// with EIO (an I/O error); and while INTERRUPT_WRITES is set a write to a
// regular file is first interrupted by a signal before it writes anything,
// then writes at most 7 bytes (as a slow device may). Otherwise all are the
// libraries' own.
#include <dlfcn.h>
#include <expat.h>
#include <iconv.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

template <typename Function>
Function Next(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" {

XML_Parser XML_ParserCreateNS(const XML_Char* encoding, XML_Char separator) {
  if (std::getenv("FAIL_XML_PARSER") != nullptr) return nullptr;
  static const auto kNext = Next<XML_Parser (*)(const XML_Char*, XML_Char)>("XML_ParserCreateNS");
  return kNext(encoding, separator);
}

iconv_t iconv_open(const char* to, const char* from) {
  const char* missing = std::getenv("MISSING_ICONV_CODE_PAGE");
  if (missing != nullptr && (std::strcmp(to, missing) == 0 || std::strcmp(from, missing) == 0)) {
    errno = EINVAL;
    return reinterpret_cast<iconv_t>(-1);
  }
  static const auto kNext = Next<iconv_t (*)(const char*, const char*)>("iconv_open");
  return kNext(to, from);
}

int fsync(int fd) {
  struct stat status {};
  const char* failure = std::getenv("FAIL_FOLDER_SYNC");
  if (failure != nullptr && fstat(fd, &status) == 0 && S_ISDIR(status.st_mode)) {
    errno = std::strcmp(failure, "EINVAL") == 0 ? EINVAL : EIO;
    return -1;
  }
  static const auto kNext = Next<int (*)(int)>("fsync");
  return kNext(fd);
}

ssize_t write(int fd, const void* data, size_t size) {
  constexpr size_t kMostBytes = 7;
  static bool interrupted = false;
  struct stat status {};
  if (std::getenv("INTERRUPT_WRITES") != nullptr && fstat(fd, &status) == 0 &&
      S_ISREG(status.st_mode)) {
    interrupted = !interrupted;
    if (interrupted) {
      errno = EINTR;
      return -1;
    }
    size = std::min(size, kMostBytes);
  }
  static const auto kNext = Next<ssize_t (*)(int, const void*, size_t)>("write");
  return kNext(fd, data, size);
}

}  // extern "C"
