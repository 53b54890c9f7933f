// Starting and closing the program on the in-memory platform: the windows and their order, the
// splash sequence, the first activation, the shortcut keys and what is restored and saved at close.
#include <gtest/gtest.h>

#include <filesystem>
#include <tuple>

#include "game/about_form.h"
#include "game/links.h"
#include "game/main_form.h"
#include "game/news_form.h"
#include "game/options_form.h"
#include "game/program.h"
#include "game/style_form.h"
#include "platform/files.h"
#include "platform/memory/memory_services.h"
#include "game/help_form.h"
#include "hostile_files.h"
#include "program_fixture.h"

namespace fs = std::filesystem;
using namespace ruzoror;
using namespace ruzoror::platform;
using game::Program;

using ruzoror::testing::bitmap;

namespace {
// The log line of the prompt New Game shows when a list exists but none is chosen, answered OK;
// both the shortcut test and the options test expect it.
const std::string PickAList =
    "message information \"Ruzoror\" \"Please pick a word list first\" -> OK";
}
using Startup = ruzoror::testing::ProgramFixture;

// ProgramDirOf drops the executable's name and keeps its folder with one trailing slash: a doubled
// separator collapses to one, a file at the root gives "/", and spaces in folder names stay as
// they are.
TEST(ProgramDir, IsTheExecutablesFolderWithExactlyOneTrailingSeparator) {
  const std::pair<const char*, const char*> table[] = {
      {"/opt/ruzoror/ruzoror", "/opt/ruzoror/"},
      {"/ruzoror", "/"},
      {"/opt/ruzoror//ruzoror", "/opt/ruzoror/"},
      {"/home/a b/games/ruzoror", "/home/a b/games/"},
  };
  // The streamed exe names the failing row, since every row shares one EXPECT.
  for (const auto& [exe, dir] : table) EXPECT_EQ(game::ProgramDirOf(exe), dir) << exe;
}

// Forms keeps the windows in creation order, so comparing the full name list also proves each is
// made once; after start only frmMain may be visible, and ProgramDir is the fixture's folder plus
// one slash.
TEST_F(Startup, CreatesTheSixWindowsOnceInOrderAndShowsOnlyTheMainWindow) {
  start();
  std::vector<std::string> names;
  for (const Form* form : program->Forms) names.push_back(form->name());
  EXPECT_EQ(names, (std::vector<std::string>{"frmMain", "frmAbout", "fo", "frmBG", "frmNews",
                                             "frmStyle"}));
  EXPECT_EQ(services.visibleForms(), std::vector<Form*>{program->frmMain.get()});
  EXPECT_EQ(services.Application.Title, "Ruzoror");
  EXPECT_EQ(main().Caption, "Ruzoror");
  EXPECT_EQ(services.Application.HintHidePause, 7000);
  EXPECT_EQ(program->ProgramDir, dir.string() + "/");
}

// A started program has an empty board: every counter and parameter is zero, there is no timer
// phase and no round is being built.
TEST_F(Startup, TheBoardModelStartsEmptyWith250HiddenTiles) {
  start();
  const game::BoardModel& b = main().Board;
  EXPECT_EQ(b.CellCount(), 0);
  EXPECT_EQ(b.WordsLeft(), 0);
  EXPECT_EQ(b.TimerPhase(), game::TimerPhase::None);
  EXPECT_FALSE(b.Building());
  EXPECT_FALSE(main().DragHelpShown);
  EXPECT_FALSE(main().Settings->ShowRoundParameters);
  EXPECT_TRUE(b.WordPool().empty());
  EXPECT_TRUE(b.RoundWords().empty());
  for (int value : {b.level(), b.pop(), b.penalty(), b.good(), b.bad(), b.word(), b.start(), b.delay()})
    EXPECT_EQ(value, 0);
  // The pool is made up front and numbered 1 to 250 through Tag, which is how Tile(n) finds a
  // tile; each sits hidden inside pGame, 11 wide and as tall as the template pCopy.
  ASSERT_EQ(main().TilePool.size(), 250u);
  for (int n = 1; n <= 250; ++n) {
    const Panel* tile = &main().Tile(n);
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->Tag, n);
    EXPECT_FALSE(tile->Visible);
    EXPECT_EQ(tile->parent(), &main().pGame);
    EXPECT_EQ(tile->Width, 11);
    EXPECT_EQ(tile->Height, main().pCopy.Height);
    // The pool takes the template's design style, before the start-up style is applied.
    EXPECT_EQ(tile->BevelWidth, 3);
  }
  // Timer1 gets its 15000 interval at start but stays off; bTimer is set to tick every 100.
  EXPECT_FALSE(main().Timer1.enabled());
  EXPECT_EQ(main().Timer1.interval(), 15000);
  EXPECT_EQ(main().bTimer.interval(), 100);
}

