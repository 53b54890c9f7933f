// The system's word lists at start, beside a bundled list, in one run:
//   first read   converting a list of /usr/share/dict and writing its copy (the first time it
//                is chosen)
//   cached       finding the copy fresh and reading it into the store (every later time)
//   bundled      reading the bundled "English" list into the store
// Counters give each system list's entries kept and left out. Lists not installed are skipped.
//   system_lists_bench [--benchmark_repetitions=5 ...]
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "platform/files.h"
#include "platform/random.h"
#include "wordlists/dictionary.h"
#include "wordlists/system_lists.h"

namespace fs = std::filesystem;
using namespace ruzoror;
using namespace ruzoror::wordlists;

namespace {

const fs::path Scratch = fs::temp_directory_path() / "ruzoror-system-lists-bench";

// A system folder holding just `file` (a link to the installed one), and a cache folder.
struct OneList {
  fs::path system, cache;
  explicit OneList(const std::string& file) {
    system = Scratch / file / "system";
    cache = Scratch / file / "cache";
    fs::remove_all(Scratch / file);
    fs::create_directories(system);
    fs::create_symlink(fs::path("/usr/share/dict") / file, system / file);
  }
  // The lists found, each converted unless its copy is fresh.
  std::vector<CatalogueEntry> lists() {
    std::vector<CatalogueEntry> found = SystemLists(system.string(), cache.string());
    for (const CatalogueEntry& entry : found) EnsureSystemCopy(entry);
    return found;
  }
};

void FirstRead(benchmark::State& state, const SystemList* known) {
  OneList one(known->File);
  for (auto _ : state) {
    state.PauseTiming();
    fs::remove_all(one.cache);
    state.ResumeTiming();
    benchmark::DoNotOptimize(one.lists());
  }
  const ConvertedList converted =
      ConvertSystemList(platform::readFile("/usr/share/dict/" + std::string(known->File)),
                        known->NounsCapitalised);
  state.counters["kept"] = static_cast<double>(converted.Kept);
  state.counters["left_out"] = static_cast<double>(converted.LeftOut());
  state.counters["unshowable"] = static_cast<double>(converted.Unshowable);
  state.counters["not_words"] = static_cast<double>(converted.NotWords);
  state.counters["names"] = static_cast<double>(converted.Names);
  state.counters["duplicates"] = static_cast<double>(converted.Duplicates);
}

void Cached(benchmark::State& state, const SystemList* known) {
  OneList one(known->File);
  one.lists();
  platform::Random random;
  for (auto _ : state) {
    tDictionary store(random, one.lists(), nullptr, 1);
    benchmark::DoNotOptimize(store.ActiveText().size());
  }
}

void Bundled(benchmark::State& state) {
  platform::Random random;
  for (auto _ : state) {
    tDictionary store(
        random, {{"English", RUZOROR_PROGRAM_DIR "/DICT/English.DICT", ListOrigin::Program, {}, false}},
        nullptr, 1);
    benchmark::DoNotOptimize(store.ActiveText().size());
  }
}

}  // namespace

int main(int argc, char** argv) {
  for (const SystemList& known : KnownSystemLists()) {
    if (!fs::exists(fs::path("/usr/share/dict") / known.File)) continue;
    benchmark::RegisterBenchmark(("first read/" + std::string(known.File)).c_str(), FirstRead,
                                 &known)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("cached/" + std::string(known.File)).c_str(), Cached, &known)
        ->Unit(benchmark::kMillisecond);
  }
  benchmark::RegisterBenchmark("bundled/English", Bundled)->Unit(benchmark::kMillisecond);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  fs::remove_all(Scratch);
  return 0;
}
