/*
 * Builds the Styles dialog: a three-by-seven grid of sample panels styled from a table indexed by
 * sample number, four button panels, a letter-colour list and a desktop-look check box, widening
 * buttons and window where captions need it. Sample, colour and font clicks pass their result to
 * the main form through the shared Program; the list and check box write the kept settings at
 * once. StartFrom sets the starting colour and font; ShowIn paints samples and buttons in the tile
 * colour, then shows the dialog modally.
 */
#include "game/style_form.h"

#include <algorithm>

#include "game/background_form.h"
#include "game/main_form.h"
#include "game/palettes.h"
#include "game/program.h"
#include "platform/catalogue.h"
#include "platform/files.h"

namespace ruzoror::game {

using namespace platform;

namespace {
// One-letter aliases keep each row of the style table short: R, L, N for bevels and S, O for
// border styles.
constexpr Bevel R = Bevel::Raised;
constexpr Bevel L = Bevel::Lowered;
constexpr Bevel N = Bevel::None;
constexpr auto S = platform::BorderStyle::Single;
constexpr auto O = platform::BorderStyle::None;

// clang-format off
// Indexed by sample number.
constexpr PanelStyle CellStyles[22] = {
    {N, N, 0, O, 0},  // unused
    {L, N, 3, O, 0}, {R, N, 2, O, 0}, {L, N, 2, O, 0}, {R, L, 1, O, 0}, {R, N, 1, O, 0},
    {L, N, 1, O, 0}, {L, R, 1, O, 2}, {R, N, 3, S, 0}, {R, L, 1, O, 2}, {R, L, 1, O, 1},
    {R, R, 1, O, 2}, {R, N, 1, O, 2}, {R, N, 2, S, 0}, {R, N, 1, S, 0}, {R, R, 1, O, 1},
    {R, R, 1, S, 2}, {L, N, 1, O, 1}, {L, R, 2, O, 2}, {L, R, 1, O, 1}, {L, N, 1, O, 2},
    {R, N, 3, O, 0},
};

// Sample numbers by grid place: three rows of seven.
constexpr int Grid[3][7] = {
    {21, 1, 4, 12, 8, 16, 7},
    {2, 3, 10, 17, 13, 15, 19},
    {5, 6, 9, 20, 14, 11, 18},
};
// With samples 39 by 25 pixels, columns sit 48 apart (a 9-pixel gap) and rows 32 apart (a 7-pixel
// gap).
constexpr int GridTops[3] = {10, 42, 74};
constexpr int GridLefts[7] = {8, 56, 104, 152, 200, 248, 296};
// clang-format on
}  // namespace

TfrmStyle::TfrmStyle(Program& program) : Form(program.dialogs(), "frmStyle"), program_(program) {
  Caption = i18n("Styles");
  BorderStyle = FormBorder::Dialog;
  HasMinimizeButton = false;
  HasMaximizeButton = false;
  Position = FormPosition::MainFormCenter;
  Width = 347;
  Height = 199;
  Color = 0xF89CBC;

  // Grid names each sample 1 to 21 exactly once, so Samples ends with elements 1..21 filled and
  // element 0 empty.
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 7; ++column) {
      const int n = Grid[row][column];
      // Sample 21 alone is named in lower case; SampleNamed ignores case, so lookups by either
      // spelling find it.
      auto sample =
          std::make_unique<Panel>(n == 21 ? "panel21" : "Panel" + std::to_string(n), this);
      sample->SetStyle(CellStyles[n]);
      sample->Left = GridLefts[column];
      sample->Top = GridTops[row];
      sample->Width = 39;
      sample->Height = 25;
      sample->Caption = "W";
      sample->Font = {"Tahoma", 13, true, false, colors::Maroon};
      // Moving the unique_ptr into Samples leaves the panel in place, so the pointer the handler
      // captured stays valid.
      sample->OnClick = [this, panel = sample.get()] { panel21Click(*panel); };
      Samples[static_cast<std::size_t>(n)] = std::move(sample);
    }
  }

  struct ButtonPanel {
    Panel& panel;
    const char* caption;
    int left, width;
  };
  const ButtonPanel buttons[] = {{Panel23, I18N_NOOP("Hint Color"), 8, 65},
                                 {pFont, I18N_NOOP("Tile Font"), 80, 81},
                                 {pColor, I18N_NOOP("Tile Color"), 169, 80},
                                 {Panel22, I18N_NOOP("Background"), 256, 79}};
  for (const ButtonPanel& b : buttons) {
    b.panel.Caption = i18n(b.caption);
    b.panel.Left = b.left;
    b.panel.Top = 110;
    b.panel.Width = b.width;
    b.panel.Height = 27;
    b.panel.BevelWidth = 2;
    b.panel.Color = 0xBBDDCC;
    b.panel.Font = {"Tahoma", 11, false, false, 0x008000};
  }
  // The letter colours and the desktop's look, below the buttons, in the buttons' font.
  auto place = [](Control& c, int left, int top, int width, int height, platform::Color colour) {
    c.Left = left;
    c.Top = top;
    c.Width = width;
    c.Height = height;
    c.Font = {"Tahoma", 11, false, false, colour};
  };
  lPalette.Caption = i18n("Letter colours:");
  place(lPalette, 8, 149, 110, 16, 0x008000);
  place(cbPalette, 120, 145, 215, 22, colors::Black);
  cbPalette.AccessibleName = i18n("Letter colours");
  // Items follow TilePalettes' order, so a list index is a palette index, which cbPaletteChange
  // and ShowPalette rely on.
  for (const TilePalette& palette : TilePalettes()) cbPalette.Items.push_back(i18n(palette.Name));
  cbPalette.setItemIndex(0);
  cbPalette.OnChange = [this] { cbPaletteChange(); };
  cbFollowDesktop.Caption = i18n("Follow the desktop's dark or high-contrast look");
  place(cbFollowDesktop, 8, 173, 327, 20, 0x008000);
  cbFollowDesktop.Checked = true;
  cbFollowDesktop.OnClick = [this] {
    program_.Settings.Set(&KeptSettings::FollowDesktop, cbFollowDesktop.Checked);
  };
  // A language whose captions need more room gets it: each button as wide as its caption and
  // its bevel, side by side, and the window as wide as its widest row.
  platform::Screen& s = program_.screen();
  bool roomier = false;
  for (const ButtonPanel& b : buttons)
    roomier |= s.textWidth(b.panel.Font, b.panel.Caption) + 12 > b.width;
  if (roomier) {
    // Each button keeps at least its designed width and starts 7 pixels after the previous one: a
    // Hint Color caption of 70 pixels gives 82, so Tile Font starts at 8 + 82 + 7 = 97.
    int left = 8;
    for (const ButtonPanel& b : buttons) {
      b.panel.Left = left;
      b.panel.Width = std::max(b.width, s.textWidth(b.panel.Font, b.panel.Caption) + 12);
      left += b.panel.Width + 7;
    }
  }
  cbFollowDesktop.Width =
      std::max(cbFollowDesktop.Width, s.textWidth(cbFollowDesktop.Font, cbFollowDesktop.Caption) + 24);
  // Background is the last button in either layout, so it ends the button row; the window keeps a
  // 12-pixel margin and never shrinks below 347.
  const int widest = std::max(Panel22.Left + Panel22.Width, cbFollowDesktop.Left + cbFollowDesktop.Width);
  Width = std::max(Width, widest + 12);
  pColor.OnClick = [this] { pColorClick(); };
  pFont.OnClick = [this] { pFontClick(); };
  Panel22.OnClick = [this] { Panel22Click(); };
  Panel23.OnClick = [this] { Panel23Click(); };
}

