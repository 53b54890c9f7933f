// New Game: the words of a round cut into cells by the split format, one fixed cell per word, the
// red cells scrambled, the tiles revealed, the round parameters set from the handicap, and the
// rating, clues and penalty timer started.
#include <algorithm>

#include "game/main_form.h"
#include "game/options_form.h"
#include "game/program.h"
#include "platform/catalogue.h"
#include "platform/files.h"

namespace ruzoror::game {

using namespace platform;

namespace {
constexpr const char* PickAListFirst = I18N_NOOP("Please pick a word list first");
constexpr const char* DragHelp =
    I18N_NOOP("Using your mouse, drag red cells around\n\ronto other red cells to form words.");
constexpr const char* DragBanner = I18N_NOOP("Drag a red cell to another red cell to form a word");
constexpr const char* ManyCluesMarker = "c999";
constexpr const char* WordListFolder = "DICT";
constexpr const char* NoWordLists =
    I18N_NOOP("There are no word lists (.DICT files) in the folder %1");
constexpr const char* DailyOnStatusLine = I18N_NOOP(", Round of the Day %1");
constexpr const char* ListsStillLoading = I18N_NOOP(
    "The word lists are still loading. Please wait a moment, then start the round again.");
}  // namespace

bool TfrmMain::ListsReady() {
  if (!ListsLoading) return true;
  dialogs().messageBox(i18n(ListsStillLoading), ApplicationTitle, MsgKind::Information,
                       MsgButtons::Ok);
  return false;
}

void TfrmMain::New1Click() {
  BoardModel& b = Board;
  if (b.Building() || !ListsReady()) return;
  Resume();
  Tfo& fo = *program_.fo;
  // The round is built from the settings as they stand now, whatever the dialog does meanwhile.
  RoundSettings settings = fo.Settings();
  if (settings.List.empty() && (!WordListStore || WordListStore->ListNames().empty())) {
    // Nothing to pick in the options: sending the player there would only bring them back here.
    dialogs().messageBox(
        i18n(NoWordLists, resolveIgnoringCase(program_.ProgramDir, WordListFolder)),
        ApplicationTitle, MsgKind::Warning, MsgButtons::Ok);
    return;
  }
  if (settings.List.empty()) {
    dialogs().messageBox(i18n(PickAListFirst), ApplicationTitle, MsgKind::Information,
                         MsgButtons::Ok);
    fo.ShowSettingsPage();
    Options1Click();
    return;
  }
  // A seed of its own, so that the board can be given again by its code.
  settings.Seed = static_cast<std::uint32_t>(program_.Random.below(std::uint64_t{1} << 32));
  BuildRound(settings, WordsFrom(WordListStore.get(), settings.Definitions), WordListStore.get(),
             program_.Random);
}

bool TfrmMain::BuildRound(const RoundSettings& settings, const WordSource& words,
                          const wordlists::tDictionary* store, platform::Random& deal) {
  BoardModel& b = Board;
  EventLoop& s = eventLoop();
  // As the options list would: no format chosen is the first, one past the list an error.
  const wordlists::SplitFormat* split = wordlists::SplitFormatAt(std::max(0, settings.Format));
  if (!split) throw ListIndexError("Presets", settings.Format);
  const wordlists::SplitFormat* drawn = settings.Split();
  if (settings.Seed) deal.seed(*settings.Seed);
  RoundRequest request;
  request.Words = settings.Words;
  request.Letters = drawn ? drawn->Letters : 0;
  request.PartLengths.assign(split->PartLengths().begin(), split->PartLengths().end());
  request.Fixed = settings.Fixed;
  // With the first format, "4 letters: 1-2-1", parts of different lengths may trade places.
  request.AnyLengths = settings.Format <= 0;
  request.Start = {settings.Handicap,
                   fileExists(resolveIgnoringCase(program_.ProgramDir, ManyCluesMarker)),
                   settings.Relaxed, !settings.Daily.empty()};

  Counter.Color = colors::Navy;
  Command("mReveal")->Caption = i18n("Clue");
  LB.Caption.clear();
  // Should anything fail half-way, the window must not stay busy.
  struct BuildingGuard {
    TfrmMain& main;
    bool done = false;
    ~BuildingGuard() {
      if (done) return;
      main.eventLoop().setCursor(Cursor::Default);
    }
  } guard{*this};
  auto show = [&](BuildStage stage, const BuildStep& step) {
    switch (stage) {
      case BuildStage::Started:
        // The round on the board is over: a kept copy of it has served.
        ForgetKeptRound();
        Timer1.setEnabled(false);
        s.setCursor(Cursor::HourGlass);
        s.processMessages();
        lROund.Caption.clear();
        NextBannerTip();
        if (b.WordsLeft() > 0) HideTiles();
        LB.Caption.clear();
        s.processMessages();
        ShowDrawStart(settings);
        break;
      case BuildStage::Drawing:
        ShowRatingChange(step.Change);
        break;
      case BuildStage::Drawn:
        if (b.WordPool().empty()) ShowTooFewWords(store);
        LB.Caption.clear();
        s.processMessages();
        for (int n = 1; n <= b.CellCount(); ++n) Tile(n).Visible = false;
        if (!b.WordPool().empty()) FitRowsToRound(request.PartLengths);
        break;
      case BuildStage::Cut:
        SetTile(step.Cell);
        s.processMessages();
        break;
      case BuildStage::Scrambled:
        SizeWindowToBoard();
        DrawGrid();
        // Only texts moved: the tiles' states stay as they are.
        for (int n = 1; n <= b.CellCount(); ++n) Tile(n).Caption = b.cell(n).Shown;
        LayoutBoard();
        RevealTiles();
        break;
      case BuildStage::Ready:
        PlayedSettings = settings;
        ShowRatingChange(step.Change);
        if (Settings->ShowRoundParameters)
          dialogs().messageBox(RoundParameterText(step.Begun->Before, " pop =") + "\r\n" +
                                   RoundParameterText(step.Begun->After, " pop="),
                               ApplicationTitle, MsgKind::Plain, MsgButtons::Ok);
        ShowRoundStart(settings);
        break;
      case BuildStage::Ending:
        Counter.Color = colors::Navy;
        s.setCursor(Cursor::Default);
        s.processMessages();
        guard.done = true;
        break;
    }
  };
  // The cells are cut and scrambled with the round's own generator (the words are drawn with the
  // store's); tiles shown and hidden, and play, go on with the program's.
  // Taken before the build clears the board; noted once the round is gone from it.
  const std::optional<DayRecord> left = DayInPlay();
  const RoundBuilt built = b.BuildRound(
      request, words, [&deal](int n) { return deal(n); }, show);
  if (!built.Began) return false;
  if (left) NoteDayLeftUnfinished(*left);
  if (!built.Built) {
    return false;
  }
  Sounds.Play(SoundEvent::NewGame);
  if (!DragHelpShown) {
    dialogs().messageBox(i18n(DragHelp), ApplicationTitle, MsgKind::Information, MsgButtons::Ok);
    DragHelpShown = true;
    // Told again once the box is gone: a screen reader speaking the box drowned the first.
    Announce(RoundStartNotice(settings));
  }
  if (Settings->Banner) {
    BannerText = i18n(DragBanner);
    NextBannerTip();
  }
  return true;
}

std::string TfrmMain::RoundStartNotice(const RoundSettings& settings) const {
  return i18np("Round started: %1 word to find.", "Round started: %1 words to find.",
               static_cast<std::int64_t>(Board.RoundWords().size())) +
         (settings.Relaxed ? " " + i18n("Relaxed play: no timer.") : std::string());
}

void TfrmMain::ShowRoundStart(const RoundSettings& settings) {
  const BoardModel& b = Board;
  LB.Caption = std::string(25, ' ') +
               (settings.Relaxed
                    ? i18np("%1 word to find, level: %2, dictionary: %3, relaxed play",
                            "%1 words to find, level: %2, dictionary: %3, relaxed play",
                            static_cast<std::int64_t>(b.RoundWords().size()), b.level(),
                            settings.List)
                    : i18np("%1 word to find, level: %2, dictionary: %3",
                            "%1 words to find, level: %2, dictionary: %3",
                            static_cast<std::int64_t>(b.RoundWords().size()), b.level(),
                            settings.List)) +
               (settings.Daily.empty() ? std::string() : i18n(DailyOnStatusLine, settings.Daily));
  bTimer.setEnabled(true);
  Announce(RoundStartNotice(settings));
  if (b.CluesLeft() < 100) Command("mReveal")->Caption = i18n("Clue (%1)", b.CluesLeft());
  Timer1.setInterval(b.delay() * 1000);
  Timer1.setEnabled(!b.Relaxed());
}

void TfrmMain::RevealTiles() {
  BoardModel& b = Board;
  auto hidden = [&](int n) { return !Tile(n).Visible; };
  // The hidden tiles are counted once and then as each is shown: nothing else shows a tile of
  // a round being built (should anything, a full turn finding none ends it).
  int count = 0;
  for (int n = 1; n <= b.CellCount(); ++n) count += hidden(n);
  for (; count > 0; --count) {
    int j = program_.Random(b.CellCount()) + 1;
    int looked = 1;
    while (!hidden(j) && looked++ < b.CellCount()) j = j % b.CellCount() + 1;
    if (!hidden(j)) return;
    Tile(j).Visible = true;
    eventLoop().processMessages();
  }
}

void TfrmMain::HideTiles() {
  BoardModel& b = Board;
  EventLoop& s = eventLoop();
  auto visible = [&](int n) { return Tile(n).Visible; };
  s.processMessages();
  int count = 0;
  for (int n = 1; n <= b.CellCount(); ++n) count += visible(n);
  for (int left = count; left > 0; --left) {
    int j = program_.Random(b.CellCount()) + 1;
    while (!visible(j)) j = j % b.CellCount() + 1;
    Tile(j).Visible = false;
    if (left % 3 == 0) s.processMessages();
  }
  s.processMessages();
}

}  // namespace ruzoror::game