// Each row builds a fresh Program on the same services after setting the work area, so the size is
// read during Start, and BaseCellWidth must match the template's width.
TEST_F(Startup, TheTemplateTileIsSizedFromTheWorkArea) {
  const std::tuple<Size, int, int> table[] = {
      {{1280, 738}, 35, 65},
      {{1920, 1040}, 56, 108},
      {{800, 600}, 26, 33},
      // The work area is read as 16-bit values.
      {{65536 + 1280, 65536 + 738}, 35, 65},
  };
  // Only the low 16 bits are kept, so 65536 + 1280 reads as 1280 and 65536 + 738 as 738, and the
  // last row must give the first row's 35 by 65.
  for (const auto& [area, height, width] : table) {
    services.WorkArea = area;
    Program p(services);
    p.Start();
    EXPECT_EQ(p.frmMain->pCopy.Height, height);
    EXPECT_EQ(p.frmMain->pCopy.Width, width);
    EXPECT_EQ(p.frmMain->BaseCellWidth, width);
  }
}

// The visibility hook notes whether frmSplash was ever shown and the clock when frmMain appears;
// splashShown is or-ed so that hiding the splash later cannot clear it.
TEST_F(Startup, SplashShowsFivePicturesWithTheirWaitsAndVolumes) {
  bool splashShown = false;
  std::uint64_t splashGone = 0;
  services.OnFormVisibility = [&](Form& form, bool shown) {
    if (form.name() == "frmSplash") splashShown = splashShown || shown;
    if (form.name() == "frmMain" && shown) splashGone = services.Now;
  };
  start();
  EXPECT_TRUE(splashShown);
  // Six volume steps for five pictures: the first two are both set at time 0, before any wait has
  // run.
  EXPECT_EQ(services.VolumeHistory,
            (std::vector<std::uint32_t>{0x1000, 0x3000, 0x6000, 0x8000, 0x9000, 0xA000}));
  // Each wait ends on the first tick more than its length after it began.
  EXPECT_EQ(services.VolumeSetAt, (std::vector<std::uint64_t>{0, 0, 601, 1202, 2403, 3004}));
  // The gaps between volume changes are 601, 601, 1201 and 601, and the last wait runs 3001, from
  // 3004 to 6005, when frmMain is shown.
  EXPECT_EQ(splashGone, 6005u) << "the main window appears after the sequence";
  EXPECT_TRUE(main().bTimer.enabled());
  // bTimer starts as the main window appears, so its first tick comes one 100 interval later: 6005
  // + 100 = 6105.
  EXPECT_EQ(services.nextTick(main().bTimer), 6105u);
  EXPECT_EQ(services.Volume, 0xA000u) << "the volume stays where the splash left it";
}

// With splash3.bmp removed the volume sequence stops after three steps, the error names the full
// path, and start-up still shows the main window and starts bTimer.
TEST_F(Startup, AMissingSplashPictureIsReportedAndTheMainWindowStillComesUp) {
  fs::remove(dir / "ty/splash3.bmp");
  start();
  EXPECT_EQ(services.VolumeHistory, (std::vector<std::uint32_t>{0x1000, 0x3000, 0x6000}));
  const auto log = takeLog();
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log[0], "error \"Cannot open file " + (dir / "ty/splash3.bmp").string() + "\"");
  EXPECT_TRUE(main().Visible);
  EXPECT_TRUE(main().bTimer.enabled());
}

