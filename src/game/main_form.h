// The main window: the board panel with its tiles, the status bar, the menus, the two timers,
// and the start-up, activation and closing of the program.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/round_model.h"
#include "game/board_code_form.h"
#include "game/board_cursor.h"
#include "game/daily.h"
#include "game/daily_form.h"
#include "game/game_pause.h"
#include "game/honor_roll.h"
#include "game/kept_settings.h"
#include "game/palettes.h"
#include "game/records_view.h"
#include "game/round_settings.h"
#include "game/sound_player.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/menu.h"
#include "platform/services.h"
#include "platform/timer.h"
#include "wordlists/dictionary.h"

namespace ruzoror::game {

class Program;

// The colours a tile's letters take for its cell's state.

// The background colour of the rating label for a rating: one colour per band.
platform::Color RatingColor(int rating);

// Splash pictures, their device volumes and how long each stays, in order.
struct SplashStep {
  const char* Picture;
  std::uint32_t Volume;
  std::uint32_t Wait;
};
inline constexpr SplashStep SplashSteps[] = {
    {"ty/splash1.bmp", 0x3000, 600},  {"ty/splash2.bmp", 0x6000, 600},
    {"ty/splash3.bmp", 0x8000, 1200}, {"ty/splash4.bmp", 0x9000, 600},
    {"ty/splash5.bmp", 0xA000, 3000},
};
inline constexpr std::uint32_t SplashStartVolume = 0x1000;
// The pause between two steps of the close-time fade of the music.
inline constexpr std::uint32_t FadeStepMilliseconds = 2;
inline constexpr const char* BackgroundPicture = "VORE.bmp";
inline constexpr const char* BackgroundSaveName = "VORE.BMP";
// What the frame, caption and menu bar add to the main window's client area: the board's
// geometry gives the window's outer size.
inline constexpr int FrameWidth = 6;
inline constexpr int FrameHeight = 48;
// Board geometry, in pixels.
inline constexpr int BoardMargin = 10;
// The rating's lowest band starts below this: a screen reader is warned as the timer takes it
// there.
inline constexpr int LowRating = 26;
// The keys that tell the board at once (TfrmMain::SummaryKey).
inline constexpr int SummaryKeys[] = {'R', 'W', 'D', 'L', 'N'};
inline constexpr int ColumnSpacing = 240;
inline constexpr int MinTileWidth = 15;
inline constexpr int StatusAllowance = 86;

// The height of the board's rows for `words` rows of tiles `tileHeight` high.
int BoardRowsHeight(int words, int tileHeight);

// The help page in the player's language ("ty/ty.de.htm"), or the English one where there is
// none in it.
std::string HelpPage(const std::string& programDir, const std::string& language);

class TfrmMain : public platform::Form {
  // The platform, every role of which this window uses; first, so that the members below can be
  // made with it.
  platform::Services& services_;

 public:
  TfrmMain(Program& program, platform::Services& services);
  ~TfrmMain() override;

  // The player's choices, the program's: the menus' checks and the board's look show them.
  PlayerSettings& Settings;

  // --- the round model, which the window shows ----------------------------------------------
  BoardModel Board;
  // The tile that shows cell n (1..250); std::out_of_range outside the pool.
  platform::Panel& Tile(int n) { return *TilePool.at(static_cast<std::size_t>(n - 1)); }
  const platform::Panel& Tile(int n) const { return *TilePool.at(static_cast<std::size_t>(n - 1)); }
  // The program's random generator, as the model takes it; while a round is built, the one that
  // deals it.
  Draw Random();
  // The template tile's width as sized at creation; word picking widens it for five-letter parts.
  int BaseCellWidth = 0;
  // The word lists; none until the first activation builds the catalogue.
  std::unique_ptr<wordlists::tDictionary> WordListStore;
  // The catalogue is being built and its first list loaded, which lets messages run: a list
  // still loading is no missing list, and New Game waits for it.
  bool ListsLoading = false;

