// A random player over thousands of seeded rounds of the round model alone, with no window and no
// platform service: words drawn from a list, the board built and scrambled as New Game builds it,
// then drops good and bad, clues as the Clue command gives them, timer ticks, and now and then
// Solve or a New Game in the middle of a round, until the round is won, lost or given up. After
// every step the board must still hold together. The first step after which it does not is
// reported with the seed, the round, the step, the board before and after, and a command that
// plays that round again step by step; the program then exits with 1 (2 for a round that hangs
// past T seconds). With --keep-going it reports each failure and goes on with the next session.
//
//   rules_soak [--seed S] [--rounds N] [--first R] [--session K] [--list FILE]
//              [--narrow LETTERS] [--narrow-share PERCENT] [--trace R] [--round-seconds T]
//              [--keep-going]
//
// Every round draws from a generator seeded by the seed and the round's number, and a session of
// K rounds (default 20) shares one model, as a program that is not restarted does: the round
// parameters carry over from round to round, and each new board is built over the last one.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "board_notation.h"
#include "platform/random.h"
#include "rules/board_model.h"
#include "wordlists/dictionary.h"
#include "wordlists/split_formats.h"
#include "wordlists/word_draw.h"

namespace {

using namespace ruzoror;
using rules::BoardModel;
using rules::CellState;
using rules::DropOutcome;
using rules::Effect;
using rules::Effects;
using rules::FixedCell;
using rules::RatingCause;
using rules::RatingChange;
using rules::tTile;

// The model's scrambling allowances: a whole scramble's candidates of one length, and one pass's.
constexpr int ScrambleTotalAllowance = 9999;
constexpr int ScramblePassAllowance = 5000;

// --- reporting ---------------------------------------------------------------------------------

// An invariant that no longer holds, in words.
struct Broken {
  std::string what;
};

template <typename... Parts>
[[noreturn]] void Fail(const Parts&... parts) {
  std::ostringstream out;
  (out << ... << parts);
  throw Broken{out.str()};
}

#define HOLDS(condition, ...)                               \
  do {                                                      \
    if (!(condition)) Fail(#condition, " - ", __VA_ARGS__); \
  } while (false)

// Where the run is, for the watchdog: a round that never ends cannot report itself.
volatile long watchedSeed = 0;
volatile long watchedRound = 0;
volatile long watchedStep = 0;
volatile long watchedSession = 1;
// The options that make the same rounds, set once before the first.
const std::string* replayFlags = nullptr;

void WriteNumber(long value) {
  char digits[24];
  int n = 0;
  const bool negative = value < 0;
  unsigned long v = negative ? 0ul - static_cast<unsigned long>(value) : value;
  do {
    digits[n++] = static_cast<char>('0' + v % 10);
    v /= 10;
  } while (v > 0);
  if (negative) digits[n++] = '-';
  char out[24];
  for (int k = 0; k < n; ++k) out[k] = digits[n - 1 - k];
  [[maybe_unused]] auto written = write(STDERR_FILENO, out, static_cast<std::size_t>(n));
}

void WriteText(const char* text) {
  [[maybe_unused]] auto written = write(STDERR_FILENO, text, std::strlen(text));
}

extern "C" void OnHang(int) {
  WriteText("\nrules_soak: HANG: seed ");
  WriteNumber(watchedSeed);
  WriteText(", round ");
  WriteNumber(watchedRound);
  WriteText(", step ");
  WriteNumber(watchedStep);
  WriteText(" did not end\nreplay: rules_soak --seed ");
  WriteNumber(watchedSeed);
  WriteText(" --first ");
  WriteNumber(watchedRound - watchedRound % watchedSession);
  WriteText(" --rounds ");
  WriteNumber(watchedRound % watchedSession + 1);
  WriteText(replayFlags->c_str());
  WriteText(" --trace ");
  WriteNumber(watchedRound);
  WriteText("\n");
  _exit(2);
}

// --- what a run counts --------------------------------------------------------------------------

enum class End { Won, Lost, Solved, Abandoned, Unfinished, NoWords };

struct Figures {
  long rounds = 0;
  std::map<End, long> ends;
  long steps = 0;
  long moves = 0;  // drops that moved two texts
  long placingMoves = 0;
  long refused = 0;  // drops the model turned down, as it had to
  long clues = 0;
  long ticks = 0;
  long solves = 0;
  long merges = 0;
  long words = 0;              // words completed
  long scrambleLeftovers = 0;  // rounds that started with a red cell in its place
  long mixedLengths = 0;       // rounds of one-length swaps that started with a part elsewhere
  std::set<int> formats;
  std::map<int, long> columnBoards;  // rounds of 20, 24, 30 and 45 words
  int largestGood = 0;
  int severestBad = 0, severestPenalty = 0;
  long easedByWords = 0;  // words whose completion made a bad drop or a penalty cost less
};

// --- the round --------------------------------------------------------------------------------

// What a round is made of, what the build made of it, and what play has done to it so far.
struct Round {
  long index = 0;
  int format = 0;
  int words = 0;
  FixedCell rule = FixedCell::First;
  int handicap = 0;
  bool definitions = false;
  bool manyClues = false;
  int skill = 50;  // percent: how often a drop goes to the cell that shows the source's text
  int solveAt = -1;
  int abandonAt = -1;
  int stepLimit = 3000;

  int parts = 0;
  std::vector<int> lengths;
  std::set<std::size_t> boundaries;  // letter offsets at which a cell may end
  std::vector<int> columns, rows;
  std::vector<std::string> texts;
  int redInPlace = 0;  // red cells that show their own text: only what scrambling left
  std::vector<char> completed;
  int completedCount = 0;

  long step = -1;  // -1: the build
  std::string action = "build";
  bool trace = false;
};

const char* RuleName(FixedCell rule) {
  switch (rule) {
    case FixedCell::First:
      return "First";
    case FixedCell::Middle:
      return "Middle";
    case FixedCell::Last:
      return "Last";
    case FixedCell::Random:
      return "Random";
    case FixedCell::NotFirst:
      return "NotFirst";
  }
  return "?";
}

bool Red(const BoardModel& b, int n) {
  return b.cell(n).State == CellState::Red;
}

int LiveCells(const BoardModel& b) {
  int live = 0;
  for (int n = 1; n <= b.CellCount(); ++n) live += b.cell(n).WordIndex != rules::RetiredWord;
  return live;
}

// A texts' fingerprint in which order does not count but repeats do.
std::uint64_t Mix(const std::string& text) {
  std::uint64_t z = std::hash<std::string>{}(text) + 0x9E3779B97F4A7C15ull;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// The texts red cells show against the texts that belong in them, for a report.
std::string RedTextsDiffer(const BoardModel& b) {
  std::multiset<std::string> shown, home;
  for (int n = 1; n <= b.CellCount(); ++n)
    if (Red(b, n)) {
      shown.insert(b.cell(n).Shown);
      home.insert(b.cell(n).HomeText);
    }
  std::vector<std::string> extra, missing;
  std::set_difference(shown.begin(), shown.end(), home.begin(), home.end(),
                      std::back_inserter(extra));
  std::set_difference(home.begin(), home.end(), shown.begin(), shown.end(),
                      std::back_inserter(missing));
  std::string out = "shown but belonging nowhere red:";
  for (const auto& t : extra) out += " " + t;
  out += "; belonging but shown by no red cell:";
  for (const auto& t : missing) out += " " + t;
  return out;
}

// --- invariants ---------------------------------------------------------------------------------

// What holds of a board once its round has started, after any step.
void CheckBoard(const BoardModel& b, Round& r) {
  const int n = r.parts;
  const int words = r.words;
  HOLDS(b.CellCount() == words * n, "the board holds ", b.CellCount(), " cells for ", words,
        " words of ", n, " parts");
  HOLDS(static_cast<int>(b.RoundWords().size()) == words, "");
  HOLDS(b.WordsWanted() == words, "");
  HOLDS(b.Rating() <= 100, "rating ", b.Rating());
  HOLDS(b.level() == 1, "");
  HOLDS(b.pop() >= 3 && b.pop() <= 90, "pop ", b.pop());
  HOLDS(b.penalty() <= -1 && b.bad() <= -1 && b.good() >= 1, "penalty ", b.penalty(), " bad ",
        b.bad(), " good ", b.good());
  HOLDS(b.start() >= 30 && b.start() <= 100 && b.delay() >= 1, "start ", b.start(), " delay ",
        b.delay());
  if (b.RoundInPlay()) {
    HOLDS(b.Rating() > 0 && !b.Solving() && !b.AnswersShown() && b.WordsLeft() > 0,
          "a round in play: rating ", b.Rating(), ", words left ", b.WordsLeft());
  } else {
    HOLDS(b.AnswersShown(), "a round that ended shows its answers");
    HOLDS(b.Solving() || b.Rating() <= 0 || (b.WordsLeft() == 0 && r.completedCount == words),
          "an ended round is won, lost or given up");
  }
  if (b.Solving()) HOLDS(b.Rating() == 0 && b.WordsLeft() == 0, "a round given up");

  int blueRows = 0, reds = 0, redInPlace = 0;
  std::uint64_t shownPrint = 0, homePrint = 0;
  for (int w = 0; w < words; ++w) {
    const std::string& text = r.texts[static_cast<std::size_t>(w)];
    HOLDS(b.RoundWords()[static_cast<std::size_t>(w)].Text == text, "word ", w, " changed");
    const int first = w * n + 1;
    int live = 0;
    bool retiredSeen = false, blue = false;
    std::string joined;
    for (int p = 0; p < n; ++p) {
      const tTile& c = b.cell(first + p);
      // Built only for a report: most steps check every cell.
      const auto where = [&] {
        return "cell " + std::to_string(first + p) + " (word " + std::to_string(w) + " " + text +
               ", part " + std::to_string(p + 1) + ")";
      };
      HOLDS(c.FirstInWord == (p == 0), where());
      HOLDS(c.Column == r.columns[static_cast<std::size_t>(w)] &&
                c.RowInColumn == r.rows[static_cast<std::size_t>(w)],
            where(), " stands in column ", c.Column, " row ", c.RowInColumn);
      HOLDS(c.PartCount == n, where());
      if (c.WordIndex == rules::RetiredWord) {
        HOLDS(p > 0, where(), ": a word's first cell never leaves its row");
        retiredSeen = true;
        if (b.AnswersShown()) {
          HOLDS(c.State == CellState::Blue && c.Shown == "?", where());
        } else {
          HOLDS(c.State == CellState::Retired && c.Shown == "??" && c.Word == "?", where(),
                ": a retired cell shows \"", c.Shown, "\", state ", int(c.State));
        }
        continue;
      }
      HOLDS(!retiredSeen, where(), ": a live cell after a retired one");
      HOLDS(c.WordIndex == w, where(), " has word index ", c.WordIndex);
      HOLDS(c.State != CellState::Retired, where(), ": retired, yet word index ", c.WordIndex);
      HOLDS(c.Word == text, where(), ": word \"", c.Word, "\"");
      ++live;
      if (b.AnswersShown()) {
        // A word found stays blue; one not found is shown as an answer.
        const CellState shown = r.completed[static_cast<std::size_t>(w)] ? CellState::Blue
                                                                         : CellState::Answer;
        HOLDS(c.State == shown && c.Shown == text, where(), " shows \"", c.Shown,
              "\" among the answers, state ", int(c.State));
        continue;
      }
      joined += c.HomeText;
      HOLDS(r.boundaries.count(joined.size()), where(), ": home text \"", c.HomeText,
            "\" ends between two parts");
      HOLDS(c.Fixed == (c.State != CellState::Red), where(), ": fixed ", c.Fixed, ", state ",
            int(c.State));
      switch (c.State) {
        case CellState::Green:
          HOLDS(c.correct(), where(), ": green, showing \"", c.Shown, "\" for \"", c.HomeText,
                "\"");
          break;
        case CellState::Blue:
          HOLDS(c.correct() && c.Shown == text, where(), ": blue, showing \"", c.Shown, "\"");
          blue = true;
          break;
        case CellState::Red:
          ++reds;
          redInPlace += c.correct();
          shownPrint += Mix(c.Shown);
          homePrint += Mix(c.HomeText);
          break;
        case CellState::Retired:
          break;
        case CellState::Answer:
          HOLDS(false, where(), ": an answer shown in play");
          break;
      }
    }
    HOLDS(live >= 1, "word ", w, " has no cell left");
    HOLDS(b.AnswersShown() || joined == text, "word ", w, " ", text, ": its cells' texts join to ",
          joined);
    HOLDS(b.AnswersShown() || blue == (live == 1), "word ", w, " ", text, ": ", live,
          " cells left, blue ", blue);
    HOLDS(b.AnswersShown() || blue == bool(r.completed[static_cast<std::size_t>(w)]), "word ", w,
          " ", text, ": blue ", blue, " but completed ",
          int(r.completed[static_cast<std::size_t>(w)]));
    blueRows += blue;
  }
  if (!b.AnswersShown()) {
    HOLDS(shownPrint == homePrint, "a text was lost or made up: ", RedTextsDiffer(b));
    HOLDS(redInPlace <= r.redInPlace, redInPlace, " red cells show their own text, ", r.redInPlace,
          " before: only scrambling leaves one, and play only takes them away");
    r.redInPlace = redInPlace;
  }
  if (b.RoundInPlay()) {
    HOLDS(reds >= 2, "a round in play with ", reds, " red cells has no move left");
    HOLDS(b.WordsLeft() == words - blueRows, "words left ", b.WordsLeft(), ", rows without blue ",
          words - blueRows);
  }
  HOLDS(b.WordsLeft() == (b.Solving() ? 0 : words - r.completedCount), "words left ", b.WordsLeft(),
        ", completed ", r.completedCount, " of ", words);
}

// No two neighbours of one word still in play are both in place: a drop that places a part
// merges them all.
void CheckNothingLeftToMerge(const BoardModel& b) {
  for (int i = 1; i < b.CellCount(); ++i) {
    const tTile& a = b.cell(i);
    const tTile& c = b.cell(i + 1);
    if (a.WordIndex == rules::RetiredWord || a.WordIndex != c.WordIndex) continue;
    HOLDS(!(a.correct() && c.correct()), "cells ", i, " and ", i + 1,
          " are both in place but were not merged");
  }
}

// The rating changes of one step, each from the rating before it, must end at the rating now.
// Returns the rating they reach.
int CheckRatingChain(int rating, const Effects& effects) {
  bool lost = false;
  for (const Effect& e : effects) {
    // The window plays "Game Over" for the change that lost: no sound of the move's may cut it off.
    HOLDS(!lost, "nothing follows the change that lost");
    if (e.What != Effect::Kind::Rating) continue;
    const RatingChange& change = e.Change;
    HOLDS(change.Delta != 0, "a play step reset the rating");
    rating = std::min(100, rating + change.Delta);
    HOLDS(change.Rating == rating, "a change of ", change.Delta, " reached ", change.Rating,
          ", not ", rating);
    HOLDS(change.Lost == (rating <= 0), "a change to ", rating, " lost: ", change.Lost);
    lost = change.Lost;
  }
  return rating;
}

// What a board was before a step, as far as the checks of the step need it.
struct Before {
  int rating = 0;
  int wordsLeft = 0;
  int live = 0;
  int good = 0;
  int bad = 0;
  int penalty = 0;
  int pop = 0;
  bool inPlay = false;
  std::vector<char> red;           // by cell
  std::vector<std::string> shown;  // by cell
  std::vector<std::string> home;   // by cell
  std::string board;               // only for steps that must change nothing

  Before(const BoardModel& b, bool keepBoard)
      : rating(b.Rating()),
        wordsLeft(b.WordsLeft()),
        live(LiveCells(b)),
        good(b.good()),
        bad(b.bad()),
        penalty(b.penalty()),
        pop(b.pop()),
        inPlay(b.RoundInPlay()),
        red(static_cast<std::size_t>(b.CellCount()) + 1),
        shown(static_cast<std::size_t>(b.CellCount()) + 1),
        home(static_cast<std::size_t>(b.CellCount()) + 1) {
    for (int n = 1; n <= b.CellCount(); ++n) {
      red[static_cast<std::size_t>(n)] = ::Red(b, n);
      shown[static_cast<std::size_t>(n)] = b.cell(n).Shown;
      home[static_cast<std::size_t>(n)] = b.cell(n).HomeText;
    }
    if (keepBoard) board = testing::DescribeModel(b);
  }
  bool Red(int n) const { return red.at(static_cast<std::size_t>(n)); }
  const std::string& Shown(int n) const { return shown.at(static_cast<std::size_t>(n)); }
  const std::string& Home(int n) const { return home.at(static_cast<std::size_t>(n)); }
};

bool MustRefuse(const BoardModel& b, int source, int target) {
  return source == target || !b.RoundInPlay() || !Red(b, source) || !Red(b, target);
}

// `rating`: the rating the drop itself reached (a clue charges its cost after it).
void CheckDrop(const BoardModel& b, Round& r, Figures& f, int source, int target,
               const DropOutcome& o, const Before& before, bool refuse, int rating) {
  if (refuse) {
    HOLDS(!o.Moved && o.Steps.empty() && !o.Won && !o.Lost, "a drop of cell ", source, " on cell ",
          target, " was taken (in play ", before.inPlay, ", red ", before.Red(source), "/",
          before.Red(target), ")");
    HOLDS(b.Rating() == before.rating && b.WordsLeft() == before.wordsLeft &&
              testing::DescribeModel(b) == before.board,
          "a drop turned down changed the board");
    ++f.refused;
    return;
  }
  HOLDS(o.Moved, "a drop of red cell ", source, " on red cell ", target, " did not move");
  ++f.moves;
  int placed = 0, goodChanges = 0, badChanges = 0, wordChanges = 0, merges = 0, completions = 0;
  bool lost = false;
  for (const Effect& e : o.Steps) {
    switch (e.What) {
      case Effect::Kind::Placed:
        ++placed;
        HOLDS(e.Cell == source || e.Cell == target, "cell ", e.Cell, " placed by a drop of ",
              source, " on ", target);
        break;
      case Effect::Kind::Rating:
        lost = lost || e.Change.Lost;
        switch (e.Change.Cause) {
          case RatingCause::GoodDrop:
            ++goodChanges;
            HOLDS(e.Change.Delta == before.good, "a part placed earns ", e.Change.Delta);
            break;
          case RatingCause::BadDrop:
            ++badChanges;
            HOLDS(e.Change.Delta == before.bad, "a bad drop costs ", e.Change.Delta);
            break;
          case RatingCause::Word:
            ++wordChanges;
            HOLDS(e.Change.Delta == r.parts + b.word() - 1, "a word earns ", e.Change.Delta);
            break;
          default:
            Fail("a drop changed the rating for cause ", int(e.Change.Cause));
        }
        break;
      case Effect::Kind::Merged:
        ++merges;
        HOLDS(e.Cell >= 1 && e.Retired > e.Cell && e.Retired <= b.CellCount(), "merged ", e.Cell,
              ", retired ", e.Retired);
        HOLDS(b.cell(e.Retired).WordIndex == rules::RetiredWord, "cell ", e.Retired,
              " retired by a merge is back in a row");
        break;
      case Effect::Kind::Completed: {
        ++completions;
        const tTile& c = b.cell(e.Cell);
        HOLDS(c.FirstInWord && c.WordIndex >= 0 && c.WordIndex < r.words, "cell ", e.Cell,
              " completed a word");
        auto& done = r.completed[static_cast<std::size_t>(c.WordIndex)];
        HOLDS(!done, "word ", c.WordIndex, " completed twice");
        done = 1;
        ++r.completedCount;
        break;
      }
      case Effect::Kind::Swapped:
        HOLDS(e.Cell == source && e.Retired == target && &e == &o.Steps.front(),
              "a drop swaps its two cells first");
        break;
      case Effect::Kind::Answers:
        HOLDS(o.Steps.size() >= 2 && &e == &o.Steps.end()[-2] && o.Won,
              "the answers show as the last word is found, just before the win");
        break;
      case Effect::Kind::Won:
        HOLDS(&e == &o.Steps.back() && o.Won, "a won round ends the drop");
        break;
      case Effect::Kind::Sound:
        break;
    }
  }
  HOLDS(placed <= 2 && goodChanges == placed, placed, " parts placed, ", goodChanges,
        " earned for");
  HOLDS((placed == 0) == (badChanges == 1) && badChanges <= 1, "placed ", placed, ", bad drops ",
        badChanges);
  if (placed == 0) {
    if (lost)
      HOLDS(o.Steps.size() == 2, "a bad drop that loses is a swap and a cost, heard as the loss");
    else
      HOLDS(o.Steps.size() == 3 && o.Steps[2].What == Effect::Kind::Sound &&
                o.Steps[2].Sound == rules::Sound::Incorrect,
            "a bad drop is a swap, a cost and a sound");
    if (!lost)
      HOLDS(b.cell(source).Shown == before.Shown(target) &&
                b.cell(target).Shown == before.Shown(source) && Red(b, source) && Red(b, target),
            "a bad drop leaves its two cells red, their texts traded");
  } else {
    ++f.placingMoves;
  }
  HOLDS(wordChanges == completions, wordChanges, " word earnings, ", completions, " completed");
  HOLDS(CheckRatingChain(before.rating, o.Steps) == rating, "the rating is ", rating);
  HOLDS(o.Lost == lost && !(o.Won && o.Lost), "won ", o.Won, ", lost ", o.Lost);
  HOLDS(b.WordsLeft() == before.wordsLeft - completions, "words left ", b.WordsLeft(), " from ",
        before.wordsLeft, " after ", completions, " completed");
  HOLDS(o.Won == (b.WordsLeft() == 0), "won ", o.Won, " with ", b.WordsLeft(), " words left");
  HOLDS(LiveCells(b) == before.live - merges, merges, " merges took ", before.live - LiveCells(b),
        " cells");
  if (o.Won || o.Lost) {
    HOLDS(!b.RoundInPlay() && b.AnswersShown(), "an ended round");
    if (o.Won) HOLDS(r.completedCount == r.words, "a won round with words unfound");
  } else {
    HOLDS(b.RoundInPlay(), "a round that went on is in play");
    if (placed) CheckNothingLeftToMerge(b);
  }
  // The round gets harder only once more than a fifth of the words asked for are found.
  if (b.WordsLeft() >= b.WordsWanted() - b.WordsWanted() / 5)
    HOLDS(b.penalty() == before.penalty && b.bad() == before.bad && b.pop() == before.pop,
          "the round got harder with ", b.WordsLeft(), " of ", b.WordsWanted(), " words left");
  f.merges += merges;
  f.words += completions;
  f.easedByWords += completions > 0 && (b.bad() > before.bad || b.penalty() > before.penalty);
}

// --- building a round, as New Game builds it ----------------------------------------------------

Round PlanRound(long index, platform::Random& random) {
  Round r;
  r.index = index;
  // Every format in turn; the word counts that break the board into columns in 4 rounds of 10.
  r.format = static_cast<int>(index % static_cast<long>(wordlists::SplitFormats.size()));
  static constexpr int ColumnCounts[] = {20, 24, 30, 45};
  r.words = random(10) < 4 ? ColumnCounts[random(4)] : rules::MinWords + random(42);
  r.rule = static_cast<FixedCell>(random(5));
  r.handicap = random(7) - 3;
  r.definitions = random(2) == 1;
  r.manyClues = random(5) == 0;
  r.skill = 35 + random(66);
  r.solveAt = random(10) == 0 ? random(100) : -1;
  r.abandonAt = random(25) == 0 ? random(60) : -1;
  return r;
}

// Draws the words and builds, scrambles and starts the round. False when the list has too few
// words of the format's length.
bool BuildRound(BoardModel& b, Round& r, wordlists::tDictionary& store, const rules::Draw& draw,
                Figures& f) {
  const wordlists::SplitFormat& format =
      wordlists::SplitFormats[static_cast<std::size_t>(r.format)];
  r.lengths.assign(format.PartLengths().begin(), format.PartLengths().end());
  r.parts = format.PartCount();
  std::size_t at = 0;
  r.boundaries.clear();
  for (int length : r.lengths) r.boundaries.insert(at += static_cast<std::size_t>(length));

  // The one build the window asks for; the soak checks each stage as the window shows it.
  rules::RoundRequest request;
  request.Words = r.words;
  request.Letters = format.Letters;
  request.PartLengths = r.lengths;
  request.Fixed = r.rule;
  request.AnyLengths = r.format <= 0;
  request.Start = {r.handicap, r.manyClues};
  const rules::WordSource words = [&](int letters, int count,
                                     const std::function<void(const rules::tWord&)>& drawn) {
    std::vector<rules::tWord> taken;
    for (const auto& word : wordlists::DrawWords(store, letters, count, r.definitions,
                                                 [&](const wordlists::DrawnWord& word) {
                                                   drawn({word.Word, word.Definition});
                                                 }))
      taken.push_back({word.Word, word.Definition});
    return taken;
  };
  int drawnCount = 0, parts = 0, green = -1, lastWord = -1;
  std::string joined;
  // The parts of a word just cut: their lengths as the format's, one fixed by the rule.
  auto checkWord = [&](int i) {
    const std::string& text = r.texts[static_cast<std::size_t>(i)];
    HOLDS(parts == r.parts && joined == text, "word ", i, " ", text, " cut into ", parts,
          " parts: ", joined);
    const int last = r.parts - 1;
    bool allowed = green >= 0;
    switch (r.rule) {
      case FixedCell::First:
        allowed = green == 0;
        break;
      case FixedCell::Last:
        allowed = green == last;
        break;
      case FixedCell::Middle:
        allowed = r.parts == 4 ? green == 1 || green == 2 : green == last / 2;
        break;
      case FixedCell::NotFirst:
        allowed = green >= 1;
        break;
      case FixedCell::Random:
        break;
    }
    HOLDS(allowed, "word ", i, ": part ", green + 1, " of ", r.parts, " fixed by rule ",
          RuleName(r.rule));
  };
  auto stage = [&](rules::BuildStage reached, const rules::BuildStep& step) {
    switch (reached) {
      case rules::BuildStage::Started:
        HOLDS(!b.RoundInPlay() && b.Building(), "the last round still in play as a build began");
        HOLDS(!b.BuildRound(request, words, draw).Began, "a second build began inside the first");
        break;
      case rules::BuildStage::Drawing:
        HOLDS(step.Change.Cause == RatingCause::WordDrawn && step.Change.Rating == ++drawnCount,
              "the rating counts the words drawn: ", step.Change.Rating);
        break;
      case rules::BuildStage::Drawn:
        for (const rules::tWord& word : b.RoundWords()) r.texts.push_back(word.Text);
        break;
      case rules::BuildStage::Cut: {
        const tTile& c = b.cell(step.Cell);
        if (c.WordIndex != lastWord) {
          if (lastWord >= 0) checkWord(lastWord);
          lastWord = c.WordIndex;
          parts = 0;
          green = -1;
          joined.clear();
          r.columns.push_back(c.Column);
          r.rows.push_back(c.RowInColumn);
        }
        HOLDS(static_cast<int>(c.HomeText.size()) == r.lengths[static_cast<std::size_t>(parts)],
              "word ", c.WordIndex, " ", c.Word, ": part ", parts + 1, " is \"", c.HomeText, "\"");
        if (c.State == rules::CellState::Green) {
          HOLDS(green < 0, "word ", c.WordIndex, " has two parts fixed");
          green = parts;
        }
        joined += c.HomeText;
        ++parts;
        break;
      }
      case rules::BuildStage::Scrambled:
        if (lastWord >= 0) checkWord(lastWord);
        break;
      case rules::BuildStage::Ready: {
        // Built but not yet started: no drop is taken.
        int a = 1;
        while (a <= b.CellCount() && !Red(b, a)) ++a;
        int c = a + 1;
        while (c <= b.CellCount() && !Red(b, c)) ++c;
        if (c <= b.CellCount()) {
          const Before before(b, true);
          const DropOutcome o = b.Drop(a, c, draw);
          HOLDS(!o.Moved && testing::DescribeModel(b) == before.board,
                "a round not yet started took a drop");
        }
        break;
      }
      case rules::BuildStage::Ending:
        break;
    }
  };
  const rules::RoundBuilt built = b.BuildRound(request, words, draw, stage);
  HOLDS(built.Began && !b.Building(), "a build did not begin, or did not end");
  if (!built.Built) {
    HOLDS(b.WordPool().empty() && b.RoundWords().empty() && !b.RoundInPlay(),
          "too few words leave no round");
    return false;
  }
  HOLDS(drawnCount == r.words && b.WordPool().size() == static_cast<std::size_t>(r.words),
        "the words drawn: ", drawnCount);
  r.completed.assign(static_cast<std::size_t>(r.words), 0);

  const rules::ScrambleReport& report = built.Scramble;
  r.redInPlace = 0;
  bool mixed = false;
  for (int n = 1; n <= b.CellCount(); ++n) {
    const tTile& c = b.cell(n);
    if (!Red(b, n)) continue;
    r.redInPlace += c.correct();
    mixed = mixed || c.Shown.size() != c.HomeText.size();
  }
  // A part left in place means the whole allowance of same-length candidates ran out; a part
  // among another length where lengths must match, that one pass's allowance did.
  HOLDS(r.redInPlace == 0 || report.Candidates >= ScrambleTotalAllowance + 1, r.redInPlace,
        " red cells left in place after ", report.Candidates, " candidates");
  HOLDS(!mixed || r.format <= 0 || report.Candidates >= ScramblePassAllowance - 1,
        "a part among another length after ", report.Candidates, " candidates");
  f.scrambleLeftovers += r.redInPlace > 0;
  f.mixedLengths += mixed && r.format > 0;

  const rules::RoundBegun& begun = built.Begun;
  HOLDS(begun.Start.Cause == RatingCause::Start && begun.Start.Rating == b.start() &&
            b.Rating() == b.start() &&
            b.TimerPhase() == (b.Relaxed() ? rules::TimerPhase::None : rules::TimerPhase::Waiting) &&
            b.CluesLeft() == (r.manyClues ? 999 : 2) && begun.Before.level == 1,
        "a round begins at its start rating with its clues, the timer waiting");
  HOLDS(b.RoundInPlay(), "a round built is not in play");
  f.largestGood = std::max(f.largestGood, b.good());
  f.severestBad = std::min(f.severestBad, b.bad());
  f.severestPenalty = std::min(f.severestPenalty, b.penalty());

  CheckBoard(b, r);
  return true;
}

// --- the player ---------------------------------------------------------------------------------

// A drop of one red cell on another: on the cell that shows the source's text as often as the
// player's skill says, else on any red cell, the source itself included.
std::pair<int, int> PickDrop(const BoardModel& b, const Round& r, platform::Random& random) {
  std::vector<int> reds;
  for (int n = 1; n <= b.CellCount(); ++n)
    if (Red(b, n)) reds.push_back(n);
  const auto pick = [&] { return reds[static_cast<std::size_t>(random(int(reds.size())))]; };
  const int source = pick();
  if (random(100) < r.skill)
    for (int n : reds)
      if (n != source && b.cell(n).Shown == b.cell(source).HomeText) return {source, n};
  return {source, pick()};
}

void Trace(const BoardModel& b, const Round& r) {
  if (!r.trace) return;
  std::cout << "step " << r.step << ": " << r.action << "\n  rating " << b.Rating()
            << ", words left " << b.WordsLeft() << ", clues " << b.CluesLeft()
            << (b.RoundInPlay() ? "" : ", ended") << "\n  " << testing::DescribeModel(b) << "\n";
}

void Drop(BoardModel& b, Round& r, Figures& f, int source, int target, const rules::Draw& draw) {
  r.action = "drop cell " + std::to_string(source) + " on cell " + std::to_string(target);
  const bool refuse = MustRefuse(b, source, target);
  const Before before(b, refuse);
  const DropOutcome o = b.Drop(source, target, draw);
  CheckDrop(b, r, f, source, target, o, before, refuse, b.Rating());
}

// A clue, as the Clue command asks the model for it.
void Clue(BoardModel& b, Round& r, Figures& f, const rules::Draw& draw) {
  r.action = "clue";
  const bool affordable = b.ClueAffordable();
  const int clues = b.CluesLeft();
  const Before before(b, !affordable);
  const rules::ClueOutcome clue = b.GiveClue(draw);
  if (!affordable) {
    HOLDS(!clue.Given && clue.Drop.Steps.empty() && testing::DescribeModel(b) == before.board &&
              b.Rating() == before.rating && b.CluesLeft() == clues,
          "a clue that could not be given changed the board");
    return;
  }
  if (!clue.Given) {
    // 99 picks found no red cell: nothing counted, nothing charged.
    HOLDS(clue.Source == 0 && b.Rating() == before.rating && b.CluesLeft() == clues,
          "a clue with no pick was charged");
    return;
  }
  const int source = clue.Source, target = clue.Target;
  r.action = "clue: cell " + std::to_string(target) + " dropped on cell " + std::to_string(source);
  HOLDS(source >= 1 && source <= b.CellCount() && before.Red(source), "the clue picked cell ",
        source, ", which was not red");
  // Another red cell showed the text; else a part scrambling left in place is placed where it
  // stands; else there is none to name.
  const std::string& home = before.Home(source);
  int others = 0;
  for (int n = 1; n <= b.CellCount(); ++n)
    others += n != source && before.Red(n) && before.Shown(n) == home;
  const bool inPlace = before.Shown(source) == home;
  HOLDS((others > 0 && target != source && before.Red(target) && before.Shown(target) == home) ||
            (others == 0 && inPlace && target == source) ||
            (others == 0 && !inPlace && target == 0),
        "the clue for red cell ", source, " (\"", home, "\", showing \"", before.Shown(source),
        "\") names cell ", target, "; ", others, " other red cells showed its text");
  const int dropRating = b.Rating() - clue.Charge.Delta;
  const rules::Effects& steps = clue.Drop.Steps;
  if (target == source) {
    HOLDS(steps.size() >= 3 && steps[0].What == Effect::Kind::Placed && steps[0].Cell == source &&
              b.cell(source).State != CellState::Red,
          "a red cell on its own text was not placed by its clue");
    HOLDS(CheckRatingChain(before.rating, steps) == dropRating, "the placing's rating");
    for (const Effect& e : steps) {
      if (e.What == Effect::Kind::Merged) ++f.merges;
      if (e.What != Effect::Kind::Completed) continue;
      auto& done = r.completed[static_cast<std::size_t>(b.cell(e.Cell).WordIndex)];
      HOLDS(!done, "a word completed twice");
      done = 1;
      ++r.completedCount;
      ++f.words;
    }
  } else if (target != 0) {
    CheckDrop(b, r, f, source, target, clue.Drop, before, false, dropRating);
    HOLDS(steps.size() >= 2 && steps[1].What == Effect::Kind::Placed &&
              (steps[1].Cell == source || steps[1].Cell == target),
          "a clue placed nothing");
  }
  const RatingChange change = clue.Charge;
  HOLDS(
      change.Delta == -b.ClueCost() && change.Cause == RatingCause::Clue &&
          b.CluesLeft() == clues - 1 && change.Rating == std::min(100, dropRating - b.ClueCost()) &&
          change.Rating == b.Rating() && !change.Lost,
      "a clue charged ", change.Delta, " to reach ", change.Rating, ", clues left ", b.CluesLeft());
  ++f.clues;
}

void Tick(BoardModel& b, Round& r, Figures& f) {
  r.action = "timer tick";
  const rules::TimerPhase phase = b.TimerPhase();
  const int rating = b.Rating();
  const rules::TickOutcome tick = b.TimerTick();
  const Effects& effects = tick.Steps;
  HOLDS(tick.InPlay, "a tick of a round in play");
  if (phase == rules::TimerPhase::Waiting) {
    HOLDS(effects.size() == 1 && effects[0].What == Effect::Kind::Sound &&
              effects[0].Sound == rules::Sound::TimerStart && tick.NextInterval == b.pop() &&
              b.TimerPhase() == rules::TimerPhase::Penalties && b.Rating() == rating,
          "the first tick ends the wait and costs nothing");
  } else {
    // The penalty that loses is heard as the loss alone.
    const bool lost = !b.RoundInPlay();
    HOLDS(effects.size() == (lost ? 1u : 2u) && effects[0].What == Effect::Kind::Rating &&
              effects[0].Change.Cause == RatingCause::Penalty &&
              effects[0].Change.Delta == b.penalty() &&
              (lost || (effects[1].What == Effect::Kind::Sound &&
                        effects[1].Sound == rules::Sound::Penalty)) &&
              tick.NextInterval == 0,
          "a penalty tick");
    HOLDS(CheckRatingChain(rating, effects) == b.Rating(), "the rating is ", b.Rating());
    HOLDS(effects[0].Change.Lost == !b.RoundInPlay(), "a penalty that lost");
  }
  ++f.ticks;
}

End PlayRound(BoardModel& b, Round& r, wordlists::tDictionary& store, platform::Random& random,
              Figures& f, long stopBefore) {
  const rules::Draw draw = [&random](int n) { return random(n); };
  watchedStep = -1;
  r.step = -1;
  r.action = "build";
  if (!BuildRound(b, r, store, draw, f)) return End::NoWords;
  Trace(b, r);
  End end = End::Unfinished;
  int probes = 3;  // drops tried on an ended round
  for (r.step = 0; r.step < r.stepLimit; ++r.step) {
    if (r.step == stopBefore) return end;
    watchedStep = r.step;
    if (!b.RoundInPlay()) {
      if (probes-- == 0) break;
      Drop(b, r, f, random(b.CellCount()) + 1, random(b.CellCount()) + 1, draw);
    } else if (r.step == r.abandonAt) {
      return End::Abandoned;  // New Game in the middle of a round
    } else if (r.step == r.solveAt) {
      r.action = "solve";
      HOLDS(b.Solve(), "a round in play was not given up");
      HOLDS(!b.RoundInPlay() && b.Solving() && b.AnswersShown() && b.Rating() == 0 &&
                b.WordsLeft() == 0,
            "a round given up");
      ++f.solves;
      end = End::Solved;
    } else {
      const int roll = random(100);
      if (roll < 72) {
        const auto [source, target] = PickDrop(b, r, random);
        Drop(b, r, f, source, target, draw);
      } else if (roll < 80) {
        Tick(b, r, f);
      } else if (roll < 94) {
        Clue(b, r, f, draw);
      } else {
        // Drops a window turns down before the model sees them, sent to the model all the same:
        // any two cells, green, blue and retired ones among them.
        Drop(b, r, f, random(b.CellCount()) + 1, random(b.CellCount()) + 1, draw);
      }
      if (!b.RoundInPlay() && end == End::Unfinished)
        end = b.WordsLeft() == 0 ? End::Won : End::Lost;
    }
    ++f.steps;
    CheckBoard(b, r);
    Trace(b, r);
  }
  return end;
}

// --- the word list ------------------------------------------------------------------------------

// Words of every length the formats use: most of all 26 letters, a share (in percent) of the
// `narrow` letters only, whose parts repeat from word to word, so that one text may belong in
// several places and scrambling may run out of swaps. Few letters make few distinct short words:
// a format may then find too few.
std::string SyntheticList(std::uint32_t seed, std::string narrow, int narrowShare, int perLength) {
  for (char& c : narrow)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  std::mt19937 generator(seed);
  std::set<int> lengths;
  for (const auto& format : wordlists::SplitFormats) lengths.insert(format.Letters);
  std::string text = "; words made up for the soak of the round model\r\n";
  for (int length : lengths) {
    std::set<std::string> words;
    const auto make = [&](const std::string& letters, int count) {
      for (int tries = 0; count > 0 && tries < 100 * perLength; ++tries) {
        std::string word;
        for (int k = 0; k < length; ++k) word += letters[generator() % letters.size()];
        if (!words.insert(word).second) continue;
        --count;
        text += word + "=[N] a word of " + std::to_string(length) + " letters![V] to say " + word +
                "\r\n";
      }
    };
    const int narrowWords = narrow.empty() ? 0 : perLength * narrowShare / 100;
    make(narrow, narrowWords);
    make("abcdefghijklmnopqrstuvwxyz", perLength - narrowWords);
  }
  return text;
}

// --- the run ------------------------------------------------------------------------------------

struct Options {
  std::uint32_t seed = 1;
  long rounds = 10000;
  long first = 0;
  long session = 20;
  long trace = -1;
  int roundSeconds = 120;
  std::string list;
  std::string narrow = "ABC";
  int narrowShare = 33;
  bool keepGoing = false;  // after a failure, report it and go on with the next session
};

[[noreturn]] void Usage(const char* why) {
  std::cerr << "rules_soak: " << why
            << "\nusage: rules_soak [--seed S] [--rounds N] [--first R] [--session K] "
               "[--list FILE] [--narrow LETTERS] [--narrow-share PERCENT] [--trace R] "
               "[--round-seconds T] [--keep-going]\n";
  std::exit(64);
}

Options Parse(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string flag = argv[i];
    if (flag == "--keep-going") {
      o.keepGoing = true;
      continue;
    }
    if (i + 1 >= argc) Usage(("no value for " + flag).c_str());
    const std::string value = argv[++i];
    try {
      if (flag == "--seed")
        o.seed = static_cast<std::uint32_t>(std::stoul(value));
      else if (flag == "--rounds")
        o.rounds = std::stol(value);
      else if (flag == "--first")
        o.first = std::stol(value);
      else if (flag == "--session")
        o.session = std::max(1l, std::stol(value));
      else if (flag == "--trace")
        o.trace = std::stol(value);
      else if (flag == "--round-seconds")
        o.roundSeconds = std::stoi(value);
      else if (flag == "--list")
        o.list = value;
      else if (flag == "--narrow")
        o.narrow = value;
      else if (flag == "--narrow-share")
        o.narrowShare = std::clamp(std::stoi(value), 0, 100);
      else
        Usage(("unknown option " + flag).c_str());
    } catch (const std::logic_error&) {
      Usage(("not a number: " + value).c_str());
    }
  }
  // A session's model carries over from round to round: a run starts where a session does.
  o.first -= o.first % o.session;
  return o;
}

std::uint32_t RoundSeed(std::uint32_t seed, long round) {
  std::seed_seq sequence{seed, static_cast<std::uint32_t>(round),
                         static_cast<std::uint32_t>(static_cast<std::uint64_t>(round) >> 32)};
  std::uint32_t out = 0;
  sequence.generate(&out, &out + 1);
  return out;
}

// What makes a run's rounds other than the seed and where it starts.
std::string ReplayFlags(const Options& o) {
  std::string flags = " --session " + std::to_string(o.session);
  if (!o.list.empty()) flags += " --list '" + o.list + "'";
  if (o.narrow != Options{}.narrow) flags += " --narrow '" + o.narrow + "'";
  if (o.narrowShare != Options{}.narrowShare)
    flags += " --narrow-share " + std::to_string(o.narrowShare);
  return flags;
}

void Report(const Options& o, const Round& r, const Broken& broken, const std::string& before,
            const std::string& after, const BoardModel& b) {
  const auto& format = wordlists::SplitFormats[static_cast<std::size_t>(r.format)];
  std::cerr << "rules_soak: FAILED: seed " << o.seed << ", round " << r.index << ", step " << r.step
            << " (" << r.action << ")\n  " << broken.what << "\n  round: " << format.Caption << ", "
            << r.words << " words, fixed cell " << RuleName(r.rule) << ", handicap " << r.handicap
            << ", skill " << r.skill << "%\n  model: rating " << b.Rating() << ", words left "
            << b.WordsLeft() << ", clues " << b.CluesLeft() << ", in play " << b.RoundInPlay()
            << ", " << rules::RoundParameterText(b.Parameters(), " pop=")
            << "\n  board before: " << before << "\n  board after:  " << after
            << "\nreplay: rules_soak --seed " << o.seed << " --first "
            << (r.index - r.index % o.session) << " --rounds " << (r.index % o.session + 1)
            << *replayFlags << " --trace " << r.index << "\n";
}

}  // namespace

int main(int argc, char** argv) {
  const Options o = Parse(argc, argv);
  platform::Random random;
  std::string text;
  if (o.list.empty()) {
    text = SyntheticList(o.seed, o.narrow, o.narrowShare, 120);
  } else {
    std::ifstream in(o.list, std::ios::binary);
    if (!in) Usage(("cannot open " + o.list).c_str());
    wordlists::ListText list = wordlists::DecodeList(
        std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
    if (list.refused()) Usage((o.list + ": " + list.Reason).c_str());
    text = std::move(list.Text);
  }
  wordlists::tDictionary store = wordlists::tDictionary::FromText(std::move(text), random);

  std::signal(SIGALRM, OnHang);
  watchedSeed = static_cast<long>(o.seed);
  watchedSession = o.session;
  const std::string flags = ReplayFlags(o);
  replayFlags = &flags;
  Figures f;
  std::map<std::string, long> failures;  // by the invariant that broke
  auto model = std::make_unique<BoardModel>();
  const auto started = std::chrono::steady_clock::now();
  long last = o.first - 1;
  for (long round = o.first; round < o.first + o.rounds; ++round) {
    if (round % o.session == 0) model = std::make_unique<BoardModel>();
    watchedRound = round;
    last = round;
    alarm(static_cast<unsigned>(o.roundSeconds));
    const std::uint32_t seed = RoundSeed(o.seed, round);
    // Kept to play the round again up to a failing step, for the board before it.
    const BoardModel start = *model;
    random.seed(seed);
    Round r = PlanRound(round, random);
    r.trace = round == o.trace;
    try {
      const End end = PlayRound(*model, r, store, random, f, -1);
      ++f.rounds;
      ++f.ends[end];
      if (end != End::NoWords) {
        f.formats.insert(r.format);
        if (rules::BoardColumns(r.words) > 1) ++f.columnBoards[r.words];
      }
    } catch (const Broken& broken) {
      alarm(0);
      const std::string after = testing::DescribeModel(*model);
      BoardModel replay = start;
      random.seed(seed);
      Round again = PlanRound(round, random);
      Figures ignored;
      std::string before = testing::DescribeModel(start) + " (before the build)";
      if (r.step >= 0) {
        try {
          PlayRound(replay, again, store, random, ignored, r.step);
          before = testing::DescribeModel(replay);
        } catch (const Broken&) {
          before = "(the replay broke earlier)";
        }
      }
      Report(o, r, broken, before, after, *model);
      if (!o.keepGoing) return 1;
      ++failures[broken.what.substr(0, broken.what.find(" - "))];
      // The rest of the session would build on a broken board, and its replay would break here
      // first: the run goes on where the next session starts.
      round += o.session - 1 - round % o.session;
      continue;
    }
    if (round == o.trace) break;
  }
  alarm(0);
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  const auto ended = [&](End e) { return f.ends.count(e) ? f.ends.at(e) : 0l; };
  std::cout << "rules_soak: seed " << o.seed << ", rounds " << o.first << ".." << last
            << " in sessions of " << o.session << ", list "
            << (o.list.empty()
                    ? "made up (" + std::to_string(o.narrowShare) + "% of letters " + o.narrow + ")"
                    : o.list)
            << "\n"
            << "rounds: " << f.rounds << " (won " << ended(End::Won) << ", lost "
            << ended(End::Lost) << ", solved " << ended(End::Solved) << ", abandoned "
            << ended(End::Abandoned) << ", unfinished " << ended(End::Unfinished)
            << ", too few words " << ended(End::NoWords) << ")\n"
            << "formats: " << f.formats.size() << " of " << wordlists::SplitFormats.size()
            << "; boards in columns: 20 words " << f.columnBoards[20] << ", 24 words "
            << f.columnBoards[24] << ", 30 words " << f.columnBoards[30] << ", 45 words "
            << f.columnBoards[45] << "\n"
            << "steps: " << f.steps << " (moves " << f.moves << ", of which placing "
            << f.placingMoves << "; drops turned down " << f.refused << "; clues " << f.clues
            << "; timer ticks " << f.ticks << "; solves " << f.solves << ")\n"
            << "merges: " << f.merges << ", words completed " << f.words
            << "; rounds starting with a red cell in place " << f.scrambleLeftovers
            << ", with a part among another length " << f.mixedLengths << "; largest good "
            << f.largestGood << ", severest bad " << f.severestBad << ", severest penalty "
            << f.severestPenalty << "; completed words that eased bad or penalty " << f.easedByWords
            << "\n";
  std::printf("time: %.2f s, %.0f rounds/s, %.0f steps/s\n", seconds, f.rounds / seconds,
              f.steps / seconds);
  if (!failures.empty()) {
    long broken = 0;
    for (const auto& [what, count] : failures) broken += count;
    std::cout << "FAILED in " << broken << " rounds (each skipped the rest of its session):\n";
    for (const auto& [what, count] : failures) std::cout << "  " << count << " x " << what << "\n";
    return 1;
  }
  std::cout << "invariants held after every step\n";
  // A player that stopped reaching one of the ends would leave its checks unexercised, unseen.
  if (f.rounds >= 200 && ended(End::NoWords) == 0 &&
      (ended(End::Won) == 0 || ended(End::Lost) == 0 || ended(End::Solved) == 0)) {
    std::cerr << "rules_soak: " << f.rounds << " rounds and not one won, lost and given up\n";
    return 1;
  }
  return 0;
}
