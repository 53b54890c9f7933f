// Play for everyone on small fixture boards: the board cursor and its keys, picking up and
// putting down, what a screen reader is told, the shape marks, the pause and the hold on the
// penalty timer while a dialog is open, the zoom and Ctrl+Q.
#include <gtest/gtest.h>

#include <algorithm>

#include "fixture_board.h"
#include "game/about_form.h"
#include "game/zoom.h"
#include "program_fixture.h"

using ruzoror::testing::Edit;
using namespace ruzoror;
using namespace ruzoror::platform;
using ruzoror::testing::DescribeBoard;
using ruzoror::testing::SetUpBoard;

namespace {

class KeyboardPlay : public ruzoror::testing::ProgramFixture {
 protected:
  void SetUp() override {
    ProgramFixture::SetUp();
    start();
    game::BoardModel& b = main().Board;
    Edit(b).Parameters.good = 2;
    Edit(b).Parameters.bad = -1;
    Edit(b).Parameters.penalty = -1;
    Edit(b).Parameters.word = 0;
    Edit(b).Rating = 50;
    takeLog();
  }

  Panel& tile(int n) { return main().Tile(n); }
  int cursor() { return main().Cursor.Cell(); }

  // The penalty timer in its penalty phase, a penalty every `pop` seconds.
  void penaltiesEvery(int pop) {
    Edit(main().Board).TimerPhase = game::TimerPhase::Penalties;
    main().Timer1.setInterval(pop * 1000);
    main().Timer1.setEnabled(true);
  }
};

}  // namespace

TEST_F(KeyboardPlay, TheCursorStartsOnTheFirstRedTileAndWalksRowsAndColumns) {
  // Twenty rows stand in two columns.
  std::string board;
  for (char c = 'A'; c < 'A' + 20; ++c) {
    const std::string s(1, c);
    board += (board.empty() ? "" : " ; ") + s + "* " + s + s + "=Z" + s + " Z" + s + "=" + s + s;
  }
  SetUpBoard(main(), board);
  ASSERT_EQ(main().Board.cell(31).Column, 2) << "the eleventh row opens the second column";
  EXPECT_EQ(cursor(), 2) << "cell 1 is fixed";
  EXPECT_TRUE(tile(2).Focused);
  EXPECT_FALSE(tile(2).FocusFrame) << "no frame until the keyboard plays";
  struct Step {
    int key;
    int cursor;
  };
  // Left and right stop at the row's ends, up stops at the first row; down keeps the place in
  // the row, and goes on from the column's last row (cells 28 to 30) to the next column's first.
  const Step steps[] = {
      {keys::Left, 1},  {keys::Left, 1},  {keys::Right, 2}, {keys::Right, 3}, {keys::Right, 3},
      {keys::Up, 3},    {keys::Down, 6},  {keys::Left, 5},  {keys::Down, 8},  {keys::Down, 11},
      {keys::Down, 14}, {keys::Down, 17}, {keys::Down, 20}, {keys::Down, 23}, {keys::Down, 26},
      {keys::Down, 29}, {keys::Down, 32}, {keys::Up, 29},
  };
  for (const Step& step : steps) {
    EXPECT_TRUE(key(step.key)) << shortCutText(step.key);
    EXPECT_EQ(cursor(), step.cursor) << shortCutText(step.key);
  }
  for (int n = 1; n <= main().Board.CellCount(); ++n) {
    EXPECT_EQ(tile(n).Focused, n == 29) << n;
    EXPECT_EQ(tile(n).FocusFrame, n == 29) << n;
  }
  // A new board puts the cursor on its first red tile again.
  SetUpBoard(main(), "C* A* T=G ; D* O=T G=O");
  EXPECT_EQ(cursor(), 3);
}

