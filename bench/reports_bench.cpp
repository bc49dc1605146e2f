// Every writer against its floor: the same bytes written with one fwrite per
// file, after the same deletes as the program makes before the writer runs.
// Both run in a scratch directory on tmpfs (/dev/shm) when there is one, so
// that the disk does not set the ratio; compare the CPU columns.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "books/dream_book.h"
#include "books/name_book.h"
#include "horoscopes/horoscopes.h"
#include "pages/pages.h"
#include "reckoning/base_report.h"
#include "reckoning/clock.h"
#include "reckoning/pythagoras.h"
#include "report/cp1251.h"
#include "report/work_files.h"
#include "socionics/descriptions.h"
#include "socionics/relations.h"

namespace {

using namespace marivond;

struct ScratchDir {
  ScratchDir() {
    old = std::filesystem::current_path();
    const std::filesystem::path shm = "/dev/shm";
    // /dev/shm is used when it is a directory, else the system's temp directory. The subdirectory
    // name is fixed, so the next line clears what an earlier run left behind.
    dir = (std::filesystem::is_directory(shm) ? shm : std::filesystem::temp_directory_path()) / "marivond-bench";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::filesystem::current_path(dir);
  }
  // Goes back to the old working directory before removing the scratch one, so the process is
  // never left inside a removed directory.
  ~ScratchDir() {
    std::filesystem::current_path(old);
    std::filesystem::remove_all(dir);
  }
  std::filesystem::path old, dir;
};

// Reads the whole file as raw bytes. If the file cannot be opened, the iterator range is empty and
// the result is an empty string.
std::string Slurp(const char* name) {
  std::ifstream in(name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// One request as the program makes it: the files cleared before each run, the files whose bytes
// the floor rewrites, and the call that writes them.
struct Writer {
  const char* name;
  std::vector<const WorkFile*> deleted;  // what the request deletes before it writes
  std::vector<const WorkFile*> written;
  std::function<void()> run;
};

void Delete(const Writer& w) {
  for (const WorkFile* f : w.deleted) DeleteWorkFile(*f);
}

// Each iteration deletes and then writes. Every run therefore starts from the same files the
// program would have before this request, e.g. day_lists starts with neither the best nor the bad
// list.
void RunWriter(benchmark::State& state, const Writer& w) {
  ScratchDir scratch;
  for (auto _ : state) {
    Delete(w);
    w.run();
  }
}

// The writer runs once here, outside the timed loop, only to capture its output. The loop then
// repeats the deletes and one fopen, fwrite and fclose per file, so producing the bytes is left
// out of the time.
void RunFloor(benchmark::State& state, const Writer& w) {
  ScratchDir scratch;
  Delete(w);
  w.run();
  std::vector<std::pair<const char*, std::string>> files;
  std::size_t bytes = 0;
  // Only the files in `written` are copied: full_horoscope deletes the best and bad lists but
  // rewrites only the result file.
  for (const WorkFile* f : w.written) {
    files.emplace_back(f->name, Slurp(f->name));
    bytes += files.back().second.size();
  }
  for (auto _ : state) {
    Delete(w);
    for (const auto& [name, content] : files) {
      std::FILE* out = std::fopen(name, "wb");
      std::fwrite(content.data(), 1, content.size(), out);
      std::fclose(out);
    }
  }
  // The total size of one iteration's files, shown beside the times.
  state.counters["bytes"] = static_cast<double>(bytes);
}

std::vector<Writer> Writers() {
  return {
      {"day_lists", {&kBestFile, &kBadFile}, {&kResultFile, &kBestFile, &kBadFile},
       [] { WriteBaseReport(1980, 3, 15, 2026, 1, 1, 1, 1, 1); }},
      {"full_horoscope", {&kBestFile, &kBadFile}, {&kResultFile},
       [] {
         // The same calls as Button1Click and CallHoroscopes with all eight boxes ticked. The
         // current date 2026-12-13 matches the clock fixed in main.
         WriteBaseReport(1980, 3, 15, 2026, 12, 13, 1, 0, 0);
         WriteSelectedHoroscopes(1980, 74, 1, 1, 1, 1, 1);
         WriteZodiacHoroscope(74);
         WriteDruidHoroscope(74);
       }},
      {"square_reading", {}, {&kSquareFile},
       [] {
         const SquareFill fill = FillSquare("15", "03", "1980");
         WritePythagorasReading(fill.counts, RowSums(fill.counts));
       }},
      {"name", {}, {&kNameFile}, [] { WriteNameMeaning("Ольга"_cp); }},
      {"dream", {}, {&kDreamFile}, [] { WriteDreamMeaning(DreamKeys().front()); }},
      {"male_description", {}, {&kSocioFile}, [] { WriteMaleTypeTextFull("Гамлет"_cp); }},
      {"female_description", {}, {&kSocioFile}, [] { WriteFemaleTypeText("Маргарита"_cp); }},
      {"relation", {}, {&kSocioFile}, [] { WriteRelationText(LookUpRelation("Гамлет"_cp, "Маргарита"_cp)); }},
      {"help_page", {}, {&kHelpFile}, [] { WriteHelpDocument(); }},
      {"terms_page", {}, {&kTermsFile}, [] { WriteTermsDocument("author@example.org"); }},
  };
}

}  // namespace

int main(int argc, char** argv) {
  // A fixed clock, so every run writes the same report whatever the real date.
  SetClockSource([] { return LocalDateTime{2026, 12, 13, 14, 5, 9}; });
  // The registered lambdas keep references into this vector and run later, inside
  // RunSpecifiedBenchmarks, so it must stay unchanged until then.
  static const std::vector<Writer> writers = Writers();
  for (const Writer& w : writers) {
    // Each request gets a pair named "<name>/writer" and "<name>/floor", to be compared by their
    // CPU columns.
    benchmark::RegisterBenchmark((std::string(w.name) + "/writer").c_str(),
                                 [&w](benchmark::State& state) { RunWriter(state, w); });
    benchmark::RegisterBenchmark((std::string(w.name) + "/floor").c_str(),
                                 [&w](benchmark::State& state) { RunFloor(state, w); });
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
