/*
 * Sums a round's rating changes by cause, writes those sums as the totals line, and maps each
 * cause to and from its short key in the records file. The Causes table drives all of this. Its
 * order is the order of the totals line. Its first PlayKinds entries are always shown, and the
 * entries up to TotalledKinds are shown only when they occurred. Its keys serve both lookups.
 * TotalsLine calls Total once per kind, and each call scans every event.
 */
#include "rules/round_story.h"

#include <array>
#include <utility>

namespace ruzoror::rules {

namespace {
constexpr char EnDash = '\x96';

// Key is the records file's name for the cause; One and Many are the singular and plural that the
// totals line picks by count.
struct CauseName {
  RatingCause Cause;
  const char* Key;
  const char* One;
  const char* Many;
};
// The order of the totals line.
constexpr std::array<CauseName, 10> Causes{{
    {RatingCause::GoodDrop, "good", "good drop", "good drops"},
    {RatingCause::BadDrop, "bad", "bad drop", "bad drops"},
    {RatingCause::Word, "word", "word", "words"},
    {RatingCause::Clue, "clue", "clue", "clues"},
    {RatingCause::Penalty, "penalty", "penalty", "penalties"},
    {RatingCause::Solve, "solve", "give-up", "give-ups"},
    {RatingCause::Other, "other", "other change", "other changes"},
    {RatingCause::Reset, "reset", "reset", "resets"},
    {RatingCause::Start, "start", "start", "starts"},
    {RatingCause::WordDrawn, "drawn", "word drawn", "words drawn"},
}};
// Entries below this index appear in the line even with a count of 0.
constexpr std::size_t PlayKinds = 5;
constexpr std::size_t TotalledKinds = 8;  // the start is where the line begins, not a change
}  // namespace

// A linear scan that sums Change over matching events. An absent cause or an empty story gives {0,
// 0}.
StoryTotal RoundStory::Total(RatingCause cause) const {
  StoryTotal total;
  for (const StoryEvent& e : Events) {
    if (e.Cause != cause) continue;
    ++total.Count;
    total.Points += e.Change;
  }
  return total;
}

std::string SignedPoints(int points) {
  if (points > 0) return "+" + std::to_string(points);
  // The en dash byte goes before the magnitude: -5 gives the dash then "5".
  if (points < 0) return EnDash + std::to_string(-static_cast<long>(points));
  return "0";
}

std::string RoundStory::TotalsLine() const {
  std::string line;
  for (std::size_t k = 0; k < TotalledKinds; ++k) {
    const CauseName& name = Causes[k];
    const StoryTotal total = Total(name.Cause);
    // With no give-ups, Solve (k = 5) is skipped, but zero good drops still reads "0 good drops
    // 0".
    if (k >= PlayKinds && total.Count == 0) continue;
    if (!line.empty()) line += ", ";
    line += std::to_string(total.Count) + " " + (total.Count == 1 ? name.One : name.Many) + " " +
            SignedPoints(total.Points);
  }
  return line;
}

const char* CauseKey(RatingCause cause) {
  for (const CauseName& name : Causes)
    if (name.Cause == cause) return name.Key;
  // A cause missing from the table is written as "other".
  return "other";
}

RatingCause CauseOfKey(const std::string& key) {
  for (const CauseName& name : Causes)
    if (key == name.Key) return name.Cause;
  // Matching is exact. An unknown key, like "other" itself, reads as Other.
  return RatingCause::Other;
}

}  // namespace ruzoror::rules
