// The round model: the words of a round, the cells they are cut into and what each cell shows,
// the rating, the round parameters, the clues and the penalty timer's phase, with the rules that
// change them. It owns the round: its state is private and changes only through the operations
// below, which the main window calls for every key, drop, click, command and timer tick, and the
// soak calls alike. It knows no window, control or platform service: the window shows the effects
// each operation reports as captions, colours, sounds and timer restarts.
//
// Contracts: every operation leaves the model consistent, so a window may let messages run
// between two of them, or inside one through its step hook; randomness comes only through the
// Draw function handed in, one draw per call of it, in the order the rules make them (seeded
// rounds replay exactly).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "rules/round_story.h"  // RatingCause

namespace ruzoror::rules {

constexpr int MaxCells = 250;
constexpr int MinWords = 4;
constexpr int MaxWords = 45;
constexpr int RowWidth = 222;
// `WordIndex` of a cell that merging has retired from its row.
constexpr std::int32_t RetiredWord = 99;

// A uniform integer 0..n-1 from the program's one generator.
using Draw = std::function<int(int)>;

// What a cell is in play. Red cells move; green ones stand where they belong; blue ones hold a
// finished word; retired ones have been merged into a neighbour. Answers are the words the player
// did not find, shown when the round is lost or given up.
enum class CellState : std::uint8_t { Red, Green, Blue, Retired, Answer };

// The penalty timer: waiting out the round's first delay, then taking points every `pop` seconds.
enum class TimerPhase : char { None = '\0', Waiting = 'W', Penalties = 'G' };

// Which part of every word starts in place.
enum class FixedCell : std::uint8_t { First, Middle, Last, Random, NotFirst };

// The sound an event asks for; Silence stops whatever plays.
enum class Sound : std::uint8_t { Silence, GoodDrop, Incorrect, GoodWord, Penalty, TimerStart };

// How a word of the round stands, for the result a player shares: not found yet (a clue may
// already have placed a part of it), found by the player's own moves, or found after a clue
// placed a part of it.
enum class WordMark : std::uint8_t { NotFound, Clued, ByMoves, WithClue };

struct tWord {
  std::string Text;        // upper case, as it must be formed on its row
  std::string Definition;  // empty when definitions are not wanted or none exists
};

struct tTile {
  std::int32_t WordIndex = 0;
  std::int32_t Column = 0;
  std::int32_t RowInColumn = 0;
  std::string HomeText;  // what belongs here
  std::string Shown;     // what the cell's tile shows now
  CellState State = CellState::Retired;
  std::uint16_t PartCount = 0;
  bool Fixed = false;
  std::string Word;
  bool FirstInWord = false;

  bool movable() const { return State == CellState::Red; }
  bool correct() const { return Shown == HomeText; }
};

// One new cell of the board being built: what it holds and where it stands on the board.
struct TileSetup {
  std::string Text;
  std::string Hint;
  bool FixedAtStart = false;
  int WordIndex = 0;
  int Column = 1;
  int PartCount = 0;
  std::string Word;
  int RowInColumn = 1;
  bool FirstInWord = false;
};

// Where row `i` (from 0) of a board of `rows` rows stands: its column and its row in that
// column, both from 1. Large boards stand in two or three columns.
struct RowPlace {
  int Column = 1;
  int RowInColumn = 1;
};
RowPlace BoardRowPlace(int rows, int i);
// The number of columns a board of `rows` rows stands in.
int BoardColumns(int rows);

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
  // Answers: every cell shows its row's word (the last word was found); Won: the round is won.
  enum class Kind : std::uint8_t {
    Swapped,
    Placed,
    Rating,
    Sound,
    Merged,
    Completed,
    Answers,
    Won
  } What;
  // Placed, Completed: the cell; Merged: the cell the right neighbour joined; Swapped: the
  // dropped cell.
  int Cell = 0;
  // Merged: the cell that left the row (the later cells moved one place left); Swapped: the cell
  // it was dropped on.
  int Retired = 0;
  RatingChange Change{};
  rules::Sound Sound = rules::Sound::Silence;
};
using Effects = std::vector<Effect>;

