// The shared pieces for outside input and messages: where an input error
// lies, reading a whole file, hexadecimal numbers.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <utility>

#include "common/hex.h"
#include "common/input_error.h"
#include "common/read_file.h"
#include "scratch_folder.h"

namespace {

namespace fs = std::filesystem;

TEST(InputError, SaysWhereTheFaultLies) {
  const struct {
    const char* file;
    size_t line;
    const char* what;
  } cases[] = {
      {"de.po", 12, "de.po:12: no msgstr"},
      {"lib.dll", 0, "lib.dll: no msgstr"},
      {"", 0, "no msgstr"},
  };
  for (const auto& c : cases) {
    const common::InputError error(c.file, c.line, "no msgstr");
    EXPECT_STREQ(error.what(), c.what);
    EXPECT_EQ(error.File(), c.file);
    EXPECT_EQ(error.Line(), c.line);
    EXPECT_EQ(error.Message(), "no msgstr");
  }
}

class ReadWholeFile : public testsupport::ScratchFolder {};

TEST_F(ReadWholeFile, ReadsEveryByteAndRefusesWhatItCannotRead) {
  const fs::path& folder = folder_;
  const std::string path = (folder / "data.bin").string();
  // The explicit length keeps the zero byte, at which a plain C string would end. The CR LF and
  // 0xFF would show a read that translates line ends or stops at odd bytes.
  const std::string bytes("a\0\xFF\r\nz", 6);
  std::ofstream(path, std::ios::binary) << bytes;
  EXPECT_EQ(common::ReadFile(path), bytes);
  EXPECT_EQ(common::ReadFile("/dev/null"), "");  // a device has no size to reserve

  // The file has six bytes, so a limit of 5 is the nearest one that must refuse it.
  const struct {
    std::string path;
    size_t limit;
    const char* why;
  } refused[] = {
      {(folder / "missing.bin").string(), 100, "No such file"},
      {folder.string(), 100, "it is a folder"},
      {path, 5, "larger than 5 bytes"},
  };
  for (const auto& r : refused) {
    try {
      common::ReadFile(r.path, r.limit);
      // Reached only when nothing was thrown; without it a read that wrongly succeeded would pass
      // unnoticed.
      ADD_FAILURE() << r.path << " was read";
    } catch (const common::InputError& e) {
      EXPECT_EQ(e.File(), r.path);
      EXPECT_NE(e.Message().find(r.why), std::string::npos) << e.what();
    }
  }
}

// A regular file is read up to its limit; nothing at the path is no file.
// (What is not a regular file is refused by the hive reader's tests.)
class ReadRegularFile : public testsupport::ScratchFolder {};

TEST_F(ReadRegularFile, ReadsUpToTheLimitAndTellsAMissingFile) {
  const fs::path& folder = folder_;
  const std::string path = (folder / "data.bin").string();
  const std::string bytes("a\0\xFF\r\nz", 6);
  std::ofstream(path, std::ios::binary) << bytes;

  // A limit equal to the size still reads the file; 5, one less, throws below. A missing file is
  // an empty optional here, where ReadFile throws.
  EXPECT_EQ(common::ReadRegularFile(path, 6), bytes);
  EXPECT_EQ(common::ReadRegularFile((folder / "missing.bin").string()), std::nullopt);
  try {
    common::ReadRegularFile(path, 5);
    ADD_FAILURE() << "a file over the limit was read";
  } catch (const common::InputError& e) {
    EXPECT_EQ(e.what(), path + ": cannot read the file: larger than 5 bytes");
  }
}

// The error the next read(2) of this process fails with once, before it
// reads anything; 0: none. The test program's own read stands in for the C
// library's, so that a fault of the machine can be made to order.
int failNextRead = 0;

}  // namespace

extern "C" ssize_t read(int fd, void* buffer, size_t size) {
  if (failNextRead != 0) {
    errno = std::exchange(failNextRead, 0);
    return -1;
  }
  static const auto kNext =
      reinterpret_cast<ssize_t (*)(int, void*, size_t)>(dlsym(RTLD_NEXT, "read"));
  return kNext(fd, buffer, size);
}

namespace {

// A read that a signal interrupts is read again; one that fails says why.
TEST_F(ReadRegularFile, ReadsAgainWhenInterruptedAndSaysWhyAReadFailed) {
  const std::string path = (folder_ / "data.bin").string();
  std::ofstream(path, std::ios::binary) << "whole";
  failNextRead = EINTR;
  EXPECT_EQ(common::ReadRegularFile(path), "whole");
  failNextRead = EIO;
  try {
    common::ReadRegularFile(path);
    ADD_FAILURE() << "a failed read gave a file";
  } catch (const common::InputError& e) {
    EXPECT_EQ(e.what(), path + ": cannot read the file: " + std::strerror(EIO));
  }
  EXPECT_EQ(failNextRead, 0);
}

// The width is a minimum that counts digits without the prefix: 0x409 at width 4 gains one zero,
// while 0x12345 at width 2 keeps all five digits. Zero at width 2 gives two digits.
TEST(Hex, UpperCaseDigitsPaddedToTheWidthAfterThePrefix) {
  EXPECT_EQ(common::Hex(0x409), "0x409");
  EXPECT_EQ(common::Hex(0xA), "0xA");
  EXPECT_EQ(common::Hex(0x409, 4), "0x0409");
  EXPECT_EQ(common::Hex(0x409, 4, ""), "0409");
  EXPECT_EQ(common::Hex(0x142, 4, "U+"), "U+0142");
  EXPECT_EQ(common::Hex(0xFEEF04BD, 8), "0xFEEF04BD");
  EXPECT_EQ(common::Hex(0, 2, ""), "00");
  EXPECT_EQ(common::Hex(0x12345, 2, ""), "12345");
  EXPECT_EQ(common::Hex(UINT64_MAX), "0xFFFFFFFFFFFFFFFF");
}

}  // namespace
