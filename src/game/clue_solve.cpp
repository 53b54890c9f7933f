// Clue and Solve: one red part moved into place for a price, a few times a round; or the round
// given up with all its answers shown.
#include "game/main_form.h"
#include "game/options_form.h"
#include "game/program.h"

namespace ruzoror::game {

using namespace platform;

namespace {
constexpr int CluePicks = 99;
constexpr int ShownClueCount = 100;
}  // namespace

void TfrmMain::Clue1Click() {
  BoardModel& b = Board;
  Services& s = services();
  if (!b.RoundInPlay || b.WordsLeft == 0 || b.CluesLeft <= 0) return;
  Resume();
  if (b.ClueCost >= b.Rating) return;  // a clue may not use up the whole rating
  mReveal->Enabled = false;
  s.processMessages();

  int source = 0;
  for (int pick = 0; pick < CluePicks && !source; ++pick) {
    const int n = program_.Random(b.CellCount) + 1;
    s.processMessages();
    if (b.cell(n).movable()) source = n;
  }
  if (!source) {
    mReveal->Enabled = true;
    return;
  }
  const int k = b.ClueTarget(source);
  GivingClue = true;
  if (k == source) {
    Effects placed;
    if (b.PlaceWhereItStands(source, placed)) {
      ShowEffects(placed);
      CheckWords();
    }
  } else if (k) {
    bgDragDrop(Tile(k), Tile(source));
  }
  ShowRatingChange(b.ChargeClue());
  GivingClue = false;
  PlaySound(Sound::GoodDrop);

  if (b.CluesLeft < ShownClueCount) mReveal->Caption = "Clue (" + std::to_string(b.CluesLeft) + ")";
  if (b.CluesLeft == 0) mReveal->Caption = "Clue (No more)";
  // A clue that ended the round leaves the command off with the others.
  mReveal->Enabled = b.CluesLeft > 0 && b.WordsLeft > 0;
  RoundEnded();
}

void TfrmMain::Solve1Click() {
  // An ended round keeps its result: only a round in play can be given up.
  if (!Board.RoundInPlay) return;
  Resume();
  Board.Solve();
  Timer1.setEnabled(false);
  mReveal->Enabled = false;
  mSolve->Enabled = false;
  lROund.Caption = "Solving";
  LB.Caption = "Try again.";
  LB.Font.Color = colors::Red;
  bTimer.setEnabled(false);
  Timer1.setEnabled(false);
  Solve1->Enabled = false;
  Clue1->Enabled = false;
  mReveal->Enabled = false;
  ShowAnswers();
  Counter.Caption = "0";
  Counter.AccessibleName = RatingDescription(0);
  RoundEnded();
}

}  // namespace ruzoror::game
