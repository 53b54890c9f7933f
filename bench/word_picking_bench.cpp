// GetWords on the bundled "English" list: a round of 45 words, and a round that fails after its
// 5001 draws (45 words of 25 letters). Both should take well under a millisecond.
#include <benchmark/benchmark.h>

#include <memory>

#include "bundled_game.h"

using namespace ruzoror;

namespace {

struct Game : bench::BundledGame {
  Game() {
    program->Settings.Change([](game::KeptSettings& s) { s.Round.Words = 45; });
  }
};

Game& game() {
  static Game g;
  return g;
}

void GetWords(benchmark::State& state, int preset) {
  Game& g = game();
  g.program->Settings.Change([preset](game::KeptSettings& s) { s.Round.Format = preset; });
  for (auto _ : state) {
    g.program->frmMain->GetWords();
    benchmark::DoNotOptimize(g.program->frmMain->Board.RoundWords().data());
  }
  state.counters["words"] = static_cast<double>(g.program->frmMain->Board.RoundWords().size());
  g.services.Log.clear();
}

}  // namespace

BENCHMARK_CAPTURE(GetWords, 45 words of 8 letters, 10)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(GetWords, 45 words of 5 letters, 4)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(GetWords, failing after 5001 draws(25 letters), 35)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
