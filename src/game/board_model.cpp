#include "game/board_model.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace ruzoror::game {

namespace {
constexpr int MaxRating = 100;
constexpr int ScrambleTotalAllowance = 9999;
constexpr std::uint16_t ScramblePassAllowance = 5000;

}  // namespace

bool SwapAcceptable(const std::string& captionI, const std::string& homeI,
                    const std::string& captionJ, const std::string& homeJ) {
  // Neither part may land where it belongs: a swap that places one would hand the player a move.
  return captionI != homeJ && captionJ != homeI;
}

std::vector<int> ColumnBreaks(int words) {
  switch (words) {
    case 20:
      return {10};
    case 24:
      return {8, 16};
    case 30:
      return {15};
    case 45:
      return {15, 30};
    default:
      return {};
  }
}

void BoardModel::ThrowBadCell(int n) {
  throw std::out_of_range("Cell index out of bounds (" + std::to_string(n) + ")");
}

int BoardModel::AddCell(const TileSetup& setup) {
  if (CellCount >= MaxCells)
    throw std::length_error("The board holds at most " + std::to_string(MaxCells) + " cells");
  if (CellCount == 0) AnswersShown = false;
  const int n = ++CellCount;
  tTile& c = cell(n);
  c.HomeText = setup.Text;
  c.Shown = setup.Text;
  c.StartText = setup.Text;
  c.WordIndex = setup.WordIndex;
  c.Column = setup.Column;
  c.RowInColumn = setup.RowInColumn;
  c.PartCount = static_cast<std::uint16_t>(setup.PartCount);
  c.Word = setup.Word;
  c.FirstInWord = setup.FirstInWord;
  // A cell of the last round may have been fixed; this one is fixed only if it starts so.
  c.Fixed = setup.FixedAtStart;
  c.State = setup.FixedAtStart ? CellState::Green : CellState::Red;
  c.HomeLeft = static_cast<std::uint16_t>(setup.Left);
  c.HomeWidth = static_cast<std::uint16_t>(setup.Width);
  return n;
}

void BoardModel::ChooseFixedParts(int n, FixedCell rule, const Draw& random) {
  FixedParts.fill(false);
  auto part = [&](int k) -> bool& { return FixedParts.at(static_cast<std::size_t>(k)); };
  if (rule == FixedCell::Random) {
    part(random(n)) = true;
  } else if (rule == FixedCell::NotFirst) {
    part(1 + random(n - 1)) = true;
  } else {
    // The three named rules share one shape; for four parts "Middle" draws its part, and the
    // draw is made whichever of the three is chosen.
    part(0) = rule == FixedCell::First;
    if (n == 3) {
      part(1) = rule == FixedCell::Middle;
      part(2) = rule == FixedCell::Last;
    } else if (n == 4) {
      part(1 + random(2)) = rule == FixedCell::Middle;
      part(3) = rule == FixedCell::Last;
    } else if (n == 5) {
      part(2) = rule == FixedCell::Middle;
      part(4) = rule == FixedCell::Last;
    }
  }
}

std::vector<TileSetup> BoardModel::CutWord(int wordIndex, const std::vector<int>& lengths,
                                           FixedCell rule, const Draw& random) {
  // The part table holds five parts; the formats never have more.
  PartTotal = static_cast<std::uint16_t>(std::min<std::size_t>(lengths.size(), 5));
  for (int k = 1; k <= PartTotal; ++k)
    PartLengths[static_cast<std::size_t>(k)] = lengths[static_cast<std::size_t>(k - 1)];
  const int n = PartTotal;
  ChooseFixedParts(n, rule, random);

  const tWord& w = RoundWords.at(static_cast<std::size_t>(wordIndex));
  std::string rest = w.Text;
  std::vector<TileSetup> parts;
  for (int k = 1; k <= n; ++k) {
    const auto length =
        static_cast<std::size_t>(std::max(0, PartLengths[static_cast<std::size_t>(k)]));
    TileSetup part;
    part.Text = rest.substr(0, length);
    rest.erase(0, std::min(length, rest.size()));
    part.FixedAtStart = FixedParts[static_cast<std::size_t>(k - 1)];
    part.WordIndex = wordIndex;
    part.PartCount = n;
    part.Word = w.Text;
    part.FirstInWord = k == 1;
    parts.push_back(std::move(part));
  }
  return parts;
}

