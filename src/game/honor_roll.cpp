#include "game/honor_roll.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/excerpt.h"
#include "platform/files.h"

namespace ruzoror::game {

// Fields stay in the order written, the version first: the file is read by people too.
using json = nlohmann::ordered_json;

namespace {

// The game's text is Windows-1252; JSON is UTF-8. The file-name conversions are that very pair.
std::string Utf8(const std::string& text) {
  return platform::fileNameFromText(text);
}
std::string Text(const std::string& utf8) {
  return platform::textFromFileName(utf8);
}

// Bytes of the file as a reason quotes them: a short, printable excerpt, still UTF-8.
std::string Quoted(const std::string& utf8) {
  return "\"" + Utf8(platform::Excerpt(Text(utf8))) + "\"";
}

// The JSON reader's message quotes all it read of the token it stopped in ("last read: '...'"),
// which may be most of the file: its end, where the reading stopped, is excerpt enough.
std::string ShortParseError(const std::string& message) {
  static constexpr std::string_view LastRead = "; last read: '";
  const auto from = message.find(LastRead);
  if (from == std::string::npos) return message;
  const auto start = from + LastRead.size();
  auto end = message.rfind("'; expected ");
  if (end == std::string::npos || end < start) end = message.size() - 1;
  if (end < start || message[end] != '\'') return message;
  return message.substr(0, start) +
         Utf8(platform::ExcerptOfEnd(Text(message.substr(start, end - start)))) +
         message.substr(end);
}

const char* OutcomeKey(RoundOutcome outcome) {
  switch (outcome) {
    case RoundOutcome::Won:
      return "won";
    case RoundOutcome::Lost:
      return "lost";
    case RoundOutcome::Solved:
      return "solved";
    case RoundOutcome::InPlay:
      break;
  }
  return "in play";
}

RoundOutcome OutcomeOfKey(const std::string& key) {
  if (key == "won") return RoundOutcome::Won;
  if (key == "lost") return RoundOutcome::Lost;
  if (key == "solved") return RoundOutcome::Solved;
  if (key == "in play") return RoundOutcome::InPlay;
  throw DamagedRecords("a round ended " + Quoted(key));
}

// A story's events in one line of "milliseconds cause change" separated by ", ": a round has
// hundreds of them, and the ratings follow from the changes.
json StoryToJson(const RoundStory& story) {
  std::string events;
  for (const StoryEvent& e : story.Events) {
    if (!events.empty()) events += ", ";
    events += std::to_string(e.Time) + " " + CauseKey(e.Cause) + " " + std::to_string(e.Change);
  }
  return {{"outcome", OutcomeKey(story.Outcome)},
          {"end", story.EndTime},
          {"moves", story.Moves},
          {"events", events}};
}

RoundStory StoryFromJson(const json& j) {
  RoundStory story;
  story.Outcome = OutcomeOfKey(j.at("outcome").get<std::string>());
  story.EndTime = j.at("end").get<std::uint32_t>();
  story.Moves = j.at("moves").get<int>();
  int rating = 0;
  std::istringstream events(j.at("events").get<std::string>());
  for (std::string text; std::getline(events, text, ',');) {
    std::istringstream fields(text);
    StoryEvent event;
    std::string cause, rest;
    if (!(fields >> event.Time >> cause >> event.Change) || (fields >> rest))
      throw DamagedRecords("a story event reads " + Quoted(text));
    event.Cause = CauseOfKey(cause);
    rating += event.Change;
    event.Rating = rating;
    story.Events.push_back(event);
  }
  story.Kept = true;
  return story;
}

json RoundToJson(const RoundRecord& r) {
  return {
      {"date", r.Date},     {"list", Utf8(r.List)},           {"format", Utf8(r.Format)},
      {"words", r.Words},   {"handicap", r.Handicap},         {"outcome", OutcomeKey(r.Outcome)},
      {"rating", r.Rating}, {"milliseconds", r.Milliseconds}, {"moves", r.Moves},
      {"clues", r.Clues},   {"story", StoryToJson(r.Story)}};
}

RoundRecord RoundFromJson(const json& j) {
  RoundRecord r;
  r.Date = j.at("date").get<std::string>();
  r.List = Text(j.at("list").get<std::string>());
  r.Format = Text(j.at("format").get<std::string>());
  r.Words = j.at("words").get<int>();
  r.Handicap = j.at("handicap").get<int>();
  r.Outcome = OutcomeOfKey(j.at("outcome").get<std::string>());
  r.Rating = j.at("rating").get<int>();
  r.Milliseconds = j.at("milliseconds").get<std::uint32_t>();
  r.Moves = j.at("moves").get<int>();
  r.Clues = j.at("clues").get<int>();
  r.Story = StoryFromJson(j.at("story"));
  return r;
}

bool SameTable(const RoundRecord& a, const RoundRecord& b) {
  return a.Format == b.Format && a.Words == b.Words;
}

}  // namespace

bool RanksAbove(const RoundRecord& a, const RoundRecord& b) {
  if (a.Rating != b.Rating) return a.Rating > b.Rating;
  if (a.Milliseconds != b.Milliseconds) return a.Milliseconds < b.Milliseconds;
  if (a.Moves != b.Moves) return a.Moves < b.Moves;
  return a.Clues < b.Clues;
}

int HonorRoll::Add(const RoundRecord& round) {
  RecordTotals& t = Totals;
  ++t.Played;
  switch (round.Outcome) {
    case RoundOutcome::Won:
      ++t.Won;
      t.BestRun = std::max(t.BestRun, ++t.CurrentRun);
      break;
    case RoundOutcome::Lost:
      ++t.Lost;
      t.CurrentRun = 0;
      break;
    case RoundOutcome::Solved:
      ++t.Solved;
      t.CurrentRun = 0;
      break;
    case RoundOutcome::InPlay:
      t.CurrentRun = 0;
      break;
  }
  if (round.Outcome != RoundOutcome::Won) return 0;

  // The table's rounds stand together, best first; the new one goes below every round that
  // ranks above it or equal to it.
  auto first = std::find_if(Best.begin(), Best.end(),
                            [&](const RoundRecord& r) { return SameTable(r, round); });
  auto end = std::find_if_not(first, Best.end(),
                              [&](const RoundRecord& r) { return SameTable(r, round); });
  auto at = std::find_if(first, end, [&](const RoundRecord& r) { return RanksAbove(round, r); });
  const auto place = static_cast<std::size_t>(at - first) + 1;
  if (place > HonorRollPlaces) return 0;
  if (first == Best.end()) {
    // A new table: the tables stay in the order of their formats and word counts.
    at = std::find_if(Best.begin(), Best.end(), [&](const RoundRecord& r) {
      return r.Format > round.Format || (r.Format == round.Format && r.Words > round.Words);
    });
  }
  Best.insert(at, round);
  // One past the last place drops out.
  first = std::find_if(Best.begin(), Best.end(),
                       [&](const RoundRecord& r) { return SameTable(r, round); });
  end = std::find_if_not(first, Best.end(),
                         [&](const RoundRecord& r) { return SameTable(r, round); });
  if (static_cast<std::size_t>(end - first) > HonorRollPlaces)
    Best.erase(first + static_cast<std::ptrdiff_t>(HonorRollPlaces), end);
  return static_cast<int>(place);
}

std::vector<const RoundRecord*> HonorRoll::Table(const std::string& format, int words) const {
  std::vector<const RoundRecord*> table;
  for (const RoundRecord& r : Best)
    if (r.Format == format && r.Words == words) table.push_back(&r);
  return table;
}

std::string RecordsToJson(const HonorRoll& roll) {
  json best = json::array();
  for (const RoundRecord& r : roll.Best) best.push_back(RoundToJson(r));
  const RecordTotals& t = roll.Totals;
  const json file = {{"version", HonorRollVersion},
                     {"totals",
                      {{"played", t.Played},
                       {"won", t.Won},
                       {"lost", t.Lost},
                       {"solved", t.Solved},
                       {"currentRun", t.CurrentRun},
                       {"bestRun", t.BestRun}}},
                     {"best", std::move(best)}};
  // Rounds on one line each would be unreadable; two-space indents keep it a file to look into.
  return file.dump(2) + "\n";
}

HonorRoll RecordsFromJson(const std::string& bytes) {
  json file;
  try {
    file = json::parse(bytes);
  } catch (const json::exception& error) {
    throw DamagedRecords("it is not JSON (" + ShortParseError(error.what()) + ")");
  }
  try {
    if (!file.is_object() || !file.contains("version") || !file["version"].is_number_integer())
      throw DamagedRecords("it has no version");
    const int version = file["version"].get<int>();
    if (version > HonorRollVersion)
      throw NewerRecords("it was written by a later version of the program (layout " +
                         std::to_string(version) + ")");
    if (version < 1) throw DamagedRecords("its version is " + std::to_string(version));
    HonorRoll roll;
    const json& t = file.at("totals");
    roll.Totals = {t.at("played").get<int>(),     t.at("won").get<int>(),
                   t.at("lost").get<int>(),       t.at("solved").get<int>(),
                   t.at("currentRun").get<int>(), t.at("bestRun").get<int>()};
    for (const json& r : file.at("best")) roll.Best.push_back(RoundFromJson(r));
    return roll;
  } catch (const json::exception& error) {
    throw DamagedRecords(std::string("a part is missing or wrong (") + error.what() + ")");
  }
}

std::string RoundTime(std::uint32_t milliseconds) {
  const std::uint32_t seconds = milliseconds / 1000;
  const std::uint32_t h = seconds / 3600, m = seconds / 60 % 60, s = seconds % 60;
  auto two = [](std::uint32_t n) { return (n < 10 ? "0" : "") + std::to_string(n); };
  if (h > 0) return std::to_string(h) + ":" + two(m) + ":" + two(s);
  return std::to_string(m) + ":" + two(s);
}

}  // namespace ruzoror::game
