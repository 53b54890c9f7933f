// "Remember Settings and Round" and "Relaxed Play" through the main window on the in-memory
// platform, whose configuration folder is a real folder of the test's: what is kept, what comes
// back at the next start, what a damaged or unusable file becomes, and what nothing writes.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include "game/background_form.h"
#include "game/honor_roll.h"
#include "game/kept_settings.h"
#include "game/records.h"
#include "game/style_form.h"
#include "hostile_files.h"
#include "program_fixture.h"
#include "wordlists/packing.h"

using namespace ruzoror;
using namespace ruzoror::platform;
using ruzoror::testing::Edit;
using ruzoror::testing::waveFile;
namespace fs = std::filesystem;

namespace {

class Remember : public ruzoror::testing::ProgramFixture {
 protected:
  void SetUp() override {
    ProgramFixture::SetUp();
    const std::string list = ruzoror::testing::AllLengthsList(40);
    put("DICT/English.DICT", wordlists::PackList(list, "e"));
    put("DICT/Other.DICT", wordlists::PackList(list, "o"));
    put("sound/Ding.WAV", waveFile(30));
    put("music/Tune.WAV", waveFile(40));
  }
  fs::path config() { return services.configFolder(); }
  std::vector<std::string> configFiles() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(config()))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  void close() {
    services.dispatch([&] { main().Close(); });
  }
  void restart() {
    close();
    program.reset();
    start();
  }
  void rememberOn() {
    services.dispatch([&] { main().mRememberClick(); });
    ASSERT_TRUE(main().Command("mRemember")->checked());
  }
  // A choice made in the options dialog, as the player makes it: the dialog closes after it.
  void inOptions(const std::function<void(game::Tfo&)>& choose) {
    services.closeNextModal(modal::Ok, [&](Form&) { choose(fo()); });
    services.dispatch([&] { main().Options1Click(); });
  }
};

TEST_F(Remember, OffAsInstalledNothingIsWrittenAndEveryStartBeginsWithTheDefaults) {
  start();
  EXPECT_FALSE(main().Command("mRemember")->checked());
  EXPECT_FALSE(main().Command("mRelaxed")->checked());
  inOptions([](game::Tfo& o) { pick(o.nWords, 12); });
  services.dispatch([&] { main().New1Click(); });
  services.dispatch([&] { main().BannerClick(); });
  restart();
  EXPECT_TRUE(configFiles().empty());
  EXPECT_EQ(fo().nWords.value(), 10);
  EXPECT_TRUE(main().Command("Banner")->checked());
  EXPECT_FALSE(main().Board.RoundInPlay());
}

TEST_F(Remember, EveryChoiceIsWrittenAsItChangesAndComesBackAtTheNextStart) {
  start();
  rememberOn();
  inOptions([this](game::Tfo& o) {
    o.SelectList("Other");
    pick(o.nWords, 12);
    pick(o.handicap, 2);
    pick(o.Def, false);
    pick(o.vlast);
    pick(o.Presets, 7);
    pick(o.GoodWordSound, "Ding.WAV");
    pick(o.music, "Tune.WAV");
    o.tbSound.setPosition(3);
    o.tbSoundChange();
    o.Label8DblClick();
  });
  game::TfrmMain& m = main();
  services.dispatch([&] {
    m.ApplyCellStyle(*program->frmStyle->SampleNamed("Panel9"));
    m.SetTileColor(0x123456);
    Font font{"DejaVu Serif", 14, false, true, 0x0000FF, true, false};
    program->frmStyle->TileFont = font;
    m.SetTileFont(font);
    program->frmBG->CheckBox1.Checked = false;
    program->frmBG->CheckBox1Click();
    m.ZoomBy(1);
    m.BannerClick();
    m.mHintsClick();
    m.mShapeMarksClick();
    m.mRelaxedClick();
    m.mMusicClick();
  });
  const game::KeptSettings chosen = (*main().Settings);
  EXPECT_EQ(configFiles(), std::vector<std::string>{game::SettingsFile}) << configFiles().size();
  EXPECT_EQ(chosen.Round.List, "Other");
  EXPECT_EQ(chosen.Volume, 3);

  // Written as they changed: even a run that ends without closing its window loses none.
  program.reset();
  start();
  EXPECT_EQ((*main().Settings), chosen);
  for (const auto& said : messages()) ADD_FAILURE() << said;
  EXPECT_EQ(services.Volume, (16u - 3u) * 4096u) << "the volume chosen is applied";
  EXPECT_EQ(main().lDict.Caption, "Other") << "the list chosen is loaded";
  EXPECT_EQ(main().Image2.Stretch, false);
  EXPECT_TRUE(main().Settings->ShowRoundParameters);
  EXPECT_EQ(main().Tile(1).Color, 0x123456u);

  // Off again: what was kept goes, and the next start is a new install's.
  services.dispatch([&] { main().mRememberClick(); });
  EXPECT_TRUE(configFiles().empty());
  restart();
  EXPECT_TRUE(configFiles().empty());
  EXPECT_EQ((*main().Settings).Round, game::RoundSettings{.List = "English"});
}

