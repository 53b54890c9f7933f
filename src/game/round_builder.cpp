// New Game: the words of a round cut into cells by the split format, one fixed cell per word, the
// red cells scrambled, the tiles revealed, the round parameters set from the handicap, and the
// rating, clues and penalty timer started.
#include <algorithm>

#include "game/main_form.h"
#include "game/options_form.h"
#include "game/program.h"
#include "platform/files.h"

namespace ruzoror::game {

using namespace platform;

namespace {
constexpr const char* PickAListFirst = "Please pick a word list first";
constexpr const char* DragHelp =
    "Using your mouse, drag red cells around\n\ronto other red cells to form words.";
constexpr const char* DragBanner = "Drag a red cell to another red cell to form a word";
constexpr const char* ManyCluesMarker = "c999";
constexpr const char* WordListFolder = "DICT";
const std::string NoWordLists = "There are no word lists (.DICT files) in the folder ";
constexpr int ManyClues = 999;
constexpr int ScrambleTotalAllowance = 9999;
constexpr std::uint16_t ScramblePassAllowance = 5000;
}  // namespace

std::vector<int> ParsePartLengths(const std::string& format) {
  std::vector<int> lengths;
  const auto colon = format.find(':');
  if (colon == std::string::npos) return lengths;
  // Everything up to the colon and the one character after it goes; then a digit, a separator.
  for (std::size_t i = colon + 2; i < format.size(); i += 2) lengths.push_back(format[i] - '0');
  return lengths;
}

void TfrmMain::New1Click() {
  BoardModel& b = Board;
  if (b.Building) return;
  Tfo& fo = *program_.fo;
  Services& s = services();
  if (fo.Dictionary.text().empty() && fo.Dictionary.Items.empty()) {
    // Nothing to pick in the options: sending the player there would only bring them back here.
    s.messageBox(NoWordLists + resolveIgnoringCase(program_.ProgramDir, WordListFolder),
                 ApplicationTitle, MsgKind::Warning, MsgButtons::Ok);
    return;
  }
  if (fo.Dictionary.text().empty()) {
    s.messageBox(PickAListFirst, ApplicationTitle, MsgKind::Information, MsgButtons::Ok);
    fo.PageControl1.ActivePage = &fo.TabSheet1;
    Options1Click();
    return;
  }
  Counter.Color = colors::Navy;
  mReveal->Caption = "Clue";
  LB.Caption.clear();

  b.Building = true;
  // Should anything fail half-way, New Game must still be possible afterwards.
  struct BuildingGuard {
    TfrmMain& main;
    bool done = false;
    ~BuildingGuard() {
      if (done) return;
      main.Board.Building = false;
      main.Game1->Enabled = true;
      main.services().setCursor(Cursor::Default);
    }
  } guard{*this};
  // The round on the board ends here, whether or not a new one can be built: its timer must not
  // score it, nor Clue or Solve bring its answers back, while the build lets messages run.
  b.RoundInPlay = false;
  Timer1.setEnabled(false);
  s.setCursor(Cursor::HourGlass);
  s.processMessages();
  lROund.Caption.clear();
  Game1->Enabled = false;
  mSettings->Enabled = true;
  NextBannerTip();

  if (b.WordsLeft > 0) HideTiles();
  LB.Caption.clear();
  s.processMessages();
  b.WordsWanted = static_cast<std::uint16_t>(fo.nWords.value());
  GetWords();
  LB.Caption.clear();
  s.processMessages();
  for (int n = 1; n <= b.CellCount; ++n) b.Cells[static_cast<std::size_t>(n)].Tile->Visible = false;

  if (!b.WordPool.empty()) {
    BuildCells();
    DrawGrid();
    ScrambleCells();
    LayoutBoard();
    RevealTiles();
    b.level = 1;
    std::string parameters;
    if (b.ShowRoundParameters) parameters = RoundParameterText(" pop =");
    ApplyHandicap(fo.handicap.position());
    if (b.ShowRoundParameters) parameters += "\r\n" + RoundParameterText(" pop=");
    Counter.Tag = 0;
    AddToRating(b.start);
    b.CluesLeft = std::clamp(b.level, 2, 20);
    if (b.ShowRoundParameters)
      s.messageBox(parameters, ApplicationTitle, MsgKind::Plain, MsgButtons::Ok);
    LB.Caption = std::string(25, ' ') + std::to_string(b.RoundWords.size()) +
                 " words to find, level: " + std::to_string(b.level) +
                 ", dictionary: " + fo.Dictionary.text();
    bTimer.setEnabled(true);
    if (fileExists(resolveIgnoringCase(program_.ProgramDir, ManyCluesMarker)))
      b.CluesLeft = ManyClues;
    if (b.CluesLeft < 100) mReveal->Caption = "Clue (" + std::to_string(b.CluesLeft) + ")";
    b.TimerPhase = 'W';
    Timer1.setInterval(b.delay * 1000);
    Timer1.setEnabled(true);
  }
  Counter.Color = colors::Navy;
  for (int n = 1; n <= b.CellCount; ++n) {
    tTile& cell = b.Cells[static_cast<std::size_t>(n)];
    cell.HomeLeft = static_cast<std::uint16_t>(cell.Tile->Left);
    cell.HomeWidth = static_cast<std::uint16_t>(cell.Tile->Width);
  }
  s.setCursor(Cursor::Default);
  s.processMessages();
  Game1->Enabled = true;
  b.Building = false;
  guard.done = true;

  if (b.WordPool.empty()) {
    for (MenuItem* item : {mSolve, mReveal, Solve1, Clue1}) item->Enabled = false;
    return;
  }
  b.RoundInPlay = true;
  b.WordsLeft = static_cast<std::int32_t>(b.RoundWords.size());
  for (MenuItem* item : {mSolve, mReveal, Solve1, Clue1}) item->Enabled = true;
  PlaySoundEffect(fo.NewGameSound.text());
  if (!b.DragHelpShown) {
    s.messageBox(DragHelp, ApplicationTitle, MsgKind::Information, MsgButtons::Ok);
    b.DragHelpShown = true;
  }
  if (Banner->checked()) {
    BannerText = DragBanner;
    NextBannerTip();
  }
}

void TfrmMain::BuildCells() {
  BoardModel& b = Board;
  Tfo& fo = *program_.fo;
  Services& s = services();
  b.CellCount = 0;
  const int words = static_cast<int>(b.RoundWords.size());
  const std::vector<int> breaks = ColumnBreaks(words);
  int column = 1, row = 1, left = BoardMargin, top = BoardMargin;
  const std::string format =
      fo.Presets.Items.at(static_cast<std::size_t>(std::max(0, fo.Presets.ItemIndex)));
  std::vector<std::string> texts;
  for (const tWord& word : b.RoundWords) texts.push_back(word.Text);
  FitRowsToLetters(texts, ParsePartLengths(format), static_cast<int>(breaks.size()) + 1);
  const int columnSpacing = BoardColumnSpacing();

  for (int i = 0; i < words; ++i) {
    if (std::find(breaks.begin(), breaks.end(), i) != breaks.end()) {
      ++column;
      row = 1;
      left += columnSpacing;
      top = BoardMargin;
    }
    const std::vector<int> lengths = ParsePartLengths(format);
    // The part table holds five parts; the formats never have more.
    b.PartTotal = static_cast<std::uint16_t>(std::min<std::size_t>(lengths.size(), 5));
    for (int k = 1; k <= b.PartTotal; ++k)
      b.PartLengths[static_cast<std::size_t>(k)] = lengths[static_cast<std::size_t>(k - 1)];

    // Which part starts fixed.
    const int n = b.PartTotal;
    b.FixedParts.fill(false);
    Random& random = program_.Random;
    if (fo.vRandom.checked()) {
      b.FixedParts[static_cast<std::size_t>(random(n))] = true;
    } else if (fo.vNotFirst.checked()) {
      b.FixedParts[static_cast<std::size_t>(1 + random(n - 1))] = true;
    } else {
      b.FixedParts[0] = fo.vfirst.checked();
      if (n == 3) {
        b.FixedParts[1] = fo.vmiddle.checked();
        b.FixedParts[2] = fo.vlast.checked();
      } else if (n == 4) {
        b.FixedParts[static_cast<std::size_t>(1 + random(2))] = fo.vmiddle.checked();
        b.FixedParts[3] = fo.vlast.checked();
      } else if (n == 5) {
        b.FixedParts[2] = fo.vmiddle.checked();
        b.FixedParts[4] = fo.vlast.checked();
      }
    }

    const tWord& word = b.RoundWords[static_cast<std::size_t>(i)];
    std::string rest = word.Text;
    for (int k = 1; k <= n; ++k) {
      const auto length =
          static_cast<std::size_t>(std::max(0, b.PartLengths[static_cast<std::size_t>(k)]));
      const std::string part = rest.substr(0, length);
      rest.erase(0, std::min(length, rest.size()));
      SetTile(50, part, word.Definition, b.FixedParts[static_cast<std::size_t>(k - 1)],
              left + 50 * (k - 1), top, i, column, n, word.Text, row, k == 1);
      s.processMessages();
    }
    top += pCopy.Height + 2;
    ++row;
  }
  SetWindowSize(left + columnSpacing, BoardRowsHeight(words, pCopy.Height) + StatusAllowance);
}

bool SwapAcceptable(const std::string& captionI, const std::string& homeI,
                    const std::string& captionJ, const std::string& homeJ) {
  // Neither part may land where it belongs: a swap that places one would hand the player a move.
  return captionI != homeJ && captionJ != homeI;
}

ScrambleReport TfrmMain::ScrambleCells() {
  BoardModel& b = Board;
  auto tile = [&](int n) -> Panel& { return *b.Cells[static_cast<std::size_t>(n)].Tile; };
  auto cell = [&](int n) -> tTile& { return b.Cells[static_cast<std::size_t>(n)]; };
  auto movable = [&](int n) { return tile(n).Font.Color == tileColors::Red; };
  const bool anyLengths = program_.fo->Presets.ItemIndex <= 0;
  Random& random = program_.Random;

  ScrambleReport report;
  int total = ScrambleTotalAllowance;
  bool good = false;
  while (!good && total >= 0) {
    ++report.Passes;
    std::uint16_t pass = ScramblePassAllowance;
    int j = 0;
    for (int i = 1; i <= b.CellCount; ++i) {
      if (!movable(i)) continue;
      int search = 0;
      for (;;) {
        // Sixteen bits wide: after reaching 0 the allowance wraps round to 65535.
        if (--pass == 0) break;
        do {
          j = random(b.CellCount) + 1;
        } while (j == i || !movable(j));
        ++search;
        bool acceptable =
            SwapAcceptable(tile(i).Caption, cell(i).HomeText, tile(j).Caption, cell(j).HomeText);
        const bool sameLength = tile(i).Caption.size() == tile(j).Caption.size();
        if (sameLength) --total;
        if (!anyLengths && !sameLength) acceptable = false;
        if (acceptable || total < 0) break;
      }
      report.Candidates += search;
      report.LongestSearch = std::max(report.LongestSearch, search);
      // An allowance that ran out leaves the candidate drawn last, taken without checks whatever
      // its length: a part alone of its length must still leave its place.
      if (j != 0) std::swap(tile(i).Caption, tile(j).Caption);
    }
    good = true;
    for (int i = 1; i <= b.CellCount && good; ++i)
      if (movable(i) && tile(i).Caption == cell(i).HomeText) good = false;
  }
  return report;
}

void TfrmMain::RevealTiles() {
  BoardModel& b = Board;
  auto hidden = [&](int n) { return !b.Cells[static_cast<std::size_t>(n)].Tile->Visible; };
  for (;;) {
    int count = 0;
    for (int n = 1; n <= b.CellCount; ++n) count += hidden(n);
    if (count == 0) return;
    int j = program_.Random(b.CellCount) + 1;
    while (!hidden(j)) j = j % b.CellCount + 1;
    b.Cells[static_cast<std::size_t>(j)].Tile->Visible = true;
    services().processMessages();
  }
}

void TfrmMain::HideTiles() {
  BoardModel& b = Board;
  Services& s = services();
  auto visible = [&](int n) { return b.Cells[static_cast<std::size_t>(n)].Tile->Visible; };
  s.processMessages();
  int count = 0;
  for (int n = 1; n <= b.CellCount; ++n) count += visible(n);
  for (int left = count; left > 0; --left) {
    int j = program_.Random(b.CellCount) + 1;
    while (!visible(j)) j = j % b.CellCount + 1;
    b.Cells[static_cast<std::size_t>(j)].Tile->Visible = false;
    if (left % 3 == 0) s.processMessages();
  }
  s.processMessages();
}

void TfrmMain::ApplyHandicap(int h) {
  BoardModel& b = Board;
  b.level = 1;
  b.pop = std::clamp(b.pop - b.pop * h / 10, 3, 90);  // pop x 0.1 x h, truncated toward zero
  b.penalty = std::min(b.penalty - h, -1);
  b.good = std::max(h > 0 ? b.good - 1 : b.good + 1, 1);
  b.bad = std::min(b.bad - h, -1);
  b.start = std::clamp(b.start - 10 * h, 30, 100);
  b.delay = b.delay - 10 * h;
  if (b.delay <= 0) b.delay = 1;
}

std::string TfrmMain::RoundParameterText(const char* popLabel) const {
  const BoardModel& b = Board;
  return "level=" + std::to_string(b.level) + popLabel + std::to_string(b.pop) +
         " penalty=" + std::to_string(b.penalty) + " good=" + std::to_string(b.good) +
         " bad=" + std::to_string(b.bad) + " word=" + std::to_string(b.word) +
         " start=" + std::to_string(b.start) + " delay=" + std::to_string(b.delay);
}

}  // namespace ruzoror::game
