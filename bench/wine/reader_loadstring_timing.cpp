// Times our reader fetching every string number 0..65535 once into a large
// buffer, as loadstring_timing.exe does with Windows' LoadStringW; prints
// the best round in nanoseconds and a checksum of the fetched lengths.
// Usage: reader_loadstring_timing <library> <rounds>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "reader/string_library.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: reader_loadstring_timing <library> <rounds>\n");
    return 2;
  }
  try {
    const reader::StringLibrary library = reader::StringLibrary::OpenFile(argv[1]);
    const long rounds = std::strtol(argv[2], nullptr, 10);
    char16_t buffer[1024];
    double best = 0;
    unsigned long long checksum = 0;
    for (long round = 0; round < rounds; ++round) {
      const auto start = std::chrono::steady_clock::now();
      for (unsigned id = 0; id <= 0xFFFF; ++id) {
        checksum += static_cast<unsigned long long>(
            library.LoadStringW(static_cast<std::uint16_t>(id), buffer, 1024));
      }
      const std::chrono::duration<double, std::nano> elapsed =
          std::chrono::steady_clock::now() - start;
      if (round == 0 || elapsed.count() < best) best = elapsed.count();
    }
    std::printf("best_ns=%.0f checksum=%llu\n", best, checksum);
    return 0;
  } catch (const reader::ReadError& error) {
    std::fprintf(stderr, "reader_loadstring_timing: %s\n", error.what());
    return 1;
  }
}