// A splash picture that is a pipe, a device or a file of 1 GB is refused by name before it is
// read: start-up goes on at once, as with a missing one.
TEST_F(Startup, AHostileSplashPictureIsRefusedUnreadAndTheMainWindowStillComesUp) {
  // program.reset() drops the previous run's Program so start() builds a new one, and the
  // takeLog() before start empties the log so that log[0] belongs to this run.
  for (const auto& hostile : ruzoror::testing::HostileKinds()) {
    SCOPED_TRACE(hostile.What);
    program.reset();
    ASSERT_TRUE(ruzoror::testing::MakeHostile(dir / "ty/splash3.bmp", hostile.Kind));
    takeLog();
    start();
    const auto log = takeLog();
    ASSERT_FALSE(log.empty());
    // rfind at position 0 is a prefix test: it returns 0 only when the message begins with the
    // path and a colon; the reason, which differs by kind, is checked apart against Said.
    EXPECT_EQ(log[0].rfind("error \"Cannot read " + (dir / "ty/splash3.bmp").string() + ": ", 0),
              0u)
        << log[0];
    EXPECT_NE(log[0].find(hostile.Said), std::string::npos) << log[0];
    EXPECT_TRUE(main().Visible);
  }
}

// With no answer queued, the news question is logged as answered No and is the only entry;
// Activated then stays true, and a second FormActivate asks nothing.
TEST_F(Startup, FirstActivationAsksForNewsOnceAndAppliesTheStartupStyle) {
  start();
  EXPECT_EQ(takeLog(), (std::vector<std::string>{
                           "message warning \"Ruzoror\" \"Check our website via the internet for "
                           "new announcements?\" -> No"}));
  EXPECT_TRUE(main().Activated());
  main().FormActivate();
  EXPECT_TRUE(takeLog().empty()) << "later activations do nothing";

  // Set against the pool's BevelWidth of 3, these values show that first activation applied the
  // start-up style to pCopy, whose colour and bold 13-point font are shared with the style dialog.
  const Panel& pCopy = main().pCopy;
  EXPECT_EQ(pCopy.BevelInner, Bevel::Raised);
  EXPECT_EQ(pCopy.BevelOuter, Bevel::None);
  EXPECT_EQ(pCopy.BevelWidth, 1);
  EXPECT_EQ(pCopy.BorderStyle, BorderStyle::None);
  EXPECT_EQ(pCopy.BorderWidth, 0);
  const game::TfrmStyle& style = *program->frmStyle;
  EXPECT_EQ(style.pColor.Color, pCopy.Color);
  EXPECT_EQ(style.TileFont.Name, "Tahoma");
  EXPECT_EQ(style.TileFont.Size, 13);
  EXPECT_TRUE(style.TileFont.Bold);
  EXPECT_EQ(pCopy.Font, style.TileFont);
  // The background image is set to stretch even while no picture is loaded.
  EXPECT_TRUE(main().Image2.Stretch);
  EXPECT_TRUE(main().Image2.Picture.empty());
}

