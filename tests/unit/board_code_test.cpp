// Board codes: what a code holds comes back whole, a mistyped or foreign one is refused with
// its reason, and two homes get the same board from one code.
#include "game/board_code.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixture_board.h"
#include "game/daily.h"
#include "program_fixture.h"

namespace {

using namespace ruzoror;
using namespace ruzoror::game;
using Problem = BoardCode::Problem;

// The word-list names this home has; ReadBoardCode refuses a code whose list is not among them.
const std::vector<std::string> Lists = {"English", "English - Common", "Deutsch", "Mes mots"};

// Sets only these six fields, so every other field of RoundSettings keeps its default on both
// sides of each comparison.
RoundSettings Shaped(int format, int words, FixedCell fixed, int handicap, bool definitions,
                     const std::string& list) {
  RoundSettings s;
  s.Format = format;
  s.Words = words;
  s.Fixed = fixed;
  s.Handicap = handicap;
  s.Definitions = definitions;
  s.List = list;
  return s;
}

// Each code is 19 characters long and reads back whole however it is typed: in lower case, with
// spaces for dashes, with 1 typed as l and 0 as O, or with whitespace around it. The seeds include
// both extremes, 0 and 0xFFFFFFFF.
TEST(BoardCodes, GiveBackTheListTheSettingsAndTheSeedHoweverTyped) {
  const struct {
    RoundSettings Settings;
    std::uint32_t Seed;
  } cases[] = {
      {Shaped(0, 4, FixedCell::First, -3, false, "English"), 0},
      {Shaped(35, 45, FixedCell::NotFirst, 3, true, "Mes mots"), 0xFFFFFFFFu},
      {Shaped(4, 10, FixedCell::Random, 0, true, "English - Common"), 20261213u},
      {Shaped(17, 23, FixedCell::Middle, 1, true, "Deutsch"), 123456789u},
  };
  for (const auto& c : cases) {
    const std::string text = BoardCodeText(c.Settings, c.Seed);
    SCOPED_TRACE(text);
    ASSERT_EQ(text.size(), 19u) << "four groups of four and their dashes";
    std::string lower, spaced, misread;
    for (char ch : text) {
      lower += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
      spaced += ch == '-' ? ' ' : ch;
      misread += ch == '1' ? 'l' : ch == '0' ? 'O' : ch;
    }
    for (const std::string& typed : {text, lower, spaced, " " + misread + "\n"}) {
      const BoardCode code = ReadBoardCode(typed, Lists);
      EXPECT_EQ(code.Why, Problem::None) << typed;
      EXPECT_EQ(code.Seed, c.Seed);
      RoundSettings expected = c.Settings;
      EXPECT_EQ(code.Settings, expected) << typed;
    }
  }
  // Different seeds with the same settings must give different text.
  EXPECT_NE(BoardCodeText(cases[2].Settings, 1), BoardCodeText(cases[2].Settings, 2));
}

// Each one-character substitution from the 32-symbol alphabet and each swap of two unequal
// neighbours (dashes skipped) must read as Mistyped. The same goes for wrong lengths (18 and 20),
// a stray character and free text.
TEST(BoardCodes, AreRefusedMistypedFromANewerVersionOrForAListThisHomeLacks) {
  const std::string good = BoardCodeText(Shaped(4, 10, FixedCell::Random, 0, true, "English"), 77);
  // Every single letter mistyped, and every two neighbours swapped, is caught.
  const std::string digits = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
  for (std::size_t at = 0; at < good.size(); ++at) {
    if (good[at] == '-') continue;
    for (char other : digits) {
      if (other == good[at]) continue;
      std::string typo = good;
      typo[at] = other;
      EXPECT_EQ(ReadBoardCode(typo, Lists).Why, Problem::Mistyped) << typo;
    }
  }
  int swapsCaught = 0, swaps = 0;
  for (std::size_t at = 0; at + 1 < good.size(); ++at) {
    if (good[at] == '-' || good[at + 1] == '-' || good[at] == good[at + 1]) continue;
    std::string swapped = good;
    std::swap(swapped[at], swapped[at + 1]);
    ++swaps;
    swapsCaught += ReadBoardCode(swapped, Lists).Why == Problem::Mistyped;
  }
  EXPECT_EQ(swapsCaught, swaps);
  for (const std::string& bad : {std::string(), good.substr(0, 18), good + "0", good + "!",
                                 std::string("not a code at all")})
    EXPECT_EQ(ReadBoardCode(bad, Lists).Why, Problem::Mistyped) << bad;

  // A code of a later layout (version 2, otherwise as `good`), made as that version would.
  EXPECT_EQ(ReadBoardCode("4456-Z0QC-0000-2DSJ", Lists).Why, Problem::Newer);
  // A list missing from the home's lists, including an empty list of lists, gives UnknownList even
  // for a well-formed code.
  EXPECT_EQ(ReadBoardCode(good, {"Deutsch"}).Why, Problem::UnknownList);
  EXPECT_EQ(ReadBoardCode(good, {}).Why, Problem::UnknownList);
}

// Both dictionaries hold the same 400 words of 5 to 10 letters, built by arithmetic so every start
// sees the same list. For i = 0 the word has 5 + 0 % 6 = 5 letters, at (k*3) % 26 = 0, 3, 6, 9,
// 12, giving "adgjm". The data folder lies inside dir, so removing it makes a fresh home.
class BoardCodeRound : public ruzoror::testing::ProgramFixture {
 protected:
  void SetUp() override {
    ProgramFixture::SetUp();
    std::string text = "; " + std::string(1000, '-') + "\r\n";
    for (int i = 0; i < 400; ++i) {
      std::string word;
      for (int k = 0; k < 5 + i % 6; ++k) word += static_cast<char>('a' + (i * 7 + k * 3) % 26);
      text += word + "=[N] the meaning of " + word + "\r\n";
    }
    put("DICT/English.DICT", text);
    put("DICT/English - Common.DICT", text);
    services.DataFolder = (dir / "data").string();
  }
  std::string board() { return ruzoror::testing::DescribeBoard(main()); }
  // Arranges for the next modal dialog to be closed with Ok after the code is typed into its
  // answer box, then clicks mPlayCode. The reference dynamic_cast throws if some other form comes
  // up.
  void play(const std::string& typed) {
    services.closeNextModal(platform::modal::Ok, [&](platform::Form& form) {
      dynamic_cast<TfrmBoardCode&>(form).cbAnswer.setText(typed);
    });
    services.dispatch([&] { main().Command("mPlayCode")->OnClick(); });
  }
  // The clipboard is emptied first, so an earlier copy cannot pass for this one.
  std::string copiedCode() {
    services.ClipboardText.clear();
    services.dispatch([&] { main().Command("mCopyCode")->OnClick(); });
    return services.ClipboardText;
  }
};

// The first home uses seed 5 and its own settings (preset 7, 6 words, handicap 2). The second,
// with seed 99 and a round of its own on the board, must rebuild the same board from the code
// while its own settings stay untouched.
TEST_F(BoardCodeRound, AnotherHomeGetsTheSameBoardFromTheCodeOfAnyRound) {
  services.Seed = 5;
  start();
  pick(fo().Presets, 7);
  pick(fo().nWords, 6);
  pick(fo().handicap, 2);
  services.dispatch([&] { main().New1Click(); });
  const std::string first = board();
  const std::string code = copiedCode();
  ASSERT_EQ(code.size(), 19u);
  EXPECT_NE(main().LB.Caption.find(code), std::string::npos) << "the status line shows it";

  // Another home: another seed, other settings, a round of its own on the board first.
  program.reset();
  std::filesystem::remove_all(dir / "data");
  services.Seed = 99;
  start();
  services.dispatch([&] { main().New1Click(); });
  const RoundSettings own = fo().Settings();
  play(code);
  EXPECT_EQ(board(), first);
  EXPECT_EQ(main().PlayedSettings.Words, 6);
  EXPECT_EQ(main().PlayedSettings.Handicap, 2);
  EXPECT_TRUE(main().PlayedSettings.Daily.empty()) << "an ordinary round";
  EXPECT_EQ(fo().Settings(), own) << "the player's settings are untouched";
  EXPECT_EQ(copiedCode(), code) << "and the board played has the same code";

  // The Round of the Day's board, by its code, is the day's board: the code of the daily round.
  services.DateTime = "2026-12-14 09:00";
  services.dispatch([&] { main().Command("mDaily")->OnClick(); });
  const std::string daily = board();
  const std::string dailyCode = copiedCode();
  // Copying during the daily round must give the code built from that date's daily settings and
  // seed.
  EXPECT_EQ(dailyCode, BoardCodeText(DailySettings(DateOf("2026-12-14").value()),
                                     DailySeed(DateOf("2026-12-14").value())));
  services.dispatch([&] { main().New1Click(); });
  play(dailyCode);
  EXPECT_EQ(board(), daily);
}

// Each refused code shows exactly one message naming its reason, and the board stays as it was.
TEST_F(BoardCodeRound, ARefusedCodeSaysWhyAndLeavesTheRoundOnTheBoard) {
  start();
  services.dispatch([&] { main().New1Click(); });
  const std::string before = board();
  const std::string code = copiedCode();
  takeLog();
  std::string typo = code;
  // Swapping the first character between A and B always changes it, so the code is always altered.
  typo[0] = typo[0] == 'A' ? 'B' : 'A';
  RoundSettings foreign = main().PlayedSettings;
  // No Nederlands list is written for this home, only English and English - Common.
  foreign.List = "Nederlands";
  const struct {
    std::string Typed;
    std::string Says;
  } cases[] = {
      {typo, "is no board code"},
      {"hello", "is no board code"},
      {"4456-Z0QC-0000-2DSJ", "newer version"},
      {BoardCodeText(foreign, 1), "word list this game does not have"},
  };
  for (const auto& c : cases) {
    play(c.Typed);
    const std::vector<std::string> said = messages();
    ASSERT_EQ(said.size(), 1u) << c.Typed;
    EXPECT_NE(said[0].find(c.Says), std::string::npos) << said[0];
    EXPECT_EQ(board(), before);
  }
  // Cancelled: nothing happens.
  services.closeNextModal(platform::modal::Cancel);
  services.dispatch([&] { main().Command("mPlayCode")->OnClick(); });
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(board(), before);
}

}  // namespace
