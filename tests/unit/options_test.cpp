// The options dialog: its controls' defaults and ranges, its handlers, and the settings it hands
// a round.
#include <gtest/gtest.h>

#include <functional>

#include "game/round_settings.h"
#include "program_fixture.h"
#include "wordlists/split_formats.h"

using namespace ruzoror;
using namespace ruzoror::platform;
using Options = ruzoror::testing::ProgramFixture;

// Reads each control right after start(), before any handler runs. The preset list holds 36
// formats in three columns, and index 4, the fifth item, is selected.
TEST_F(Options, EveryControlStartsAtItsDefault) {
  start();
  game::Tfo& o = fo();
  EXPECT_EQ(o.Caption, "Ruzoror Options");
  EXPECT_EQ(o.nWords.value(), 10);
  EXPECT_EQ(o.handicap.position(), 0);
  EXPECT_TRUE(o.Def.Checked);
  EXPECT_TRUE(o.vRandom.checked());
  // vRandom is the checked member of the fixed-cell group, so all four other buttons must be
  // clear.
  for (RadioButton* other : {&o.vfirst, &o.vmiddle, &o.vlast, &o.vNotFirst})
    EXPECT_FALSE(other->checked());
  EXPECT_EQ(o.Presets.ItemIndex, 4);
  EXPECT_EQ(o.Presets.Items[4], "5 letters: 1-2-2");
  EXPECT_EQ(o.Presets.Items.size(), 36u);
  EXPECT_EQ(o.Presets.Columns, 3);
  EXPECT_EQ(o.tbSound.position(), 8);
  EXPECT_EQ(o.music.text(), "");
  for (ComboBox* list : o.EffectLists()) {
    EXPECT_EQ(list->text(), "None");
    EXPECT_FALSE(list->PickOnly);
  }
  EXPECT_TRUE(o.Dictionary.PickOnly);
  EXPECT_FALSE(o.HelpHints.Visible);
  EXPECT_TRUE(o.HelpHints.Checked);
  EXPECT_EQ(o.OK.ModalResult, 1);
  EXPECT_EQ(o.bNewWords.ModalResult, 4);
  // The doubled ampersand stands for one literal "&" in the caption, matching the accessible name
  // "Sound & Music Volume" checked at the end of this file.
  EXPECT_EQ(o.TabSheet2.Caption, "Sounds && Music");
}

// Each row is the value set and then the value read back. Values out of range are clamped to the
// nearest end: word count 4..45, handicap -3..3, volume 1..15.
TEST_F(Options, ValuesStayWithinTheirRanges) {
  start();
  // For example, 3 reads back as 4 and 46 as 45, while 20, being in range, is kept.
  const std::tuple<int, int, int> spin[] = {{3, 4, 0}, {46, 45, 0}, {20, 20, 0}};
  for (const auto& [set, got, _] : spin) {
    fo().nWords.setValue(set);
    EXPECT_EQ(fo().nWords.value(), got);
  }
  const std::pair<int, int> handicap[] = {{-4, -3}, {4, 3}, {-2, -2}};
  for (const auto& [set, got] : handicap) {
    fo().handicap.setPosition(set);
    EXPECT_EQ(fo().handicap.position(), got);
  }
  const std::pair<int, int> volume[] = {{0, 1}, {16, 15}, {9, 9}};
  for (const auto& [set, got] : volume) {
    fo().tbSound.setPosition(set);
    EXPECT_EQ(fo().tbSound.position(), got);
  }
}

// Preset 7 leaves the checked Last button alone. Only preset 0 moves the fixed cell to Middle.
TEST_F(Options, TheFirstFormatSwitchesTheFixedCellToMiddle) {
  start();
  pick(fo().vlast);
  pick(fo().Presets, 7);
  fo().PresetsClick();
  EXPECT_TRUE(fo().vlast.checked()) << "other formats leave the choice";
  pick(fo().Presets, 0);
  fo().PresetsClick();
  EXPECT_TRUE(fo().vmiddle.checked());
  EXPECT_FALSE(fo().vlast.checked());
  // A second click, with index 0 still selected, keeps Middle checked, so the handler sets Middle
  // and does not toggle it.
  fo().PresetsClick();
  EXPECT_TRUE(fo().vmiddle.checked());
}

TEST_F(Options, DoubleClickingDictionaryBeepsAndFlipsTheParameterDisplay) {
  start();
  // Empties the log of whatever start() wrote, so the comparison below sees only the two
  // double-clicks.
  takeLog();
  // Each double-click on Label8 flips main's ShowRoundParameters and beeps once.
  fo().Label8.OnDblClick();
  EXPECT_TRUE(main().Settings->ShowRoundParameters);
  fo().Label8.OnDblClick();
  EXPECT_FALSE(main().Settings->ShowRoundParameters);
  EXPECT_EQ(takeLog(), (std::vector<std::string>{"beep", "beep"}));
}

TEST_F(Options, TheVolumeBarSetsTheDeviceVolume) {
  start();
  // Device volume drops by 0x1000 per step: (16 - position) * 0x1000, so position 1 gives 15 *
  // 0x1000 = 0xF000, position 8 gives 0x8000 and position 15 gives 0x1000.
  const std::pair<int, std::uint32_t> table[] = {{1, 0xF000}, {8, 0x8000}, {15, 0x1000}};
  for (const auto& [position, volume] : table) {
    fo().tbSound.setPosition(position);
    fo().tbSound.OnChange();
    EXPECT_EQ(services.Volume, volume) << position;
  }
}

