// Clue and Solve: one red part moved into place for a price, a few times a round; or the round
// given up with all its answers shown.
#include <vector>

#include "game/main_form.h"
#include "game/options_form.h"
#include "game/program.h"
#include "platform/catalogue.h"

namespace ruzoror::game {

using namespace platform;

namespace {
constexpr int ShownClueCount = 100;
}  // namespace

void TfrmMain::Clue1Click() {
  BoardModel& b = Board;
  // One clue at a time: a key repeated while this one's cells move (the window's messages run
  // meanwhile) would give a second inside the first, and the first would then tell its own
  // result over the second's win.
  if (givingClue_) return;
  if (!b.CluesToGive()) {
    if (b.RoundInPlay() && b.WordsLeft() != 0) Announce(i18n("No clues left."));
    return;
  }
  Resume();
  if (!b.ClueAffordable()) {
    Announce(i18n("A clue costs more than the rating left."));
    return;
  }
  // No second clue while this one lets messages run.
  struct Giving {
    bool& flag;
    explicit Giving(bool& f) : flag(f) { flag = true; }
    ~Giving() { flag = false; }
  } giving{givingClue_};
  eventLoop().processMessages();

  // The cells as they stood, to name the part the clue places: a merge may join its cell to a
  // neighbour's and retire it.
  std::vector<tTile> before;
  for (int n = 1; n <= b.CellCount(); ++n) before.push_back(b.cell(n));
  // The round a clue ends is recorded once its cost has been charged.
  Records.HoldWhileClueIsGiven(true);
  const ClueOutcome clue = b.GiveClue(Random(), MoveStepHook());
  EndMoveSteps();
  Records.HoldWhileClueIsGiven(false);
  // No pick found a red cell (or the round ended meanwhile): nothing counted, nothing charged.
  if (!clue.Given) return;
  ShowRatingChange(clue.Charge);
  // A clue costs less than the rating it is given at, but should its charge end the round,
  // "Game Over" is the last sound heard.
  if (!clue.Charge.Lost) PlaySound(game::Sound::GoodDrop);
  // Which part went where: the first the clue placed, by its row and its place in the word, as
  // the cells stood before the clue.
  std::string placed;
  for (const Effect& e : clue.Drop.Steps) {
    if (e.What != Effect::Kind::Placed || !placed.empty() || e.Cell < 1 ||
        e.Cell > static_cast<int>(before.size()))
      continue;
    auto at = [&](int n) -> const tTile& { return before[static_cast<std::size_t>(n - 1)]; };
    const tTile& cell = at(e.Cell);
    int first = e.Cell;
    while (first > 1 && at(first - 1).Column == cell.Column &&
           at(first - 1).RowInColumn == cell.RowInColumn)
      --first;
    placed = i18n("Clue: %1 placed in row %2, part %3. ", cell.HomeText, cell.WordIndex + 1,
                  e.Cell - first + 1);
  }
  Announce(MoveReport(clue.Drop.Steps, placed.empty() ? i18n("Clue. ") : placed));

  if (b.CluesLeft() < ShownClueCount)
    Command("mReveal")->Caption = i18n("Clue (%1)", b.CluesLeft());
  if (b.CluesLeft() == 0) Command("mReveal")->Caption = i18n("Clue (No more)");
  RoundEnded();
}

void TfrmMain::Solve1Click() {
  if (!Board.RoundInPlay()) return;
  Resume();
  if (!Board.Solve()) return;
  Timer1.setEnabled(false);
  lROund.Caption = i18n("Solving");
  LB.Caption = i18n("Try again.");
  LB.Font.Color = colors::Red;
  bTimer.setEnabled(false);
  Timer1.setEnabled(false);
  ShowAnswers();
  Counter.Caption = std::to_string(0);  // not "0": GCC 12 warns falsely (-Wrestrict) of it
  Counter.AccessibleName = RatingDescription(0);
  Announce(i18n("Round given up: the answers show."));
  RoundEnded();
}

}  // namespace ruzoror::game
