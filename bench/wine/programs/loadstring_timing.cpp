// Times Windows' LoadStringW fetching every string number 0..65535 once into
// a large buffer, repeated a number of rounds; prints the best round in
// nanoseconds and a checksum of the fetched lengths.
// Usage: loadstring_timing <library> <rounds>
#include <windows.h>

#include <cstdio>
#include <cwchar>

int wmain(int argc, wchar_t** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: loadstring_timing <library> <rounds>\n");
    return 2;
  }
  HMODULE library = LoadLibraryExW(argv[1], nullptr, LOAD_LIBRARY_AS_DATAFILE);
  if (library == nullptr) {
    std::fprintf(stderr, "loadstring_timing: cannot load %ls (error %lu)\n", argv[1],
                 GetLastError());
    return 1;
  }
  const long rounds = std::wcstol(argv[2], nullptr, 10);
  LARGE_INTEGER frequency;
  QueryPerformanceFrequency(&frequency);
  wchar_t buffer[1024];
  double best = 0;
  unsigned long long checksum = 0;
  for (long round = 0; round < rounds; ++round) {
    LARGE_INTEGER start, stop;
    QueryPerformanceCounter(&start);
    for (UINT id = 0; id <= 0xFFFF; ++id) checksum += LoadStringW(library, id, buffer, 1024);
    QueryPerformanceCounter(&stop);
    const double ns = 1e9 * static_cast<double>(stop.QuadPart - start.QuadPart) /
                      static_cast<double>(frequency.QuadPart);
    if (round == 0 || ns < best) best = ns;
  }
  std::printf("best_ns=%.0f checksum=%llu\n", best, checksum);
  return 0;
}