TEST_F(Options, ChoosingAnEffectOrMusicSwitchesTheirMenuItems) {
  start();
  fo().GoodDropSound.OnChange();
  EXPECT_TRUE(main().Command("mSOund")->checked());
  // Setting "None" as the music and firing its change checks mMusic and clears mSOund, so the two
  // menu items behave as one radio group.
  fo().music.setText("None");
  fo().music.OnChange();
  EXPECT_TRUE(main().Command("mMusic")->checked());
  EXPECT_FALSE(main().Command("mSOund")->checked());
}

TEST_F(Options, TheDialogKeepsItsValuesBetweenOpenings) {
  start();
  // The next modal dialog is closed with result 1, OK's ModalResult, after its word count is set
  // to 30. The later opening still shows 30, and the form is hidden when the dialog closes.
  services.closeNextModal(1, [](Form& form) { static_cast<game::Tfo&>(form).nWords.setValue(30); });
  main().Options1Click();
  main().Options1Click();
  EXPECT_EQ(fo().nWords.value(), 30);
  EXPECT_FALSE(fo().Visible);
}

TEST_F(Options, TheSettingsPageHandsARoundItsSettingsAsOneValue) {
  // Two lists are placed before start(), so the Dictionary control offers both "English" and
  // "Other" to pick.
  put("DICT/English.DICT", ruzoror::testing::AllLengthsList(1));
  put("DICT/Other.DICT", ruzoror::testing::AllLengthsList(1));
  start();
  using game::FixedCell;
  using game::RoundSettings;
  // wanted lists the fields in the order Format, Words, Fixed, Handicap, Definitions, List, the
  // same order the checks below compare them.
  const struct {
    const char* what;
    std::function<void(game::Tfo&)> set;
    RoundSettings wanted;
  } table[] = {
      {"the defaults", [](game::Tfo&) {}, {4, 10, FixedCell::Random, 0, true, "English"}},
      {"every control changed",
       [this](game::Tfo& o) {
         pick(o.Presets, 33);
         pick(o.nWords, 45);
         pick(o.vNotFirst);
         pick(o.handicap, -3);
         pick(o.Def, false);
         pick(o.Dictionary, "Other");
       },
       {33, 45, FixedCell::NotFirst, -3, false, "Other"}},
      {"First",
       [](game::Tfo& o) { pick(o.vfirst); },
       {4, 10, FixedCell::First, 0, true, "English"}},
      {"Last, at the top of the ranges",
       [this](game::Tfo& o) {
         pick(o.vlast);
         // The picks are clamped before Settings reads them: 99 words becomes 45 and handicap 9
         // becomes 3.
         pick(o.nWords, 99);
         pick(o.handicap, 9);
       },
       {4, 45, FixedCell::Last, 3, true, "English"}},
      {"the first format checks Middle",
       [this](game::Tfo& o) {
         pick(o.Presets, 0);
         o.PresetsClick();
       },
       {0, 10, FixedCell::Middle, 0, true, "English"}},
      {"no list chosen",
       [](game::Tfo& o) {
         // Index -1 leaves no dictionary selected, and Settings then reports an empty List.
         o.Dictionary.setItemIndex(-1);
         o.Dictionary.OnChange();
       },
       {4, 10, FixedCell::Random, 0, true, ""}},
      {"no fixed cell checked, which only code can do",
       [](game::Tfo& o) { o.vRandom.setChecked(false); },
       {4, 10, FixedCell::Random, 0, true, "English"}},
  };
  for (const auto& c : table) {
    game::Tfo& o = fo();
    // Back to the defaults first: each row changes only what it names.
    pick(o.Presets, 4);
    pick(o.nWords, 10);
    pick(o.vRandom);
    pick(o.handicap, 0);
    pick(o.Def, true);
    pick(o.Dictionary, "English");
    c.set(o);
    // Settings reads the controls at the moment it is called, so each row sees only its own
    // changes on top of the reset.
    const RoundSettings got = o.Settings();
    EXPECT_EQ(got.Format, c.wanted.Format) << c.what;
    EXPECT_EQ(got.Words, c.wanted.Words) << c.what;
    EXPECT_EQ(got.Fixed, c.wanted.Fixed) << c.what;
    EXPECT_EQ(got.Handicap, c.wanted.Handicap) << c.what;
    EXPECT_EQ(got.Definitions, c.wanted.Definitions) << c.what;
    EXPECT_EQ(got.List, c.wanted.List) << c.what;
    // Split points into the SplitFormats table at the Format index, so each row also checks that
    // link.
    EXPECT_EQ(got.Split(), &wordlists::SplitFormats[static_cast<std::size_t>(got.Format)])
        << c.what;
  }
}

// The table has 36 entries, indexes 0 to 35, so -1 and 36 are the first indexes outside it on each
// side. Format keeps the index as given, but Split returns nullptr.
TEST_F(Options, AFormatIndexOutsideTheTableGivesNoSplitFormat) {
  start();
  for (int index : {-1, 36}) {
    pick(fo().Presets, index);
    const game::RoundSettings settings = fo().Settings();
    EXPECT_EQ(settings.Format, index);
    EXPECT_EQ(settings.Split(), nullptr) << index;
  }
}

// A screen reader hears each list, the number and the bars by their labels, not by their values.
TEST_F(Options, TheListsTheNumberAndTheBarsAreNamedByTheirLabels) {
  start();
  game::Tfo& o = fo();
  const struct {
    const platform::Control& control;
    const char* name;
  } table[] = {
      {o.Dictionary, "Dictionary"},     {o.nWords, "Number of Words"},
      {o.handicap, "Handicap Level"},   {o.music, "Background Music"},
      {o.GoodDropSound, "Correct Match"}, {o.TimerStartSound, "Countdown Starts"},
      {o.tbSound, "Sound & Music Volume"},
  };
  // Each control's AccessibleName must equal the text of its label.
  for (const auto& c : table) EXPECT_EQ(c.control.AccessibleName, c.name);
}
