// The round model: the words of a round, the cells they are cut into and what each cell shows,
// the rating, the round parameters, the clues and the penalty timer's phase, with the rules that
// change them. It knows no window, control or platform service: the main window shows this state
// and turns the effects of each operation into captions, colours, sounds and timer restarts.
//
// Contracts: every operation leaves the model consistent, so a window may let messages run
// between two of them; randomness comes only through the Draw function handed in, one draw per
// call of it, in the order the rules make them (seeded rounds replay exactly).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/round_story.h"  // RatingCause

namespace ruzoror::game {

constexpr int MaxCells = 250;
constexpr int MinWords = 4;
constexpr int MaxWords = 45;
constexpr int RowWidth = 222;
// `WordIndex` of a cell that merging has retired from its row.
constexpr std::int32_t RetiredWord = 99;

// A uniform integer 0..n-1 from the program's one generator.
using Draw = std::function<int(int)>;

// What a cell is in play. Red cells move; green ones stand where they belong; blue ones hold a
// finished word or a shown answer; retired ones have been merged into a neighbour.
enum class CellState : std::uint8_t { Red, Green, Blue, Retired };

// The penalty timer: waiting out the round's first delay, then taking points every `pop` seconds.
enum class TimerPhase : char { None = '\0', Waiting = 'W', Penalties = 'G' };

// Which part of every word starts in place.
enum class FixedCell : std::uint8_t { First, Middle, Last, Random, NotFirst };

// The sound an event asks for; Silence stops whatever plays.
enum class Sound : std::uint8_t { Silence, GoodDrop, Incorrect, GoodWord, Penalty, TimerStart };

struct tWord {
  std::string Text;        // upper case, as it must be formed on its row
  std::string Definition;  // empty when definitions are not wanted or none exists
};

struct tTile {
  std::int32_t WordIndex = 0;
  std::int32_t Column = 0;
  std::int32_t RowInColumn = 0;
  std::string HomeText;   // what belongs here
  std::string Shown;      // what the cell's tile shows now
  std::string StartText;  // kept as the description has it: set when the cell is made, not read
  CellState State = CellState::Retired;
  std::uint16_t PartCount = 0;
  bool Fixed = false;
  std::string Word;
  // Where the cell's tile stood when the round was ready: kept as the description has them,
  // though nothing reads them.
  std::uint16_t HomeWidth = 0;
  std::uint16_t HomeLeft = 0;
  bool FirstInWord = false;

  bool movable() const { return State == CellState::Red; }
  bool correct() const { return Shown == HomeText; }
};

// One new cell of the board being built, and where its tile starts.
struct TileSetup {
  int Width = 50;
  std::string Text;
  std::string Hint;
  bool FixedAtStart = false;
  int Left = 0;
  int Top = 0;
  int WordIndex = 0;
  int Column = 1;
  int PartCount = 0;
  std::string Word;
  int RowInColumn = 1;
  bool FirstInWord = false;
};

// The word indexes (0-based) at which a board of `words` rows starts a new column.
std::vector<int> ColumnBreaks(int words);

// Whether scrambling may swap the captions of cells i and j: neither may land on its own place.
bool SwapAcceptable(const std::string& captionI, const std::string& homeI,
                    const std::string& captionJ, const std::string& homeJ);

// What one scrambling took: passes over the board, candidates drawn, and the longest search of
// a single cell (bounded by the per-pass allowance).
struct ScrambleReport {
  int Passes = 0;
  int Candidates = 0;
  int LongestSearch = 0;
};

struct RatingChange {
  int Delta = 0;
  int Rating = 0;  // after the change; the rating has no lower bound
  RatingCause Cause = RatingCause::Other;
  bool Lost = false;  // this change ended the round
};

// One thing an operation did that a player sees or hears, in the order it happened.
struct Effect {
  enum class Kind : std::uint8_t { Placed, Rating, Sound, Merged, Completed } What;
  int Cell = 0;     // Placed, Completed: the cell; Merged: the cell the right neighbour joined
  int Retired = 0;  // Merged: the cell that left the row (the later cells moved one place left)
  RatingChange Change{};
  game::Sound Sound = game::Sound::Silence;
};
using Effects = std::vector<Effect>;

// Everything one drop did, as the rules see it.
struct DropOutcome {
  Effects Steps;
  bool Moved = false;  // both cells were red in a round in play: their texts traded places
  bool Won = false;    // the last word was found
  bool Lost = false;   // the rating fell to 0
};

class BoardModel {
 public:
  // Indexed 1..250 as the tiles are numbered; element 0 is unused. Prefer cell(n).
  std::array<tTile, MaxCells + 1> Cells{};
  std::uint16_t CellCount = 0;
  std::vector<tWord> RoundWords;
  // One line per word of the round: the word, ",", its definition.
  std::vector<std::string> WordPool;

