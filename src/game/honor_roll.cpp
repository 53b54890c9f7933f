#include "game/honor_roll.h"

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <tuple>

#include "game/daily.h"
#include "game/fingerprint.h"
#include "game/kept_json.h"
#include "platform/catalogue.h"
#include "platform/excerpt.h"
#include "platform/files.h"

namespace ruzoror::game {

using keptjson::json;
using keptjson::Text;
using keptjson::Utf8;

namespace {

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
  throw DamagedRecords(i18n("a round ended %1", Quoted(key)));
}

// The limits a records file's numbers keep: a count far below where adding one overflows, a
// round's time in the 32 bits it is kept in, a rating that went below 0 by no more than a move.
constexpr long long MaxCount = 1'000'000'000;
constexpr long long MaxMilliseconds = 0xFFFF'FFFFll;
constexpr long long MinRating = -1000;
constexpr long long MaxRating = 100;
constexpr long long MaxChange = 1000;
// No board holds more rows than it has cells.
constexpr long long MaxRows = 250;
// A records file is four levels deep; a parser that follows a file into thousands of levels
// runs out of stack.
constexpr int MaxDepth = 16;
// A home's name is made by the game, sixteen hex digits; the homes merged, far more than a
// player has machines.
constexpr std::size_t MaxHomeName = 64;
constexpr std::size_t MaxHomes = 1000;

// The integer `key` of `j`, refused by name when it is missing, not a whole number, or outside
// min..max.
long long Number(const json& j, const char* key, long long min, long long max) {
  return keptjson::BoundedNumber(j.at(key), key, min, max,
                                 [](const std::string& why) { throw DamagedRecords(why); });
}

int Int(const json& j, const char* key, long long min, long long max) {
  return static_cast<int>(Number(j, key, min, max));
}

json StoryToJson(const RoundStory& story) {
  return {{"outcome", OutcomeKey(story.Outcome)},
          {"end", story.EndTime},
          {"moves", std::min<long long>(story.Moves, MaxCount)},
          {"events", StoryEventsText(story)}};
}

RoundStory StoryFromJson(const json& j) {
  RoundStory story;
  story.Outcome = OutcomeOfKey(j.at("outcome").get<std::string>());
  story.EndTime = static_cast<std::uint32_t>(Number(j, "end", 0, MaxMilliseconds));
  story.Moves = Int(j, "moves", 0, MaxCount);
  story.Events = StoryEventsFromText(j.at("events").get<std::string>());
  story.Kept = true;
  return story;
}

json RoundToJson(const RoundRecord& r) {
  json round = {
      {"date", r.Date},     {"list", Utf8(r.List)},           {"format", Utf8(r.Format)},
      {"words", r.Words},   {"handicap", r.Handicap},         {"outcome", OutcomeKey(r.Outcome)},
      {"rating", r.Rating}, {"milliseconds", r.Milliseconds},
      {"moves", std::min<long long>(r.Moves, MaxCount)},
      {"clues", std::min<long long>(r.Clues, MaxCount)},
      {"story", StoryToJson(r.Story)}};
  if (r.Relaxed) round["relaxed"] = true;
  return round;
}

RoundRecord RoundFromJson(const json& j) {
  RoundRecord r;
  r.Date = j.at("date").get<std::string>();
  r.List = Text(j.at("list").get<std::string>());
  r.Format = Text(j.at("format").get<std::string>());
  r.Words = Int(j, "words", 1, MaxRows);
  r.Handicap = Int(j, "handicap", -3, 3);
  r.Outcome = OutcomeOfKey(j.at("outcome").get<std::string>());
  r.Rating = Int(j, "rating", MinRating, MaxRating);
  r.Milliseconds = static_cast<std::uint32_t>(Number(j, "milliseconds", 0, MaxMilliseconds));
  r.Moves = Int(j, "moves", 0, MaxCount);
  r.Clues = Int(j, "clues", 0, MaxCount);
  r.Story = StoryFromJson(j.at("story"));
  if (const auto relaxed = j.find("relaxed"); relaxed != j.end()) {
    if (!relaxed->is_boolean()) throw DamagedRecords(i18n("its \"relaxed\" is not true or false"));
    r.Relaxed = relaxed->get<bool>();
  }
  r.Story.Relaxed = r.Relaxed;
  return r;
}

json DayToJson(const DayRecord& d) {
  json day = {{"date", d.Date},         {"format", Utf8(d.Format)}, {"words", d.Words},
              {"outcome", OutcomeKey(d.Outcome)}, {"rating", d.Rating},
              {"milliseconds", d.Milliseconds},
              {"clues", std::min<long long>(d.Clues, MaxCount)},  {"marks", MarksText(d.Marks)}};
  // Written only when true, so that a timed day's record is what older versions wrote.
  if (d.Relaxed) day["relaxed"] = true;
  // Also only when true: an older copy reads such a day as in play, which it counted as not won
  // all the same.
  if (d.Ended) day["ended"] = true;
  return day;
}

DayRecord DayFromJson(const json& j) {
  DayRecord d;
  d.Date = j.at("date").get<std::string>();
  if (!DateOf(d.Date) || d.Date.size() != 10)
    throw DamagedRecords("a day is dated " + Quoted(d.Date));
  d.Format = Text(j.at("format").get<std::string>());
  d.Words = Int(j, "words", 0, MaxRows);
  d.Outcome = OutcomeOfKey(j.at("outcome").get<std::string>());
  d.Rating = Int(j, "rating", MinRating, MaxRating);
  d.Milliseconds = static_cast<std::uint32_t>(Number(j, "milliseconds", 0, MaxMilliseconds));
  d.Clues = Int(j, "clues", 0, MaxCount);
  d.Marks = MarksFromText(j.at("marks").get<std::string>());
  if (const auto relaxed = j.find("relaxed"); relaxed != j.end()) {
    if (!relaxed->is_boolean()) throw DamagedRecords(i18n("its \"relaxed\" is not true or false"));
    d.Relaxed = relaxed->get<bool>();
  }
  if (const auto ended = j.find("ended"); ended != j.end()) {
    if (!ended->is_boolean())
      throw DamagedRecords(i18n("its \"%1\" is missing or not true or false", "ended"));
    d.Ended = ended->get<bool>() && d.Outcome == RoundOutcome::InPlay;
  }
  return d;
}

bool SameTable(const RoundRecord& a, const RoundRecord& b) {
  return a.Format == b.Format && a.Words == b.Words && a.Relaxed == b.Relaxed;
}

}  // namespace