TEST_F(KeyboardPlay, PickingUpPuttingDownAndTilesThatCannotBePickedUp) {
  SetUpBoard(main(), "C* A=O T=G ; D* O=A G=T");
  const std::string before = DescribeBoard(main());
  EXPECT_TRUE(key(keys::Space));
  EXPECT_EQ(main().Cursor.PickedUp(), 2);
  EXPECT_TRUE(tile(2).PickedUp);
  EXPECT_TRUE(key(keys::Escape));
  EXPECT_EQ(main().Cursor.PickedUp(), 0);
  EXPECT_FALSE(tile(2).PickedUp);
  EXPECT_TRUE(key(keys::Enter));
  EXPECT_TRUE(key(keys::Space)) << "Space on the same tile puts it down";
  EXPECT_EQ(main().Cursor.PickedUp(), 0);
  EXPECT_FALSE(tile(2).PickedUp);
  // A green tile cannot be picked up: a beep, and nothing else.
  key(keys::Left);
  takeLog();
  EXPECT_TRUE(key(keys::Space));
  EXPECT_EQ(main().Cursor.PickedUp(), 0);
  EXPECT_EQ(takeLog(), std::vector<std::string>{"beep"});
  EXPECT_EQ(DescribeBoard(main()), before);
  // A drag meanwhile puts the picked-up tile down.
  key(keys::Right);
  key(keys::Space);
  services.dispatch([&] { tile(5).OnDragDrop(tile(5), tile(6)); });
  EXPECT_EQ(main().Cursor.PickedUp(), 0);
  EXPECT_FALSE(tile(2).PickedUp);
}

TEST_F(KeyboardPlay, TheCursorStaysOnTheBoardAsTilesMergeAndTheRoundEnds) {
  SetUpBoard(main(), "C* A=T T=A ; D* O=G G=O");
  key(keys::Right);
  ASSERT_EQ(cursor(), 3);
  key(keys::Space);
  key(keys::Left);
  key(keys::Space);  // A and T trade places: the word is found, its three cells merge into one
  EXPECT_EQ(DescribeBoard(main()), "CAT# ; D* O=G G=O");
  EXPECT_EQ(cursor(), 1) << "the cursor's tile merged into the row's first";
  EXPECT_TRUE(tile(1).Focused);
  EXPECT_TRUE(tile(1).FocusFrame);
  EXPECT_FALSE(tile(2).Focused);
  EXPECT_EQ(tile(1).AccessibleDescription, "word found, row 1, cell 1 of 1");
  EXPECT_EQ(tile(5).AccessibleDescription, "movable, row 2, cell 2 of 3");
  key(keys::Down);
  EXPECT_EQ(cursor(), 4);
  key(keys::Right);
  key(keys::Right);
  key(keys::Space);
  key(keys::Left);
  key(keys::Space);  // the last word: the round is won and the answers show
  EXPECT_EQ(DescribeBoard(main()), "CAT# ; DOG#");
  EXPECT_EQ(cursor(), 4) << "each row's answer stands in its first tile";
  EXPECT_TRUE(tile(4).Visible);
  EXPECT_FALSE(key(keys::Space) && main().Cursor.PickedUp()) << "nothing to pick up once the round ended";
}

TEST_F(KeyboardPlay, AScreenReaderIsToldEachTilesTextStateAndPlace) {
  SetUpBoard(main(), "C* A=O T=G ; D* O=A G=T");
  const char* descriptions[] = {
      "placed, row 1, cell 1 of 3", "movable, row 1, cell 2 of 3", "movable, row 1, cell 3 of 3",
      "placed, row 2, cell 1 of 3", "movable, row 2, cell 2 of 3", "movable, row 2, cell 3 of 3",
  };
  for (int n = 1; n <= 6; ++n) {
    EXPECT_EQ(tile(n).AccessibleDescription, descriptions[n - 1]) << n;
    EXPECT_TRUE(tile(n).AccessibleName.empty()) << "a tile is named by the text it shows";
  }
  // A move that places two parts: each merges with its row's first, two tiles left in each row.
  key(keys::Down);
  key(keys::Space);
  key(keys::Up);
  key(keys::Space);
  EXPECT_EQ(DescribeBoard(main()), "CA* T=G ; DO* G=T");
  EXPECT_EQ(tile(1).AccessibleDescription, "placed, row 1, cell 1 of 2");
  EXPECT_EQ(tile(2).AccessibleDescription, "movable, row 1, cell 2 of 2");
  EXPECT_EQ(tile(3).AccessibleDescription, "") << "merged away";
}