// The test holds only for the shipped relative address, so any other build address is skipped; the
// queued Yes makes the log two lines, the question and then the news window closed with 2.
TEST_F(Startup, AnsweringYesToTheNewsQuestionOpensTheNewsWindowOnTheShippedPage) {
  if (std::string(game::NewsAddress) != "ty/news.htm")
    GTEST_SKIP() << "built with the news address " << game::NewsAddress;
  // Found as the program's other files are, whatever the case of its name on disk.
  put("ty/NEWS.HTM", "<p>new</p>");
  services.answerMessageBox(MsgResult::Yes);
  start();
  const auto log = takeLog();
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[1], "modal frmNews -> 2");
  const WebBrowser& news = program->frmNews->news;
  // The page resolves to the file as it is spelled on disk, NEWS.HTM, and exactly one navigation
  // has happened.
  EXPECT_EQ(news.address(), (dir / "ty/NEWS.HTM").string());
  EXPECT_EQ(news.navigations(), 1u);

  // Opened again from the Help menu: the same page is loaded afresh, not left as it was.
  services.answerMessageBox(MsgResult::Yes);
  // dispatch runs the click as the event loop would, and the Yes queued just above serves this
  // click only.
  services.dispatch([&] { main().Command("TryOtherGames1")->Click(); });
  EXPECT_EQ(news.address(), (dir / "ty/NEWS.HTM").string());
  EXPECT_EQ(news.navigations(), 2u);
  // And answered No: nothing is loaded.
  services.dispatch([&] { main().Command("TryOtherGames1")->Click(); });
  EXPECT_EQ(news.navigations(), 2u);
}

// NewsPage keeps any address with a scheme, or any absolute path, as given and joins anything else
// to the program folder, matching the file on disk whatever its case: ty/news.htm becomes dir plus
// ty/News.htm.
TEST(NewsPage, AWebAddressOrFullPathIsKeptAndAnythingElseIsAPageOfTheProgramFolder) {
  ruzoror::testing::ProgramFolder folder;
  folder.put("ty/News.htm", "<p>new</p>");
  const std::string dir = folder.path().string() + "/";
  const std::pair<std::string, std::string> table[] = {
      {"https://ruzoror.example.org/news.htm", "https://ruzoror.example.org/news.htm"},
      {"file:///srv/ruzoror/news.htm", "file:///srv/ruzoror/news.htm"},
      {"view-source:http://a.example/", "view-source:http://a.example/"},
      {"/srv/ruzoror/news.htm", "/srv/ruzoror/news.htm"},
      {"ty/news.htm", dir + "ty/News.htm"},
      // Not schemes: a drive letter, a colon after a slash, a leading digit.
      {"c:news.htm", dir + "c:news.htm"},
      {"ty/a:b.htm", dir + "ty/a:b.htm"},
      {"1a:b.htm", dir + "1a:b.htm"},
      // A scheme-less host is a file of the folder too: the build names web pages in full.
      {"ruzoror.example.org/news.htm", dir + "ruzoror.example.org/news.htm"},
  };
  for (const auto& [address, page] : table)
    EXPECT_EQ(game::NewsPage(dir, address), page) << address;
}

// A language code picks the folder's localised page when it exists, found whatever its case (de
// finds News.DE.htm); with no code, or a code with no page such as it, the given address is used.
TEST(NewsPage, ThePlayersLanguageWhereTheFolderHasItsPageElseTheGivenOne) {
  ruzoror::testing::ProgramFolder folder;
  folder.put("ty/news.htm", "<p>new</p>");
  folder.put("ty/News.DE.htm", "<p>neu</p>");
  const std::string dir = folder.path().string() + "/";
  const std::tuple<std::string, std::string, std::string> table[] = {
      {"ty/news.htm", "", dir + "ty/news.htm"},
      {"ty/news.htm", "de", dir + "ty/News.DE.htm"},
      {"ty/news.htm", "it", dir + "ty/news.htm"},
      // A web page is the build's to choose, in whatever language it has.
      {"https://ruzoror.example.org/news.htm", "de", "https://ruzoror.example.org/news.htm"},
  };
  for (const auto& [address, language, page] : table)
    EXPECT_EQ(game::NewsPage(dir, address, language), page) << address << " " << language;
}