TEST_F(Remember, AKeptChoiceThatNoLongerAppliesFallsBackToItsDefaultAndIsToldOnce) {
  start();
  rememberOn();
  inOptions([](game::Tfo& o) {
    o.SelectList("Other");
    pick(o.GoodDropSound, "Ding.WAV");
    pick(o.nWords, 20);
  });
  close();
  program.reset();
  fs::remove(dir / "DICT" / "Other.DICT");
  fs::remove(dir / "sound" / "Ding.WAV");
  start();
  const auto said = messages();
  ASSERT_EQ(said.size(), 1u);
  EXPECT_NE(said[0].find("the word list \"Other\", which is gone"), std::string::npos) << said[0];
  EXPECT_NE(said[0].find("the sound \"Ding.WAV\", which is gone"), std::string::npos) << said[0];
  EXPECT_EQ(fo().Dictionary.text(), "English");
  EXPECT_EQ(fo().GoodDropSound.text(), "None");
  EXPECT_EQ(fo().nWords.value(), 20) << "what still applies comes back";
  restart();
  EXPECT_TRUE(messages().empty()) << "said once";
  EXPECT_EQ(fo().nWords.value(), 20);
}

TEST_F(Remember, ADamagedOrNewerFileIsSetAsideToldAndTheGameStartsFresh) {
  const struct {
    const char* what;
    const char* file;
    std::string bytes;
    const char* aside;
  } table[] = {
      {"settings cut short", game::SettingsFile, R"({"version": 1, "remember": tr)",
       game::DamagedSettingsFile},
      {"settings of a later program", game::SettingsFile, R"({"version": 7, "remember": true})",
       game::NewerSettingsFile},
      {"settings of a layout past 2^32, not layout 1", game::SettingsFile,
       R"({"version": 4294967297, "remember": true})", game::NewerSettingsFile},
      {"a round of a layout past 2^64", game::SavedRoundFile,
       R"({"version": 18446744073709551615})", game::NewerSavedRoundFile},
      {"settings nested without end", game::SettingsFile, std::string(5000, '[') + "1",
       game::DamagedSettingsFile},
      {"a round that is not JSON", game::SavedRoundFile, "round", game::DamagedSavedRoundFile},
      {"a round of a later program", game::SavedRoundFile, R"({"version": 2})",
       game::NewerSavedRoundFile},
      {"a round with a part missing", game::SavedRoundFile, R"({"version": 1, "settings": {}})",
       game::DamagedSavedRoundFile},
  };
  for (const auto& c : table) {
    fs::remove_all(config());
    fs::create_directories(config());
    // The round is read only when the settings say to remember.
    writeFile((config() / game::SettingsFile).string(),
              R"({"version": 1, "remember": true, "words": 11})");
    writeFile((config() / c.file).string(), c.bytes);
    program.reset();
    start();
    const auto said = messages();
    ASSERT_EQ(said.size(), 1u) << c.what;
    EXPECT_NE(said[0].find("could not be used"), std::string::npos) << c.what << ": " << said[0];
    EXPECT_EQ(readFile((config() / c.aside).string()), c.bytes) << c.what << ": kept as it was";
    EXPECT_FALSE(fs::exists(config() / c.file)) << c.what;
    EXPECT_FALSE(main().Board.RoundInPlay()) << c.what;
  }
}

