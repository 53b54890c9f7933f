// How long "Add Word List..." holds the window on the largest text it takes (MaxPlayerListBytes of
// "word=definition" lines) and on a list of everyday size (the system's German list where it is
// installed): the file is read, checked, packed and surveyed before the dialog answers.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "game/player_lists.h"
#include "platform/files.h"

using namespace ruzoror;
namespace fs = std::filesystem;

namespace {

// A text of "word=definition" lines of `bytes` bytes, the words of five to nine letters.
std::string ListText(std::uintmax_t bytes) {
  std::string text;
  text.reserve(static_cast<std::size_t>(bytes));
  unsigned n = 0;
  while (text.size() + 64 < bytes) {
    std::string word;
    for (unsigned k = n, length = 5 + n % 5; word.size() < length; k /= 7)
      word += static_cast<char>('a' + (k + word.size() * 3) % 26);
    text += word + "=a word made up for the measure, number " + std::to_string(n++) + "\n";
  }
  return text;
}

void PrepareList(benchmark::State& state, const std::string& path) {
  if (!fs::exists(path)) {
    state.SkipWithError(("no " + path).c_str());
    return;
  }
  for (auto _ : state) {
    std::string why;
    const auto list = game::PrepareList(path, why);
    if (!list) state.SkipWithError(why.c_str());
    benchmark::DoNotOptimize(list);
  }
  state.counters["MB"] = static_cast<double>(fs::file_size(path)) / (1 << 20);
}

const std::string& LargestText() {
  static const std::string path = [] {
    const std::string p =
        (fs::temp_directory_path() / ("ruzoror-largest-" + std::to_string(::getpid()) + ".txt"))
            .string();
    platform::writeFile(p, ListText(game::MaxPlayerListBytes));
    return p;
  }();
  return path;
}

}  // namespace

BENCHMARK_CAPTURE(PrepareList, largest text taken, LargestText())
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);
BENCHMARK_CAPTURE(PrepareList, system German list, std::string("/usr/share/dict/ngerman"))
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  fs::remove(LargestText());
  return 0;
}
