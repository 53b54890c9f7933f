// Word-list speed and memory, each printed as a ratio measured in this one run (of the fastest
// of five repetitions each):
//   LoadList of a plain 64 MiB list        / reading the same file into memory   (at most 1.25)
//   LoadList of the same list as a ZIP     / zlib's raw inflate of its member     (at most 1.10)
//   RandomEntry on the 64 MiB list         / RandomEntry on a 1 MiB list          (at most 1.5)
//                                          / RandomEntry on a 16 MiB list         (for comparison)
//   peak memory while loading the default list, above the empty program's / its text size
//                                                                                 (at most 2.5)
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <string>

#include "platform/files.h"
#include "platform/random.h"
#include "program_folder.h"
#include "wordlists/dictionary.h"
#include "wordlists/packing.h"
#include "wordlists/unzip_dict.h"

namespace fs = std::filesystem;
using namespace ruzoror;
using namespace ruzoror::wordlists;

namespace {

struct Fixture {
  fs::path dir;
  std::string zipBytes;
  ZipMember member;
  platform::Random random;
  std::unique_ptr<tDictionary> big;     // "big" (plain), "big zip"
  std::unique_ptr<tDictionary> small;   // 1 MiB
  std::unique_ptr<tDictionary> medium;  // 16 MiB: past the caches, a quarter of the big one
};
Fixture* fixture = nullptr;

// Entries of realistic shape: a word and a few senses, about 110 bytes a line.
std::string makeList(std::size_t bytes, unsigned seed) {
  static const char* words[] = {"quick", "brown", "lazy",  "river", "stone", "green", "light",
                                "under", "music", "paper", "north", "sweet", "ocean", "table"};
  std::string text;
  text.reserve(bytes + 256);
  unsigned state = seed;
  auto next = [&] { return state = state * 1103515245u + 12345u, (state >> 16) & 0x7FFF; };
  for (int n = 0; text.size() < bytes; ++n) {
    text += words[next() % 14];
    text += words[next() % 14];
    text += std::to_string(n) + "=[N]";
    const int senses = 1 + static_cast<int>(next() % 3);
    for (int s = 0; s < senses; ++s) {
      if (s) text += "![V]";
      for (int w = 0; w < 6; ++w) (text += ' ') += words[next() % 14];
    }
    text += "\r\n";
  }
  return text;
}

long peakKilobytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  return -1;
}

// Run in a fresh process: the peak before and after building a store that loads the first list.
int peakMemoryChild(const std::string& folder) {
  platform::Random random;
  const long before = peakKilobytes();
  tDictionary store(random, folder, nullptr, 1);
  const long after = peakKilobytes();
  std::printf("%ld %ld %zu\n", before, after, store.ActiveText().size());
  return 0;
}

void ReadFilePlain(benchmark::State& state) {
  const std::string path = (fixture->dir / "big.DICT").string();
  for (auto _ : state) benchmark::DoNotOptimize(platform::readFile(path));
}
void LoadListPlain(benchmark::State& state) {
  for (auto _ : state) {
    fixture->big->ClearActiveText();
    fixture->big->LoadList(0);
    benchmark::DoNotOptimize(fixture->big->ActiveText().data());
  }
}
void InflateOnly(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(InflateMember(fixture->zipBytes, fixture->member));
}
void LoadListZip(benchmark::State& state) {
  for (auto _ : state) {
    fixture->big->ClearActiveText();
    fixture->big->LoadList(1);
    benchmark::DoNotOptimize(fixture->big->ActiveText().data());
  }
}
void RandomEntryBig(benchmark::State& state) {
  fixture->big->ClearActiveText();
  fixture->big->LoadList(0);
  tDictionaryEntry entry;
  for (auto _ : state) {
    fixture->big->RandomEntry(entry);
    benchmark::DoNotOptimize(entry.Headword.data());
  }
}
void RandomEntryMedium(benchmark::State& state) {
  tDictionaryEntry entry;
  for (auto _ : state) {
    fixture->medium->RandomEntry(entry);
    benchmark::DoNotOptimize(entry.Headword.data());
  }
}
void RandomEntrySmall(benchmark::State& state) {
  tDictionaryEntry entry;
  for (auto _ : state) {
    fixture->small->RandomEntry(entry);
    benchmark::DoNotOptimize(entry.Headword.data());
  }
}