// Random bytes within the size the reader takes are no JSON, and are said to be so: counting
// their brackets before knowing they are JSON called them nested too deep.
TEST_F(Remember, RandomBytesInAKeptFileAreSaidToBeNoJson) {
  const struct {
    const char* file;
    std::size_t size;
    unsigned seed;
  } table[] = {{game::SettingsFile, 1u << 20, 1},
               {game::SettingsFile, 8u << 20, 2},
               {game::SavedRoundFile, 1u << 20, 3},
               {game::HonorRollFile, 1u << 20, 4}};
  for (const auto& c : table) {
    SCOPED_TRACE(std::string(c.file) + " of " + std::to_string(c.size) + " bytes");
    std::mt19937 random(c.seed);
    std::string bytes(c.size, '\0');
    for (char& b : bytes) b = static_cast<char>(random());
    ASSERT_GT(game::JsonDepth(bytes, 8), 8) << "random enough to look nested";
    const bool records = std::string(c.file) == game::HonorRollFile;
    fs::remove_all(config());
    fs::remove_all(dir / "data");
    fs::create_directories(config());
    fs::create_directories(dir / "data");
    services.DataFolder = (dir / "data").string();
    writeFile((config() / game::SettingsFile).string(),
              R"({"version": 1, "remember": true, "words": 11})");
    writeFile(((records ? dir / "data" : config()) / c.file).string(), bytes);
    program.reset();
    start();
    if (records) services.dispatch([&] { main().Command("mHonorRoll")->OnClick(); });
    const auto said = messages();
    ASSERT_EQ(said.size(), 1u);
    EXPECT_NE(said[0].find("it is not JSON ("), std::string::npos) << said[0];
    EXPECT_EQ(said[0].find("nest"), std::string::npos) << said[0];
  }
}

// A kept file that is a pipe, a link to a device or far too large is refused by name before it
// is read: the game starts at once, says which file and why, and leaves the file where it is.
TEST_F(Remember, AHostileKeptFileIsRefusedByNameAndLeftWhereItIs) {
  for (const char* file : {game::SettingsFile, game::SavedRoundFile}) {
    for (const auto& hostile : ruzoror::testing::HostileKinds()) {
      const std::string what = std::string(file) + " as " + hostile.What;
      fs::remove_all(config());
      fs::create_directories(config());
      writeFile((config() / game::SettingsFile).string(),
                R"({"version": 1, "remember": true, "words": 11})");
      ASSERT_TRUE(ruzoror::testing::MakeHostile(config() / file, hostile.Kind)) << what;
      program.reset();
      start();
      const auto said = messages();
      ASSERT_EQ(said.size(), 1u) << what;
      EXPECT_NE(said[0].find((config() / file).string()), std::string::npos) << said[0];
      EXPECT_NE(said[0].find(hostile.Said), std::string::npos) << said[0];
      EXPECT_TRUE(fs::exists(fs::symlink_status(config() / file))) << what;
      EXPECT_FALSE(main().Board.RoundInPlay()) << what;
    }
  }
}

TEST_F(Remember, AConfigurationFolderThatCannotBeWrittenIsToldOnceAndPlayGoesOn) {
  // A folder that cannot be made, root or not: its parent is a file.
  writeFile((dir / "not-a-folder").string(), "x");
  services.ConfigFolder = (dir / "not-a-folder" / "Ruzoror").string();
  start();
  EXPECT_TRUE(messages().empty()) << "nothing kept, nothing to say at start";
  services.dispatch([&] { main().mRememberClick(); });
  services.dispatch([&] { main().BannerClick(); });
  services.dispatch([&] { main().mHintsClick(); });
  const auto said = messages();
  ASSERT_EQ(said.size(), 1u);
  EXPECT_NE(said[0].find("Your settings cannot be remembered."), std::string::npos) << said[0];
  services.dispatch([&] { main().New1Click(); });
  EXPECT_TRUE(main().Board.RoundInPlay());
}

