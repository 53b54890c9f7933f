// New Game for 45 words of 5 parts (225 cells) on the bundled "English" list: the whole command,
// its word picking alone, and the game's own work without the picking (cutting, fixing,
// scrambling, laying out and revealing). The in-memory platform stands in for the window, so
// this is the game's work only.
#include <benchmark/benchmark.h>

#include <memory>

#include "bundled_game.h"

using namespace ruzoror;

namespace {

struct Game : bench::BundledGame {
  Game() {
    program->Settings.Change([](game::KeptSettings& s) {
      s.Round.Words = 45;
      s.Round.Format = 2;  // "5 letters: 1-1-1-1-1"
    });
    main().New1Click();
    services.Log.clear();
  }
};

Game& game() {
  static Game g;
  return g;
}

void NewGame(benchmark::State& state) {
  game::TfrmMain& main = *game().program->frmMain;
  for (auto _ : state) main.New1Click();
  state.counters["cells"] = main.Board.CellCount();
}

void GetWordsOnly(benchmark::State& state) {
  game::TfrmMain& main = *game().program->frmMain;
  for (auto _ : state) main.GetWords();
}

// The build of a round from words already drawn: cutting, placing, scrambling, laying out and
// revealing, as New Game does it after the draw.
void BuildScrambleLayOutReveal(benchmark::State& state) {
  game::TfrmMain& main = *game().program->frmMain;
  std::vector<game::tWord> drawn;
  for (const std::string& pooled : main.Board.WordPool())
    drawn.push_back({pooled.substr(0, pooled.find(',')), ""});
  const game::WordSource words = [&drawn](int, int,
                                          const std::function<void(const game::tWord&)>& each) {
    for (const game::tWord& word : drawn) each(word);
    return drawn;
  };
  game::RoundSettings settings = game().program->fo->Settings();
  for (auto _ : state) main.BuildRound(settings, words, nullptr, game().program->Random);
  state.counters["cells"] = main.Board.CellCount();
}

}  // namespace

BENCHMARK(NewGame)->Unit(benchmark::kMicrosecond);
BENCHMARK(GetWordsOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BuildScrambleLayOutReveal)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