class Collector : public benchmark::ConsoleReporter {
 public:
  std::map<std::string, double> seconds;
  // The fastest of the repetitions: on a shared machine the others measure its neighbours too.
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration) continue;
      const double t = run.GetAdjustedRealTime();
      auto [it, added] = seconds.emplace(run.run_name.function_name, t);
      if (!added && t < it->second) it->second = t;
    }
    ConsoleReporter::ReportRuns(runs);
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "--peak-memory-child") return peakMemoryChild(argv[2]);

  // The lists' folder goes last, with everything in it, however the run ends.
  const ruzoror::testing::ProgramFolder folder;
  Fixture f;
  fixture = &f;
  f.dir = folder.path();
  std::cout << "Making a 64 MiB list ..." << std::endl;
  {
    const std::string text = makeList(64u << 20, 1);
    folder.put("big.DICT", text);
    f.zipBytes = PackList(text, "big.txt");
    folder.put("big zip.DICT", f.zipBytes);
    f.member = *FindFirstMember(f.zipBytes);
  }
  const fs::path smallDir = f.dir / "small";
  folder.put("small/small.DICT", makeList(1u << 20, 2));
  f.big = std::make_unique<tDictionary>(f.random, f.dir.string(), nullptr, 0);
  f.small = std::make_unique<tDictionary>(f.random, smallDir.string(), nullptr, 1);
  const fs::path mediumDir = f.dir / "medium";
  folder.put("medium/medium.DICT", makeList(16u << 20, 3));
  f.medium = std::make_unique<tDictionary>(f.random, mediumDir.string(), nullptr, 1);

  auto measure = [](const char* name, void (*run)(benchmark::State&)) {
    return benchmark::RegisterBenchmark(name, run)->Repetitions(5)->MinTime(0.5);
  };
  measure("ReadFile/plain64MiB", ReadFilePlain)->Unit(benchmark::kMillisecond);
  measure("LoadList/plain64MiB", LoadListPlain)->Unit(benchmark::kMillisecond);
  measure("Inflate/zip64MiB", InflateOnly)->Unit(benchmark::kMillisecond);
  measure("LoadList/zip64MiB", LoadListZip)->Unit(benchmark::kMillisecond);
  measure("RandomEntry/1MiB", RandomEntrySmall);
  measure("RandomEntry/16MiB", RandomEntryMedium);
  measure("RandomEntry/64MiB", RandomEntryBig);
  benchmark::Initialize(&argc, argv);
  Collector collector;
  benchmark::RunSpecifiedBenchmarks(&collector);
  benchmark::Shutdown();

  auto& s = collector.seconds;
  auto ratio = [&](const char* what, const char* a, const char* b, double limit) {
    if (!s.count(a) || !s.count(b)) return;
    const double r = s[a] / s[b];
    std::printf("%-58s %6.3f  (at most %.2f: %s)\n", what, r, limit,
                r <= limit ? "met" : "NOT MET");
  };
  std::printf("\nRatios measured in this run:\n");
  ratio("LoadList plain / reading the file into memory", "LoadList/plain64MiB",
        "ReadFile/plain64MiB", 1.25);
  ratio("LoadList ZIP / raw inflate of the member", "LoadList/zip64MiB", "Inflate/zip64MiB", 1.10);
  ratio("RandomEntry 64 MiB / RandomEntry 1 MiB", "RandomEntry/64MiB", "RandomEntry/1MiB", 1.5);
  // Once the text is past the caches a draw costs the same whatever the size: it touches one
  // line. What the 1 MiB list saves is the trip to memory for that line.
  ratio("RandomEntry 64 MiB / RandomEntry 16 MiB (past the caches)", "RandomEntry/64MiB",
        "RandomEntry/16MiB", 1.5);

  const std::string command = "'" + fs::read_symlink("/proc/self/exe").string() +
                              "' --peak-memory-child '" RUZOROR_DICT_DIR "'";
  if (FILE* child = popen(command.c_str(), "r")) {
    long before = 0, after = 0;
    std::size_t text = 0;
    if (std::fscanf(child, "%ld %ld %zu", &before, &after, &text) == 3 && text > 0) {
      const double r = static_cast<double>(after - before) * 1024.0 / static_cast<double>(text);
      std::printf("%-58s %6.3f  (at most 2.50: %s; %ld KiB above %ld KiB, text %zu bytes)\n",
                  "peak memory loading the default list / its text size", r,
                  r <= 2.5 ? "met" : "NOT MET", after - before, before, text);
    }
    pclose(child);
  }
  return 0;
}