TEST_F(Remember, AnUnfinishedRoundComesBackPausedWithItsTimeLeftAndCountsOnceInTheHonorRoll) {
  start();
  rememberOn();
  inOptions([](game::Tfo& o) { pick(o.nWords, 6); });
  services.dispatch([&] { main().New1Click(); });
  takeLog();
  // A move, then most of the penalty timer's first wait.
  game::BoardModel& b = main().Board;
  int red = 0;
  for (int n = 1; n <= b.CellCount() && !red; ++n)
    if (b.cell(n).State == game::CellState::Red) red = n;
  int other = 0;
  for (int n = red + 1; n <= b.CellCount() && !other; ++n)
    if (b.cell(n).State == game::CellState::Red) other = n;
  services.dispatch([&] { main().bgDragDrop(main().Tile(other), main().Tile(red)); });
  const int waited = b.delay() * 1000 - 700;
  services.advance(static_cast<std::uint32_t>(waited));
  const game::RoundState before = b.State();
  const std::uint32_t played = b.PlayedTime();
  close();
  ASSERT_TRUE(fs::exists(config() / game::SavedRoundFile));

  program.reset();
  start();
  game::BoardModel& a = main().Board;
  ASSERT_TRUE(a.RoundInPlay());
  EXPECT_TRUE(main().Pause.Paused());
  EXPECT_TRUE(main().pPause.Visible);
  EXPECT_EQ(main().pPause.Height, main().pGame.Height) << "the whole board is covered";
  EXPECT_EQ(main().pGame.Height, main().Height - main().pStatus.Height) << "the board's size";
  EXPECT_TRUE(fs::exists(config() / game::SavedRoundFile))
      << "kept until the round ends or is kept again";
  ASSERT_EQ(a.CellCount(), before.CellCount);
  for (int n = 1; n <= a.CellCount(); ++n) {
    EXPECT_EQ(a.cell(n).Shown, before.Cells[n].Shown) << n;
    EXPECT_EQ(a.cell(n).State, before.Cells[n].State) << n;
    EXPECT_EQ(main().Tile(n).Caption, before.Cells[n].Shown) << n;
    EXPECT_EQ(main().Tile(n).Visible, before.Cells[n].State != game::CellState::Retired) << n;
  }
  EXPECT_EQ(a.Rating(), before.Rating);
  EXPECT_EQ(main().Counter.Caption, std::to_string(before.Rating));
  EXPECT_EQ(a.CluesLeft(), before.CluesLeft);
  EXPECT_EQ(a.Parameters().pop, before.Parameters.pop);
  EXPECT_EQ(a.Story().Events.size(), before.Story.Events.size());
  // Closing and starting take a few ms of the manual clock; none of the time away counts.
  EXPECT_GE(a.PlayedTime(), played);
  EXPECT_LT(a.PlayedTime(), played + 100);
  EXPECT_EQ(main().PlayedSettings.Words, 6);

  // Paused, no penalty falls; played on, the wait ends when it had 700 ms to go.
  const int rating = a.Rating();
  services.advance(60000);
  EXPECT_EQ(a.Rating(), rating);
  services.dispatch([&] { main().Resume(); });
  services.advance(650);
  EXPECT_EQ(a.TimerPhase(), game::TimerPhase::Waiting);
  services.advance(100);
  EXPECT_EQ(a.TimerPhase(), game::TimerPhase::Penalties);

  // Given up, it is one round in the records, and its file goes with it.
  services.dispatch([&] { main().Solve1Click(); });
  std::string notice;
  EXPECT_EQ(game::ReadHonorRoll(services, notice).Totals.Played, 1);
  EXPECT_FALSE(fs::exists(config() / game::SavedRoundFile)) << "an ended round is not kept";
  close();
  EXPECT_FALSE(fs::exists(config() / game::SavedRoundFile)) << "an ended round is not kept";
}