// How deep the arrays and objects of a JSON text nest, strings skipped; stops counting past
// `limit`.
int JsonDepth(const std::string& text, int limit) {
  int depth = 0, deepest = 0;
  bool inString = false, escaped = false;
  for (const char c : text) {
    if (inString) {
      if (escaped)
        escaped = false;
      else if (c == '\\')
        escaped = true;
      else if (c == '"')
        inString = false;
      continue;
    }
    if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      deepest = std::max(deepest, ++depth);
      if (deepest > limit) return deepest;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return deepest;
}

// A story's events in one line of "milliseconds cause change" separated by ", ": a round has
// hundreds of them, and the ratings follow from the changes.
std::string StoryEventsText(const RoundStory& story) {
  std::string events;
  for (const StoryEvent& e : story.Events) {
    if (!events.empty()) events += ", ";
    events += std::to_string(e.Time) + " " + CauseKey(e.Cause) + " " + std::to_string(e.Change);
  }
  return events;
}

std::vector<StoryEvent> StoryEventsFromText(const std::string& line) {
  std::vector<StoryEvent> read;
  int rating = 0;
  std::istringstream events(line);
  for (std::string text; std::getline(events, text, ',');) {
    std::istringstream fields(text);
    StoryEvent event;
    long long time = 0, change = 0;
    std::string cause, rest;
    if (!(fields >> time >> cause >> change) || (fields >> rest) || time < 0 ||
        time > MaxMilliseconds || change < -MaxChange || change > MaxChange)
      throw DamagedRecords(i18n("a story event reads %1", Quoted(text)));
    event.Time = static_cast<std::uint32_t>(time);
    event.Change = static_cast<int>(change);
    event.Cause = CauseOfKey(cause);
    rating += event.Change;
    event.Rating = rating;
    read.push_back(event);
  }
  return read;
}

namespace {
// A letter a mark.
constexpr std::pair<WordMark, char> MarkLetters[] = {
    {WordMark::NotFound, 'n'}, {WordMark::Clued, 'c'}, {WordMark::ByMoves, 'm'},
    {WordMark::WithClue, 'w'}};
}  // namespace

std::string MarksText(const std::vector<WordMark>& marks) {
  std::string text;
  for (const WordMark mark : marks)
    for (const auto& [m, letter] : MarkLetters)
      if (m == mark) text += letter;
  return text;
}

std::vector<WordMark> MarksFromText(const std::string& text) {
  if (static_cast<long long>(text.size()) > MaxRows)
    throw DamagedRecords("it has " + std::to_string(text.size()) + " marks of words");
  std::vector<WordMark> marks;
  for (const char c : text) {
    const auto* found = std::find_if(std::begin(MarkLetters), std::end(MarkLetters),
                                     [c](const auto& pair) { return pair.second == c; });
    if (found == std::end(MarkLetters))
      throw DamagedRecords("its marks of words read " + Quoted(text));
    marks.push_back(found->first);
  }
  return marks;
}

bool RanksAbove(const RoundRecord& a, const RoundRecord& b) {
  if (a.Rating != b.Rating) return a.Rating > b.Rating;
  if (a.Milliseconds != b.Milliseconds) return a.Milliseconds < b.Milliseconds;
  if (a.Moves != b.Moves) return a.Moves < b.Moves;
  return a.Clues < b.Clues;
}

int HonorRoll::Add(const RoundRecord& round) {
  RecordTotals& t = Totals;
  // A count stops where the reader's bound is: the file written must read back, however long
  // the player plays.
  auto count = [](int& n) {
    if (n < MaxCount) ++n;
  };
  count(t.Played);
  switch (round.Outcome) {
    case RoundOutcome::Won:
      count(t.Won);
      count(t.CurrentRun);
      t.BestRun = std::max(t.BestRun, t.CurrentRun);
      break;
    case RoundOutcome::Lost:
      count(t.Lost);
      t.CurrentRun = 0;
      break;
    case RoundOutcome::Solved:
      count(t.Solved);
      t.CurrentRun = 0;
      break;
    case RoundOutcome::InPlay:
      t.CurrentRun = 0;
      break;
  }
  return Place(round);
}

int HonorRoll::Place(const RoundRecord& round) {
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
    // A new table: the tables stay in the order of their formats and word counts, each timed
    // table before its relaxed one.
    at = std::find_if(Best.begin(), Best.end(), [&](const RoundRecord& r) {
      return std::tie(r.Format, r.Words, r.Relaxed) >
             std::tie(round.Format, round.Words, round.Relaxed);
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

std::vector<const RoundRecord*> HonorRoll::Table(const std::string& format, int words,
                                                 bool relaxed) const {
  std::vector<const RoundRecord*> table;
  for (const RoundRecord& r : Best)
    if (r.Format == format && r.Words == words && r.Relaxed == relaxed) table.push_back(&r);
  return table;
}

namespace {
// Where a day of `date` stands, or would, in days kept in date order.
template <typename Days>
auto DayPlace(Days& days, const std::string& date) {
  return std::lower_bound(days.begin(), days.end(), date,
                          [](const DayRecord& d, const std::string& t) { return d.Date < t; });
}
}  // namespace

const DayRecord* HonorRoll::Day(const std::string& date) const {
  const auto at = DayPlace(Days, date);
  return at != Days.end() && at->Date == date ? &*at : nullptr;
}

bool HonorRoll::BeginDay(const DayRecord& day) {
  const auto at = DayPlace(Days, day.Date);
  if (at != Days.end() && at->Date == day.Date) return false;
  Days.insert(at, day);
  return true;
}

void HonorRoll::EndDay(const DayRecord& day) {
  const auto at = DayPlace(Days, day.Date);
  if (at == Days.end() || at->Date != day.Date)
    Days.insert(at, day);
  else if (at->Outcome == RoundOutcome::InPlay &&
           !(at->Ended && day.Outcome == RoundOutcome::InPlay))  // the first end of a day stands
    *at = day;
}

RecordTotals HonorRoll::AllTotals() const {
  RecordTotals all = Totals;
  auto add = [](int& sum, int n) {
    sum = static_cast<int>(std::min<long long>(MaxCount, 1LL * sum + n));
  };
  for (const auto& [home, t] : OtherHomes) {
    add(all.Played, t.Played);
    add(all.Won, t.Won);
    add(all.Lost, t.Lost);
    add(all.Solved, t.Solved);
    all.BestRun = std::max(all.BestRun, t.BestRun);
  }
  return all;
}

namespace {
bool SameRound(const RoundRecord& a, const RoundRecord& b) {
  return std::tie(a.Date, a.List, a.Format, a.Words, a.Handicap, a.Outcome, a.Rating,
                  a.Milliseconds, a.Moves, a.Clues, a.Relaxed) ==
         std::tie(b.Date, b.List, b.Format, b.Words, b.Handicap, b.Outcome, b.Rating,
                  b.Milliseconds, b.Moves, b.Clues, b.Relaxed);
}
// Whether day `a` went better than day `b` of the same date.
bool BetterDay(const DayRecord& a, const DayRecord& b) {
  auto rank = [](const DayRecord& d) {
    return d.Outcome == RoundOutcome::Won ? 2 : d.Outcome == RoundOutcome::InPlay ? 0 : 1;
  };
  if (rank(a) != rank(b)) return rank(a) > rank(b);
  if (a.Rating != b.Rating) return a.Rating > b.Rating;
  return a.Milliseconds < b.Milliseconds;
}
// Each count the larger of the two: a home's totals only grow.
RecordTotals Larger(const RecordTotals& a, const RecordTotals& b) {
  return {std::max(a.Played, b.Played),
          std::max(a.Won, b.Won),
          std::max(a.Lost, b.Lost),
          std::max(a.Solved, b.Solved),
          a.Played >= b.Played ? a.CurrentRun : b.CurrentRun,
          std::max(a.BestRun, b.BestRun)};
}
}  // namespace

MergeCount MergeRecords(HonorRoll& into, const HonorRoll& from) {
  MergeCount taken;
  for (const RoundRecord& r : from.Best) {
    if (std::any_of(into.Best.begin(), into.Best.end(),
                    [&](const RoundRecord& mine) { return SameRound(mine, r); }))
      continue;
    taken.Rounds += into.Place(r) > 0;
  }
  for (const DayRecord& d : from.Days) {
    const auto at = DayPlace(into.Days, d.Date);
    if (at == into.Days.end() || at->Date != d.Date) {
      into.Days.insert(at, d);
      ++taken.Days;
    } else if (BetterDay(d, *at)) {
      *at = d;
      ++taken.Days;
    }
  }
  std::vector<std::pair<std::string, RecordTotals>> homes = from.OtherHomes;
  if (!from.Home.empty()) {
    homes.emplace_back(from.Home, from.Totals);
  } else {
    // Named by what it holds, so that the same file imported again is the same home.
    char name[16];
    std::snprintf(name, sizeof name, "file-%08x",
                  static_cast<unsigned>(Fingerprint(RecordsToJson(from))));
    homes.emplace_back(name, from.Totals);
  }
  for (const auto& [home, totals] : homes) {
    if (home == into.Home) continue;
    const auto mine = std::find_if(into.OtherHomes.begin(), into.OtherHomes.end(),
                                   [&](const auto& h) { return h.first == home; });
    if (mine == into.OtherHomes.end()) {
      into.OtherHomes.emplace_back(home, totals);
      ++taken.Homes;
    } else if (Larger(mine->second, totals) != mine->second) {
      mine->second = Larger(mine->second, totals);
      ++taken.Homes;
    }
  }
  return taken;
}

std::string RecordsToJson(const HonorRoll& roll) {
  json best = json::array();
  for (const RoundRecord& r : roll.Best) best.push_back(RoundToJson(r));
  const RecordTotals& t = roll.Totals;
  const bool anyRelaxed = std::any_of(roll.Best.begin(), roll.Best.end(),
                                      [](const RoundRecord& r) { return r.Relaxed; });
  const bool homes = !roll.Home.empty() || !roll.OtherHomes.empty();
  const int version = homes                ? HonorRollVersion
                      : !roll.Days.empty() ? DaysHonorRollVersion
                      : anyRelaxed         ? RelaxedHonorRollVersion
                                           : TimedOnlyHonorRollVersion;
  json file = {{"version", version},
                     {"totals",
                      {{"played", t.Played},
                       {"won", t.Won},
                       {"lost", t.Lost},
                       {"solved", t.Solved},
                       {"currentRun", t.CurrentRun},
                       {"bestRun", t.BestRun}}},
                     {"best", std::move(best)}};
  if (!roll.Days.empty()) {
    json days = json::array();
    for (const DayRecord& d : roll.Days) days.push_back(DayToJson(d));
    file["days"] = std::move(days);
  }
  if (!roll.Home.empty()) file["home"] = roll.Home;
  if (!roll.OtherHomes.empty()) {
    json others = json::array();
    for (const auto& [home, h] : roll.OtherHomes)
      others.push_back({{"home", home},
                        {"played", h.Played},
                        {"won", h.Won},
                        {"lost", h.Lost},
                        {"solved", h.Solved},
                        {"currentRun", h.CurrentRun},
                        {"bestRun", h.BestRun}});
    file["homes"] = std::move(others);
  }
  // Rounds on one line each would be unreadable; two-space indents keep it a file to look into.
  return file.dump(2) + "\n";
}

HonorRoll RecordsFromJson(const std::string& bytes) {
  if (const std::optional<std::string> why = keptjson::NotJson(bytes))
    throw DamagedRecords(i18n("it is not JSON (%1)", ShortParseError(*why)));
  if (const int depth = JsonDepth(bytes, MaxDepth); depth > MaxDepth)
    throw DamagedRecords(
        i18n("its parts nest more than %1 levels deep, as no records file does", MaxDepth));
  json file;
  try {
    file = json::parse(bytes);
  } catch (const json::exception& error) {
    throw DamagedRecords(i18n("it is not JSON (%1)", ShortParseError(error.what())));
  }
  try {
    if (!file.is_object() || !file.contains("version") || !file["version"].is_number_integer())
      throw DamagedRecords(i18n("it has no version"));
    const long long version = keptjson::VersionNumber(file["version"]);
    if (version > HonorRollVersion)
      throw NewerRecords(
          i18n("it was written by a later version of the program (layout %1)", version));
    if (version < 1) throw DamagedRecords(i18n("its version is %1", version));
    HonorRoll roll;
    const json& t = file.at("totals");
    roll.Totals = {Int(t, "played", 0, MaxCount),     Int(t, "won", 0, MaxCount),
                   Int(t, "lost", 0, MaxCount),       Int(t, "solved", 0, MaxCount),
                   Int(t, "currentRun", 0, MaxCount), Int(t, "bestRun", 0, MaxCount)};
    for (const json& r : file.at("best")) roll.Best.push_back(RoundFromJson(r));
    if (const auto days = file.find("days"); days != file.end()) {
      // A date listed twice keeps its first record.
      for (const json& d : *days) roll.BeginDay(DayFromJson(d));
    }
    auto name = [](const json& j) {
      const auto n = j.find("home");
      if (n == j.end() || !n->is_string() || n->get_ref<const std::string&>().empty() ||
          n->get_ref<const std::string&>().size() > MaxHomeName)
        throw DamagedRecords(i18n("a home's name is missing or too long"));
      return n->get<std::string>();
    };
    if (file.contains("home")) roll.Home = name(file);
    if (const auto homes = file.find("homes"); homes != file.end()) {
      if (!homes->is_array() || homes->size() > MaxHomes)
        throw DamagedRecords(i18n("it names more than %1 homes", static_cast<int>(MaxHomes)));
      for (const json& h : *homes) {
        const std::string home = name(h);
        if (home == roll.Home || std::any_of(roll.OtherHomes.begin(), roll.OtherHomes.end(),
                                             [&](const auto& o) { return o.first == home; }))
          continue;
        roll.OtherHomes.emplace_back(
            home, RecordTotals{Int(h, "played", 0, MaxCount), Int(h, "won", 0, MaxCount),
                               Int(h, "lost", 0, MaxCount), Int(h, "solved", 0, MaxCount),
                               Int(h, "currentRun", 0, MaxCount), Int(h, "bestRun", 0, MaxCount)});
      }
    }
    return roll;
  } catch (const json::exception& error) {
    throw DamagedRecords(
        i18n("a part is missing or wrong (%1)", platform::Excerpt(error.what(), 120)));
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
