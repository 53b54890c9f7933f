// The styles dialog: a sample's cell style, the tile colour and the tile font reach the template
// tile and the tiles of the board at once, and never the tiles' play colours.
#include <gtest/gtest.h>

#include "fixture_board.h"
#include "game/style_form.h"
#include "program_fixture.h"

using namespace ruzoror;
using namespace ruzoror::platform;

namespace {

class Styles : public ruzoror::testing::ProgramFixture {
 protected:
  void SetUp() override {
    ProgramFixture::SetUp();
    start();
    ruzoror::testing::SetUpBoard(main(), "C* A=O T=G ; D* O=A G=T");
    takeLog();
  }
  game::TfrmStyle& style() { return *program->frmStyle; }
  Panel& tile(int n) { return main().Tile(n); }
};

}  // namespace

TEST_F(Styles, ClickingASampleGivesItsStyleToTheTemplateAndEveryTile) {
  const Panel& sample = *style().SampleNamed("Panel16");  // raised, raised, 1, single, 2
  sample.OnClick();
  for (const Panel* p : {&main().pCopy, &tile(1), &tile(4), &tile(200)}) {
    EXPECT_EQ(p->BevelInner, Bevel::Raised);
    EXPECT_EQ(p->BevelOuter, Bevel::Raised);
    EXPECT_EQ(p->BevelWidth, 1);
    EXPECT_EQ(p->BorderStyle, BorderStyle::Single);
    EXPECT_EQ(p->BorderWidth, 2);
  }
  // Tiles set up later take it from the template.
  ruzoror::testing::SetUpBoard(main(), "X* Y=Z Z=Y");
  EXPECT_EQ(tile(2).BorderStyle, BorderStyle::Single);
}

TEST_F(Styles, AChosenColourRecoloursTheTilesAndKeepsTheirStates) {
  services.answerColorDialog(std::nullopt);
  style().pColor.OnClick();
  EXPECT_EQ(tile(1).Color, colors::ButtonFace) << "cancelled: nothing changes";
  services.answerColorDialog(0x00FFEE);
  style().pColor.OnClick();
  for (const Panel* p : {&main().pCopy, &style().pColor, &style().pFont, &tile(1), &tile(2)})
    EXPECT_EQ(p->Color, 0x00FFEEu);
  EXPECT_EQ(tile(1).Font.Color, game::tileColors::Green);
  EXPECT_EQ(tile(2).Font.Color, game::tileColors::Red);
  EXPECT_EQ(takeLog().size(), 2u);
}

TEST_F(Styles, APaletteChosenRecoloursTheLettersOfEveryStateAndIsKept) {
  EXPECT_EQ(style().cbPalette.Items,
            (std::vector<std::string>{"Classic", "Colour-blind safe", "High contrast"}));
  EXPECT_EQ(style().cbPalette.text(), "Classic") << "the classic colours as installed";
  // "C* A=O T=G ; D* O=A G=T": tile 1 placed, tile 2 to place; a word found after it.
  pick(style().cbPalette, "Colour-blind safe");
  EXPECT_EQ(main().Settings->Palette, "colour-blind");
  EXPECT_EQ(tile(1).Font.Color, 0xB27200u) << "placed: blue";
  EXPECT_EQ(tile(2).Font.Color, 0x005ED5u) << "to place: vermillion";
  EXPECT_EQ(tile(1).Color, colors::ButtonFace) << "the tile keeps its own colour";
  services.dispatch([&] { main().Solve1Click(); });
  EXPECT_EQ(tile(1).Font.Color, 0x8F60B0u) << "an answer not found: reddish purple";
  // Set elsewhere (kept, or by the defaults), the list follows; an unknown key is the classic one.
  chooseSetting([](game::KeptSettings& s) { s.Palette = "strong"; });
  EXPECT_EQ(style().cbPalette.text(), "High contrast");
  EXPECT_EQ(tile(1).Font.Color, 0x964F9Bu);
  chooseSetting([](game::KeptSettings& s) { s.Palette = "from a newer version"; });
  EXPECT_EQ(style().cbPalette.text(), "Classic");
  EXPECT_EQ(tile(1).Font.Color, game::tileColors::Blue) << "classic answers: the words' blue";
}