// A run that ends without closing its window (killed, crashed) while it plays a round it took
// back loses nothing: the round comes back at every start until it ends, is replaced by a new
// one, or is kept again; and an ended round never comes back to be counted twice.
TEST_F(Remember, ARoundTakenBackSurvivesEveryKillUntilItEnds) {
  start();
  rememberOn();
  services.dispatch([&] { main().New1Click(); });
  close();
  const std::string kept = readFile((config() / game::SavedRoundFile).string());
  for (int kill = 0; kill < 3; ++kill) {
    program.reset();  // no close: the window never hears of its end
    start();
    ASSERT_TRUE(main().Board.RoundInPlay()) << "start " << kill;
    EXPECT_EQ(readFile((config() / game::SavedRoundFile).string()), kept) << kill;
  }
  // Replaced by a new round, the one taken back has served.
  services.dispatch([&] { main().New1Click(); });
  EXPECT_FALSE(fs::exists(config() / game::SavedRoundFile));
  program.reset();
  start();
  EXPECT_FALSE(main().Board.RoundInPlay());
  std::string notice;
  EXPECT_EQ(game::ReadHonorRoll(services, notice).Totals.Played, 0);
}

// Two copies of the game on one configuration, each with a round in play: the second to close
// keeps its round where the game looks for it, and the first's aside, and says where.
TEST_F(Remember, TwoCopiesClosingWithRoundsInPlayKeepBothRounds) {
  start();
  rememberOn();
  services.dispatch([&] { main().New1Click(); });
  close();
  // Both copies take the same round back; the other closes first, with more played.
  program.reset();
  start();
  ASSERT_TRUE(main().Board.RoundInPlay());
  std::string others = readFile((config() / game::SavedRoundFile).string());
  others.replace(others.find("\"played\": "), 11, "\"played\": 9");
  writeFile((config() / game::SavedRoundFile).string(), others);
  takeLog();
  close();
  const auto said = messages();
  ASSERT_EQ(said.size(), 1u);
  EXPECT_NE(said[0].find("Another copy of the game had kept its unfinished round"),
            std::string::npos)
      << said[0];
  EXPECT_NE(said[0].find((config() / game::OtherSavedRoundFile).string()), std::string::npos)
      << said[0];
  EXPECT_EQ(readFile((config() / game::OtherSavedRoundFile).string()), others);
  EXPECT_NE(readFile((config() / game::SavedRoundFile).string()), others);
  // The round this copy closed with comes back; the other's stays where it was put.
  program.reset();
  start();
  EXPECT_TRUE(main().Board.RoundInPlay());
  EXPECT_EQ(readFile((config() / game::OtherSavedRoundFile).string()), others);
}

TEST_F(Remember, ARelaxedRoundTakesNoTimePenaltyAndIsRankedApartAndMarked) {
  put("c999", "");
  start();
  services.dispatch([&] { main().mRelaxedClick(); });
  services.dispatch([&] { main().BannerClick(); });  // the status line then keeps the round's line
  inOptions([](game::Tfo& o) { pick(o.nWords, 4); });
  services.dispatch([&] { main().New1Click(); });
  game::BoardModel& b = main().Board;
  ASSERT_TRUE(b.Relaxed());
  EXPECT_NE(main().LB.Caption.find("relaxed play"), std::string::npos);
  const int rating = b.Rating();
  services.advance(30 * 60 * 1000);
  EXPECT_EQ(b.Rating(), rating) << "half an hour without a penalty";
  EXPECT_FALSE(main().Timer1.enabled());
  for (int clue = 0; clue < 200 && b.RoundInPlay(); ++clue)
    services.dispatch([&] { main().Clue1Click(); });
  ASSERT_EQ(b.Story().Outcome, game::RoundOutcome::Won);
  std::string notice;
  const game::HonorRoll roll = game::ReadHonorRoll(services, notice);
  ASSERT_EQ(roll.Best.size(), 1u);
  EXPECT_TRUE(roll.Best[0].Relaxed);
  EXPECT_TRUE(roll.Best[0].Story.Relaxed);
  EXPECT_EQ(roll.Table(roll.Best[0].Format, 4, false).size(), 0u);
  EXPECT_EQ(roll.Table(roll.Best[0].Format, 4, true).size(), 1u);
  EXPECT_NE(main().Records.LastRound()->Relaxed, false);
  // The option, like every setting, holds from the next round on.
  services.dispatch([&] { main().mRelaxedClick(); });
  EXPECT_TRUE(b.Relaxed());
  services.dispatch([&] { main().New1Click(); });
  EXPECT_FALSE(b.Relaxed());
  EXPECT_TRUE(main().Timer1.enabled());
}

