// The player's records: the best won rounds for each split format and word count, and the totals
// of every round played. Kept in the user's data folder as JSON (see HonorRollFile) and read,
// changed and written back in one locked step for each round that ends, so that two copies of the
// program running at once lose nothing of each other's.
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "game/round_model.h"

namespace ruzoror::game {

// The records file in the user's data folder, and the names a file it cannot use is kept under.
inline constexpr const char* HonorRollFile = "honor-roll.json";
inline constexpr const char* DamagedHonorRollFile = "honor-roll.damaged.json";
inline constexpr const char* NewerHonorRollFile = "honor-roll.newer.json";
// The layout of the file this program writes; a file of a later one is not ours to change. The
// first layout knows no relaxed rounds: a file without them is still written in it, so that an
// older copy of the program goes on reading it, and one with them in the second, which an older
// copy sets aside rather than rank them among timed rounds.
// The third adds the days of the Round of the Day: a file that holds none stays in the layout its
// rounds need, and one that holds some is set aside by an older copy, which would otherwise write
// it back without them and break the player's streak.
// The fourth adds the homes whose records were merged in: an older copy would write the file back
// without them, and their rounds counted in the totals would be lost.
inline constexpr int HonorRollVersion = 4;
inline constexpr int DaysHonorRollVersion = 3;
inline constexpr int RelaxedHonorRollVersion = 2;
inline constexpr int TimedOnlyHonorRollVersion = 1;
// Rounds kept for each split format and word count.
inline constexpr std::size_t HonorRollPlaces = 10;

struct RoundRecord {
  std::string Date;    // local time the round ended, "2024-05-01 14:03"
  std::string List;    // the word list's name (Windows-1252, as the game holds it)
  std::string Format;  // the split format's caption, "5 letters: 1-2-2"
  int Words = 0;
  int Handicap = 0;
  RoundOutcome Outcome = RoundOutcome::Won;
  int Rating = 0;  // the rating the round ended with
  std::uint32_t Milliseconds = 0;
  int Moves = 0;
  int Clues = 0;
  bool Relaxed = false;  // played without time penalties: ranked in tables of their own
  RoundStory Story;
};

struct RecordTotals {
  int Played = 0;
  int Won = 0;
  int Lost = 0;
  int Solved = 0;
  int CurrentRun = 0;  // wins in a row up to the last round
  int BestRun = 0;
  bool operator==(const RecordTotals&) const = default;
};

// One day's Round of the Day: its date, and how it ended. A day is noted as the round begins
// (InPlay), so that it is played once, and then takes the round's end; one never finished stays
// InPlay and counts as not won. One whose round left the board unfinished (another round took
// its place, or the game closed without keeping it) is InPlay and Ended: it can no longer be
// finished, today included.
struct DayRecord {
  std::string Date;    // the local calendar date, "2024-05-01"
  std::string Format;  // the split format's caption
  int Words = 0;
  RoundOutcome Outcome = RoundOutcome::InPlay;
  int Rating = 0;
  std::uint32_t Milliseconds = 0;
  int Clues = 0;
  // One mark per word, in the board's order: how each was found (see DayMarkKeys).
  std::vector<WordMark> Marks;
  // Played without the penalty timer (Relaxed Play on): the result and the calendar say so.
  bool Relaxed = false;
  // Left unfinished for good: its round is no longer on the board nor kept (InPlay only).
  bool Ended = false;
  bool operator==(const DayRecord&) const = default;
};

// Whether `a` ranks above `b` in a table: the higher rating; then the quicker round; then fewer
// moves; then fewer clues. A round equal in all of them ranks below the one already there.
bool RanksAbove(const RoundRecord& a, const RoundRecord& b);

struct HonorRoll {
  // The tables one after another: by format caption, then word count, then rank.
  std::vector<RoundRecord> Best;
  RecordTotals Totals;
  // The days the Round of the Day was played, oldest first, one record a date.
  std::vector<DayRecord> Days;

  // Counts an ended round in the totals and puts a won round into its table when it ranks among
  // the best HonorRollPlaces, dropping the one it pushes out. Its place (1 = best), or 0 when it
  // made no table.
  int Add(const RoundRecord& round);
  // One table, best first.
  std::vector<const RoundRecord*> Table(const std::string& format, int words,
                                        bool relaxed = false) const;
  // The record of the day `date`, or nullptr.
  const DayRecord* Day(const std::string& date) const;
  // Notes a day begun, once: false (and nothing changes) when the date has a record already.
  bool BeginDay(const DayRecord& day);
  // A day's round ended: its record takes the result, unless that day already has one. A day
  // left unfinished takes a result still, should its round have been kept elsewhere and
  // finished there (another copy's board).
  void EndDay(const DayRecord& day);
  // Puts a won round into its table when it ranks among the best, counting nothing: its place,
  // or 0.
  int Place(const RoundRecord& round);

  // This home's name in records it exports (made the first time it exports or imports), and the
  // totals of the other homes whose records were imported, by their names. A home's totals only
  // grow: importing the same records twice, or records that came back by way of another home,
  // counts nothing twice.
  std::string Home;
  std::vector<std::pair<std::string, RecordTotals>> OtherHomes;
  // The totals of every home together (the current run is this home's).
  RecordTotals AllTotals() const;
};

// What an import took: won rounds new to the tables, days new or better than this home's, and
// homes whose totals were new or grew.
struct MergeCount {
  int Rounds = 0;
  int Days = 0;
  int Homes = 0;
  bool operator==(const MergeCount&) const = default;
};
// Merges records exported by another home into `into`: each won round not already listed goes
// into its table where it ranks; each day not played here is taken, and a day played in both
// keeps the better result (won before not won, then the higher rating, then the quicker time);
// the other homes' totals are kept beside this home's, each the larger of what the two files
// say. Records without a home's name (a records file copied as it was) are named by their
// content.
MergeCount MergeRecords(HonorRoll& into, const HonorRoll& from);

// The file could not be read as records: damaged (DamagedRecords) or of a later layout
// (NewerRecords); the message says why.
class RecordsError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
class DamagedRecords : public RecordsError {
 public:
  using RecordsError::RecordsError;
};
class NewerRecords : public RecordsError {
 public:
  using RecordsError::RecordsError;
};

// The records as the file holds them: UTF-8 JSON, indented, with a "version".
std::string RecordsToJson(const HonorRoll& roll);
// Throws DamagedRecords or NewerRecords.
HonorRoll RecordsFromJson(const std::string& bytes);

// A story's events as the records keep them, "0 start 30, 5200 good 1, ...", and back again,
// each rating following from the changes before it. Throws DamagedRecords.
std::string StoryEventsText(const RoundStory& story);
std::vector<StoryEvent> StoryEventsFromText(const std::string& text);

// The marks of a round's words as the files keep them, a letter a word ("mmwn"), and back again.
// Throws DamagedRecords.
std::string MarksText(const std::vector<WordMark>& marks);
std::vector<WordMark> MarksFromText(const std::string& text);

// How deep the arrays and objects of a JSON text nest, strings skipped; stops counting past
// `limit`. A parser that follows a file into thousands of levels runs out of stack: the files
// the game reads are refused before that.
int JsonDepth(const std::string& text, int limit);

// "5:07" or "1:02:33" for a round's time.
std::string RoundTime(std::uint32_t milliseconds);

}  // namespace ruzoror::game