  // --- controls, in the order they stand on the window -------------------------------------
  platform::Panel pGame{"pGame", this};
  platform::Image Image2{"Image2", &pGame};
  platform::Panel pCopy{"pCopy", &pGame};
  platform::Label lDict{"lDict", &pGame};
  platform::Panel pStatus{"pStatus", this};
  platform::Panel ppp{"ppp", &pStatus};
  platform::Label Counter{"Counter", &ppp};
  platform::Label LB{"LB", &ppp};
  platform::Label lROund{"lROund", &ppp};
  std::vector<std::unique_ptr<platform::Panel>> TilePool;  // tile n is TilePool[n - 1]

  platform::Menu MainMenu1{"MainMenu1"};
  platform::PopupMenu PopupMenu1{"PopupMenu1"};
  // The item of a command of either menu by its name ("mSolve", "Clue1"); throws
  // std::out_of_range for a name no command has.
  platform::MenuItem* Command(const std::string& name);
  const platform::MenuItem* Command(const std::string& name) const {
    return const_cast<TfrmMain*>(this)->Command(name);
  }

  platform::Timer Timer1;
  platform::Timer bTimer;

  // --- handlers ----------------------------------------------------------------------------
  void FormCreate();
  void FormActivate();
  void Options1Click();
  void About2Click();
  void New1Click();
  void Clue1Click();
  void Solve1Click();
  void Styles1Click();
  void BannerClick();
  void mHintsClick();
  void mSOundClick();
  void mMusicClick();

  // --- the board view ---
  // The tile of cell n shows the cell: its text, the colour of its state, and drags and drops
  // while it is red. Sizes, places and hints are the callers'.
  void ShowCell(int n);
  // Gives the tiles of one row widths by their share of the row's letters.
  void LayoutRow(int Column, int RowInColumn, int rowWidth);
  // The rows' width of this round.
  int BoardRowWidth = RowWidth;
  void LayoutBoard();
  // Every tile shows its cell as the model has it, laid out in rows and columns, and the window
  // takes the board's size: a round brought back, or a test's position.
  void ShowBoard();
  // Centres the main window on the screen.
  void DrawGrid();
  // The main window's outer size, frame, caption and menu bar included.
  int WindowWidth() const { return Width + FrameWidth; }
  int WindowHeight() const { return Height + FrameHeight; }

  // --- the board's look, as the styles and background dialogs set it ---
  void SetBackground(std::string bytes);
  void StretchBackground(bool stretch);
  // The template tile and the tiles take a sample's cell style, a colour, or a font (all but
  // its colour, which shows a cell's state).
  void ApplyCellStyle(const platform::Panel& sample);
  void SetTileColor(platform::Color color);
  void SetTileFont(const platform::Font& font);

  // --- moves ---
  // Swaps the texts of two red tiles and scores the move.
  void bgDragDrop(platform::Panel& Target, platform::Panel& Source);

  // --- New Game ---
  // Builds and starts a round of `settings`, its words drawn from `words` (too few are told with
  // what `store` says of its list), its cells cut and scrambled with `deal`; false when none
  // could be built.
  bool BuildRound(const RoundSettings& settings, const WordSource& words,
                  const wordlists::tDictionary* store, platform::Random& deal);
  // The first round's drag help has been shown.
  bool DragHelpShown = false;

  // --- the banner ---
  void bTimerTimer();
  std::uint16_t BannerIndex = 0;
  std::string BannerText;

  // --- word picking ---
  // Builds the catalogue of word lists, loads the first, and fills the options' list of lists.
  void LoadWordLists();
  // Picks the words of a new round into RoundWords and WordPool, or warns that there are too few.
  void GetWords();
  // The words of a round as the model draws them: from `store`, with or without definitions.
  static WordSource WordsFrom(wordlists::tDictionary* store, bool definitions);
  // Puts on the status line what the reader noted of the list loaded last (entries of a UTF-8
  // list left out), in place of the note of a list loaded before it, if that was not shown yet.
  void NoteLoadedList();