TEST_F(Remember, SettingsAtTheTopOfTheirRangesComeBackAsTheyWereWithoutAWord) {
  start();
  rememberOn();
  chooseSetting([](game::KeptSettings& s) {
    s.Round.Words = game::MaxWords;
    s.Round.Handicap = 3;
    s.Volume = 15;
    s.Zoom = 200;
  });
  const game::KeptSettings chosen = *main().Settings;
  ASSERT_EQ(chosen.Round.Words, 45);
  restart();
  EXPECT_EQ(messages(), std::vector<std::string>{});
  EXPECT_EQ(*main().Settings, chosen);
  EXPECT_EQ(fo().nWords.value(), 45);
  EXPECT_EQ(fo().handicap.position(), 3);
  EXPECT_EQ(fo().tbSound.position(), 15);
}

TEST_F(Remember, ARelaxedRoundKeptAcrossARestartComesBackRelaxed) {
  start();
  rememberOn();
  services.dispatch([&] { main().mRelaxedClick(); });
  services.dispatch([&] { main().New1Click(); });
  ASSERT_TRUE(main().Board.Relaxed());
  takeLog();
  restart();
  EXPECT_EQ(messages(), std::vector<std::string>{}) << "no warning";
  game::BoardModel& b = main().Board;
  ASSERT_TRUE(b.RoundInPlay());
  EXPECT_TRUE(b.Relaxed());
  services.dispatch([&] { main().Resume(); });
  EXPECT_FALSE(main().Timer1.enabled()) << "no timer";
  const int rating = b.Rating();
  services.advance(30 * 60 * 1000);
  EXPECT_EQ(b.Rating(), rating) << "no penalty";
}

// A run killed while it writes leaves the file it wrote whole: the old one or the new one.
TEST(KeptFiles, AProcessKilledWhileItWritesLeavesTheOldFileOrTheNewWhole) {
  MemoryServices services;
  const fs::path file = fs::path(services.configFolder()) / game::SettingsFile;
  game::KeptSettings a, b;
  a.Remember = b.Remember = true;
  a.Round.Words = 5;
  b.Round.Words = 45;
  b.CellStyle = std::string(20000, 'x');  // long enough to be caught half-way
  const std::string texts[] = {game::KeptSettingsToJson(a), game::KeptSettingsToJson(b)};
  writeFile(file.string(), texts[0]);
  std::mt19937 random(2026);
  for (int run = 0; run < 40; ++run) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (int i = 0;; ++i)
        services.updateConfigFile(game::SettingsFile, [&](const std::optional<std::string>&) {
          DataFiles::DataFileChange change;
          change.Write = texts[i % 2];
          return change;
        });
    }
    usleep(static_cast<useconds_t>(random() % 20000));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    const std::string left = readFile(file.string());
    EXPECT_TRUE(left == texts[0] || left == texts[1]) << "run " << run << ": " << left.size()
                                                       << " bytes";
  }
}