ScrambleReport BoardModel::Scramble(const Draw& random, bool anyLengths) {
  ScrambleReport report;
  int total = ScrambleTotalAllowance;
  bool settled = false;
  while (!settled && total >= 0) {
    ++report.Passes;
    std::uint16_t pass = ScramblePassAllowance;
    int j = 0;
    for (int i = 1; i <= CellCount; ++i) {
      if (!cell(i).movable()) continue;
      int search = 0;
      for (;;) {
        // Sixteen bits wide: after reaching 0 the allowance wraps round to 65535.
        if (--pass == 0) break;
        do {
          j = random(CellCount) + 1;
        } while (j == i || !cell(j).movable());
        ++search;
        const tTile& a = cell(i);
        const tTile& b = cell(j);
        bool acceptable = SwapAcceptable(a.Shown, a.HomeText, b.Shown, b.HomeText);
        const bool sameLength = a.Shown.size() == b.Shown.size();
        if (sameLength) --total;
        if (!anyLengths && !sameLength) acceptable = false;
        if (acceptable || total < 0) break;
      }
      report.Candidates += search;
      report.LongestSearch = std::max(report.LongestSearch, search);
      // An allowance that ran out leaves the candidate drawn last, taken without checks whatever
      // its length: a part alone of its length must still leave its place.
      if (j != 0) std::swap(cell(i).Shown, cell(j).Shown);
    }
    settled = true;
    for (int i = 1; i <= CellCount && settled; ++i)
      if (cell(i).movable() && cell(i).correct()) settled = false;
  }
  return report;
}

void BoardModel::ApplyHandicap(int h) {
  level = 1;
  pop = std::clamp(pop - pop * h / 10, 3, 90);  // pop x 0.1 x h, truncated toward zero
  penalty = std::min(penalty - h, -1);
  good = std::max(h > 0 ? good - 1 : good + 1, 1);
  bad = std::min(bad - h, -1);
  start = std::clamp(start - 10 * h, 30, 100);
  delay = delay - 10 * h;
  if (delay <= 0) delay = 1;
}

std::string BoardModel::RoundParameterText(const char* popLabel) const {
  return "level=" + std::to_string(level) + popLabel + std::to_string(pop) +
         " penalty=" + std::to_string(penalty) + " good=" + std::to_string(good) +
         " bad=" + std::to_string(bad) + " word=" + std::to_string(word) +
         " start=" + std::to_string(start) + " delay=" + std::to_string(delay);
}

void BoardModel::EndRoundForNewGame() {
  RoundInPlay = false;
  Solving = false;
}

void BoardModel::StartPlay() {
  WordsLeft = static_cast<std::int32_t>(RoundWords.size());
  RoundInPlay = true;
}

std::uint32_t BoardModel::StoryTime() const {
  // The counter may wrap round between the start and now: the difference is still right.
  return Clock ? static_cast<std::uint32_t>(Clock() - storyStart_) : 0;
}

void BoardModel::EndStory(RoundOutcome outcome) {
  if (!Story.started() || Story.Outcome != RoundOutcome::InPlay) return;
  Story.Outcome = outcome;
  Story.EndTime = StoryTime();
}

RatingChange BoardModel::AddToRating(int delta, RatingCause cause) {
  const int before = Rating;
  long rating = delta == 0 ? 0 : static_cast<long>(Rating) + delta;  // a zero delta is a reset
  if (rating > MaxRating) rating = MaxRating;
  Rating = static_cast<int>(rating);
  RatingChange change{delta, Rating, delta == 0 ? RatingCause::Reset : cause, false};
  // The start opens a new story; the words drawn while a round is built count up a rating that
  // the start then replaces, so they are no part of it.
  if (change.Cause == RatingCause::Start) {
    Story = {};
    storyStart_ = Clock ? Clock() : 0;
  }
  if (change.Cause != RatingCause::WordDrawn &&
      (Story.started() || change.Cause == RatingCause::Start))
    Story.Events.push_back({StoryTime(), change.Cause, Rating - before, Rating});
  if (Rating > 0) return change;
  change.Lost = true;
  RoundInPlay = false;
  EndStory(RoundOutcome::Lost);
  ShowAnswers();
  return change;
}

void BoardModel::ShowAnswers() {
  for (int n = 1; n <= CellCount; ++n) {
    tTile& c = cell(n);
    c.Shown = c.Word;
    c.State = CellState::Blue;
  }
  AnswersShown = true;
}

bool BoardModel::RoundWon() {
  RoundInPlay = false;
  EndStory(Solving ? RoundOutcome::Solved : RoundOutcome::Won);
  return !Solving;
}

void BoardModel::Swap(int source, int target) {
  std::swap(cell(source).Shown, cell(target).Shown);
  if (RoundInPlay) ++Story.Moves;
}

