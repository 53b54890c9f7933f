/*
 * Builds and runs the game's main window. The constructor lays out its panels, timers and helpers.
 * BuildMenus makes both menus from one table of commands, and the window's events come in a fixed
 * order: FormCreate sizes the template tile, FormShow plays the splash sequence, and the first
 * FormActivate loads the saved background, adopts the tile look into the settings and restores
 * what was kept. Every settings change reaches SettingsHeard, which updates the board and dialogs
 * for the fields that changed and then keeps the settings. Close runs FormClose, which fades the
 * music, restores the device volume and saves the background, before the event loop ends.
 */
#include "game/main_form.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <memory>
#include <stdexcept>

#include "game/about_form.h"
#include "game/background_form.h"
#include "game/help_form.h"
#include "game/links.h"
#include "game/news_form.h"
#include "game/options_form.h"
#include "game/program.h"
#include "game/splash_form.h"
#include "game/story_form.h"
#include "game/style_form.h"
#include "platform/catalogue.h"
#include "platform/files.h"

namespace ruzoror::game {

using namespace platform;

namespace {
// Only marked for the catalogue here; i18n translates it where the rating label's hint is set in
// the constructor.
constexpr const char* RatingHint =
    I18N_NOOP("This is your rating. The closer to 100, the better the score.");
// Marked for the catalogue only; TryOtherGames1Click translates it each time the question is
// asked.
constexpr const char* NewsQuestion =
    I18N_NOOP("Check our website via the internet for new announcements?");
}  // namespace

// Members are built in the initializer's order, so Records, Sounds, Cursor and Pause get their
// callbacks and shared objects (Board, Timer1, pPause, pGame) before the body sets up any control.
TfrmMain::TfrmMain(Program& program, Services& services)
    : Form(services, "frmMain"),
      services_(services),
      Settings(program.Settings),
      Timer1(services, "Timer1", 15000, false),
      bTimer(services, "bTimer", 100, false),
      Records(services, services, services, Board, LB,
              [&program](const RoundRecord& round) {
                // The story window is asked of the program each time a finished round's story is
                // wanted, then filled with that round and shown modally.
                TfrmStory& story = program.StoryWindow();
                story.ShowStory(round);
                story.ShowModal();
              }),
      Sounds(
          services, services, [this] { return Settings->SoundEffects; },
          [this] { return Settings->MusicOn; }),
      Cursor(
          Board, [this](int n) -> Panel& { return Tile(n); },
          [this](int source, int target) { bgDragDrop(Tile(target), Tile(source)); },
          [this](const std::string& why) {
            // A move the cursor refuses is both heard as a beep and spoken with its reason, so a
            // player on a screen reader learns why nothing happened.
            eventLoop().beep();
            Announce(why);
          },
          [this](const std::string& what) { Announce(what); }),
      Pause(Board, Timer1, pPause, pGame),
      tDaily(services, "tDaily", DailyResultDelay, false),
      program_(program) {
  Caption = ApplicationTitle;
  BorderStyle = FormBorder::Single;
  HasMinimizeButton = false;
  HasMaximizeButton = false;
  Position = FormPosition::ScreenCenter;
  // The form's KeyDown gets keys first, and runs FormShortCut and then PlayKey before the base
  // form handles them.
  KeyPreview = true;
  Width = 337;
  Height = 160;
  Color = 0xFF8080;
  Font = {"MS Sans Serif", 11, false, false, colors::Black};
  MainMenu = &MainMenu1;

  pGame.Align = Align::Client;
  pGame.Left = 0;
  pGame.Top = 0;
  pGame.Width = Width;
  // The game panel leaves room for the status bar below it: with Height 160 it is 135 high, and
  // pStatus (25 high) starts at Top 135.
  pGame.Height = Height - 25;
  pGame.BevelInner = Bevel::Lowered;
  pGame.BevelOuter = Bevel::Lowered;
  pGame.Color = 0xF89CBC;
  pGame.Font = {"MS Sans Serif", 13, true, false, 0x400080};
  pGame.PopupMenu = &PopupMenu1;
  pGame.OnDblClick = [this] { pGameDblClick(); };

  Image2.Align = Align::Client;
  Image2.Stretch = true;

  // pCopy is the hidden template tile: its colour, font and cell style are copied to the board's
  // tiles, and FormCreate sizes it from the screen.
  pCopy.Visible = false;
  pCopy.Caption = "W";
  pCopy.BevelInner = Bevel::Raised;
  pCopy.BevelOuter = Bevel::None;
  pCopy.BevelWidth = 3;
  pCopy.Font = {"Tahoma", 13, true, false, 0x66AA00};
  pCopy.Left = 8;
  pCopy.Top = 8;
  pCopy.Width = 50;
  pCopy.Height = 35;

  lDict.Visible = false;
  lDict.Font = {"MS Sans Serif", 13, true, false, 0x80FFFF};
  lDict.Left = 8;
  lDict.Top = 60;
  lDict.Width = 300;
  lDict.Height = 18;

  pStatus.Align = Align::Bottom;
  pStatus.Height = 25;
  pStatus.Width = Width;
  pStatus.Top = Height - 25;
  pStatus.Color = 0xF24481;
  pStatus.BevelOuter = Bevel::None;
  pStatus.BorderWidth = 2;

  ppp.Align = Align::Client;
  ppp.Color = 0xF89CBC;
  ppp.BevelOuter = Bevel::Lowered;

  // The rating counter; SetUpPlayControls gives it its spoken name.
  Counter.Align = Align::Left;
  Counter.Width = 32;
  Counter.ParentColor = false;
  Counter.Color = colors::Navy;
  Counter.Font = {"Courier New", 13, true, false, colors::Yellow};
  Counter.Alignment = TextAlign::Center;
  Counter.Hint = i18n(RatingHint);
  Counter.ShowHint = true;

  LB.Align = Align::Client;
  LB.Alignment = TextAlign::Left;
  LB.Font = {"MS Sans Serif", 11, false, false, colors::Navy};

  lROund.Visible = false;

  Timer1.OnTimer = [this] { Timer1Timer(); };
  bTimer.OnTimer = [this] { bTimerTimer(); };
  tDaily.OnTimer = [this] { tDailyTimer(); };

  // Menus must exist before SetUpPlayControls, which looks up "mPause" through Command and would
  // otherwise get an out_of_range exception.
  BuildMenus();
  // The round's story times its events on the platform's clock.
  Board.SetClock([this] { return eventLoop().tickCount(); });
  SetUpPlayControls();
  // From here on, every Settings.Change reaches SettingsHeard with the old value, and a desktop
  // look change re-colours the board; the final call applies the current look at start-up.
  Settings.Listen([this](const KeptSettings& was) { SettingsHeard(was); });
  desktop().onDesktopLookChanged([this] { FollowDesktopLook(); });
  FollowDesktopLook();
}

// A high-contrast desktop overrides the player's palette with the "strong" one.
const TilePalette& TfrmMain::ShownPalette() const {
  return desktopLook_.HighContrast ? PaletteNamed("strong") : PaletteNamed(Settings->Palette);
}

// Shape marks show when the player turned them on or when the desktop is high contrast.
bool TfrmMain::ShownMarks() const {
  return Settings->ShapeMarks || desktopLook_.HighContrast;
}

void TfrmMain::FollowDesktopLook() {
  // With FollowDesktop off, a default DesktopLook is used, so the desktop's dark or high-contrast
  // state is ignored.
  desktopLook_ = Settings->FollowDesktop ? desktop().desktopLook() : platform::DesktopLook{};
  desktop().showLook(desktopLook_);
  const TilePalette& palette = ShownPalette();
  const bool marks = ShownMarks();
  // Tiles are numbered from 1; each tile's letter colour and mark are set from its cell's state.
  for (int n = 1; n <= Board.CellCount(); ++n) {
    Tile(n).Font.Color = StateColor(Board.cell(n).State, palette, desktopLook_.Dark);
    Tile(n).Mark = marks ? MarkOf(Board.cell(n).State) : PanelMark::None;
  }
}

TfrmMain::~TfrmMain() {
  // SetUpPlayControls hooked this window into the dialogs' modal-window notice; the hook captures
  // `this` and is cleared so dialogs opened later cannot reach a destroyed window.
  dialogs().OnModalWindows = nullptr;
}

void TfrmMain::BuildMenus() {
  // A command: its item's name (none for a separator) and caption, its key, what it does, and,
  // where the game's state decides them, when it can be chosen and when it shows a check.
  struct Entry {
    // An empty Name marks a separator; fill checks its first character.
    const char* Name;
    const char* Caption = "-";
    int Key = 0;
    std::function<void()> Run = {};
    std::function<bool()> Enabled = {};
    std::function<bool()> Checked = {};
    // 0 for an ordinary item; a non-zero value makes the item a radio item of that group index.
    int RadioGroup = 0;
  };
  const KeptSettings& s = *Settings;
  // A check that shows a field of the one settings value, read afresh whenever it is asked.
  auto setting = [](const bool& field) { return [at = &field] { return *at; }; };
  const std::function<bool()> inPlay = [this] { return Board.RoundInPlay(); };
  // Clue is disabled while a clue is being given, as well as when none are left.
  const std::function<bool()> clues = [this] { return Board.CluesToGive() && !givingClue_; };
  const Entry separator{""};

  // Top-level menus are matched by position to topNames below, so both lists must stay in the same
  // order.
  const std::pair<const char*, std::vector<Entry>> mainMenu[] = {
      {I18N_NOOP("&Game"),
       {{"Game1", I18N_NOOP("New Game"), keys::F2, [this] { New1Click(); },
         [this] { return !Board.Building(); }},
        {"mDaily", I18N_NOOP("Round of the Day"), keys::Ctrl + 'D', [this] { DailyClick(); }},
        {"mPlayCode", I18N_NOOP("Play a Board Code..."), 0, [this] { PlayBoardCodeClick(); },
         [this] { return !Board.Building(); }},
        {"mCopyCode", I18N_NOOP("Copy Board Code"), 0, [this] { CopyBoardCodeClick(); },
         [this] { return !Board.Building() && !BoardCode().empty(); }},
        {"mPastDay", I18N_NOOP("Play a Past Day..."), 0, [this] { PlayPastDayClick(); },
         [this] { return !Board.Building(); }},
        separator,
        {"mReveal", I18N_NOOP("Clue"), keys::F11, [this] { Clue1Click(); }, clues},
        {"mSolve", I18N_NOOP("Solve"), keys::F12, [this] { Solve1Click(); }, inPlay},
        separator,
        // Once a round has ended, its story can be told.
        {"mRoundStory", I18N_NOOP("Round Story"), 0, [this] { mRoundStoryClick(); },
         [this] { return Records.LastRound().has_value(); }},
        {"mHonorRoll", I18N_NOOP("Honor Roll"), 0, [this] { HonorRoll1Click(); }},
        separator,
        {"mPause",
         I18N_NOOP("Pause"),
         'P',
         [this] { PauseClick(); },
         {},
         [this] { return Pause.Paused(); }}}},
      {I18N_NOOP("&Options"),
       {{"mSettings", I18N_NOOP("Settings"), keys::F7, [this] { Options1Click(); }},
        {"Styles1", I18N_NOOP("Styles"), keys::F8, [this] { Styles1Click(); }},
        separator,
        {"Banner", I18N_NOOP("Banner"), 0, [this] { BannerClick(); }, {}, setting(s.Banner)},
        {"mHints",
         I18N_NOOP("Hover Hints"),
         0,
         [this] { mHintsClick(); },
         {},
         setting(s.HoverHints)},
        separator,
        {"mSOund",
         I18N_NOOP("Sound Effects"),
         0,
         [this] { mSOundClick(); },
         {},
         setting(s.SoundEffects),
         1},
        {"mMusic", I18N_NOOP("Music"), 0, [this] { mMusicClick(); }, {}, setting(s.MusicOn), 1},
        separator,
        {"mShapeMarks",
         I18N_NOOP("Shape Marks"),
         0,
         [this] { mShapeMarksClick(); },
         {},
         setting(s.ShapeMarks)},
        {"mBriefReports",
         I18N_NOOP("Brief Spoken Reports"),
         0,
         [this] { Settings.Set(&KeptSettings::BriefReports, !Settings->BriefReports); },
         {},
         setting(s.BriefReports)},
        {"mPauseDialogs",
         I18N_NOOP("Pause While Dialogs Are Open"),
         0,
         [this] { Settings.Set(&KeptSettings::PauseWhileDialogs, !Settings->PauseWhileDialogs); },
         {},
         setting(s.PauseWhileDialogs)},
        separator,
        {"mRelaxed",
         I18N_NOOP("Relaxed Play"),
         0,
         [this] { mRelaxedClick(); },
         {},
         setting(s.Round.Relaxed)},
        {"mRemember",
         I18N_NOOP("Remember Settings and Round"),
         0,
         [this] { mRememberClick(); },
         {},
         setting(s.Remember)}}},
      {I18N_NOOP("&Help"),
       {{"Contents1", I18N_NOOP("How to Play"), keys::F1, [this] { Contents1Click(); }},
        separator,
        {"ByEmail1", I18N_NOOP("E-mail Support"), 0, [this] { ByEmail1Click(); }},
        {"TryOtherGames1", I18N_NOOP("News and New Games"), 0, [this] { TryOtherGames1Click(); }},
        {"WebSite2", I18N_NOOP("Web Site"), 0, [this] { WebSite2Click(); }},
        separator,
        {"About3", I18N_NOOP("About"), 0, [this] { About2Click(); }}}},
  };
  // The board's own menu. Its Help, Settings and About do what their namesakes in the main menu
  // do: an item that shows a key acts as that key does.
  const std::vector<Entry> boardMenu = {
      {"Help1", I18N_NOOP("Help"), keys::F1, [this] { Contents1Click(); }},
      {"New1", I18N_NOOP("New Game"), keys::F2, [this] { New1Click(); }},
      separator,
      {"WordGame1", I18N_NOOP("Word Game"), 0, {}, {}, [this] { return !Settings->PhraseGame; }, 2},
      {"PhraseGame1", I18N_NOOP("Phrase Game"), 0, {}, {}, setting(s.PhraseGame), 2},
      separator,
      {"Settings1", I18N_NOOP("Settings"), keys::F7, [this] { Options1Click(); }},
      {"Solve1", I18N_NOOP("Solve"), keys::F12, [this] { Solve1Click(); }, inPlay},
      {"Clue1", I18N_NOOP("Clue"), keys::Shift + keys::F12, [this] { Clue1Click(); }, clues},
      {"HonorRoll1", I18N_NOOP("Honor Roll"), 0, [this] { HonorRoll1Click(); }},
      separator,
      {"About1", I18N_NOOP("About"), 0, [this] { About2Click(); }},
  };

  auto fill = [](MenuItem& menu, const std::vector<Entry>& commands) {
    for (const Entry& c : commands) {
      // Entries with an empty name become separators and get no item, key or handler.
      if (*c.Name == '\0') {
        menu.addSeparator();
        continue;
      }
      MenuItem& item = menu.add(c.Name, i18n(c.Caption), c.Key);
      item.OnClick = c.Run;
      item.EnabledWhen = c.Enabled;
      item.CheckedWhen = c.Checked;
      item.RadioItem = c.RadioGroup != 0;
      item.GroupIndex = c.RadioGroup;
    }
  };
  // Item names of the three top-level menus, in the order of mainMenu.
  const char* const topNames[] = {"Game", "Options", "Help"};
  for (std::size_t i = 0; i < std::size(mainMenu); ++i)
    fill(MainMenu1.add(topNames[i], i18n(mainMenu[i].first)), mainMenu[i].second);
  // The board's popup menu gets its items straight in, with no top-level item.
  fill(PopupMenu1, boardMenu);
}

MenuItem* TfrmMain::Command(const std::string& name) {
  // Main menu first, then the popup; a name in both resolves to the main menu's item.
  MenuItem* item = MainMenu1.find(name);
  if (!item) item = PopupMenu1.find(name);
  // A missing name throws rather than returning null, so callers can dereference the result
  // directly.
  if (!item) throw std::out_of_range("No command " + name);
  return item;
}

void TfrmMain::FormCreate() {
  DoubleBuffered = true;
  // The screen's work area is taken as 16-bit values, as the tile size always was.
  const Size area = screen().workArea();
  // Casting to 16-bit values wraps any size over 65535; on a 1920×1080 work area nothing changes,
  // and the template tile becomes (1920−300)/15 = 108 wide and (1080−200)/15 = 58 high.
  const int w = static_cast<std::uint16_t>(area.Width);
  const int h = static_cast<std::uint16_t>(area.Height);
  pCopy.Height = (h - 200) / 15;
  pCopy.Width = (w - 300) / 15;
  // The base cell width is taken before the tile pool is created from it.
  BaseCellWidth = pCopy.Width;
  CreateTilePool();
  // The device volume at start-up, put back by FormClose after the music fade.
  SavedVolume = audio().waveOutGetVolume();
}

void TfrmMain::FormShow() {
  // Music starts before the splash, which then sets the volume step by step.
  if (Settings->MusicOn) PlayMusic();
  audio().waveOutSetVolume(SplashStartVolume);
  auto splash = std::make_unique<TfrmSplash>(dialogs());
  bool first = true;
  for (const SplashStep& step : SplashSteps) {
    const std::string path = resolveIgnoringCase(program_.ProgramDir, step.Picture);
    try {
      std::string bytes = readRegularFile(path, MaxPictureBytes);
      // Bytes that are not a bitmap are treated like an unreadable file and end the sequence the
      // same way.
      if (!screen().isBitmap(bytes)) throw std::runtime_error(i18n("Cannot load picture %1", path));
      splash->Image1.Picture.Bytes = std::move(bytes);
    } catch (const std::exception& error) {
      // A missing picture ends the sequence; the main window still comes up.
      dialogs().errorBox(error.what());
      break;
    }
    // The splash window appears only once its first picture has loaded, so a missing first picture
    // shows no empty splash.
    if (first) {
      splash->Show();
      first = false;
    }
    audio().waveOutSetVolume(step.Volume);
    // Messages keep being processed during each step's wait, so the window stays responsive.
    eventLoop().waitProcessingMessages(step.Wait);
  }
  // The splash is gone before bTimer starts.
  splash.reset();
  bTimer.setEnabled(true);
}

void TfrmMain::FormActivate() {
  // Runs once; later activations return here.
  if (activated_) return;
  activated_ = true;
  TfrmStyle& style = *program_.frmStyle;

  // The styles dialog starts from the template tile's colour and font.
  style.StartFrom(pCopy.Color, pCopy.Font);

  // A background picture saved by an earlier run, where it was saved; any trouble leaves the
  // board without one.
  for (const std::string& folder : program_.ReadDirs("")) {
    // Folders are tried in ReadDirs' order; the first one holding the picture ends the search,
    // even when reading it fails.
    const std::string path = findIgnoringCase(folder, BackgroundPicture);
    if (path.empty()) continue;
    try {
      std::string bytes = readRegularFile(path, MaxPictureBytes);
      // A file that is not a bitmap leaves the board without a background, silently.
      if (screen().isBitmap(bytes)) Image2.Picture.Bytes = std::move(bytes);
    } catch (const FileError&) {
    }
    break;
  }
  Image2.Stretch = Settings->Stretch;

  pCopy.Color = style.pColor.Color;
  pCopy.Font = style.TileFont;
  // The cell style named in the settings is laid over the dialog's colour and font.
  if (const Panel* sample = style.SampleNamed(Settings->CellStyle)) CopyCellStyle(*sample, pCopy);
  // The tile's look the styles dialog starts from is the one a new install keeps.
  adopting_ = true;
  Settings.Change([&](KeptSettings& s) {
    s.TileColor = pCopy.Color;
    s.TileFont = pCopy.Font;
  });
  adopting_ = false;

  // The news question is asked on each run's first activation.
  TryOtherGames1Click();
  NextBannerTip();
  LoadWordLists();

  program_.fo->SelectList(DefaultWordList);
  // Kept settings and round are restored last, once the tile look and word lists are in place.
  RestoreKept();
}

bool TfrmMain::FormShortCut(int shortCut) {
  switch (shortCut) {
    case keys::F11:
    case keys::Shift + keys::F12:
      // A clue asked for when none is left is told so, not met with silence.
      if (givingClue_) return true;
      // Returning false passes the key on to the menu or play keys; "No clues left" is spoken only
      // when Clue is disabled in a round still in play with words left.
      if (Command("mReveal")->enabled() || !Board.RoundInPlay() || Board.WordsLeft() == 0)
        return false;
      Announce(i18n("No clues left."));
      return true;
    case keys::F12:
      if (!Command("Solve1")->enabled()) return false;
      Solve1Click();
      return true;
    case keys::F2:
      New1Click();
      return true;
    case keys::F3:
      // F3 is swallowed and does nothing.
      return true;
    case keys::F7:
      // F7 is consumed even when Settings is disabled, so it reaches nothing else.
      if (Command("mSettings")->enabled()) Options1Click();
      return true;
    default:
      return false;
  }
}

bool TfrmMain::KeyDown(int shortCut) {
  // Form shortcuts come first, then the play keys; only a key neither handles reaches the base
  // form.
  if (FormShortCut(shortCut)) return true;
  if (PlayKey(shortCut)) return true;
  return Form::KeyDown(shortCut);
}

void TfrmMain::Options1Click() {
  const int result = program_.fo->ShowModal();
  // The options dialog closing with NewCells starts a new round at once.
  if (result == modalResults::NewCells) New1Click();
}

void TfrmMain::About2Click() {
  program_.frmAbout->ShowModal();
}

void TfrmMain::pGameDblClick() {
  New1Click();
}

void TfrmMain::Styles1Click() {
  program_.frmStyle->ShowIn(pCopy.Color);
}

void TfrmMain::SetBackground(std::string bytes) {
  Image2.Picture.Bytes = std::move(bytes);
}

void TfrmMain::StretchBackground(bool stretch) {
  // Like the setters below, this goes through Settings so SettingsHeard applies the change and
  // keeps it.
  Settings.Set(&KeptSettings::Stretch, stretch);
}

void TfrmMain::ApplyCellStyle(const Panel& sample) {
  Settings.Set(&KeptSettings::CellStyle, sample.name());
}

void TfrmMain::SetTileColor(platform::Color color) {
  Settings.Set(&KeptSettings::TileColor, color);
}

void TfrmMain::SetTileFont(const platform::Font& font) {
  Settings.Set(&KeptSettings::TileFont, font);
}

void TfrmMain::SettingsHeard(const KeptSettings& was) {
  const KeptSettings& now = *Settings;
  // Stretch is pushed on every change, changed or not; the other fields below are applied only
  // when they differ from `was`.
  program_.frmBG->CheckBox1.Checked = now.Stretch;
  Image2.Stretch = now.Stretch;
  // The styles dialog shows the tile's look, and the board takes it.
  TfrmStyle& style = *program_.frmStyle;
  // Skipped while FormActivate adopts the tile look, since the template tile and dialog already
  // hold it.
  if (!adopting_) {
    if (now.CellStyle != was.CellStyle)
      if (const Panel* sample = style.SampleNamed(now.CellStyle)) {
        CopyCellStyle(*sample, pCopy);
        // Only the first StyledTiles tiles take the style.
        for (int n = 1; n <= StyledTiles; ++n) CopyCellStyle(*sample, Tile(n));
      }
    if (now.TileColor != was.TileColor) {
      // The dialog's colour and font swatches both show the new tile colour.
      style.pColor.Color = style.pFont.Color = now.TileColor;
      pCopy.Color = now.TileColor;
      for (int n = 1; n <= StyledTiles; ++n) Tile(n).Color = now.TileColor;
    }
    if (now.TileFont != was.TileFont) {
      style.FontDialogFont = now.TileFont;
      style.TileFont = now.TileFont;
      ShowTileFont(now.TileFont);
    }
  }
  if (now.Zoom != was.Zoom) {
    Zoom = now.Zoom;
    KeepZoomedWindowInWorkArea();
  }
  if (now.Banner != was.Banner) ShowBanner();
  if (now.HoverHints != was.HoverHints) eventLoop().Application.ShowHint = now.HoverHints;
  if (now.Palette != was.Palette) style.ShowPalette(now.Palette);
  if (now.FollowDesktop != was.FollowDesktop) style.cbFollowDesktop.Checked = now.FollowDesktop;
  // Palette, shape marks and following the desktop all feed the tiles' colours and marks, so any
  // of them re-runs FollowDesktopLook.
  if (now.Palette != was.Palette || now.ShapeMarks != was.ShapeMarks ||
      now.FollowDesktop != was.FollowDesktop)
    FollowDesktopLook();
  if (now.Remember != was.Remember) RememberSwitched();
  // The settings are kept after every heard change, whichever field changed.
  KeepSettings();
}

void TfrmMain::ShowTileFont(const platform::Font& font) {
  pCopy.Font = font;
  // The colour of a tile's letters shows its cell's state: the tiles take the rest of the font.
  for (int n = 1; n <= StyledTiles; ++n) {
    platform::Font& tileFont = Tile(n).Font;
    tileFont.Name = font.Name;
    tileFont.Size = font.Size;
    tileFont.Bold = font.Bold;
    tileFont.Italic = font.Italic;
    tileFont.Underline = font.Underline;
    tileFont.StrikeOut = font.StrikeOut;
  }
}

void TfrmMain::mHintsClick() {
  Settings.Set(&KeptSettings::HoverHints, !Settings->HoverHints);
}

std::string HelpPage(const std::string& programDir, const std::string& language) {
  if (!language.empty()) {
    // A language of "de" tries "ty/ty.de.htm" first; an empty language or a missing translation
    // falls back to "ty/ty.htm".
    const std::string translated = resolveIgnoringCase(programDir, "ty/ty." + language + ".htm");
    if (fileExists(translated)) return translated;
  }
  return resolveIgnoringCase(programDir, "ty/ty.htm");
}

void TfrmMain::Contents1Click() {
  const std::string page = HelpPage(program_.ProgramDir, CurrentLanguage());
  // Read first, as every file of the program folder is: a page missing, a pipe or one far too
  // large is said with its path and why, instead of a blank window or a frozen browser.
  std::string problem;
  try {
    // A false result means the page is missing and is reported as a missing file; other trouble
    // arrives as a FileError with its own text.
    if (!readKeptFile(page, MaxPageBytes))
      problem = i18n("Cannot read %1: %2", textFromFileName(page), FileProblem(ENOENT));
  } catch (const FileError& error) {
    problem = error.what();
  }
  if (!problem.empty()) {
    dialogs().messageBox(problem, ApplicationTitle, MsgKind::Warning, MsgButtons::Ok);
    return;
  }
  // Without a desktop handler for pages the help still opens, in a window of our own.
  if (!desktop().shellOpen(page)) program_.HelpWindow().ShowPage(page);
}

void TfrmMain::ByEmail1Click() {
  const std::string subject = i18n("%1 support, feedback, etc.", Caption);
  // The subject carries the window caption; if no mail program opens, the address and subject are
  // shown to copy instead.
  if (desktop().shellOpen(std::string("mailto:") + SupportAddress + "?subject=" + subject)) return;
  // No mail program: the address, to copy, rather than nothing at all.
  dialogs().messageBox(i18n("No mail program could be opened.\r\nPlease write to %1 with the "
                            "subject \"%2\".",
                            SupportAddress, subject),
                       ApplicationTitle, MsgKind::Information, MsgButtons::Ok);
}

void TfrmMain::WebSite2Click() {
  if (desktop().shellOpen(WebSiteAddress)) return;
  dialogs().messageBox(
      i18n("The web site could not be opened.\r\nIts address is %1", WebSiteAddress),
      ApplicationTitle, MsgKind::Information, MsgButtons::Ok);
}

void TfrmMain::TryOtherGames1Click() {
  // Only an explicit Yes opens the news window; any other answer leaves it closed.
  if (dialogs().messageBox(i18n(NewsQuestion), ApplicationTitle, MsgKind::Warning,
                           MsgButtons::YesNo) != MsgResult::Yes)
    return;
  // The page comes from the program folder, the built-in news address and the current language.
  program_.frmNews->Navigate(NewsPage(program_.ProgramDir, NewsAddress, CurrentLanguage()));
  program_.frmNews->ShowModal();
}

void TfrmMain::Close() {
  // FormClose runs while the window is still shown; then the window hides and the event loop is
  // told to quit.
  FormClose();
  Hide();
  eventLoop().quit();
}

void TfrmMain::FormClose() {
  // Kept before the close stops the timer and clears the status line. A Round of the Day that is
  // not kept can never be finished: its day is left unfinished rather than open for ever.
  if (const std::optional<DayRecord> day = DayInPlay(); !KeepRoundForNextRun() && day)
    NoteDayLeftUnfinished(*day);
  LB.Caption.clear();
  // The status line is cleared and repainted before the slow fade begins.
  eventLoop().processMessages();
  // The volume is read before the timers stop, and the fade starts from it.
  const std::uint32_t volume = audio().waveOutGetVolume();
  bTimer.setEnabled(false);
  Timer1.setEnabled(false);
  if (Settings->MusicOn) {
    // Only the low 16 bits are faded. From 0x2000 (8192), 100 is taken per step until the level is
    // at most 0x1000 (4096): 41 steps, ending at 4092.
    int level = static_cast<int>(volume & 0xFFFF);
    for (int steps = 1; level > 0x1000; ++steps) {
      level -= 100;
      audio().waveOutSetVolume(static_cast<std::uint32_t>(level));
      // Every 100th step lets pending messages run, so a long fade does not freeze the window.
      if (steps % 100 == 0) eventLoop().processMessages();
      // A pause between steps makes the fade one the player hears (under a second from the
      // splash level) rather than a cut.
      eventLoop().pause(FadeStepMilliseconds);
    }
  }
  StopWaveSound();
  // The sound stops first, then the device gets back the volume it had before the program ran.
  audio().waveOutSetVolume(SavedVolume);
  SaveBackground();
  Sounds.EndEffect();
}

void TfrmMain::SaveBackground() {
  // With no picture loaded there is nothing to save, and an earlier saved file is left as it is.
  if (Image2.Picture.empty()) return;
  // An earlier run's file may be spelt in any case; it is written over, not doubled.
  try {
    // Written beside and renamed over: a crash or a full disk never leaves half a picture.
    replaceFile(resolveIgnoringCase(program_.WriteDir, BackgroundSaveName), Image2.Picture.Bytes);
  } catch (const FileError& error) {
    // A failed save is reported and the close goes on.
    dialogs().errorBox(i18n("The background picture could not be saved. %1", error.what()));
  }
}

}  // namespace ruzoror::game