  // --- the rating and the end of a round ---
  // The only way the rating changes; a rating of 0 or less loses the round.
  void AddToRating(int delta, RatingCause cause = RatingCause::Other);
  void ShowAnswers();
  void RoundWon();
  int Rating() const { return Board.Rating(); }

  // --- the records and the round's story (records_view.cpp) ---
  RecordsView Records;
  // The round on the board ended: it goes into the records.
  void RoundEnded();
  // The settings the round on the board was built from.
  RoundSettings PlayedSettings;

  // Puts the next tip, or BannerText, on the status line and starts it scrolling.
  void NextBannerTip();

  // The effects and the music, as the options chose them and the two switches allow.
  SoundPlayer Sounds;
  void PlaySoundEffect(const std::string& name) { Sounds.PlayEffect(name); }
  void PlayMusic() { Sounds.PlayMusic(); }
  // The options dialog lets the player hear a choice: the switch goes on for it.
  void PreviewEffect(const std::string& name);
  void PreviewMusic(const std::function<void()>& load);

  // --- play without the mouse, pause, zoom, shape marks (keyboard_play.cpp) ---
  // The board cursor with keyboard and click play, and what a screen reader hears of the board.
  BoardCursor Cursor;
  void PutDown() { Cursor.PutDown(); }
  // Every tile of cell n's row gets its state, place and mark.
  void DescribeRow(int n);
  // The rating as a screen reader reads it: "Rating 30, good".
  static std::string RatingDescription(int rating);

  // Covers the board while the game is paused.
  platform::Panel pPause{"pPause", &pGame};
  GamePause Pause;
  void Resume() { Pause.Resume(); }
  void mShapeMarksClick();
  // Zoom in (+1), out (-1) or back to 100 % (0).
  void ZoomBy(int direction);

  // --- the Round of the Day (daily_round.cpp) ---
  std::unique_ptr<TfrmDaily> frmDaily;

  // --- what is kept between runs, and relaxed play (remember.cpp) ---
  void mRelaxedClick();
  // On: the settings are kept from now on. Off: what was kept is deleted.
  void mRememberClick();

  bool KeyDown(int shortCut) override;
  // Closing the main window ends the program.
  void Close() override;
  bool Activated() const { return activated_; }

 protected:
  void FormShow() override;
  void FormClose() override;