// What the rules see of a dropped part and where it landed, in the order it happened.
struct DropOutcome {
  Effects Steps;
  bool Moved = false;  // both cells were red in a round in play: their texts traded places
  bool Won = false;    // the last word was found
  bool Lost = false;   // the rating fell to 0
};

// Where an operation stops between two of its steps, so that the window can show what the step
// did and let pending messages run. Anything may happen meanwhile (a tick, Solve, another move, a
// new round): the operation looks again and goes on only with a round still in play, and with
// the cells it moves still red.
enum class Stage : std::uint8_t {
  Moving,   // a drop is about to swap: nothing has changed yet
  Swapped,  // the two texts traded places
  Scored,   // the move was scored: parts placed, or the cost of a bad move
  Merged,   // two neighbours merged, with the word it may have completed
  Ended,    // the last word was found: the answers show (Solve may still come in), then the win
  Picking,  // a clue is about to test its next random pick
};
// Hears each stage with the effects of the step just done (none for Moving and Picking).
using StepHook = std::function<void(Stage, const Effects&)>;

// What one clue did.
struct ClueOutcome {
  bool Given = false;  // counted and charged; false leaves everything as it was
  int Source = 0;      // the red cell picked, 0 when 99 picks found none
  int Target = 0;      // the cell whose text belongs in Source (Source itself when it already
                       // shows its own text; 0 when no red cell shows it)
  DropOutcome Drop;    // the move it made, the placing where it stood among them
  RatingChange Charge;
};

// What a tick of the penalty timer did.
struct TickOutcome {
  bool InPlay = false;   // false: no round to time, and the timer should stop
  int NextInterval = 0;  // seconds between the penalties from now on; 0 leaves it as it is
  Effects Steps;
};

// The round parameters: whole numbers of rating points or seconds, derived from the handicap.
struct RoundParameters {
  std::int32_t level = 0;
  std::int32_t pop = 0;
  std::int32_t penalty = 0;
  std::int32_t good = 0;
  std::int32_t bad = 0;
  std::int32_t word = 0;
  std::int32_t start = 0;
  std::int32_t delay = 0;
};

// How a round begins once its board is built.
struct RoundStart {
  int Handicap = 0;        // -3 (easier) .. +3 (harder)
  bool ManyClues = false;  // the marker file is in the program folder: 999 clues
  bool Relaxed = false;    // relaxed play: the penalty timer never runs
  // The parameters start from a new program's instead of from what the last round left: a
  // round every player must meet alike (the Round of the Day).
  bool FreshParameters = false;
};
struct RoundBegun {
  RoundParameters Before;  // the parameters the last round left, at level 1
  RoundParameters After;   // those of this round
  RatingChange Start;
};

// What New Game asks of a round: how many words, how they are cut, which part of each starts
// in place, and how the round begins.
struct RoundRequest {
  int Words = 0;
  int Letters = 0;               // of every word; 0 with no split format chosen
  std::vector<int> PartLengths;  // the split format's parts, at most five
  FixedCell Fixed = FixedCell::First;
  bool AnyLengths = false;  // scrambling may trade parts of different lengths
  RoundStart Start;
};

// Draws up to `count` distinct words of `letters` letters for a round, handing each to `drawn`
// as it is taken: all of them, or none when the list has too few.
using WordSource = std::function<std::vector<tWord>(
    int letters, int count, const std::function<void(const tWord&)>& drawn)>;

// Where a build stops between two of its steps, so that the window can show what the step did
// and let pending messages run. A build asked for meanwhile is refused; nothing else plays,
// since no round is in play until the build is over.
enum class BuildStage : std::uint8_t {
  Started,    // the words are about to be drawn, the pool emptied (a build: the last round ended)
  Drawing,    // a word was drawn, and the rating counted it (Change)
  Drawn,      // the draw is over: the round's words are in, or none when there were too few
  Cut,        // cell `Cell` was added to the board, where it stands, red or green
  Scrambled,  // the red cells' texts were scrambled
  Ready,      // the round has begun (Begun, Change: its start rating), not yet in play
  Ending,     // the build is about to end, with a round or without one
};
struct BuildStep {
  int Cell = 0;
  RatingChange Change{};
  const RoundBegun* Begun = nullptr;
};
using BuildHook = std::function<void(BuildStage, const BuildStep&)>;

