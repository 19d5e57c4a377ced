// Times opening a string library and fetching its texts.
//   reader_benchmark [benchmark flags] [path/to/corvmsg.dll]
// The library is the argument, else $CORVMSG_DLL, else the one in the build tree.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <iostream>
#include <string>

#include "reader/string_library.h"

namespace {

std::string libraryPath = DEFAULT_LIBRARY;

// Open the file and fetch every number 0..65535 once.
void OpenAndFetchAll(benchmark::State& state) {
  for (auto _ : state) {
    const auto library = reader::StringLibrary::OpenFile(libraryPath);
    char16_t buffer[512];
    int total = 0;
    for (uint32_t id = 0; id <= 0xFFFF; ++id)
      total += library.LoadStringW(static_cast<uint16_t>(id), buffer, 512);
    benchmark::DoNotOptimize(total);
  }
}
BENCHMARK(OpenAndFetchAll)->Unit(benchmark::kMillisecond);

void OpenOnly(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(reader::StringLibrary::OpenFile(libraryPath));
}
BENCHMARK(OpenOnly)->Unit(benchmark::kMicrosecond);

// One LoadStringW-style fetch, cycling over all numbers; items = fetches.
void FetchWide(benchmark::State& state) {
  const auto library = reader::StringLibrary::OpenFile(libraryPath);
  char16_t buffer[512];
  uint32_t id = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(library.LoadStringW(static_cast<uint16_t>(id++), buffer, 512));
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(FetchWide);

void FetchAnsi(benchmark::State& state) {
  const auto library = reader::StringLibrary::OpenFile(libraryPath);
  char buffer[512];
  uint32_t id = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(library.LoadStringA(static_cast<uint16_t>(id++), buffer, 512));
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(FetchAnsi);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (const char* fromEnvironment = std::getenv("CORVMSG_DLL")) libraryPath = fromEnvironment;
  if (argc > 1) libraryPath = argv[1];
  try {
    reader::StringLibrary::OpenFile(libraryPath);
  } catch (const reader::ReadError& e) {
    std::cerr << "reader_benchmark: " << e.what() << "\n";
    return 2;
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
