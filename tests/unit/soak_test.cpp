// Thousands of seeded rounds across formats and word counts, played by a random player: drops,
// timer ticks, clues, Solve and New Game in between, and now and then the program closed and
// started again with the round kept. After every step the board must still hold together.
#include <gtest/gtest.h>

#include <map>

#include "game/split_formats.h"
#include "program_fixture.h"
#include "wordlists/packing.h"

using namespace ruzoror;
using namespace ruzoror::platform;
using ruzoror::testing::Edit;

namespace {

class Soak : public ruzoror::testing::ProgramFixture {
 protected:
  game::tTile& cell(int n) { return Edit(main().Board).Cells[static_cast<std::size_t>(n)]; }
  bool red(int n) { return main().Tile(n).Font.Color == game::tileColors::Red; }

  // The invariants of a board in play or at the end of a round.
  void check(const char* format, int words, int round, int step) {
    // Where a failure happened, built only when one did.
    auto where = [&] {
      return std::string(format) + ", " + std::to_string(words) + " words, round " +
             std::to_string(round) + ", step " + std::to_string(step);
    };
    const game::BoardModel& b = main().Board;
    ASSERT_LE(main().Rating(), 100) << where();
    const bool lost = main().LB.Caption == "Sorry, please try again.";
    const bool over = b.WordsLeft() == 0 || lost;
    const std::size_t rows = b.RoundWords().size();
    std::vector<std::string> joined(rows);
    std::vector<int> widths(rows);
    std::vector<char> blue(rows), seen(rows);
    for (int n = 1; n <= b.CellCount(); ++n) {
      const game::tTile& c = b.cell(n);
      if (c.WordIndex == game::RetiredWord) {
        ASSERT_FALSE(main().Tile(n).Visible) << where();
        continue;
      }
      const auto w = static_cast<std::size_t>(c.WordIndex);
      ASSERT_LT(w, rows) << where();
      seen[w] = 1;
      joined[w] += c.HomeText;
      if (main().Tile(n).Visible) widths[w] += main().Tile(n).Width;
      if (main().Tile(n).Font.Color == game::tileColors::Blue) blue[w] = 1;
      if (over) {
        ASSERT_FALSE(red(n)) << "nothing is red after a round ends: " << where();
      }
    }
    int notBlue = 0;
    for (std::size_t word = 0; word < rows; ++word) {
      if (!seen[word]) continue;
      if (!over) {
        ASSERT_EQ(joined[word], b.RoundWords()[word].Text) << where();
      }
      ASSERT_EQ(widths[word], main().BoardRowWidth) << where() << " row " << word;
      notBlue += !blue[word];
    }
    if (!lost) {
      ASSERT_EQ(b.WordsLeft(), notBlue) << where();
    }
  }
};

}  // namespace

TEST_F(Soak, ARandomPlayerNeverBreaksTheBoard) {
  put("DICT/English.DICT", wordlists::PackList(ruzoror::testing::AllLengthsList(50), "e"));
  put("c999", "");  // clues enough to finish rounds with them too
  start();
  // Play lets no time pass but what the player waits; the splash at each start needs its own.
  const auto startupStep = services.IdleStep;
  services.IdleStep = 0;
  services.dispatch([&] { main().mRememberClick(); });
  platform::Random player;
  player.seed(2026);
  const int wordCounts[] = {4, 5, 10, 15, 20, 24, 30, 45};
  int rounds = 0, steps = 0, won = 0, lost = 0, solved = 0;
  std::map<std::string, int> moves;
  for (int round = 0; round < 800; ++round) {
    const int preset = player(36);
    int words = wordCounts[player(8)];
    if (preset == 35 && words > 40) words = 40;  // 50 words of 25 letters are listed
    pick(fo().Presets, preset);
    pick(fo().nWords, words);
    pick(fo().handicap, player(7) - 3);
    services.dispatch([&] { main().New1Click(); });
    ++rounds;
    const char* format = wordlists::SplitFormats[static_cast<std::size_t>(preset)].Caption;
    ASSERT_NO_FATAL_FAILURE(check(format, words, round, -1));
    for (int step = 0; step < 400; ++step) {
      const game::BoardModel& b = main().Board;
      if (b.WordsLeft() == 0 || main().LB.Caption == "Sorry, please try again.") break;
      ++steps;
      const int what = player(100);
      if (player(60) == 0) {
        // Closed and started again: the same round, played on.
        const std::string kept = ruzoror::testing::DescribeModel(b);
        const int rating = b.Rating();
        const bool wasInPlay = b.RoundInPlay();
        services.Log.clear();
        services.dispatch([&] { main().Close(); });
        program.reset();
        services.IdleStep = startupStep;
        start();
        services.IdleStep = 0;
        // What the game said, should it not have brought the round back.
        std::string said;
        for (const std::string& entry : services.Log)
          if (entry.find("could not") != std::string::npos) said += entry;
        ASSERT_EQ(main().Board.RoundInPlay(), wasInPlay)
            << format << ", round " << round << ", step " << step << ": " << said;
        ASSERT_EQ(ruzoror::testing::DescribeModel(main().Board), kept);
        ASSERT_EQ(main().Board.Rating(), rating);
        services.dispatch([&] { main().Resume(); });
        ++moves["restart"];
      } else if (what < 80) {
        // A drop between two red tiles, mostly one that places a part.
        std::vector<int> reds;
        for (int n = 1; n <= b.CellCount(); ++n)
          if (red(n)) reds.push_back(n);
        if (reds.size() < 2) continue;
        const int source = reds[static_cast<std::size_t>(player(static_cast<int>(reds.size())))];
        int target = reds[static_cast<std::size_t>(player(static_cast<int>(reds.size())))];
        if (player(3) > 0)
          for (int n : reds)
            if (n != source && main().Tile(n).Caption == cell(source).HomeText) target = n;
        game::TfrmMain& m = main();
        Panel& t = main().Tile(target);
        Panel& s = main().Tile(source);
        services.dispatch([&] {
          if (t.OnDragOver && t.OnDragOver(t, s)) m.bgDragDrop(t, s);
        });
        ++moves["drop"];
      } else if (what < 91) {
        services.advance(static_cast<std::uint32_t>(player(4000)));
        ++moves["time"];
      } else if (what < 99 || player(2)) {
        services.dispatch([&] { main().Clue1Click(); });
        ++moves["clue"];
      } else if (player(2)) {
        services.dispatch([&] { main().Solve1Click(); });
        ++moves["solve"];
      } else {
        services.dispatch([&] { main().New1Click(); });
        ++moves["new game"];
      }
      ASSERT_NO_FATAL_FAILURE(check(format, words, round, step));
    }
    const bool isLost = main().LB.Caption == "Sorry, please try again.";
    won += !isLost && !main().Board.Solving() && main().Board.WordsLeft() == 0;
    lost += isLost;
    solved += main().Board.Solving();
  }
  std::printf(
      "soak: %d rounds, %d steps (%d drops, %d waits, %d clues, %d solves, %d new games, "
      "%d restarts); %d won, %d lost, %d solved\n",
      rounds, steps, moves["drop"], moves["time"], moves["clue"], moves["solve"], moves["new game"],
      moves["restart"], won, lost, solved);
  EXPECT_GT(won, 0);
  EXPECT_GT(lost, 0);
  EXPECT_GT(solved, 0);
}
