// The banner: tips scrolling through the status line one character every 100 ms, and the
// one-shot message that takes a tip's turn.
#include <utility>

#include "game/main_form.h"
#include "platform/catalogue.h"

namespace ruzoror::game {

using namespace platform;

namespace {
constexpr const char* Tips[] = {
    // Translated as they are shown.
    I18N_NOOP("Press <F7> for Options or <F2> to start a New Round"),
    I18N_NOOP("Each horizontal row must hold a correct word or phrase."),
    I18N_NOOP("Each row is composed of multiple cells, each containing part of a word or phrase."),
    I18N_NOOP("Red cells in each row must be moved to correct spot in correct row to form each "
              "correct word "
              "or phrase."),
    I18N_NOOP("Using a <Clue> will cost you points."),
    I18N_NOOP("Drag and drop RED cell onto another red cell to try to match definitions."),
    I18N_NOOP("GREEN letters show a cell in the CORRECT position; green cells cannot be moved."),
    I18N_NOOP(
        "RED letters show a cell is in the WRONG position - drag it to the correct position."),
    I18N_NOOP("Change cell colors via the Options menu."),
    I18N_NOOP(
        "With Definitions ON, moving your cursor over any cell gives you a clue to the word."),
    I18N_NOOP("Change letter fonts via the Options menu."),
    I18N_NOOP("Press <F8> to view and change cell styles."),
    I18N_NOOP("Click Options > Banner to turn off this banner."),
    I18N_NOOP("Set a handicap to increase or decrease difficulty."),
};
constexpr std::uint16_t TipCount = 14;
}  // namespace

void TfrmMain::NextBannerTip() {
  if (!Settings->Banner) {
    bTimer.setEnabled(false);
    LB.Caption.clear();
    LB.ScrollingText.clear();
    return;
  }
  bTimer.setEnabled(false);
  if (++BannerIndex > TipCount) {
    // The line stays empty until the next New Game or a click on "Banner".
    BannerIndex = 0;
    return;
  }
  std::string message = i18n(Tips[BannerIndex - 1]);
  if (!BannerText.empty()) message = std::exchange(BannerText, {});
  LB.Font.Color = colors::Navy;
  LB.Font.Bold = false;
  LB.Caption = std::string(18, ' ') + message + std::string(16, ' ');
  LB.ScrollingText = LB.Caption;
  bTimer.setEnabled(true);
}

void TfrmMain::bTimerTimer() {
  if (!LB.Caption.empty())
    LB.Caption.erase(0, 1);
  else
    NextBannerTip();
}

void TfrmMain::BannerClick() {
  Settings.Set(&KeptSettings::Banner, !Settings->Banner);
}

void TfrmMain::ShowBanner() {
  BannerIndex = 0;
  bTimer.setEnabled(Settings->Banner);
  if (Settings->Banner)
    NextBannerTip();
  else
    LB.Caption.clear();
  if (!Settings->Banner) LB.ScrollingText.clear();
}

}  // namespace ruzoror::game