TEST_F(KeyboardPlay, TheRatingIsReadWithTheWordOfItsBand) {
  const std::pair<int, const char*> table[] = {
      {100, "Rating 100, superb"},  {86, "Rating 86, superb"},    {85, "Rating 85, excellent"},
      {71, "Rating 71, excellent"}, {70, "Rating 70, great"},     {56, "Rating 56, great"},
      {55, "Rating 55, very good"}, {41, "Rating 41, very good"}, {40, "Rating 40, good"},
      {30, "Rating 30, good"},      {26, "Rating 26, good"},      {25, "Rating 25, low"},
      {1, "Rating 1, low"},
  };
  for (const auto& [rating, text] : table)
    EXPECT_EQ(game::TfrmMain::RatingDescription(rating), text);
  SetUpBoard(main(), "C* A=O T=G ; D* O=A G=T");
  Edit(main().Board).Rating = 0;
  main().AddToRating(30);
  EXPECT_EQ(main().Counter.AccessibleName, "Rating 30, good");
  EXPECT_EQ(main().Counter.Caption, "30") << "the label shows what it always showed";
}

TEST_F(KeyboardPlay, ShapeMarksAreOffByDefaultAndFollowTheCellsState) {
  SetUpBoard(main(), "C* A=T T=A ; D* O=G G=O");
  for (int n = 1; n <= 6; ++n) EXPECT_EQ(tile(n).Mark, PanelMark::None) << n;
  EXPECT_FALSE(main().Command("mShapeMarks")->checked());
  main().Command("mShapeMarks")->Click();
  EXPECT_EQ(tile(1).Mark, PanelMark::Placed);
  EXPECT_EQ(tile(2).Mark, PanelMark::None);
  EXPECT_EQ(tile(4).Mark, PanelMark::Placed);
  services.dispatch([&] { tile(3).OnDragDrop(tile(3), tile(2)); });
  EXPECT_EQ(DescribeBoard(main()), "CAT# ; D* O=G G=O");
  EXPECT_EQ(tile(1).Mark, PanelMark::Found);
  EXPECT_EQ(tile(5).Mark, PanelMark::None);
  // Given up: the word found keeps its mark and is heard as found; the one not found is an
  // answer, marked and heard as one.
  services.dispatch([&] { main().Solve1Click(); });
  EXPECT_EQ(tile(1).Mark, PanelMark::Found);
  EXPECT_EQ(tile(4).Mark, PanelMark::Answer);
  EXPECT_EQ(tile(1).AccessibleDescription.rfind("word found, row 1", 0), 0u)
      << tile(1).AccessibleDescription;
  EXPECT_EQ(tile(4).AccessibleDescription.rfind("answer, row 2", 0), 0u)
      << tile(4).AccessibleDescription;
  main().Command("mShapeMarks")->Click();
  EXPECT_EQ(tile(1).Mark, PanelMark::None);
  EXPECT_EQ(tile(4).Mark, PanelMark::None);
}

TEST_F(KeyboardPlay, PauseKeepsTheRatingStillAndTheTimeLeftAndHidesTheLetters) {
  SetUpBoard(main(), "C* A=O T=G ; D* O=A G=T");
  EXPECT_EQ(main().Command("mPause")->ShortCut, 'P');
  EXPECT_EQ(main().Command("mPause")->parent(), main().Command("Game1")->parent()) << "in the Game menu";
  penaltiesEvery(3);
  services.advance(1000);
  EXPECT_TRUE(key('P'));
  EXPECT_TRUE(main().Pause.Paused());
  EXPECT_TRUE(main().Command("mPause")->checked());
  EXPECT_TRUE(main().pPause.Visible);
  EXPECT_EQ(main().pGame.children().back(), &main().pPause) << "the cover stands over the tiles";
  EXPECT_EQ(main().pPause.Width, main().pGame.Width);
  services.advance(60000);
  EXPECT_EQ(main().Rating(), 50) << "a minute paused costs nothing";
  // Moves wait for the pause to end: the first move key ends it and does nothing else.
  EXPECT_TRUE(key(keys::Space));
  EXPECT_FALSE(main().Pause.Paused());
  EXPECT_FALSE(main().pPause.Visible);
  EXPECT_EQ(main().Cursor.PickedUp(), 0);
  services.advance(1999);
  EXPECT_EQ(main().Rating(), 50) << "the two seconds left before the pause";
  services.advance(1);
  EXPECT_EQ(main().Rating(), 49);
  services.advance(3000);
  EXPECT_EQ(main().Rating(), 48) << "then a whole interval again";
  // P again ends a pause; a round that is not in play cannot be paused.
  key('P');
  key('P');
  EXPECT_FALSE(main().Pause.Paused());
  main().Solve1Click();
  key('P');
  EXPECT_FALSE(main().Pause.Paused());
}