TEST_F(Startup, ShortCutKeys) {
  // A list to pick, none chosen: New Game asks for one.
  put("DICT/Alpha.DICT", "alpha=[N] a list that is not the default");
  start();
  takeLog();
  // Each case names its key, an optional setup run before the key, whether the form reports the
  // key handled, and the exact log it must leave.
  struct Case {
    const char* what;
    int key;
    std::function<void(game::TfrmMain&)> before;
    bool handled;
    std::vector<std::string> log;
  };
  const Case table[] = {
      {"F3 is swallowed", keys::F3, {}, true, {}},
      {"F2 always starts New Game, which asks for a list to be chosen first",
       keys::F2,
       {},
       true,
       {PickAList, "modal fo -> 2"}},
      {"F7 opens the options", keys::F7, {}, true, {"modal fo -> 2"}},
      {"F7 does nothing else while Settings is disabled",
       keys::F7,
       [](game::TfrmMain& m) { m.Command("mSettings")->Enabled = false; },
       true,
       {}},
      {"F12 is left to the menus while Solve is disabled", keys::F12, {}, false, {}},
      {"F1 reaches How to Play through the menu",
       keys::F1,
       {},
       true,
       {"shell open " + dir.string() + "/ty/ty.htm"}},
      {"F8 opens the styles", keys::F8, {}, true, {"modal frmStyle -> 2"}},
      {"Shift+F12 is the board menu's disabled Clue", keys::Shift + keys::F12, {}, false, {}},
      {"F11 is the main menu's disabled Clue", keys::F11, {}, false, {}},
      {"other keys go nowhere", 'A', {}, false, {}},
  };
  // mSettings is enabled again before every case so the one case that disables it cannot leak into
  // the cases after it; takeLog both checks and empties the log.
  for (const Case& c : table) {
    main().Command("mSettings")->Enabled = true;
    if (c.before) c.before(main());
    EXPECT_EQ(key(c.key), c.handled) << c.what;
    EXPECT_EQ(takeLog(), c.log) << c.what;
  }
}

// closeNextModal sets the result the next modal window closes with; Ok and Cancel only close the
// options, leaving them hidden, while NewCells, logged as 4, goes on to New Game.
TEST_F(Startup, TheOptionsClosedWithNewCellsOrOtherwise) {
  // A list to pick, none chosen: New Game asks for one.
  put("DICT/Alpha.DICT", "alpha=[N] a list that is not the default");
  start();
  takeLog();
  for (int result : {modal::Ok, modal::Cancel}) {
    services.closeNextModal(result);
    services.dispatch([&] { main().Options1Click(); });
    EXPECT_EQ(takeLog(), std::vector<std::string>{"modal fo -> " + std::to_string(result)});
    EXPECT_FALSE(program->fo->Visible) << "closed means hidden";
  }
  // "New Cells" starts New Game, which without a chosen word list asks for one.
  services.closeNextModal(game::modalResults::NewCells);
  services.dispatch([&] { main().Options1Click(); });
  // New Game, lacking a chosen list, shows the prompt and then opens the options again, closed
  // with the default 2.
  EXPECT_EQ(takeLog(), (std::vector<std::string>{"modal fo -> 4", PickAList, "modal fo -> 2"}));
}

// The clicks are made directly, not through dispatch; each item logs one line, in order: the help
// page through the shell, the mail link, the web site, then the About box.
TEST_F(Startup, HelpMenuOpensThePageTheMailAndTheSite) {
  start();
  takeLog();
  for (const char* name : {"Contents1", "ByEmail1", "WebSite2", "About3"})
    main().MainMenu1.find(name)->Click();
  EXPECT_EQ(takeLog(), (std::vector<std::string>{
                           "shell open " + dir.string() + "/ty/ty.htm",
                           "shell open mailto:support@ruzoror.example.org?subject=Ruzoror support, "
                           "feedback, etc.",
                           "shell open https://ruzoror.example.org/", "modal frmAbout -> 2"}));
}

// The popup's Help1, Settings1 and About1 must log exactly what the help page, the options and
// About log from the main menu.
TEST_F(Startup, TheBoardMenuDoesWhatItsKeysAndItsMainMenuNamesakesDo) {
  start();
  takeLog();
  for (const char* name : {"Help1", "Settings1", "About1"}) main().PopupMenu1.find(name)->Click();
  EXPECT_EQ(takeLog(),
            (std::vector<std::string>{"shell open " + dir.string() + "/ty/ty.htm",
                                      "modal fo -> 2", "modal frmAbout -> 2"}));
}

