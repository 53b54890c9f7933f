// The styles dialog "Styles": twenty-one sample cell styles, the tile colour and font samples,
// and the way to the background chooser.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "platform/controls.h"
#include "platform/form.h"

namespace ruzoror::game {

class Program;

class TfrmStyle : public platform::Form {
 public:
  explicit TfrmStyle(Program& program);

  // Samples 1..21 by number; element 0 is unused. Sample 21 is spelt `panel21`.
  std::array<std::unique_ptr<platform::Panel>, 22> Samples;
  platform::Panel Panel23{"Panel23", this};  // "Hint Color"
  platform::Panel pFont{"pFont", this};      // "Tile Font"
  platform::Panel pColor{"pColor", this};    // "Tile Color"
  // The tiles' font. The Tile Font button names it in the buttons' own font, like the others.
  platform::Font TileFont{"Tahoma", 11, false, false, 0x008000};
  platform::Panel Panel22{"Panel22", this};  // "Background"
  // The colours of the tiles' letters: the classic ones, or a palette for other colour vision.
  platform::Label lPalette{"lPalette", this};
  platform::ComboBox cbPalette{"cbPalette", this, true};
  // Whether a dark or high-contrast desktop sets the look (on unless the player turns it off).
  platform::CheckBox cbFollowDesktop{"cbFollowDesktop", this};

  // The sample whose name is `name` ignoring case ("PANEL5" is `Panel5`), or none.
  platform::Panel* SampleNamed(const std::string& name) const;
  // The dialog starts from the template tile's colour and font (made bold and upright).
  void StartFrom(platform::Color color, const platform::Font& font);
  // Opens the dialog with its samples in the tiles' colour.
  void ShowIn(platform::Color tileColor);

  // The font the font dialog starts from: the one last chosen in it.
  platform::Font FontDialogFont{"MS Sans Serif", 11, false, false, platform::colors::Black};

  // A sample clicked: its cell style goes to the template tile and the tiles of the board.
  void panel21Click(const platform::Panel& sample);
  void pColorClick();
  void pFontClick();
  // "Background": the background chooser, which the player can use while this dialog stays open.
  void Panel22Click();
  void Panel23Click() {}  // "Hint Color": the description gives it no action
  // A palette chosen in the list; and the list following the settings, however they changed.
  void cbPaletteChange();
  void ShowPalette(const std::string& key);

 private:
  Program& program_;
};

// Copies a sample's bevels and border to a panel: the five properties that make a cell style.
void CopyCellStyle(const platform::Panel& from, platform::Panel& to);
// The tiles that take a style at once: enough for every board (45 rows of at most 5 cells).
inline constexpr int StyledTiles = 240;

}  // namespace ruzoror::game