// What a build did.
struct RoundBuilt {
  bool Began = false;  // false: another build was under way, and nothing changed
  bool Built = false;  // a round is on the board and in play
  int Columns = 1;     // the board's columns of rows
  ScrambleReport Scramble;
  RoundBegun Begun;
};

// The whole state of a round. The model alone writes it; the window and the soak read it through
// the model's accessors. Test positions are written by the test support's board notation.
struct RoundState {
  // Indexed 1..250 as the tiles are numbered; element 0 is unused.
  std::array<tTile, MaxCells + 1> Cells{};
  std::uint16_t CellCount = 0;
  std::vector<tWord> RoundWords;
  // One line per word of the round: the word, ",", its definition.
  std::vector<std::string> WordPool;

  // Scratch of the round's build, kept as the description names it.
  std::array<std::int32_t, 6> PartLengths{};  // 1..5
  std::uint16_t PartTotal = 0;
  std::array<bool, 5> FixedParts{};  // 0..4

  std::uint16_t WordsWanted = 0;
  std::int32_t WordsLeft = 0;
  std::int32_t CluesLeft = 0;
  rules::TimerPhase TimerPhase = rules::TimerPhase::None;
  // New Game is building a round: a second one waits its turn.
  bool Building = false;
  // A round is on the board and may still be played: from a finished build until it is won,
  // lost, solved, or replaced. Clue, Solve, drops and the penalty timer act only while it is set.
  bool RoundInPlay = false;
  // The round is being given up: its answers show without a win.
  bool Solving = false;
  // Every row shows its answer in its first cell; the others are out of sight.
  bool AnswersShown = false;
  // Counts the builds begun: an operation that let messages run knows whether its round is
  // still the one on the board.
  std::uint32_t RoundNumber = 0;
  // Relaxed play: the round takes no time penalties.
  bool Relaxed = false;
  // The penalty timer is held (game paused, a dialog open) with this many milliseconds left.
  bool TimerHeld = false;
  int PenaltyTimeLeft = 0;

  // One per word of the round, from the start of play.
  std::vector<WordMark> Marks;

  // At most 100, no lower bound; a change to 0 or below loses the round.
  int Rating = 0;
  // The round's story: every change of the rating from the start on, with its time.
  RoundStory Story;

  // Never reset between rounds: each round starts from what the last left.
  RoundParameters Parameters;
  // What a clue costs. Two points: in a first round a placed part earns one (good), so a clue
  // costs more than the part it places; yet the two points a finished three-part word brings
  // make up for it, so a player with clues to spare can still see a round through with them.
  std::int32_t ClueCost = 2;
};

// Why a kept round cannot be played on. The rules know no catalogue: the reason is an English form
// with placeholders (%1, %2, ...) and its values, which the window translates and fills; what()
// is the English, filled.
class RoundRefused : public std::invalid_argument {
 public:
  RoundRefused(const char* form, std::vector<std::string> values);
  const char* Form;
  std::vector<std::string> Values;
};