 private:
  // --- the window's own workings -----------------------------------------------------------
  std::uint32_t SavedVolume = 0;
  bool FormShortCut(int shortCut);
  void pGameDblClick();
  void Contents1Click();
  void ByEmail1Click();
  void WebSite2Click();
  void TryOtherGames1Click();
  void HonorRoll1Click();
  void Timer1Timer();
  void CreateTilePool();
  // The tile of cell n, just cut, takes its place, look and hint, hidden until revealed.
  void SetTile(int n);
  // The tile of cell n stands at the start of its row, 50 pixels wide, until the row is laid out.
  void PlaceTile(int n);
  // The window takes the size of the board's columns and rows.
  void SizeWindowToBoard();
  // The tile of cell n takes the board's look: the style dialog's colour and font (at this
  // round's size), the template tile's cell style and height.
  void StyleTile(int n);
  // Chooses the rows' width and the tiles' font size for words cut into parts of `lengths`
  // letters on `columns` board columns: the described width where every part and every answer
  // fits its tile, wider rows where one does not (up to the work area), a smaller font past it.
  void FitRowsToLetters(const std::vector<std::string>& words, const std::vector<int>& lengths,
                        int columns);
  // The same for the words of the round on the board.
  void FitRowsToRound(const std::vector<int>& lengths);
  // The distance between the board's columns at this round's row width.
  int BoardColumnSpacing() const { return BoardRowWidth + ColumnSpacing - RowWidth; }
  // The tiles' font size of this round; 0 keeps the tile font's own.
  int TileFontSize = 0;
  void SetWindowSize(int outerWidth, int outerHeight);
  // A red tile under the pointer takes the dragged one; green and blue tiles take none.
  bool bgDragOver(platform::Panel& Target, platform::Panel& Source);
  // The window's part in a move the model makes (a drop, a click, a key, a clue): each stage is
  // shown as it comes, messages run where the rules let them, and the board takes no second drop
  // until the move is over.
  StepHook MoveStepHook();
  void ShowMoveStep(Stage stage, const Effects& effects);
  // After the model's operation: the cursor and the board as they were.
  void EndMoveSteps();
  bool BoardHeldByMove = false;
  bool MergingCursor = false;
  // What a move did, shown and heard in its order.
  void ShowEffects(const Effects& effects);
  void ShowRatingChange(const RatingChange& change);
  // The options' sound for a rules sound.
  void PlaySound(Sound sound);
  // A tile that can be dragged and dropped on, and one that cannot.
  void AttachDragHandlers(platform::Panel& tile);
  static void DetachDragHandlers(platform::Panel& tile);
  // False, having said so, while the word lists are still loading.
  bool ListsReady();
  // What a build shows as it goes: the template tile and the counter as the draw begins, the
  // warning when the list has too few words, and the status line and timers once it has begun.
  void ShowDrawStart(const RoundSettings& settings);
  void ShowTooFewWords(const wordlists::tDictionary* store);
  void ShowRoundStart(const RoundSettings& settings);
  // "Round started: 10 words to find.", for a screen reader.
  std::string RoundStartNotice(const RoundSettings& settings) const;
  void RevealTiles();
  void HideTiles();
  // The program's lists, the player's and the system's, as one catalogue.
  std::vector<wordlists::CatalogueEntry> WordListCatalogue();
  std::string ListNote;
  void mRoundStoryClick();
  void StopWaveSound() { Sounds.Stop(); }
  // Arrows, Space, Return and Escape on the board, P, Ctrl+Plus, Ctrl+Minus, Ctrl+0 and Ctrl+Q;
  // false for any other key.
  bool PlayKey(int shortCut);
  // A click on red cell n (a press and release without a drag): picks it up, puts it down, or
  // moves the picked-up cell onto it as a drop of that cell on it would.
  void TileClick(int n);
  // What a screen reader hears once a move is over, after `prefix` ("Clue. "): its result and
  // the rating, "Correct. Word found: CAT. Rating 31, good."; empty for a move that did nothing.
  std::string MoveReport(const Effects& steps, const std::string& prefix = "") const;
  // Tells a screen reader, when there is something to tell.
  void Announce(const std::string& text);
  void PauseClick();
  // The keys that tell the board at once: R the rating and the time played, W the cursor's row,
  // D its word's definition, L what is left, N to the next red cell.
  bool SummaryKey(int shortCut);
  std::string WhatIsLeft() const;
  // The zoomed window moves as little as it must to stand inside the screen's work area.
  void KeepZoomedWindowInWorkArea();
  void SetUpPlayControls();
  // The code of the board on it, for the status line and a screen reader.
  std::string BoardCode() const;
  // Today's round: begun, brought back to the board, or its result shown once it has been played.
  void DailyClick();
  // Whether a command that puts another round on the board may end the one there: a round in
  // play that has had a move ends only when the player says yes to `question`.
  bool MayEndRoundInPlay(const std::string& question);
  // The result window, a moment after a Round of the Day ended.
  platform::Timer tDaily;
  void tDailyTimer();
  // Shows a day's result with its button to copy it; `note` says why it shows.
  void ShowDailyResult(const DayRecord& day, const DayTotals& totals, const std::string& note,
                       const DayDistribution& days);
  // The Round of the Day ended: its day takes the result with the round's record.
  void DailyRoundEnded();
  // The day of the Round of the Day in play on the board, as it stands, should its round leave
  // the board unfinished; none when the board holds no such round.
  std::optional<DayRecord> DayInPlay() const;
  // That round left the board without a result: its day is noted unfinished for good.
  void NoteDayLeftUnfinished(const DayRecord& day);
  // Makes kept choices the settings; what no longer applies keeps its value and is named in
  // `fellBack`.
  void ApplySettings(const KeptSettings& settings, std::vector<std::string>& fellBack);
  // At start, once the lists are loaded: the kept settings and an unfinished round come back.
  void RestoreKept();
  // At close: a round in play is kept for the next start; false when none was.
  bool KeepRoundForNextRun();
  void RestoreSavedRound();
  // The round this copy kept or took back is over (ended, or replaced by a new one): its file
  // goes, unless another copy has kept its own round there since.
  void ForgetKeptRound();
  // The tiles of a round the model took back, laid out as New Game would, and the game paused.
  void ShowRestoredBoard();