bool BoardModel::Score(int source, int target, Effects& out) {
  tTile& t = cell(target);
  tTile& s = cell(source);
  auto place = [&](int n) {
    cell(n).State = CellState::Green;
    cell(n).Fixed = true;
    out.push_back({Effect::Kind::Placed, n});
  };
  auto rate = [&](int delta, RatingCause cause) {
    out.push_back({Effect::Kind::Rating, 0, 0, AddToRating(delta, cause)});
  };
  auto sound = [&](game::Sound which) { out.push_back({Effect::Kind::Sound, 0, 0, {}, which}); };

  bool placed = false;
  if (t.correct() && s.correct() && t.movable() && s.movable() && t.WordIndex == s.WordIndex) {
    // Both parts of one word in place: two scores, one sound.
    place(target);
    rate(good, RatingCause::GoodDrop);
    sound(game::Sound::GoodDrop);
    place(source);
    rate(good, RatingCause::GoodDrop);
    placed = true;
  }
  if (t.correct() && t.movable()) {
    place(target);
    rate(good, RatingCause::GoodDrop);
    sound(game::Sound::GoodDrop);
    placed = true;
  }
  if (s.correct() && s.movable()) {
    place(source);
    rate(good, RatingCause::GoodDrop);
    sound(game::Sound::GoodDrop);
    placed = true;
  }
  if (!placed) {
    rate(bad, RatingCause::BadDrop);
    sound(game::Sound::Incorrect);
  }
  return placed;
}

bool BoardModel::MergeNext(Effects& out, const Draw& random) {
  if (!RoundInPlay) return false;
  // Every merge starts the scan again from the first cell, as a merge may make another.
  for (int i = 1; i < CellCount; ++i) {
    tTile& merged = cell(i);
    // Retired cells share one word index and may show their old home text ("??" is a part a
    // word can have): they are out of their rows and never merge.
    if (merged.WordIndex == RetiredWord || !merged.correct() || !cell(i + 1).correct() ||
        merged.WordIndex != cell(i + 1).WordIndex)
      continue;
    merged.Shown += cell(i + 1).Shown;
    merged.HomeText = merged.Shown;
    merged.Fixed = true;
    merged.State = CellState::Green;
    // The later cells of the word move one place to the left, each taking its right
    // neighbour's text and state: what can be dragged still can, wherever it is now.
    int j = i + 1;
    for (; j + 1 <= CellCount && cell(j + 1).WordIndex == merged.WordIndex; ++j) {
      tTile& to = cell(j);
      const tTile& from = cell(j + 1);
      to.Shown = from.Shown;
      to.HomeText = from.HomeText;
      to.State = from.State;
      to.Fixed = from.Fixed;
    }
    tTile& retired = cell(j);
    retired.State = CellState::Retired;
    retired.Shown = "??";
    retired.Word = "?";
    retired.WordIndex = RetiredWord;
    out.push_back({Effect::Kind::Merged, i, j});

    if (merged.Shown == merged.Word) {
      --WordsLeft;
      out.push_back({Effect::Kind::Rating, 0, 0,
                     AddToRating(merged.PartCount + word - 1, RatingCause::Word)});
      // More than a fifth of the words found: the round gets harder.
      if (WordsLeft < WordsWanted - WordsWanted / 5) {
        switch (random(3)) {
          case 0:
            --penalty;
            break;
          case 1:
            --bad;
            break;
          default:
            pop /= 10;
            break;
        }
        penalty = std::max(penalty, -6);
        bad = std::max(bad, -10);
        pop = std::max(pop, 3);
      }
      out.push_back({Effect::Kind::Sound, 0, 0, {}, game::Sound::Silence});
      out.push_back({Effect::Kind::Sound, 0, 0, {}, game::Sound::GoodWord});
      merged.State = CellState::Blue;
      out.push_back({Effect::Kind::Completed, i});
    }
    return true;
  }
  return false;
}

DropOutcome BoardModel::Drop(int source, int target, const Draw& random) {
  DropOutcome outcome;
  if (source == target || !RoundInPlay || !cell(source).movable() || !cell(target).movable())
    return outcome;
  outcome.Moved = true;
  Swap(source, target);
  if (Score(source, target, outcome.Steps)) outcome.Won = MergeAll(outcome.Steps, random);
  for (const Effect& e : outcome.Steps)
    if (e.What == Effect::Kind::Rating && e.Change.Lost) outcome.Lost = true;
  return outcome;
}

bool BoardModel::MergeAll(Effects& out, const Draw& random) {
  while (MergeNext(out, random)) {
  }
  if (WordsLeft != 0 || !RoundInPlay) return false;
  ShowAnswers();
  return RoundWon();
}

int BoardModel::ClueTarget(int source) const {
  const std::string& home = cell(source).HomeText;
  for (int k = 1; k <= CellCount; ++k)
    if (k != source && cell(k).movable() && cell(k).Shown == home) return k;
  // A red cell left on its own text by scrambling: the clue places it where it stands.
  if (cell(source).movable() && cell(source).correct()) return source;
  return 0;
}