// With ShellOpens false every shell open is logged as failed; help then falls back to frmHelp on
// the page with no message, while mail and site each show a message giving the address to use by
// hand.
TEST_F(Startup, WithoutADesktopHandlerHelpOpensInItsOwnWindowAndTheLinksAreShown) {
  start();
  services.ShellOpens = false;
  takeLog();
  for (const char* name : {"Contents1", "ByEmail1", "WebSite2"})
    services.dispatch([&] { main().MainMenu1.find(name)->Click(); });
  const std::string page = dir.string() + "/ty/ty.htm";
  EXPECT_EQ(takeLog(),
            (std::vector<std::string>{
                "shell open " + page + " (failed)",
                "shell open mailto:support@ruzoror.example.org?subject=Ruzoror support, feedback, "
                "etc. (failed)",
                "message information \"Ruzoror\" \"No mail program could be opened.\\r\\nPlease write "
                "to support@ruzoror.example.org with the subject \"Ruzoror support, feedback, "
                "etc.\".\" -> OK",
                "shell open https://ruzoror.example.org/ (failed)",
                "message information \"Ruzoror\" \"The web site could not be opened.\\r\\nIts "
                "address is https://ruzoror.example.org/\" -> OK"}));
  ASSERT_TRUE(program->frmHelp);
  EXPECT_TRUE(program->frmHelp->Visible);
  EXPECT_EQ(program->frmHelp->page.address(), page);
  // A second F1 uses the same window.
  game::TfrmHelp* window = program->frmHelp.get();
  key(platform::keys::F1);
  EXPECT_EQ(program->frmHelp.get(), window);
  EXPECT_EQ(program->frmHelp->page.navigations(), 2u);
}

// A help page that is missing, or that no page would be (a pipe, a device, a file of 1 GB), is
// refused with its path and why before any window or browser is given it.
TEST_F(Startup, AHelpPageThatCannotBeReadIsNamedWithWhyAndNothingOpens) {
  start();
  const std::string page = dir.string() + "/ty/ty.htm";
  std::filesystem::remove(page);
  takeLog();
  key(platform::keys::F1);
  EXPECT_EQ(takeLog(), std::vector<std::string>{"message warning \"Ruzoror\" \"Cannot read " + page +
                                                ": No such file or directory\" -> OK"});
  for (const auto& hostile : ruzoror::testing::HostileKinds()) {
    SCOPED_TRACE(hostile.What);
    ASSERT_TRUE(ruzoror::testing::MakeHostile(page, hostile.Kind));
    // ShellOpens is false so that a page that got past the check would open frmHelp, which the
    // final check rules out.
    services.ShellOpens = false;
    key(platform::keys::F1);
    const std::vector<std::string> log = takeLog();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].rfind("message warning \"Ruzoror\" \"Cannot read " + page + ": ", 0), 0u)
        << log[0];
    EXPECT_NE(log[0].find(hostile.Said), std::string::npos) << log[0];
  }
  EXPECT_FALSE(program->frmHelp) << "no blank window";
}

// Without music the close sets the volume once, to the saved 0xC000, with no fade; it asks the
// application to quit, stops both timers and ends by stopping sound.
TEST_F(Startup, ClosingWithoutMusicRestoresTheVolumeWithoutAFade) {
  start();
  services.VolumeHistory.clear();
  services.dispatch([&] { main().Close(); });
  EXPECT_EQ(services.VolumeHistory, std::vector<std::uint32_t>{0xC000});
  EXPECT_TRUE(services.QuitRequested);
  EXPECT_FALSE(main().bTimer.enabled());
  EXPECT_FALSE(main().Timer1.enabled());
  EXPECT_EQ(takeLog().back(), "stop sound");
}

