// A move on a full board: 45 rows of five parts, one drop that places two parts of the last row
// and completes its word with four merges. The in-memory platform stands in for the window, so
// this is the game's own work: scoring, merging, laying out, and the effects shown on the tiles.
#include <benchmark/benchmark.h>

#include <string>

#include "bundled_game.h"
#include "fixture_board.h"

using ruzoror::testing::Edit;
using namespace ruzoror;

namespace {

// 44 rows still to play, then "ABCDE" with B and C swapped and the rest in place.
std::string FullBoard() {
  std::string notation;
  for (int row = 0; row < 44; ++row) {
    const char a = static_cast<char>('F' + row % 20);
    notation += std::string(1, a) + "* Q=R R=Q S=T T=S ; ";
  }
  return notation + "A* B=C C=B D* E*";
}

void MoveThatCompletesAWord(benchmark::State& state) {
  static bench::BundledGame game;
  game::TfrmMain& main = game.main();
  const std::string board = FullBoard();
  int cells = 0;
  for (auto _ : state) {
    state.PauseTiming();
    testing::SetUpBoard(main, board);
    Edit(main.Board).Parameters.good = 1;
    Edit(main.Board).Parameters.bad = -1;
    cells = main.Board.CellCount();
    state.ResumeTiming();
    // Tile n is the n-th of the pool, whatever holds the cells' states.
    main.bgDragDrop(*main.TilePool[static_cast<std::size_t>(cells - 3)],
                    *main.TilePool[static_cast<std::size_t>(cells - 4)]);
  }
  state.counters["cells"] = cells;
  state.counters["wordsLeft"] = main.Board.WordsLeft();
}

}  // namespace

BENCHMARK(MoveThatCompletesAWord)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
