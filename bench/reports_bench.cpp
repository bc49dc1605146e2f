// The base report with biorhythms and a best-day and a bad-day pass over a
// year, against the floor: the same bytes written with one write.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "reckoning/base_report.h"

namespace {

struct ScratchDir {
  ScratchDir() {
    old = std::filesystem::current_path();
    dir = std::filesystem::temp_directory_path() / "marivond-bench";
    std::filesystem::create_directories(dir);
    std::filesystem::current_path(dir);
  }
  ~ScratchDir() {
    std::filesystem::current_path(old);
    std::filesystem::remove_all(dir);
  }
  std::filesystem::path old, dir;
};

std::string Slurp(const char* name) {
  std::ifstream in(name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void BM_BaseReportWithYearScans(benchmark::State& state) {
  ScratchDir scratch;
  for (auto _ : state) {
    std::filesystem::remove("best.txt");
    std::filesystem::remove("bad.txt");
    benchmark::DoNotOptimize(marivond::WriteBaseReport(1980, 3, 15, 2026, 1, 1, 1, 1, 1));
  }
}
BENCHMARK(BM_BaseReportWithYearScans);

void BM_FloorSameBytesOneWrite(benchmark::State& state) {
  ScratchDir scratch;
  marivond::WriteBaseReport(1980, 3, 15, 2026, 1, 1, 1, 1, 1);
  const std::string result = Slurp("result.txt"), best = Slurp("best.txt"), bad = Slurp("bad.txt");
  for (auto _ : state) {
    for (auto [name, bytes] : {std::pair{"result.txt", &result}, {"best.txt", &best}, {"bad.txt", &bad}}) {
      std::FILE* f = std::fopen(name, "wb");
      std::fwrite(bytes->data(), 1, bytes->size(), f);
      std::fclose(f);
    }
  }
  state.counters["bytes"] = static_cast<double>(result.size() + best.size() + bad.size());
}
BENCHMARK(BM_FloorSameBytesOneWrite);

}  // namespace

BENCHMARK_MAIN();