  platform::EventLoop& eventLoop() const { return services_; }
  platform::Audio& audio() const { return services_; }
  platform::Desktop& desktop() const { return services_; }
  platform::Screen& screen() const { return services_; }
  platform::DataFiles& dataFiles() const { return services_; }

  void BuildMenus();
  // A choice changed: the menus' checks and the board show it, and while remembering the
  // settings file is written.
  void SettingsHeard(const KeptSettings& was);
  // The look the board and the windows show: the player's, or the desktop's where the player
  // follows it and it is dark or of high contrast.
  const TilePalette& ShownPalette() const;
  bool ShownMarks() const;
  // Takes the desktop's look (at start, and whenever it or the player's choice changes) and
  // shows the board in it.
  void FollowDesktopLook();
  platform::DesktopLook desktopLook_;
  void ShowTileFont(const platform::Font& font);
  // The banner's switch changed: it scrolls from its first tip, or the status line clears.
  void ShowBanner();
  // "Remember Settings and Round" changed: on, the settings are kept from now on; off, what was
  // kept is deleted.
  void RememberSwitched();
  // While remembering, the settings file is written when the settings differ from what it holds.
  void KeepSettings();
  // The window shows already what the settings are being made to hold.
  bool adopting_ = false;
  void SaveBackground();
  // The generator of the rounds whose seed comes from elsewhere (the date, a board code), seeded
  // for each build, and the list it draws from, which holds that generator: loaded the first
  // time, and again when another list is asked for.
  platform::Random seededRandom_;
  std::unique_ptr<wordlists::tDictionary> seededStore_;
  std::string seededStoreList_;
  // The store of list `name` drawing with seededRandom_, or nullptr when this home has no such
  // list.
  wordlists::tDictionary* SeededStore(const std::string& name);
  // Game > Copy Board Code, and Play a Board Code.
  void CopyBoardCodeClick();
  void PlayBoardCodeClick();
  std::unique_ptr<TfrmBoardCode> frmBoardCode;
  // The store of the Round of the Day's list, or nullptr when the program folder lacks it (the
  // player is told).
  wordlists::tDictionary* DailyStore();
  // Deals `settings`'s board (its seed set) from `store` as an ordinary round of the player's
  // kind of play; `note` goes on the status line after the round's start.
  void DealSeededBoard(RoundSettings settings, wordlists::tDictionary& store,
                       const std::string& note);
  // Game > Play a Past Day: the board of a day of the Round of the Day before today, played as
  // an ordinary round, so that the days played and their streaks stay as they are.
  void PlayPastDayClick();
  std::unique_ptr<TfrmPastDay> frmPastDay;
  platform::Random* dealRandom_ = nullptr;
  std::uint32_t dailyRound_ = 0;  // the build number of the daily round shown by tDaily

  Program& program_;
  bool activated_ = false;
  bool restoring_ = false;
  // A clue is being given: it lets messages run, and no second one may start meanwhile.
  bool givingClue_ = false;
  bool keepProblemSaid_ = false;
  std::optional<KeptSettings> kept_;  // what the settings file was last written with
  // The saved round's file as this copy last read or wrote it: a file holding anything else was
  // written by another copy, and holds that copy's round.
  std::optional<std::string> keptRound_;
};

}  // namespace ruzoror::game