TEST(KeptFiles, ASavedRoundReadsBackAsItWasWrittenAndTheModelRefusesOneThatCannotBePlayed) {
  game::BoardModel model;
  ruzoror::testing::SetUpModel(model, "C* A=O T=G ; D* O=A G=T");
  Edit(model).Rating = 40;
  // A long round's story: thousands of changes.
  Edit(model).Story.Events = {{0, game::RatingCause::Start, 40, 40}};
  for (std::uint32_t t = 1; t <= 3000; ++t)
    Edit(model).Story.Events.push_back(
        {t * 100, t % 2 ? game::RatingCause::GoodDrop : game::RatingCause::BadDrop,
         t % 2 ? 1 : -1, t % 2 ? 41 : 40});
  Edit(model).Parameters = {1, 3, -1, 1, -1, 1, 30, 15};
  Edit(model).TimerPhase = game::TimerPhase::Waiting;
  Edit(model).PenaltyTimeLeft = 1200;
  game::SavedRound saved;
  saved.State = model.State();
  saved.PlayedTime = 4321;
  saved.Settings.List = "Caf\xe9";  // Windows-1252 text, UTF-8 in the file
  const std::string text = game::SavedRoundToJson(saved);
  EXPECT_NE(text.find("Caf\xc3\xa9"), std::string::npos);
  const game::SavedRound read = game::SavedRoundFromJson(text);
  EXPECT_EQ(read.Settings, saved.Settings);
  EXPECT_EQ(read.PlayedTime, 4321u);
  game::BoardModel restored;
  restored.RestoreRound(read.State, read.PlayedTime);
  EXPECT_EQ(ruzoror::testing::DescribeModel(restored), ruzoror::testing::DescribeModel(model));
  EXPECT_EQ(restored.PenaltyTimeLeft(), 1200);
  EXPECT_EQ(restored.Story().Events.size(), 3001u);

  // States no round can be played on from: the model refuses each and stays as it was.
  const struct {
    const char* what;
    std::function<void(game::RoundState&)> spoil;
  } spoiled[] = {
      {"a red text that belongs nowhere", [](game::RoundState& s) { s.Cells[2].Shown = "ZZ"; }},
      {"a placed cell showing another's letters",
       [](game::RoundState& s) { s.Cells[1].Shown = "D"; }},
      {"no rating left", [](game::RoundState& s) { s.Rating = 0; }},
      {"no rating left, as its story also ends",
       [](game::RoundState& s) {
         s.Story.Events.push_back({400000, game::RatingCause::BadDrop, -s.Rating, 0});
         s.Rating = 0;
       }},
      {"words left that do not add up", [](game::RoundState& s) { s.WordsLeft = 5; }},
      {"a cell of no word", [](game::RoundState& s) { s.Cells[3].WordIndex = 7; }},
      {"a cell of the word after the last",
       [](game::RoundState& s) {
         s.Cells[3].WordIndex = static_cast<decltype(s.Cells[3].WordIndex)>(s.RoundWords.size());
       }},
      {"a timer with more time than it ever has",
       [](game::RoundState& s) { s.PenaltyTimeLeft = 999999; }},
      {"a relaxed round with a timer", [](game::RoundState& s) { s.Relaxed = true; }},
      {"a story that ends elsewhere", [](game::RoundState& s) { s.Story.Events.clear(); }},
      {"a cell far off the board", [](game::RoundState& s) { s.Cells[2].Column = 1'000'000'000; }},
      {"a cell on another word's row", [](game::RoundState& s) { s.Cells[2].RowInColumn = 2; }},
      {"every cell on the first word's row, the second word's row empty",
       [](game::RoundState& s) {
         for (int n = 1; n <= s.CellCount; ++n) {
           game::tTile& c = s.Cells[static_cast<std::size_t>(n)];
           if (c.State == game::CellState::Retired) continue;
           c.WordIndex = 0;
           c.Word = s.RoundWords[0].Text;
           c.Column = s.Cells[1].Column;
           c.RowInColumn = s.Cells[1].RowInColumn;
         }
       }},
      {"a pop whose milliseconds overflow", [](game::RoundState& s) { s.Parameters.pop = 4294968; }},
      {"a delay whose milliseconds overflow",
       [](game::RoundState& s) { s.Parameters.delay = 2'147'484; }},
      {"a penalty beyond any rating",
       [](game::RoundState& s) { s.Parameters.penalty = -2'000'000'000; }},
      {"a reward beyond any rating", [](game::RoundState& s) { s.Parameters.word = 2'000'000'000; }},
  };
  for (const auto& c : spoiled) {
    game::RoundState state = read.State;
    c.spoil(state);
    EXPECT_THROW(restored.RestoreRound(state, 0), std::invalid_argument) << c.what;
    EXPECT_EQ(ruzoror::testing::DescribeModel(restored), ruzoror::testing::DescribeModel(model))
        << c.what;
  }
}

}  // namespace

// Every window changes the one settings value, and the file follows the value at once while
// remembering: a control changed is on disk before any dialog closes, and nothing is written
// while not.
TEST_F(Remember, AControlChangedChangesTheSettingsAndTheFileFollowsOnlyWhileRemembering) {
  using game::KeptSettings;
  const struct {
    const char* what;
    std::function<void()> change;
    std::function<bool(const KeptSettings&)> holds;
  } cases[] = {
      {"the number of words", [&] { pick(fo().nWords, 7); },
       [](const KeptSettings& s) { return s.Round.Words == 7; }},
      {"the definitions", [&] { pick(fo().Def, false); },
       [](const KeptSettings& s) { return !s.Round.Definitions; }},
      {"the fixed cell", [&] { pick(fo().vlast); },
       [](const KeptSettings& s) { return s.Round.Fixed == game::FixedCell::Last; }},
      {"the first format, which fixes the middle",
       [&] {
         fo().Presets.ItemIndex = 0;
         fo().PresetsClick();
       },
       [](const KeptSettings& s) {
         return s.Round.Format == 0 && s.Round.Fixed == game::FixedCell::Middle;
       }},
      {"the banner", [&] { main().Command("Banner")->Click(); },
       [](const KeptSettings& s) { return !s.Banner; }},
      {"the music switch", [&] { main().Command("mMusic")->Click(); },
       [](const KeptSettings& s) { return s.MusicOn && !s.SoundEffects; }},
      {"the background's stretch", [&] { pick(program->frmBG->CheckBox1, false); },
       [](const KeptSettings& s) { return !s.Stretch; }},
      {"the round parameters", [&] { fo().Label8.OnDblClick(); },
       [](const KeptSettings& s) { return s.ShowRoundParameters; }},
  };
  for (const bool remembering : {false, true}) {
    for (const auto& c : cases) {
      // Each case starts as a new install: nothing kept by the one before.
      program.reset();
      for (const auto& entry : fs::directory_iterator(config())) fs::remove_all(entry.path());
      start();
      if (remembering) rememberOn();
      services.dispatch(c.change);
      EXPECT_TRUE(c.holds(*main().Settings)) << c.what;
      // The menus and the dialogs show the value they changed.
      EXPECT_EQ(main().Command("Banner")->checked(), main().Settings->Banner) << c.what;
      EXPECT_EQ(main().Command("mMusic")->checked(), main().Settings->MusicOn) << c.what;
      EXPECT_EQ(fo().nWords.value(), main().Settings->Round.Words) << c.what;
      EXPECT_EQ(fo().vmiddle.checked(), main().Settings->Round.Fixed == game::FixedCell::Middle)
          << c.what;
      if (!remembering) {
        EXPECT_TRUE(configFiles().empty()) << c.what;
        continue;
      }
      ASSERT_TRUE(fs::exists(config() / game::SettingsFile)) << c.what;
      std::ifstream file(config() / game::SettingsFile, std::ios::binary);
      const std::string bytes{std::istreambuf_iterator<char>(file), {}};
      EXPECT_EQ(bytes, game::KeptSettingsToJson(*main().Settings)) << c.what;
    }
  }
}
