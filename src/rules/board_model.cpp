#include "rules/board_model.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace ruzoror::rules {

namespace {
constexpr int MaxRating = 100;
constexpr int ScrambleTotalAllowance = 9999;
constexpr std::uint16_t ScramblePassAllowance = 5000;
// A clue gives up after this many random picks that found no red cell.
constexpr int CluePicks = 99;
constexpr int ManyClues = 999;

}  // namespace

bool SwapAcceptable(const std::string& captionI, const std::string& homeI,
                    const std::string& captionJ, const std::string& homeJ) {
  // Neither part may land where it belongs: a swap that places one would hand the player a move.
  return captionI != homeJ && captionJ != homeI;
}

namespace {
// The rows at which a board of `rows` rows starts a new column.
std::vector<int> ColumnBreaks(int rows) {
  switch (rows) {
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
}  // namespace

RowPlace BoardRowPlace(int rows, int i) {
  RowPlace place{1, i + 1};
  for (int start : ColumnBreaks(rows)) {
    if (i < start) break;
    ++place.Column;
    place.RowInColumn = i - start + 1;
  }
  return place;
}

int BoardColumns(int rows) {
  return static_cast<int>(ColumnBreaks(rows).size()) + 1;
}

void BoardModel::ThrowBadCell(int n) {
  throw std::out_of_range("Cell index out of bounds (" + std::to_string(n) + ")");
}

// --- building a round ----------------------------------------------------------------------------

bool BoardModel::BeginBuild() {
  if (s_.Building) return false;
  s_.Building = true;
  // The round on the board ends here: its timer must not score it, nor Clue or Solve bring its
  // answers back, while the build lets messages run.
  s_.RoundInPlay = false;
  s_.Solving = false;
  ++s_.RoundNumber;
  return true;
}

void BoardModel::EndBuild() {
  s_.Building = false;
}

void BoardModel::BeginDraw(int wordsWanted) {
  s_.WordPool.clear();
  s_.Rating = 0;
  s_.RoundWords.clear();
  s_.WordsWanted = static_cast<std::uint16_t>(wordsWanted);
}

RatingChange BoardModel::AddDrawnWord(const std::string& word, const std::string& definition) {
  s_.WordPool.push_back(word + "," + definition);
  return AddToRating(1, RatingCause::WordDrawn);
}

void BoardModel::EndDraw(std::vector<tWord> words) {
  if (words.empty()) s_.WordPool.clear();
  // Word and definition travel apart, so a word holding "," keeps its own definition.
  for (tWord& w : words) s_.RoundWords.push_back(std::move(w));
}

bool BoardModel::DrawRoundWords(int count, int letters, const WordSource& words,
                                const BuildHook& step) {
  BeginDraw(count);
  if (step) step(BuildStage::Started, {});
  std::vector<tWord> drawn;
  if (words) {
    drawn = words(letters, s_.WordsWanted, [&](const tWord& word) {
      const RatingChange counted = AddDrawnWord(word.Text, word.Definition);
      if (step) step(BuildStage::Drawing, {0, counted, nullptr});
    });
  }
  const bool enough = !drawn.empty();
  EndDraw(std::move(drawn));
  if (step) step(BuildStage::Drawn, {});
  return enough;
}

RoundBuilt BoardModel::BuildRound(const RoundRequest& request, const WordSource& words,
                                  const Draw& deal, const BuildHook& step) {
  RoundBuilt built;
  if (!BeginBuild()) return built;
  built.Began = true;
  // Should anything fail half-way, New Game must still be possible afterwards.
  struct Building {
    BoardModel& model;
    ~Building() { model.EndBuild(); }
  } building{*this};
  auto report = [&](BuildStage stage, const BuildStep& what = {}) {
    if (step) step(stage, what);
  };

  if (!DrawRoundWords(request.Words, request.Letters, words, step)) {
    report(BuildStage::Ending);
    return built;
  }

  ClearCells();
  const int rows = static_cast<int>(s_.RoundWords.size());
  built.Columns = BoardColumns(rows);
  for (int i = 0; i < rows; ++i) {
    const RowPlace place = BoardRowPlace(rows, i);
    for (TileSetup& part : CutWord(i, request.PartLengths, request.Fixed, deal)) {
      part.Column = place.Column;
      part.RowInColumn = place.RowInColumn;
      report(BuildStage::Cut, {AddCell(part)});
    }
  }
  built.Scramble = Scramble(deal, request.AnyLengths);
  report(BuildStage::Scrambled);
  built.Begun = BeginRound(request.Start);
  report(BuildStage::Ready, {0, built.Begun.Start, &built.Begun});
  report(BuildStage::Ending);
  // Between the end of the build and the start of play nothing can come in: no message runs.
  EndBuild();
  StartPlay();
  built.Built = true;
  return built;
}

void BoardModel::ClearCells() {
  s_.CellCount = 0;
}

int BoardModel::AddCell(const TileSetup& setup) {
  if (s_.CellCount >= MaxCells)
    throw std::length_error("The board holds at most " + std::to_string(MaxCells) + " cells");
  if (s_.CellCount == 0) s_.AnswersShown = false;
  const int n = ++s_.CellCount;
  tTile& c = at(n);
  c.HomeText = setup.Text;
  c.Shown = setup.Text;
  c.WordIndex = setup.WordIndex;
  c.Column = setup.Column;
  c.RowInColumn = setup.RowInColumn;
  c.PartCount = static_cast<std::uint16_t>(setup.PartCount);
  c.Word = setup.Word;
  c.FirstInWord = setup.FirstInWord;
  // A cell of the last round may have been fixed; this one is fixed only if it starts so.
  c.Fixed = setup.FixedAtStart;
  c.State = setup.FixedAtStart ? CellState::Green : CellState::Red;
  return n;
}

void BoardModel::ChooseFixedParts(int n, FixedCell rule, const Draw& random) {
  auto& fixed = s_.FixedParts;
  fixed.fill(false);
  auto part = [&](int k) -> bool& { return fixed.at(static_cast<std::size_t>(k)); };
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
  s_.PartTotal = static_cast<std::uint16_t>(std::min<std::size_t>(lengths.size(), 5));
  for (int k = 1; k <= s_.PartTotal; ++k)
    s_.PartLengths[static_cast<std::size_t>(k)] = lengths[static_cast<std::size_t>(k - 1)];
  const int n = s_.PartTotal;
  ChooseFixedParts(n, rule, random);

  const tWord& w = s_.RoundWords.at(static_cast<std::size_t>(wordIndex));
  std::string rest = w.Text;
  std::vector<TileSetup> parts;
  for (int k = 1; k <= n; ++k) {
    const auto length =
        static_cast<std::size_t>(std::max(0, s_.PartLengths[static_cast<std::size_t>(k)]));
    TileSetup part;
    part.Text = rest.substr(0, length);
    rest.erase(0, std::min(length, rest.size()));
    part.FixedAtStart = s_.FixedParts[static_cast<std::size_t>(k - 1)];
    part.WordIndex = wordIndex;
    part.PartCount = n;
    part.Word = w.Text;
    part.FirstInWord = k == 1;
    part.Hint = w.Definition;
    parts.push_back(std::move(part));
  }
  return parts;
}

ScrambleReport BoardModel::Scramble(const Draw& random, bool anyLengths) {
  ScrambleReport report;
  const int cells = s_.CellCount;
  int total = ScrambleTotalAllowance;
  bool settled = false;
  while (!settled && total >= 0) {
    ++report.Passes;
    std::uint16_t pass = ScramblePassAllowance;
    int j = 0;
    for (int i = 1; i <= cells; ++i) {
      if (!at(i).movable()) continue;
      int search = 0;
      for (;;) {
        // Sixteen bits wide: after reaching 0 the allowance wraps round to 65535.
        if (--pass == 0) break;
        do {
          j = random(cells) + 1;
        } while (j == i || !at(j).movable());
        ++search;
        const tTile& a = at(i);
        const tTile& b = at(j);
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
      if (j != 0) std::swap(at(i).Shown, at(j).Shown);
    }
    settled = true;
    for (int i = 1; i <= cells && settled; ++i)
      if (at(i).movable() && at(i).correct()) settled = false;
  }
  return report;
}

void BoardModel::ApplyHandicap(int h) {
  RoundParameters& p = s_.Parameters;
  p.level = 1;
  p.pop = std::clamp(p.pop - p.pop * h / 10, 3, 90);  // pop x 0.1 x h, truncated toward zero
  p.penalty = std::min(p.penalty - h, -1);
  p.good = std::max(h > 0 ? p.good - 1 : p.good + 1, 1);
  p.bad = std::min(p.bad - h, -1);
  p.start = std::clamp(p.start - 10 * h, 30, 100);
  p.delay = p.delay - 10 * h;
  if (p.delay <= 0) p.delay = 1;
}

std::string RoundParameterText(const RoundParameters& p, const char* popLabel) {
  return "level=" + std::to_string(p.level) + popLabel + std::to_string(p.pop) +
         " penalty=" + std::to_string(p.penalty) + " good=" + std::to_string(p.good) +
         " bad=" + std::to_string(p.bad) + " word=" + std::to_string(p.word) +
         " start=" + std::to_string(p.start) + " delay=" + std::to_string(p.delay);
}

RoundBegun BoardModel::BeginRound(const RoundStart& start) {
  RoundBegun begun;
  if (start.FreshParameters) s_.Parameters = {};
  s_.Parameters.level = 1;
  begun.Before = s_.Parameters;
  ApplyHandicap(start.Handicap);
  begun.After = s_.Parameters;
  s_.Rating = 0;
  begun.Start = AddToRating(s_.Parameters.start, RatingCause::Start);
  s_.CluesLeft = std::clamp(s_.Parameters.level, 2, 20);
  if (start.ManyClues) s_.CluesLeft = ManyClues;
  s_.Relaxed = start.Relaxed;
  s_.Story.Relaxed = start.Relaxed;
  s_.TimerPhase = start.Relaxed ? rules::TimerPhase::None : rules::TimerPhase::Waiting;
  return begun;
}

void BoardModel::StartPlay() {
  s_.WordsLeft = static_cast<std::int32_t>(s_.RoundWords.size());
  s_.Marks.assign(s_.RoundWords.size(), WordMark::NotFound);
  s_.RoundInPlay = true;
}

// --- the rating and the end of a round ---------------------------------------------------------

std::uint32_t BoardModel::StoryTime() const {
  // The counter may wrap round between the start and now: the difference is still right.
  return clock_ ? static_cast<std::uint32_t>(clock_() - storyStart_) : 0;
}

void BoardModel::EndStory(RoundOutcome outcome) {
  RoundStory& story = s_.Story;
  if (!story.started() || story.Outcome != RoundOutcome::InPlay) return;
  story.Outcome = outcome;
  story.EndTime = StoryTime();
}

bool BoardModel::KeepStory() {
  RoundStory& story = s_.Story;
  if (story.Kept || !story.started() || story.Outcome == RoundOutcome::InPlay) return false;
  story.Kept = true;
  return true;
}

RatingChange BoardModel::AddToRating(int delta, RatingCause cause) {
  const int before = s_.Rating;
  long rating = delta == 0 ? 0 : static_cast<long>(s_.Rating) + delta;  // a zero delta is a reset
  if (rating > MaxRating) rating = MaxRating;
  s_.Rating = static_cast<int>(rating);
  RatingChange change{delta, s_.Rating, delta == 0 ? RatingCause::Reset : cause, false};
  RoundStory& story = s_.Story;
  // The start opens a new story; the words drawn while a round is built count up a rating that
  // the start then replaces, so they are no part of it.
  if (change.Cause == RatingCause::Start) {
    story = {};
    storyStart_ = clock_ ? clock_() : 0;
  }
  // A round lost below 0 ends at 0 in its story, as the board shows it.
  const int told = std::max(s_.Rating, 0);
  if (change.Cause != RatingCause::WordDrawn &&
      (story.started() || change.Cause == RatingCause::Start))
    story.Events.push_back({StoryTime(), change.Cause, told - std::max(before, 0), told});
  if (s_.Rating > 0) return change;
  change.Lost = true;
  s_.RoundInPlay = false;
  EndStory(RoundOutcome::Lost);
  ShowAnswers();
  return change;
}

void BoardModel::ShowAnswers() {
  // A word found stays found; the others are shown as answers, so that a lost board never looks
  // like a won one.
  std::vector<bool> found(s_.RoundWords.size(), false);
  for (int n = 1; n <= s_.CellCount; ++n) {
    const tTile& c = at(n);
    if (c.State == CellState::Blue && c.WordIndex >= 0 &&
        static_cast<std::size_t>(c.WordIndex) < found.size())
      found[static_cast<std::size_t>(c.WordIndex)] = true;
  }
  for (int n = 1; n <= s_.CellCount; ++n) {
    tTile& c = at(n);
    c.Shown = c.Word;
    const bool word = c.WordIndex >= 0 && static_cast<std::size_t>(c.WordIndex) < found.size();
    c.State = !word || found[static_cast<std::size_t>(c.WordIndex)] ? CellState::Blue
                                                                     : CellState::Answer;
  }
  s_.AnswersShown = true;
}

bool BoardModel::RoundWon() {
  s_.RoundInPlay = false;
  EndStory(s_.Solving ? RoundOutcome::Solved : RoundOutcome::Won);
  return !s_.Solving;
}

// --- a round kept between runs ------------------------------------------------------------------

namespace {
std::string Filled(const char* form, const std::vector<std::string>& values) {
  std::string text = form;
  for (std::size_t i = values.size(); i-- > 0;) {
    const std::string mark = "%" + std::to_string(i + 1);
    for (std::size_t at = text.find(mark); at != std::string::npos;
         at = text.find(mark, at + values[i].size()))
      text.replace(at, mark.size(), values[i]);
  }
  return text;
}

// The extractor of the game's messages marks the form of every call (see po/check_catalogues.py).
template <typename... Values>
[[noreturn]] void Refuse(const char* form, const Values&... values) {
  throw RoundRefused(form, {std::string(values)...});
}

std::string Number(long n) {
  return std::to_string(n);
}
}  // namespace

RoundRefused::RoundRefused(const char* form, std::vector<std::string> values)
    : std::invalid_argument(Filled(form, values)), Form(form), Values(std::move(values)) {}

void BoardModel::RestoreRound(RoundState state, std::uint32_t playedTime) {
  const int words = static_cast<int>(state.RoundWords.size());
  if (words < 1 || words > MaxWords) Refuse("it has %1 words", Number(words));
  if (state.CellCount < 1 || state.CellCount > MaxCells)
    Refuse("it has %1 cells", Number(state.CellCount));
  std::vector<std::string> shown, homes;
  std::vector<int> cellsOfWord(static_cast<std::size_t>(words), 0);
  int blue = 0;
  for (int n = 1; n <= state.CellCount; ++n) {
    const tTile& c = state.Cells[static_cast<std::size_t>(n)];
    const std::string cell = Number(n);
    if (c.State == CellState::Retired) continue;
    if (c.WordIndex < 0 || c.WordIndex >= words) Refuse("cell %1 belongs to no word", cell);
    // A word's cells stand on its own row, where a build of that many words puts it.
    const RowPlace place = BoardRowPlace(words, c.WordIndex);
    if (c.Column != place.Column || c.RowInColumn != place.RowInColumn)
      Refuse("cell %1 stands elsewhere than on its word's row", cell);
    ++cellsOfWord[static_cast<std::size_t>(c.WordIndex)];
    if (c.Shown.empty() || c.HomeText.empty()) Refuse("cell %1 has no letters", cell);
    if (c.Word != state.RoundWords[static_cast<std::size_t>(c.WordIndex)].Text)
      Refuse("cell %1 is part of another word than its row's", cell);
    if (c.State == CellState::Red) {
      shown.push_back(c.Shown);
      homes.push_back(c.HomeText);
    } else if (!c.correct()) {
      Refuse("cell %1 is placed but shows letters of another cell", cell);
    }
    blue += c.State == CellState::Blue;
  }
  // Every red text belongs in one red cell: else the round could never be finished.
  std::sort(shown.begin(), shown.end());
  std::sort(homes.begin(), homes.end());
  if (shown != homes) Refuse("its red cells do not hold their own letters");
  for (int w = 0; w < words; ++w)
    if (cellsOfWord[static_cast<std::size_t>(w)] == 0)
      Refuse("word %1 has no cell on the board", Number(w + 1));
  if (state.WordsLeft != words - blue || state.WordsLeft < 1)
    Refuse("it has %1 words left of %2 with %3 found", Number(state.WordsLeft), Number(words),
           Number(blue));
  if (state.Rating < 1 || state.Rating > MaxRating)
    Refuse("its rating is %1", Number(state.Rating));
  if (state.CluesLeft < 0 || state.CluesLeft > ManyClues || state.ClueCost < 0)
    Refuse("its clues are out of range");
  const RoundParameters& p = state.Parameters;
  // Wide of anything play reaches, and narrow enough that a timer's milliseconds and a rating
  // plus a change are whole numbers the program can hold.
  constexpr int MaxSeconds = 1'000'000, MaxPoints = 1'000'000;
  auto within = [](int value, int min, int max) { return value >= min && value <= max; };
  if (!within(p.level, 1, MaxPoints) || !within(p.pop, 1, MaxSeconds) ||
      !within(p.delay, 1, MaxSeconds) || !within(p.penalty, -MaxPoints, MaxPoints) ||
      !within(p.good, -MaxPoints, MaxPoints) || !within(p.bad, -MaxPoints, MaxPoints) ||
      !within(p.word, -MaxPoints, MaxPoints) || !within(p.start, -MaxPoints, MaxPoints))
    Refuse("its round parameters are out of range");
  const bool timed = state.TimerPhase == rules::TimerPhase::Waiting ||
                     state.TimerPhase == rules::TimerPhase::Penalties;
  if (timed == state.Relaxed) Refuse("its timer does not go with its kind of play");
  if (state.PenaltyTimeLeft < 0 || state.PenaltyTimeLeft > std::max(p.pop, p.delay) * 1000)
    Refuse("its timer has %1 ms left", Number(state.PenaltyTimeLeft));
  const RoundStory& story = state.Story;
  if (!story.started() || story.Outcome != RoundOutcome::InPlay ||
      story.FinalRating() != state.Rating)
    Refuse("its story does not end at its rating");

  // A round kept before words were marked: the words found count as found by moves.
  if (state.Marks.size() != state.RoundWords.size()) {
    state.Marks.assign(state.RoundWords.size(), WordMark::NotFound);
    for (int n = 1; n <= state.CellCount; ++n) {
      const tTile& c = state.Cells[static_cast<std::size_t>(n)];
      if (c.State == CellState::Blue)
        state.Marks[static_cast<std::size_t>(c.WordIndex)] = WordMark::ByMoves;
    }
  }
  state.RoundNumber = s_.RoundNumber + 1;
  state.Building = false;
  state.RoundInPlay = true;
  state.Solving = false;
  state.AnswersShown = false;
  state.TimerHeld = false;
  state.Story.Kept = false;
  state.Story.Relaxed = state.Relaxed;
  s_ = std::move(state);
  storyStart_ = (clock_ ? clock_() : 0) - playedTime;
}

// --- play ----------------------------------------------------------------------------------------

void BoardModel::Swap(int source, int target) {
  std::swap(at(source).Shown, at(target).Shown);
  if (s_.RoundInPlay) ++s_.Story.Moves;
}

bool BoardModel::Score(int source, int target, Effects& out) {
  tTile& t = at(target);
  tTile& s = at(source);
  const int good = s_.Parameters.good;
  auto place = [&](int n) {
    at(n).State = CellState::Green;
    at(n).Fixed = true;
    out.push_back({Effect::Kind::Placed, n});
  };
  // A drop that loses the round is heard as the loss alone: the window plays "Game Over" for
  // the rating change, and a move's sound after it would cut it off at once.
  bool lost = false;
  auto rate = [&](int delta, RatingCause cause) {
    out.push_back({Effect::Kind::Rating, 0, 0, AddToRating(delta, cause)});
    lost = lost || out.back().Change.Lost;
  };
  auto sound = [&](rules::Sound which) {
    if (!lost) out.push_back({Effect::Kind::Sound, 0, 0, {}, which});
  };

  bool placed = false;
  if (t.correct() && s.correct() && t.movable() && s.movable() && t.WordIndex == s.WordIndex) {
    // Both parts of one word in place: two scores, one sound.
    place(target);
    rate(good, RatingCause::GoodDrop);
    sound(rules::Sound::GoodDrop);
    place(source);
    rate(good, RatingCause::GoodDrop);
    placed = true;
  }
  if (t.correct() && t.movable()) {
    place(target);
    rate(good, RatingCause::GoodDrop);
    sound(rules::Sound::GoodDrop);
    placed = true;
  }
  if (s.correct() && s.movable()) {
    place(source);
    rate(good, RatingCause::GoodDrop);
    sound(rules::Sound::GoodDrop);
    placed = true;
  }
  if (!placed) {
    rate(s_.Parameters.bad, RatingCause::BadDrop);
    sound(rules::Sound::Incorrect);
  }
  return placed;
}

bool BoardModel::MergeNext(Effects& out, const Draw& random) {
  if (!s_.RoundInPlay) return false;
  RoundParameters& p = s_.Parameters;
  // Every merge starts the scan again from the first cell, as a merge may make another.
  for (int i = 1; i < s_.CellCount; ++i) {
    tTile& merged = at(i);
    // Retired cells share one word index and may show their old home text ("??" is a part a
    // word can have): they are out of their rows and never merge.
    if (merged.WordIndex == RetiredWord || !merged.correct() || !at(i + 1).correct() ||
        merged.WordIndex != at(i + 1).WordIndex)
      continue;
    merged.Shown += at(i + 1).Shown;
    merged.HomeText = merged.Shown;
    merged.Fixed = true;
    merged.State = CellState::Green;
    // The later cells of the word move one place to the left, each taking its right
    // neighbour's text and state: what can be dragged still can, wherever it is now.
    int j = i + 1;
    for (; j + 1 <= s_.CellCount && at(j + 1).WordIndex == merged.WordIndex; ++j) {
      tTile& to = at(j);
      const tTile& from = at(j + 1);
      to.Shown = from.Shown;
      to.HomeText = from.HomeText;
      to.State = from.State;
      to.Fixed = from.Fixed;
    }
    tTile& retired = at(j);
    retired.State = CellState::Retired;
    retired.Shown = "??";
    retired.Word = "?";
    retired.WordIndex = RetiredWord;
    out.push_back({Effect::Kind::Merged, i, j});

    if (merged.Shown == merged.Word) {
      --s_.WordsLeft;
      out.push_back({Effect::Kind::Rating, 0, 0,
                     AddToRating(merged.PartCount + p.word - 1, RatingCause::Word)});
      // More than a fifth of the words found: the round gets harder.
      if (s_.WordsLeft < s_.WordsWanted - s_.WordsWanted / 5) {
        switch (random(3)) {
          case 0:
            --p.penalty;
            break;
          case 1:
            --p.bad;
            break;
          default:
            p.pop /= 10;
            break;
        }
        p.penalty = std::max(p.penalty, -6);
        p.bad = std::max(p.bad, -10);
        p.pop = std::max(p.pop, 3);
      }
      out.push_back({Effect::Kind::Sound, 0, 0, {}, rules::Sound::Silence});
      out.push_back({Effect::Kind::Sound, 0, 0, {}, rules::Sound::GoodWord});
      merged.State = CellState::Blue;
      if (const auto w = static_cast<std::size_t>(merged.WordIndex); w < s_.Marks.size())
        s_.Marks[w] = s_.Marks[w] == WordMark::Clued ? WordMark::WithClue : WordMark::ByMoves;
      out.push_back({Effect::Kind::Completed, i});
    }
    return true;
  }
  return false;
}

// Hands each stage's effects to the step hook as they happen; all of them stay in the outcome.
class BoardModel::Reporter {
 public:
  Reporter(const StepHook& hook, const Effects& steps) : hook_(hook), steps_(steps) {}
  void operator()(Stage where) {
    if (!hook_) return;
    const Effects since(steps_.begin() + static_cast<std::ptrdiff_t>(shown_), steps_.end());
    shown_ = steps_.size();
    hook_(where, since);
  }

 private:
  const StepHook& hook_;
  const Effects& steps_;
  std::size_t shown_ = 0;
};

void BoardModel::MergeAndFinish(std::uint32_t round, DropOutcome& outcome, const Draw& random,
                                Reporter& report) {
  while (s_.RoundNumber == round && MergeNext(outcome.Steps, random)) report(Stage::Merged);
  if (!StillPlaying(round) || s_.WordsLeft != 0) return;
  ShowAnswers();
  outcome.Steps.push_back({Effect::Kind::Answers});
  report(Stage::Ended);
  // Solve may come in while the answers show: the round is then given up, not won.
  if (!StillPlaying(round)) return;
  outcome.Won = RoundWon();
  outcome.Steps.push_back({Effect::Kind::Won});
  report(Stage::Ended);
}

DropOutcome BoardModel::Drop(int source, int target, const Draw& random, const StepHook& step) {
  DropOutcome outcome;
  if (source == target) return outcome;
  const std::uint32_t round = s_.RoundNumber;
  Reporter report(step, outcome.Steps);
  // Solve, a round lost to the timer or a New Game may come in while messages run: a move on
  // cells that are no longer red, or of a round that has ended, would score it.
  auto playable = [&] {
    return StillPlaying(round) && at(source).movable() && at(target).movable();
  };
  report(Stage::Moving);
  if (!playable()) return outcome;
  outcome.Moved = true;
  Swap(source, target);
  outcome.Steps.push_back({Effect::Kind::Swapped, source, target});
  report(Stage::Swapped);
  if (!playable()) return outcome;

  const bool placed = Score(source, target, outcome.Steps);
  for (const Effect& e : outcome.Steps)
    if (e.What == Effect::Kind::Rating && e.Change.Lost) outcome.Lost = true;
  report(Stage::Scored);
  if (placed) MergeAndFinish(round, outcome, random, report);
  return outcome;
}

int BoardModel::ClueTarget(int source) const {
  const std::string& home = at(source).HomeText;
  for (int k = 1; k <= s_.CellCount; ++k)
    if (k != source && at(k).movable() && at(k).Shown == home) return k;
  // A red cell left on its own text by scrambling: the clue places it where it stands.
  if (at(source).movable() && at(source).correct()) return source;
  return 0;
}

bool BoardModel::PlaceWhereItStands(int n, Effects& out) {
  tTile& c = at(n);
  if (!s_.RoundInPlay || !c.movable() || !c.correct()) return false;
  c.State = CellState::Green;
  c.Fixed = true;
  out.push_back({Effect::Kind::Placed, n});
  out.push_back(
      {Effect::Kind::Rating, 0, 0, AddToRating(s_.Parameters.good, RatingCause::GoodDrop)});
  out.push_back({Effect::Kind::Sound, 0, 0, {}, rules::Sound::GoodDrop});
  return true;
}

ClueOutcome BoardModel::GiveClue(const Draw& random, const StepHook& step) {
  ClueOutcome clue;
  // A clue may not use up the whole rating.
  if (!ClueAffordable()) return clue;
  const std::uint32_t round = s_.RoundNumber;
  for (int pick = 0; pick < CluePicks && !clue.Source; ++pick) {
    const int n = random(s_.CellCount) + 1;
    if (step) step(Stage::Picking, {});
    // A round that ended meanwhile takes no clue and pays for none.
    if (!StillPlaying(round)) return ClueOutcome{};
    if (at(n).movable()) clue.Source = n;
  }
  if (!clue.Source) return clue;
  clue.Target = ClueTarget(clue.Source);
  // Marked before the move, which may find the word.
  if (const auto w = static_cast<std::size_t>(at(clue.Source).WordIndex);
      clue.Target && w < s_.Marks.size() && s_.Marks[w] == WordMark::NotFound)
    s_.Marks[w] = WordMark::Clued;
  if (clue.Target == clue.Source) {
    DropOutcome& placed = clue.Drop;
    Reporter report(step, placed.Steps);
    if (PlaceWhereItStands(clue.Source, placed.Steps)) {
      report(Stage::Scored);
      MergeAndFinish(round, placed, random, report);
    }
  } else if (clue.Target) {
    // As if the picked cell had been dropped on the one that shows its text.
    clue.Drop = Drop(clue.Source, clue.Target, random, step);
  }
  // The move may have ended the round (or something meanwhile a newer one began): a clue asked
  // for is paid for all the same, as long as it is this round's.
  if (s_.RoundNumber != round) return clue;
  clue.Given = true;
  clue.Charge = AddToRating(-s_.ClueCost, RatingCause::Clue);
  --s_.CluesLeft;
  return clue;
}

bool BoardModel::Solve() {
  // An ended round keeps its result: only a round in play can be given up.
  if (!s_.RoundInPlay) return false;
  s_.RoundInPlay = false;
  s_.Solving = true;
  ShowAnswers();
  s_.WordsLeft = 0;
  // Giving up takes the rating to 0 without a loss: the story tells it as a change of its own.
  RoundStory& story = s_.Story;
  if (story.started() && story.Outcome == RoundOutcome::InPlay)
    story.Events.push_back({StoryTime(), RatingCause::Solve, -s_.Rating, 0});
  EndStory(RoundOutcome::Solved);
  s_.Rating = 0;
  return true;
}

TickOutcome BoardModel::TimerTick() {
  TickOutcome tick;
  if (!s_.RoundInPlay || s_.Relaxed) return tick;
  tick.InPlay = true;
  if (s_.TimerPhase == rules::TimerPhase::Waiting) {
    tick.NextInterval = s_.Parameters.pop;
    tick.Steps.push_back({Effect::Kind::Sound, 0, 0, {}, rules::Sound::TimerStart});
    s_.TimerPhase = rules::TimerPhase::Penalties;
    return tick;
  }
  const RatingChange change = AddToRating(s_.Parameters.penalty, RatingCause::Penalty);
  tick.Steps.push_back({Effect::Kind::Rating, 0, 0, change});
  // The penalty that loses the round is heard as "Game Over" alone (see Score).
  if (!change.Lost) tick.Steps.push_back({Effect::Kind::Sound, 0, 0, {}, rules::Sound::Penalty});
  return tick;
}

bool BoardModel::HoldTimer(int millisecondsLeft) {
  if (s_.TimerHeld || !s_.RoundInPlay) return false;
  s_.TimerHeld = true;
  s_.PenaltyTimeLeft = millisecondsLeft;
  return true;
}

std::optional<int> BoardModel::ReleaseTimer() {
  if (!s_.TimerHeld) return std::nullopt;
  s_.TimerHeld = false;
  // A round that ended meanwhile has no timer to go on with.
  if (!s_.RoundInPlay) return std::nullopt;
  return s_.PenaltyTimeLeft;
}

}  // namespace ruzoror::rules