TEST_F(KeyboardPlay, TheTimerWaitsWhileTheGamesDialogsAreOpenUnlessThatIsOff) {
  SetUpBoard(main(), "C* A=O T=G ; D* O=A G=T");
  EXPECT_TRUE(main().Command("mPauseDialogs")->checked()) << "on by default";
  penaltiesEvery(3);
  services.advance(2000);
  // The About box stays open for a minute.
  services.closeNextModal(modal::Ok, [&](Form&) { services.advance(60000); });
  main().About2Click();
  EXPECT_EQ(main().Rating(), 50);
  services.advance(999);
  EXPECT_EQ(main().Rating(), 50);
  services.advance(1);
  EXPECT_EQ(main().Rating(), 49) << "the second left when the box opened";
  // With the option off, the minute costs its penalties.
  main().Command("mPauseDialogs")->Click();
  EXPECT_FALSE(main().Command("mPauseDialogs")->checked());
  services.closeNextModal(modal::Ok, [&](Form&) { services.advance(60000); });
  main().About2Click();
  EXPECT_EQ(main().Rating(), 49 - 20);
}

TEST_F(KeyboardPlay, ZoomStepsStayOnTheScreenAndCtrlQCloses) {
  SetUpBoard(main(), "C* A=O T=G ; D* O=A G=T");
  EXPECT_EQ(main().Zoom, 100);
  key(keys::Ctrl + keys::Plus);
  EXPECT_EQ(main().Zoom, 110);
  key(keys::Ctrl + keys::Minus);
  key(keys::Ctrl + keys::Minus);
  EXPECT_EQ(main().Zoom, 90);
  key(keys::Ctrl + '0');
  EXPECT_EQ(main().Zoom, 100);
  for (int i = 0; i < 20; ++i) key(keys::Ctrl + keys::Minus);
  EXPECT_EQ(main().Zoom, 50);
  for (int i = 0; i < 20; ++i) key(keys::Ctrl + keys::Plus);
  EXPECT_GT(main().Zoom, 100);
  EXPECT_LE(main().WindowWidth() * main().Zoom / 100, services.WorkArea.Width);
  EXPECT_LE(main().WindowHeight() * main().Zoom / 100, services.WorkArea.Height);
  EXPECT_EQ(main().Width, main().WindowWidth() - game::FrameWidth) << "the game's sizes stay";
  EXPECT_TRUE(key(keys::Ctrl + 'Q'));
  EXPECT_TRUE(services.QuitRequested);
}

TEST(Zoom, AWindowIsMovedAsLittleAsItMustToStandInsideTheWorkArea) {
  const platform::Rect area{0, 32, 1280, 992};  // a panel along the top
  const struct {
    const char* what;
    platform::Rect window, kept;
  } table[] = {
      {"inside already", {100, 100, 400, 400}, {100, 100, 400, 400}},
      {"past the foot: up", {300, 209, 366, 916}, {300, 108, 366, 916}},
      {"past the right edge: left", {1100, 100, 400, 400}, {880, 100, 400, 400}},
      {"under the top panel: down", {10, 0, 400, 400}, {10, 32, 400, 400}},
      {"larger than the area: its corner in it", {-50, -50, 2000, 1200}, {0, 32, 2000, 1200}},
  };
  for (const auto& c : table) EXPECT_EQ(game::KeepInside(c.window, area), c.kept) << c.what;

  const platform::Size screen{1280, 1000};
  EXPECT_EQ(game::FitZoom(200, {400, 400}, screen), 200);
  EXPECT_EQ(game::FitZoom(200, {400, 600}, screen), 150) << "a larger board: the step that fits";
  EXPECT_EQ(game::FitZoom(150, {400, 1200}, screen), 100) << "never below 100 %";
  EXPECT_EQ(game::FitZoom(75, {400, 1200}, screen), 75) << "a zoom out is left alone";
}