class BoardModel {
 public:
  // --- reading the round ----------------------------------------------------------------------
  // Cell n, 1..CellCount for the round's cells (1..250 for the table); throws std::out_of_range
  // outside the table.
  const tTile& cell(int n) const { return s_.Cells[CheckedIndex(n)]; }
  int CellCount() const { return s_.CellCount; }
  const std::vector<tWord>& RoundWords() const { return s_.RoundWords; }
  const std::vector<std::string>& WordPool() const { return s_.WordPool; }
  const std::array<bool, 5>& FixedParts() const { return s_.FixedParts; }
  int WordsWanted() const { return s_.WordsWanted; }
  int WordsLeft() const { return s_.WordsLeft; }
  int CluesLeft() const { return s_.CluesLeft; }
  rules::TimerPhase TimerPhase() const { return s_.TimerPhase; }
  bool Building() const { return s_.Building; }
  bool RoundInPlay() const { return s_.RoundInPlay; }
  bool Solving() const { return s_.Solving; }
  bool AnswersShown() const { return s_.AnswersShown; }
  bool TimerHeld() const { return s_.TimerHeld; }
  bool Relaxed() const { return s_.Relaxed; }
  int PenaltyTimeLeft() const { return s_.PenaltyTimeLeft; }
  int Rating() const { return s_.Rating; }
  const RoundStory& Story() const { return s_.Story; }
  const std::vector<WordMark>& Marks() const { return s_.Marks; }
  const RoundParameters& Parameters() const { return s_.Parameters; }
  int level() const { return s_.Parameters.level; }
  int pop() const { return s_.Parameters.pop; }
  int penalty() const { return s_.Parameters.penalty; }
  int good() const { return s_.Parameters.good; }
  int bad() const { return s_.Parameters.bad; }
  int word() const { return s_.Parameters.word; }
  int start() const { return s_.Parameters.start; }
  int delay() const { return s_.Parameters.delay; }
  int ClueCost() const { return s_.ClueCost; }
  // A clue can be asked for: a round in play with words left and clues left (what it costs
  // against the rating is the clue's own test).
  bool CluesToGive() const { return s_.RoundInPlay && s_.WordsLeft != 0 && s_.CluesLeft > 0; }
  // ... and one may be given now: it would not use up the whole rating.
  bool ClueAffordable() const { return CluesToGive() && s_.ClueCost < s_.Rating; }

  // Milliseconds on some counter for the story's times (the window hands in the platform's tick
  // counter); without one they stay 0.
  void SetClock(std::function<std::uint32_t()> clock) { clock_ = std::move(clock); }

  // --- building a round ---------------------------------------------------------------------
  // New Game: the round on the board ends, the words are drawn from `words` (the rating counts
  // them), cut into cells by the request's parts with one fixed by its rule (drawing from `deal`),
  // placed in rows and columns, the red texts scrambled (with `deal`), and the round begun and put
  // in play. `step` hears each stage, so the window may show it and let messages run; a build
  // asked for meanwhile is refused (Began false, nothing changed). Too few words leave no round in
  // play and an empty board. Should anything throw, the build is over all the same.
  RoundBuilt BuildRound(const RoundRequest& request, const WordSource& words, const Draw& deal,
                        const BuildHook& step = {});
  // The build's draw alone, as the build makes it: the round's words and pool emptied, then drawn
  // from `words`, the rating counting them from 0; `step` hears Started, Drawing and Drawn. True
  // when enough words were found.
  bool DrawRoundWords(int count, int letters, const WordSource& words, const BuildHook& step = {});

  // --- play -----------------------------------------------------------------------------------
  // Red `source` dropped on red `target`: their texts trade places, cells that land in place
  // turn green and score `good` (else the move costs `bad`), correct neighbours of one word
  // merge, a word in one cell turns blue and scores, and the last one wins the round. `step`
  // hears each stage; a drop of a cell on itself, or of a cell that is not red, or in no round
  // in play, changes nothing.
  DropOutcome Drop(int source, int target, const Draw& random, const StepHook& step = {});
  // A clue: a red cell picked at random (at most 99 picks, `step` hearing each), the red cell
  // that shows its text dropped on it (or, when it shows its own, placed where it stands), then
  // its cost charged and one clue fewer. Nothing happens when no clue can be given, when it
  // would use up the whole rating, or when no pick finds a red cell.
  ClueOutcome GiveClue(const Draw& random, const StepHook& step = {});
  // The red cell whose text belongs in `source`, other than itself; `source` itself when it is
  // red but shows its own text already (scrambling can leave one so); 0 when there is none.
  int ClueTarget(int source) const;
  // Gives the round up: the answers show, the rating goes to 0, no word is left. False (and
  // nothing happens) with no round in play.
  bool Solve();
  // A tick of the penalty timer: the first ends the wait and gives the interval of the penalties
  // to follow; every later one costs `penalty`. A relaxed round is not timed: the timer stops.
  TickOutcome TimerTick();
  // The penalty timer stops with `millisecondsLeft` to go (the game paused, a dialog open);
  // false with no round in play or a timer already held.
  bool HoldTimer(int millisecondsLeft);
  // The hold ends: the time it had left, to go on with, while its round is still in play.
  std::optional<int> ReleaseTimer();