TEST_F(Styles, ADarkOrHighContrastDesktopSetsTheLookWhileThePlayerFollowsIt) {
  // "C* A=O T=G ; D* O=A G=T": tile 1 placed, tile 2 to place.
  EXPECT_TRUE(style().cbFollowDesktop.Checked) << "followed as installed";
  EXPECT_FALSE(services.LookShown.Dark);
  // High contrast: the strongest letter colours and the shape marks, the player's own kept.
  services.setDesktopLook({false, true});
  EXPECT_EQ(tile(1).Font.Color, 0x9E5000u);
  EXPECT_EQ(tile(2).Font.Color, 0x003AA3u);
  EXPECT_EQ(tile(1).Mark, PanelMark::Placed);
  EXPECT_EQ(tile(2).Mark, PanelMark::None);
  EXPECT_EQ(main().Settings->Palette, "classic");
  EXPECT_FALSE(main().Settings->ShapeMarks);
  // A board dealt meanwhile takes the look too.
  ruzoror::testing::SetUpBoard(main(), "X* Y=Z Z=Y");
  EXPECT_EQ(tile(1).Font.Color, 0x9E5000u);
  EXPECT_EQ(tile(1).Mark, PanelMark::Placed);
  // Dark: the windows' own colours.
  services.setDesktopLook({true, true});
  EXPECT_TRUE(services.LookShown.Dark);
  // Not followed: the player's look, whatever the desktop says.
  pick(style().cbFollowDesktop, false);
  EXPECT_FALSE(main().Settings->FollowDesktop);
  EXPECT_FALSE(services.LookShown.Dark);
  EXPECT_EQ(tile(1).Font.Color, game::tileColors::Green);
  EXPECT_EQ(tile(1).Mark, PanelMark::None);
  pick(style().cbFollowDesktop, true);
  EXPECT_TRUE(services.LookShown.Dark);
  // Back to a light desktop of normal contrast: the classic look.
  services.setDesktopLook({false, false});
  EXPECT_FALSE(services.LookShown.Dark);
  EXPECT_EQ(tile(1).Font.Color, game::tileColors::Green);
  EXPECT_EQ(tile(1).Mark, PanelMark::None);
}

TEST_F(Styles, AChosenFontChangesTheLettersWithTheirLinesButNotTheirColours) {
  const Font chosen{"Courier New", 18, false, true, colors::Black, true, true};
  services.answerFontDialog(chosen);
  style().pFont.OnClick();
  EXPECT_EQ(main().pCopy.Font, chosen);
  EXPECT_EQ(style().TileFont, chosen);
  for (int n : {1, 2}) {
    EXPECT_EQ(tile(n).Font.Name, "Courier New");
    EXPECT_EQ(tile(n).Font.Size, 18);
    EXPECT_TRUE(tile(n).Font.Italic);
    EXPECT_FALSE(tile(n).Font.Bold);
    EXPECT_TRUE(tile(n).Font.Underline);
    EXPECT_TRUE(tile(n).Font.StrikeOut);
  }
  EXPECT_EQ(tile(1).Font.Color, game::tileColors::Green);
  EXPECT_EQ(tile(2).Font.Color, game::tileColors::Red);
  // The dialog opens next time with the font last chosen in it.
  style().pFont.OnClick();
  EXPECT_EQ(takeLog().back(), "font dialog from Courier New/18 -> cancelled");
}

TEST_F(Styles, TheDialogShowsItsSamplesInTheTileColour) {
  main().pCopy.Color = 0x123456;
  main().Styles1Click();
  EXPECT_EQ(style().SampleNamed("panel21")->Color, 0x123456u);
  EXPECT_EQ(style().Panel22.Color, 0x123456u);
  EXPECT_EQ(takeLog(), std::vector<std::string>{"modal frmStyle -> 2"});
}