TEST_F(KeyboardPlay, ZoomingInKeepsTheWholeWindowOnTheScreen) {
  SetUpBoard(main(), "C* A=O T=G ; D* O=A G=T");
  services.WorkArea = {1280, 1024};
  // The player's case: a tall board centred, then zoomed in six times.
  main().Height = 650;
  main().Top = 209;
  main().Left = 1000;
  for (int i = 0; i < 6; ++i) key(keys::Ctrl + keys::Plus);
  EXPECT_GT(main().Zoom, 100);
  const int outerWidth = main().Width * main().Zoom / 100 + game::FrameWidth;
  const int outerHeight = main().Height * main().Zoom / 100 + game::FrameHeight;
  EXPECT_GE(main().Top, 0);
  EXPECT_LE(main().Top + outerHeight, 1024) << "the last row and the rating stay in sight";
  EXPECT_LE(main().Left + outerWidth, 1280);
}

// Told through the platform's announcement, which reaches a screen reader without moving the
// focus off the board's cursor.
TEST_F(KeyboardPlay, AScreenReaderIsToldWhatEachMoveDidAndTheRating) {
  game::BoardModel& b = main().Board;
  const struct {
    const char* what;
    const char* board;
    int rating;
    int source, target;  // a drop; 0 for a clue, -1 for Solve
    const char* said;    // then the rating as the rating label reads it
  } table[] = {
      {"two parts placed", "C* A=O T=G ; D* O=A G=T", 50, 2, 5, "2 parts correct. "},
      {"one part placed", "C* A=G T=O ; D* O=A G=T", 50, 2, 6, "Correct. "},
      {"a bad move", "C* A=O T=G ; D* O=A G=T", 50, 2, 3, "Wrong. "},
      {"a word found", "C* A=T T=A ; D* O=G G=O", 50, 2, 3, "2 parts correct. Word found: CAT. "},
      {"the last word", "C* A=T T=A", 50, 2, 3,
       "2 parts correct. Word found: CAT. Round won! "},
      {"the rating used up", "C* A=O T=G ; D* O=A G=T", 1, 2, 3, "Wrong. Round lost. "},
      {"a clue, which places a part of either word", "C* A=T T=A ; D* O=G G=O", 50, 0, 0,
       "Clue: "},
      {"a clue that finds the last word", "C* A=T T=A", 50, 0, 0, "Clue: "},
  };
  for (const auto& c : table) {
    SetUpBoard(main(), c.board);
    Edit(b).Rating = c.rating;
    Edit(b).CluesLeft = 5;
    services.Announcements.clear();
    if (c.source > 0) {
      services.dispatch([&] { main().bgDragDrop(tile(c.target), tile(c.source)); });
    } else {
      services.dispatch([&] { main().Clue1Click(); });
    }
    ASSERT_EQ(services.Announcements.size(), 1u) << c.what;
    const std::string& said = services.Announcements[0];
    const std::string rating = game::TfrmMain::RatingDescription(std::max(b.Rating(), 0)) + ".";
    if (c.source > 0) {
      EXPECT_EQ(said, c.said + rating) << c.what;
    } else if (b.CellCount() == 3) {
      // The part, its row and its place in the word, named as they stood before the merge.
      EXPECT_TRUE(said.rfind("Clue: A placed in row 1, part 2. ", 0) == 0 ||
                  said.rfind("Clue: T placed in row 1, part 3. ", 0) == 0)
          << said;
      EXPECT_NE(said.find("Word found: CAT. Round won! "), std::string::npos) << said;
    } else {
      EXPECT_EQ(said.rfind(c.said, 0), 0u) << c.what << ": " << said;
      EXPECT_EQ(said.substr(said.size() - rating.size()), rating) << c.what;
    }
  }
  // A drop of a cell on itself does nothing, and nothing is said.
  SetUpBoard(main(), "C* A=O T=G ; D* O=A G=T");
  services.Announcements.clear();
  services.dispatch([&] { main().bgDragDrop(tile(2), tile(2)); });
  EXPECT_TRUE(services.Announcements.empty());
  // Giving up, and a round lost to the timer, are told too.
  services.dispatch([&] { main().Solve1Click(); });
  EXPECT_EQ(services.Announcements, std::vector<std::string>{"Round given up: the answers show."});
  SetUpBoard(main(), "C* A=O T=G ; D* O=A G=T");
  Edit(b).Rating = 1;
  services.Announcements.clear();
  penaltiesEvery(3);
  services.advance(3000);
  EXPECT_EQ(services.Announcements,
            std::vector<std::string>{"Time penalty. Round lost. Rating 0, low."});
}