  // --- the rating and the end of a round ----------------------------------------------------
  // The only way the rating changes: a zero delta resets it; at most 100; at 0 or below the
  // round is lost and its answers show.
  RatingChange AddToRating(int delta, RatingCause cause = RatingCause::Other);
  // The story of a round that ended, once: true the first time it is asked for after the end,
  // and it is then marked kept.
  bool KeepStory();

  // --- a round kept between runs ------------------------------------------------------------
  // The whole state, as a round is kept; and how long the round has been played by the story's
  // clock.
  const RoundState& State() const { return s_; }
  std::uint32_t PlayedTime() const { return StoryTime(); }
  // A kept round is on the board and in play again, its story going on from `playedTime`, its
  // timer to go on with PenaltyTimeLeft(). Throws RoundRefused saying why when `state` is no
  // round that can be played on (the model is then unchanged). The window keeps its own flags.
  void RestoreRound(RoundState state, std::uint32_t playedTime);

 private:
  friend struct BoardModelAccess;  // the tests' board notation sets up positions
  // The steps of a build, in BuildRound's order.
  bool BeginBuild();
  void EndBuild();
  void BeginDraw(int wordsWanted);
  RatingChange AddDrawnWord(const std::string& word, const std::string& definition);
  void EndDraw(std::vector<tWord> words);
  void ClearCells();
  // Adds cell CellCount + 1: red, or green when it starts fixed. Throws std::length_error when
  // the table is full, the board unchanged.
  int AddCell(const TileSetup& setup);
  // Marks in FixedParts the one part of an n-part word that starts in place.
  void ChooseFixedParts(int n, FixedCell rule, const Draw& random);
  // The cells one word of the round is cut into by the part lengths (at most five), one of them
  // fixed by the rule: text, fixed, word index, part count, word, first-in-word and hint (the
  // word's definition) set; where they stand is the caller's. Sets PartLengths, PartTotal and
  // FixedParts.
  std::vector<TileSetup> CutWord(int wordIndex, const std::vector<int>& lengths, FixedCell rule,
                                 const Draw& random);
  // Swaps the texts of red cells until none shows its own (bounded; see the allowances).
  // `anyLengths`: parts of different lengths may trade places.
  ScrambleReport Scramble(const Draw& random, bool anyLengths);
  // The round's parameters from the handicap at level 1, its rating from their start, its clues
  // (999 with the marker), and the penalty timer waiting out its first delay (a relaxed round's
  // timer never starts).
  RoundBegun BeginRound(const RoundStart& start);
  // The built round is played from now on.
  void StartPlay();
  // Every cell shows its row's whole word, blue.
  void ShowAnswers();
  void ApplyHandicap(int h);
  void Swap(int source, int target);
  bool Score(int source, int target, Effects& out);
  bool MergeNext(Effects& out, const Draw& random);
  bool PlaceWhereItStands(int n, Effects& out);
  class Reporter;
  // Every merge a placed part makes, then the round won when no word is left.
  void MergeAndFinish(std::uint32_t round, DropOutcome& outcome, const Draw& random,
                      Reporter& report);
  bool RoundWon();
  tTile& at(int n) { return s_.Cells[CheckedIndex(n)]; }
  const tTile& at(int n) const { return s_.Cells[CheckedIndex(n)]; }
  // The round `round` is still on the board and in play.
  bool StillPlaying(std::uint32_t round) const { return s_.RoundNumber == round && s_.RoundInPlay; }
  std::uint32_t StoryTime() const;
  void EndStory(RoundOutcome outcome);

  RoundState s_;
  std::function<std::uint32_t()> clock_;
  std::uint32_t storyStart_ = 0;
  static std::size_t CheckedIndex(int n) {
    if (n < 1 || n > MaxCells) ThrowBadCell(n);
    return static_cast<std::size_t>(n);
  }
  [[noreturn]] static void ThrowBadCell(int n);
};

// The parameters as the round-parameter message shows them: "level=1 pop=30 penalty=-1 ...",
// `popLabel` naming pop.
std::string RoundParameterText(const RoundParameters& p, const char* popLabel);

}  // namespace ruzoror::rules