  // Scratch of the round builder, kept as the description names it.
  std::array<std::int32_t, 6> PartLengths{};  // 1..5
  std::uint16_t PartTotal = 0;
  std::array<bool, 5> FixedParts{};  // 0..4

  std::uint16_t WordsWanted = 0;
  std::int32_t WordsLeft = 0;
  std::int32_t CluesLeft = 0;
  game::TimerPhase TimerPhase = game::TimerPhase::None;
  bool Building = false;
  bool DragHelpShown = false;
  bool ShowRoundParameters = false;
  // A round is on the board and may still be played: from a finished build until it is won,
  // lost, solved, or replaced. Clue, Solve, drops and the penalty timer act only while it is set.
  bool RoundInPlay = false;
  // The round is being given up: its answers show without a win.
  bool Solving = false;
  // Every row shows its answer in its first cell; the others are out of sight.
  bool AnswersShown = false;

  // At most 100, no lower bound; a change to 0 or below loses the round.
  int Rating = 0;
  // The round's story: every change of the rating from the start on, with its time on `Clock`.
  RoundStory Story;
  // Milliseconds on some counter (the window hands in the platform's tick counter); without one
  // the story's times stay 0.
  std::function<std::uint32_t()> Clock;

  // Round parameters: never reset between rounds, each round starts from what the last left.
  std::int32_t level = 0;
  std::int32_t pop = 0;
  std::int32_t penalty = 0;
  std::int32_t good = 0;
  std::int32_t bad = 0;
  std::int32_t word = 0;
  std::int32_t start = 0;
  std::int32_t delay = 0;
  // What a clue costs. Two points: in a first round a placed part earns one (good), so a clue
  // costs more than the part it places; yet the two points a finished three-part word brings
  // make up for it, so a player with clues to spare can still see a round through with them.
  std::int32_t ClueCost = 2;

  // Cell n, 1..CellCount for the round's cells (1..250 for the table); throws std::out_of_range
  // outside the table.
  tTile& cell(int n) { return Cells[CheckedIndex(n)]; }
  const tTile& cell(int n) const { return Cells[CheckedIndex(n)]; }

  // --- building a round --------------------------------------------------------------------
  // Adds cell CellCount + 1: red, or green when it starts fixed. Throws std::length_error when
  // the table is full, the board unchanged.
  int AddCell(const TileSetup& setup);
  // Marks in FixedParts the one part of an n-part word that starts in place.
  void ChooseFixedParts(int n, FixedCell rule, const Draw& random);
  // The cells one word of the round is cut into by the part lengths (at most five), one of them
  // fixed by the rule: text, fixed, word index, part count, word and first-in-word set (the hint,
  // the word's definition, is the caller's to add);
  // where they stand is the caller's. Sets PartLengths, PartTotal and FixedParts.
  std::vector<TileSetup> CutWord(int wordIndex, const std::vector<int>& lengths, FixedCell rule,
                                 const Draw& random);
  // Swaps the texts of red cells until none shows its own (bounded; see the allowances).
  // `anyLengths`: parts of different lengths may trade places.
  ScrambleReport Scramble(const Draw& random, bool anyLengths);
  // Derives the round parameters from the handicap, starting from what the last round left.
  void ApplyHandicap(int h);
  std::string RoundParameterText(const char* popLabel) const;
  // The old round is over, whether or not a new one can be built.
  void EndRoundForNewGame();
  // A built round starts: play is on.
  void StartPlay();