// Every key a blind player presses says what it did, and the summary keys tell the board at once:
// a played sequence, each step with what the screen reader is told last (the board's words: row 1
// "C* A=O T=G" shows C placed, O and G to place; row 2 "D* O=A G=T" shows D, A and T).
TEST_F(KeyboardPlay, EveryKeySaysWhatItDidAndTheSummaryKeysTellTheBoard) {
  SetUpBoard(main(), "C* A=O T=G ; D* O=A G=T");
  Edit(main().Board).CluesLeft = 0;
  const std::string rating = game::TfrmMain::RatingDescription(50);
  const struct {
    int key;
    std::string said;  // the last announcement; "" for none
    int cursor;        // where the cursor stands after the key
  } steps[] = {
      {'R', rating + ". " + game::RoundTime(main().Board.PlayedTime()) + " played.", 2},
      {'W', "Row 1: C placed, O, G.", 2},
      {'L', "2 words left, 4 movable cells.", 2},
      {keys::Space, "O picked up.", 2},
      {keys::Escape, "O put back.", 2},
      {keys::Space, "O picked up.", 2},
      {keys::Space, "O put back.", 2},
      {keys::Left, "", 1},
      {keys::Space, "C cannot move: it is placed.", 1},
      {'N', "", 2},
      {'N', "", 3},
      {'N', "", 5},
      {keys::Down, "", 5},
      {'N', "", 6},
      {'N', "", 2},
      {keys::F11, "No clues left.", 2},
      {'P', "Paused: press P to play on", 2},
      {'W', "Paused: press P to play on", 2},
      {keys::Right, "Playing on.", 2},
  };
  for (const auto& s : steps) {
    services.Announcements.clear();
    key(s.key);
    const std::string said = services.Announcements.empty() ? "" : services.Announcements.back();
    EXPECT_EQ(said, s.said) << "key " << s.key;
    EXPECT_EQ(cursor(), s.cursor) << "key " << s.key;
  }
  // Brief reports: a move's result in a few words, the rating's number last.
  main().Settings.Set(&game::KeptSettings::BriefReports, true);
  services.Announcements.clear();
  services.dispatch([&] { main().bgDragDrop(tile(5), tile(2)); });  // O and A: both home
  ASSERT_FALSE(services.Announcements.empty());
  EXPECT_EQ(services.Announcements.back(), "2 correct, rating 54.");
}

// The penalty timer is heard: its start once, each penalty with the new rating, a warning as the
// rating falls into the lowest band, and the loss.
TEST_F(KeyboardPlay, TheTimerIsHeardFromItsStartToTheLoss) {
  SetUpBoard(main(), "C* A=O T=G ; D* O=A G=T");
  game::BoardModel& b = main().Board;
  Edit(b).Parameters.pop = 4;
  Edit(b).Parameters.penalty = -2;
  Edit(b).TimerPhase = game::TimerPhase::Waiting;
  Edit(b).Rating = game::LowRating + 1;
  main().Timer1.setInterval(1000);
  main().Timer1.setEnabled(true);
  services.Announcements.clear();
  services.advance(1000);
  EXPECT_EQ(services.Announcements,
            (std::vector<std::string>{"Penalty timer running: 2 points off every 4 seconds."}));
  services.Announcements.clear();
  services.advance(4000);
  EXPECT_EQ(services.Announcements,
            (std::vector<std::string>{"Time penalty: rating 25. The rating is low: the round is in "
                                      "danger."}));
  services.Announcements.clear();
  services.advance(4000);
  EXPECT_EQ(services.Announcements, (std::vector<std::string>{"Time penalty: rating 23."}))
      << "warned once";
  Edit(b).Rating = 2;
  services.Announcements.clear();
  services.advance(4000);
  ASSERT_EQ(services.Announcements.size(), 1u);
  EXPECT_EQ(services.Announcements[0].rfind("Time penalty. Round lost.", 0), 0u)
      << services.Announcements[0];
}