// Music on and sound effects off make the close fade the music down before restoring the volume.
TEST_F(Startup, ClosingWithMusicFadesDownByHundredsThenRestoresTheVolume) {
  start();
  chooseSetting([](game::KeptSettings& s) {
    s.MusicOn = true;
    s.SoundEffects = false;
  });
  services.VolumeHistory.clear();
  const int callsBefore = services.ProcessMessagesCalls;
  services.dispatch([&] { main().Close(); });
  const auto& v = services.VolumeHistory;
  // Worked: 0xA000 is 40960, and 369 steps of 100 take it to 40960 - 36900 = 4060, which is
  // 0x0FDC; the 370th entry restores 0xC000.
  ASSERT_EQ(v.size(), 370u) << "369 steps of 100 from 0xA000, then the saved volume";
  EXPECT_EQ(v[0], 0xA000u - 100);
  EXPECT_EQ(v[368], 0x0FDCu);
  EXPECT_EQ(v[369], 0xC000u);
  // Messages run once after clearing the banner and after every hundredth step.
  EXPECT_EQ(services.ProcessMessagesCalls - callsBefore, 1 + 3);
}

// Closing with no picture loaded writes no VORE file under either spelling.
TEST_F(Startup, ClosingSavesNoBackgroundWhenNoneIsLoaded) {
  start();
  services.dispatch([&] { main().Close(); });
  EXPECT_FALSE(fs::exists(dir / "VORE.BMP"));
  EXPECT_FALSE(fs::exists(dir / "VORE.bmp"));
}

// A lower-case vore.bmp is loaded as it is, and on close the new picture overwrites that same file
// rather than making VORE.BMP beside it.
TEST_F(Startup, TheBackgroundIsFoundWhateverTheCaseOfItsNameAndSavedOverIt) {
  const std::string picture = bitmap('\x11');
  put("vore.bmp", picture);
  start();
  EXPECT_EQ(main().Image2.Picture.Bytes, picture);
  main().Image2.Picture.Bytes = bitmap('\x22');
  services.dispatch([&] { main().Close(); });
  EXPECT_EQ(readFile((dir / "vore.bmp").string()), bitmap('\x22'));
  EXPECT_FALSE(fs::exists(dir / "VORE.BMP")) << "written over, not beside";
}

// With no file at start the save uses the upper-case name VORE.BMP, and a fresh Program after
// reset loads it back.
TEST_F(Startup, ABackgroundSetDuringTheRunIsSavedAsVoreAndComesBackNextTime) {
  start();
  main().Image2.Picture.Bytes = bitmap('\x33');
  services.dispatch([&] { main().Close(); });
  EXPECT_TRUE(fs::exists(dir / "VORE.BMP"));
  program.reset();
  start();
  EXPECT_EQ(main().Image2.Picture.Bytes, bitmap('\x33'));
}

// Text that is no bitmap is dropped silently: the image stays empty and the log holds only the
// news question.
TEST_F(Startup, ABackgroundThatIsNoPictureLeavesTheBoardWithout) {
  put("VORE.bmp", "not a picture at all, just some text long enough");
  start();
  EXPECT_TRUE(main().Image2.Picture.empty());
  EXPECT_TRUE(takeLog().size() == 1) << "only the news question: no error is shown";
}

// A folder named VORE.BMP makes the save fail with Is a directory; the error is the last log line,
// and the quit request still goes through.
TEST_F(Startup, AFailureToSaveTheBackgroundIsReportedAndTheProgramStillEnds) {
  start();
  main().Image2.Picture.Bytes = bitmap();
  fs::create_directories(dir / "VORE.BMP");  // a folder where the file should go
  takeLog();
  services.dispatch([&] { main().Close(); });
  const auto log = takeLog();
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.back(), "error \"The background picture could not be saved. Cannot save " +
                            (dir / "VORE.BMP").string() + ": Is a directory\"");
  EXPECT_TRUE(services.QuitRequested);
}

