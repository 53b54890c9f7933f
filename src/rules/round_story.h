// The story of a round: every change of its rating, why it came and when, from the start the
// handicap gave it to the round's end, and what the changes of each kind came to. The round model
// writes it as it plays; the windows show it as a chart and a line of totals, and the records
// keep it for the rounds they list.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ruzoror::rules {

// Why the rating moved.
enum class RatingCause : std::uint8_t {
  Reset,
  Start,
  WordDrawn,
  GoodDrop,
  BadDrop,
  Word,
  Clue,
  Penalty,
  Other,
  Solve  // the round given up: the rating goes to 0
};

enum class RoundOutcome : std::uint8_t { InPlay, Won, Lost, Solved };

struct StoryEvent {
  std::uint32_t Time = 0;  // milliseconds since the round started
  RatingCause Cause = RatingCause::Other;
  // How far the rating moved: the rating after less the rating before. A good drop at 100 moves
  // it by nothing, whatever the drop was worth, so the changes always add up to the rating.
  int Change = 0;
  int Rating = 0;  // after the change
};

// What the changes of one cause came to.
struct StoryTotal {
  int Count = 0;
  int Points = 0;
  bool operator==(const StoryTotal&) const = default;
};

struct RoundStory {
  // The first is the start (the handicap's rating, at time 0); none before a round has started.
  std::vector<StoryEvent> Events;
  RoundOutcome Outcome = RoundOutcome::InPlay;
  std::uint32_t EndTime = 0;  // when the round was won, lost or given up
  int Moves = 0;              // swaps on the board, a clue's among them
  // Written to the player's records: a round is recorded once, however it is told it ended.
  bool Kept = false;
  // Played without time penalties.
  bool Relaxed = false;

  bool started() const { return !Events.empty(); }
  int StartRating() const { return Events.empty() ? 0 : Events.front().Rating; }
  int FinalRating() const { return Events.empty() ? 0 : Events.back().Rating; }
  StoryTotal Total(RatingCause cause) const;
  // The changes after the start, by kind, as
  // "12 good drops +14, 5 bad drops –5, 3 words +6, 2 clues –4, 9 penalties –9": the five kinds
  // of play always, then a give-up and other changes when there were any. Windows-1252 text:
  // the minus sign is the en dash (0x96), the nearest the code page has.
  std::string TotalsLine() const;
};

// A signed number as the story writes it: "+14", "–5" (en dash), "0".
std::string SignedPoints(int points);
// The short name of a cause in the records file ("good", "bad", "word" ...) and back; Other for a
// name it does not know.
const char* CauseKey(RatingCause cause);
RatingCause CauseOfKey(const std::string& key);

}  // namespace ruzoror::rules