  // --- the rating and the end of a round ---------------------------------------------------
  // The only way the rating changes: a zero delta resets it; at most 100; at 0 or below the
  // round is lost and its answers show.
  RatingChange AddToRating(int delta, RatingCause cause = RatingCause::Other);
  // Every cell shows its row's whole word, blue.
  void ShowAnswers();
  // The last word is found (or the round given up): play ends. True when a win is to be
  // announced (not while solving).
  bool RoundWon();

  // --- play ----------------------------------------------------------------------------------
  // The texts of two cells trade places.
  void Swap(int source, int target);
  // Scores a swap: cells now in place turn green and earn `good` each, else the move costs
  // `bad`. True when a cell was placed (merging follows).
  bool Score(int source, int target, Effects& out);
  // One merge of two correct neighbours of one word, with the completed word it may make;
  // false when there is none (or play has ended). `random` raises the difficulty.
  bool MergeNext(Effects& out, const Draw& random);
  // Every merge a placed part makes, then the end of the round when no word is left. True when
  // that ends it won.
  bool MergeAll(Effects& out, const Draw& random);
  // A whole drop of `source` on `target` at once: the swap, the score, every merge it makes and
  // the end of the round it may bring. The window runs the same steps one by one, letting
  // messages run between them.
  DropOutcome Drop(int source, int target, const Draw& random);
  // The red cell whose text belongs in `source`, other than itself; `source` itself when it is
  // red but shows its own text already (scrambling can leave one so); 0 when there is none.
  int ClueTarget(int source) const;
  // A red cell that shows its own text turns green and scores as a placed part; false (and
  // nothing happens) for any other cell.
  bool PlaceWhereItStands(int n, Effects& out);
  // Charges a clue given: its cost off the rating, one clue fewer.
  RatingChange ChargeClue();
  // Gives the round up: the answers show, the rating goes to 0, no word is left.
  void Solve();
  // A tick of the penalty timer: the first ends the wait (and gives the interval of the
  // penalties to follow, in seconds, through `nextInterval`), every later one costs `penalty`.
  Effects TimerTick(int& nextInterval);

 private:
  std::uint32_t StoryTime() const;
  void EndStory(RoundOutcome outcome);
  std::uint32_t storyStart_ = 0;
  static std::size_t CheckedIndex(int n) {
    if (n < 1 || n > MaxCells) ThrowBadCell(n);
    return static_cast<std::size_t>(n);
  }
  [[noreturn]] static void ThrowBadCell(int n);
};

// A board from a short text: rows separated by ";", parts by blanks; a part is its text (what
// belongs there), "=SHOWN" when it shows another text, and "*" when it is fixed (green).
// "C* A=T T=A ; DO G*" is a row CAT with C fixed and A and T swapped, then a row DOG.
struct NotedCell {
  TileSetup Setup;    // Text, Hint ("the meaning of WORD"), FixedAtStart, WordIndex, PartCount,
                      // Word and FirstInWord; placing the row on the board is the caller's
  std::string Shown;  // empty when it shows its own text
};
// The rows of a notation; throws std::length_error for more parts than the board holds.
std::vector<std::vector<NotedCell>> ParseBoardRows(const std::string& notation);
// A round in play on the board of a notation, rows in one column: WordsLeft and WordsWanted the
// number of rows, RoundWords their words; the rating and the parameters as given.
void SetUpModel(BoardModel& board, const std::string& notation);
// The model in the same notation: retired cells left out, a blue cell as its text and "#", and
// once the answers show, each row as its answer.
std::string DescribeModel(const BoardModel& board);

}  // namespace ruzoror::game