// Blocking VORE.BMP.saving with a folder that is not empty makes the save fail before VORE.BMP is
// touched, so the old picture survives and the blocker is left in place.
TEST_F(Startup, ASaveThatFailsHalfWayLeavesTheOldPictureWhole) {
  put("VORE.BMP", bitmap('\x44'));
  start();
  main().Image2.Picture.Bytes = bitmap('\x55');
  // The new picture cannot be written beside the old one: the old one must survive whole.
  fs::create_directories(dir / "VORE.BMP.saving" / "in the way");
  takeLog();
  services.dispatch([&] { main().Close(); });
  const auto log = takeLog();
  ASSERT_FALSE(log.empty());
  EXPECT_NE(log.back().find("The background picture could not be saved. Cannot save "),
            std::string::npos)
      << log.back();
  EXPECT_EQ(readFile((dir / "VORE.BMP").string()), bitmap('\x44'));
  EXPECT_TRUE(fs::is_directory(dir / "VORE.BMP.saving" / "in the way")) << "nothing else removed";

  // With the way clear, the new picture replaces the old one and nothing is left beside it.
  fs::remove_all(dir / "VORE.BMP.saving");
  program.reset();
  start();
  main().Image2.Picture.Bytes = bitmap('\x55');
  services.dispatch([&] { main().Close(); });
  EXPECT_EQ(readFile((dir / "VORE.BMP").string()), bitmap('\x55'));
  EXPECT_FALSE(fs::exists(dir / "VORE.BMP.saving"));
}

// mSOund and mMusic start unchecked, and checking one of them unchecks the other.
TEST_F(Startup, SoundAndMusicAreOneRadioGroupBothOffAtStart) {
  start();
  EXPECT_FALSE(main().Command("mSOund")->checked());
  EXPECT_FALSE(main().Command("mMusic")->checked());
  main().Command("mSOund")->Click();
  EXPECT_TRUE(main().Command("mSOund")->checked());
  main().Command("mMusic")->Click();
  EXPECT_TRUE(main().Command("mMusic")->checked());
  EXPECT_FALSE(main().Command("mSOund")->checked());
  // The board menu's radio items keep their check when clicked.
  main().Command("PhraseGame1")->Click();
  EXPECT_TRUE(main().Command("WordGame1")->checked());
  EXPECT_FALSE(main().Command("PhraseGame1")->checked());
}

// With ty removed and every name respelled in other cases, all five splash pictures, the help
// page, the About picture and the word list must still be found, and F1 opens Ty/TY.HTM as it is
// spelled on disk.
TEST_F(Startup, AProgramFolderSpeltInOtherCasesStartsShowsItsPicturesAndLoadsItsList) {
  fs::remove_all(dir / "ty");
  const char* splashes[] = {"Ty/SPLASH1.bmp", "Ty/Splash2.BMP", "Ty/splash3.Bmp", "Ty/SPLASH4.BMP",
                            "Ty/splash5.bmp"};
  for (const char* name : splashes) put(name, bitmap());
  put("Ty/TY.HTM", "<html></html>");
  put("Ty/About.BMP", bitmap('\x55'));
  put("dict/English.dict", ruzoror::testing::AllLengthsList(20));
  start();
  EXPECT_EQ(services.VolumeHistory,
            (std::vector<std::uint32_t>{0x1000, 0x3000, 0x6000, 0x8000, 0x9000, 0xA000}))
      << "all five splash pictures were found";
  EXPECT_EQ(takeLog().size(), 1u) << "only the news question: no picture is missing";
  EXPECT_EQ(program->frmAbout->ProgramIcon.Picture.Bytes, bitmap('\x55'));
  EXPECT_EQ(fo().Dictionary.Items, std::vector<std::string>{"English"});
  EXPECT_EQ(fo().Dictionary.text(), "English");
  // GetWords must draw exactly as many round words as the options' nWords asks for.
  main().GetWords();
  EXPECT_EQ(main().Board.RoundWords().size(), static_cast<std::size_t>(fo().nWords.value()));
  key(keys::F1);
  EXPECT_EQ(takeLog(), std::vector<std::string>{"shell open " + dir.string() + "/Ty/TY.HTM"});
}