void TfrmStyle::cbPaletteChange() {
  const auto palettes = TilePalettes();
  const int index = cbPalette.itemIndex();
  // -1 means no item is chosen; the palette's Key, not its translated name, goes into the
  // settings.
  if (index < 0 || index >= static_cast<int>(palettes.size())) return;
  program_.Settings.Set(&KeptSettings::Palette,
                        std::string(palettes[static_cast<std::size_t>(index)].Key));
}

void TfrmStyle::ShowPalette(const std::string& key) {
  const auto palettes = TilePalettes();
  const TilePalette& shown = PaletteNamed(key);
  // The chosen palette is located by its address within the TilePalettes sequence, and the list
  // moves only when it shows another.
  const int index = static_cast<int>(&shown - palettes.data());
  if (cbPalette.itemIndex() != index) cbPalette.setItemIndex(index);
}

void TfrmStyle::panel21Click(const Panel& sample) {
  program_.frmMain->ApplyCellStyle(sample);
}

void TfrmStyle::pColorClick() {
  const auto color = dialogs().chooseColor(pColor.Color);
  // An empty result means the dialog was cancelled and the tiles keep their colour.
  if (!color) return;
  program_.frmMain->SetTileColor(*color);
}

void TfrmStyle::pFontClick() {
  const auto font = dialogs().chooseFont(FontDialogFont);
  if (!font) return;
  program_.frmMain->SetTileFont(*font);
}

void TfrmStyle::StartFrom(platform::Color color, const platform::Font& font) {
  pColor.Color = color;
  // Only name and size come from the template; TileFont keeps its own colour.
  TileFont.Name = font.Name;
  TileFont.Size = font.Size;
  TileFont.Bold = true;
  TileFont.Italic = false;
}

void TfrmStyle::ShowIn(platform::Color tileColor) {
  // The samples preview the styles in the current tile colour.
  for (const auto& sample : Samples)
    if (sample) sample->Color = tileColor;
  for (Panel* button : {&Panel23, &pFont, &pColor, &Panel22}) button->Color = tileColor;
  ShowModal();
}

void TfrmStyle::Panel22Click() {
  program_.frmBG->Show();
}

Panel* TfrmStyle::SampleNamed(const std::string& name) const {
  // Element 0 is empty and skipped; the first sample with a matching name is returned.
  for (const auto& sample : Samples)
    if (sample && equalsIgnoringCase(sample->name(), name)) return sample.get();
  return nullptr;
}

void CopyCellStyle(const Panel& from, Panel& to) {
  to.SetStyle(from.Style());
}

}  // namespace ruzoror::game