bool BoardModel::PlaceWhereItStands(int n, Effects& out) {
  tTile& c = cell(n);
  if (!RoundInPlay || !c.movable() || !c.correct()) return false;
  c.State = CellState::Green;
  c.Fixed = true;
  out.push_back({Effect::Kind::Placed, n});
  out.push_back({Effect::Kind::Rating, 0, 0, AddToRating(good, RatingCause::GoodDrop)});
  out.push_back({Effect::Kind::Sound, 0, 0, {}, game::Sound::GoodDrop});
  return true;
}

RatingChange BoardModel::ChargeClue() {
  const RatingChange change = AddToRating(-ClueCost, RatingCause::Clue);
  --CluesLeft;
  return change;
}

void BoardModel::Solve() {
  RoundInPlay = false;
  Solving = true;
  ShowAnswers();
  WordsLeft = 0;
  // Giving up takes the rating to 0 without a loss: the story tells it as a change of its own.
  if (Story.started() && Story.Outcome == RoundOutcome::InPlay)
    Story.Events.push_back({StoryTime(), RatingCause::Solve, -Rating, 0});
  EndStory(RoundOutcome::Solved);
  Rating = 0;
}

Effects BoardModel::TimerTick(int& nextInterval) {
  Effects out;
  if (TimerPhase == game::TimerPhase::Waiting) {
    nextInterval = pop;
    out.push_back({Effect::Kind::Sound, 0, 0, {}, game::Sound::TimerStart});
    TimerPhase = game::TimerPhase::Penalties;
    return out;
  }
  out.push_back({Effect::Kind::Rating, 0, 0, AddToRating(penalty, RatingCause::Penalty)});
  out.push_back({Effect::Kind::Sound, 0, 0, {}, game::Sound::Penalty});
  return out;
}

std::vector<std::vector<NotedCell>> ParseBoardRows(const std::string& notation) {
  std::vector<std::vector<NotedCell>> rows;
  std::size_t parts = 0;
  std::istringstream rowTexts(notation);
  for (std::string rowText; std::getline(rowTexts, rowText, ';');) {
    std::istringstream tokens(rowText);
    std::vector<NotedCell> row;
    for (std::string token; tokens >> token;) {
      NotedCell c;
      if (!token.empty() && token.back() == '*') {
        c.Setup.FixedAtStart = true;
        token.pop_back();
      }
      if (const auto eq = token.find('='); eq != std::string::npos) {
        c.Shown = token.substr(eq + 1);
        token.erase(eq);
      }
      c.Setup.Text = token;
      row.push_back(std::move(c));
    }
    if (row.empty()) continue;
    parts += row.size();
    std::string word;
    for (const NotedCell& c : row) word += c.Setup.Text;
    for (std::size_t k = 0; k < row.size(); ++k) {
      TileSetup& s = row[k].Setup;
      s.Hint = "the meaning of " + word;
      s.WordIndex = static_cast<int>(rows.size());
      s.PartCount = static_cast<int>(row.size());
      s.Word = word;
      s.FirstInWord = k == 0;
    }
    rows.push_back(std::move(row));
  }
  // The board's cells are a table of fixed size: a notation with more parts is refused whole.
  if (parts > static_cast<std::size_t>(MaxCells))
    throw std::length_error("a board of " + std::to_string(parts) + " parts: it holds at most " +
                            std::to_string(MaxCells));
  return rows;
}

void SetUpModel(BoardModel& board, const std::string& notation) {
  const auto rows = ParseBoardRows(notation);
  board.CellCount = 0;
  board.RoundWords.clear();
  int row = 0;
  for (const auto& parts : rows) {
    for (const NotedCell& c : parts) {
      TileSetup setup = c.Setup;
      setup.RowInColumn = row + 1;
      const int n = board.AddCell(setup);
      if (!c.Shown.empty()) board.cell(n).Shown = c.Shown;
    }
    board.RoundWords.push_back({parts.front().Setup.Word, parts.front().Setup.Hint});
    ++row;
  }
  board.WordsLeft = row;
  board.WordsWanted = static_cast<std::uint16_t>(row);
  board.Solving = false;
  board.RoundInPlay = true;
}

std::string DescribeModel(const BoardModel& board) {
  std::string out;
  int lastWord = -1;
  for (int n = 1; n <= board.CellCount; ++n) {
    const tTile& c = board.cell(n);
    if (c.State == CellState::Retired || c.WordIndex == RetiredWord) continue;
    if (board.AnswersShown && !c.FirstInWord) continue;
    if (lastWord != -1 && c.WordIndex != lastWord) out += " ;";
    lastWord = c.WordIndex;
    if (!out.empty()) out += ' ';
    if (c.State == CellState::Blue) {
      out += c.Shown + "#";
      continue;
    }
    out += c.HomeText;
    if (c.Shown != c.HomeText) out += "=" + c.Shown;
    if (c.State == CellState::Green) out += '*';
  }
  return out;
}

}  // namespace ruzoror::game
