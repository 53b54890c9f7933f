// The rating and the end of a round: every scoring event goes through AddToRating, which alone
// decides that a round is lost; ShowAnswers uncovers the solution; RoundWon announces a win.
#include "game/main_form.h"
#include "game/options_form.h"
#include "game/program.h"
#include "platform/catalogue.h"

namespace ruzoror::game {

using namespace platform;

namespace {
constexpr const char* LostMessage = I18N_NOOP("Sorry, please try again.");
constexpr const char* WinMessages[] = {I18N_NOOP("Success !"), I18N_NOOP("Complete !"),
                                       I18N_NOOP("Done !"), I18N_NOOP("Finished !")};
}  // namespace

Color RatingColor(int rating) {
  if (rating >= 86) return 0x7E015C;
  if (rating >= 71) return 0xA00000;
  if (rating >= 56) return 0x808000;
  if (rating >= 41) return 0x00800D;
  if (rating >= 26) return 0x545ACD;
  return 0x0A15F5;
}

void TfrmMain::AddToRating(int delta, RatingCause cause) {
  ShowRatingChange(Board.AddToRating(delta, cause));
}

void TfrmMain::ShowRatingChange(const RatingChange& change) {
  const bool timerWasOn = Timer1.enabled();
  Timer1.setEnabled(false);
  Counter.Caption = std::to_string(change.Rating);
  Counter.AccessibleName = RatingDescription(change.Rating);
  Counter.Color = RatingColor(change.Rating);
  if (!change.Lost) {
    // Switching the timer off and on again restarts its interval: penalties fall only after a
    // stretch without any change of the rating.
    Timer1.setEnabled(timerWasOn);
    return;
  }
  LB.Caption = i18n(LostMessage);
  Sounds.Play(SoundEvent::GameOver);
  LB.Font.Color = colors::Maroon;
  LB.Font.Bold = false;
  bTimer.setEnabled(false);
  ShowAnswers();
  Counter.Caption = std::to_string(0);  // not "0": GCC 12 warns falsely (-Wrestrict) of it
  Counter.AccessibleName = RatingDescription(0);
  RoundEnded();
}

void TfrmMain::ShowAnswers() {
  // The model has shown them already: the tiles follow.
  for (int n = 1; n <= Board.CellCount(); ++n) {
    Panel& tile = Tile(n);
    tile.Visible = Board.cell(n).FirstInWord;
    tile.Caption = Board.cell(n).Shown;
    eventLoop().processMessages();
    tile.Width = BoardRowWidth;
    ShowCell(n);
    tile.ShowHint = Settings->HoverHints;
  }
}

void TfrmMain::RoundWon() {
  // Given up (Solve), the round ends without a win.
  if (!Board.Solving()) {
    LB.Caption = i18n(WinMessages[program_.Random(4)]);
    Sounds.Play(SoundEvent::GameWon);
    LB.Font.Color = colors::Maroon;
    LB.Font.Bold = false;
  }
  bTimer.setEnabled(false);
  Timer1.setEnabled(false);
  RoundEnded();
}

}  // namespace ruzoror::game
