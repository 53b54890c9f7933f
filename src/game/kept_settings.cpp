#include "game/kept_settings.h"

#include "game/daily.h"
#include "game/honor_roll.h"
#include "game/kept_json.h"
#include "platform/catalogue.h"
#include "platform/excerpt.h"
#include "platform/files.h"
#include "wordlists/split_formats.h"

namespace ruzoror::game {

using keptjson::json;
using keptjson::Text;
using keptjson::Utf8;

namespace {

// Neither file nests deeper than this.
constexpr int MaxDepth = 8;
// A text of the files: a name, a word, a definition. A round's story is one text of every
// change of its rating: a long round has thousands.
constexpr std::size_t MaxTextBytes = 4096;
constexpr std::size_t MaxStoryBytes = 4 << 20;

const char* FixedKey(FixedCell fixed) {
  switch (fixed) {
    case FixedCell::First:
      return "first";
    case FixedCell::Middle:
      return "middle";
    case FixedCell::Last:
      return "last";
    case FixedCell::NotFirst:
      return "not first";
    case FixedCell::Random:
      break;
  }
  return "random";
}

bool FixedOfKey(const std::string& key, FixedCell& fixed) {
  for (FixedCell f : {FixedCell::First, FixedCell::Middle, FixedCell::Last, FixedCell::Random,
                      FixedCell::NotFirst})
    if (key == FixedKey(f)) {
      fixed = f;
      return true;
    }
  return false;
}

// The JSON of a kept file, or KeptFileError: not JSON, nested past reason, no version, or one
// of a later program.
json ParseKept(const std::string& bytes, int version, const char* what) {
  if (JsonDepth(bytes, MaxDepth) > MaxDepth)
    throw KeptFileError(i18n("its parts nest deeper than a %1 does", i18n(what)), false);
  json file;
  try {
    file = json::parse(bytes);
  } catch (const json::exception& error) {
    throw KeptFileError(i18n("it is not JSON (%1)", platform::Excerpt(error.what(), 120)), false);
  }
  if (!file.is_object() || !file.contains("version") || !file["version"].is_number_integer())
    throw KeptFileError(i18n("it has no version"), false);
  const int found = file["version"].get<int>();
  if (found > version)
    throw KeptFileError(i18n("it was written by a later version of the program (layout %1)", found),
                        true);
  if (found < 1) throw KeptFileError(i18n("its version is %1", found), false);
  return file;
}

// Reads values that are present into place, leaving the default and naming the value where one
// is of the wrong kind or out of range.
class Reader {
 public:
  Reader(const json& j, std::vector<std::string>& refused) : j_(j), refused_(refused) {}

  void Bool(const char* key, bool& out, const char* what) {
    const json* v = Find(key);
    if (!v) return;
    if (v->is_boolean())
      out = v->get<bool>();
    else
      Refuse(what, *v);
  }
  void Int(const char* key, int& out, int min, int max, const char* what) {
    const json* v = Find(key);
    if (!v) return;
    if (v->is_number_integer() && v->get<long long>() >= min && v->get<long long>() <= max)
      out = static_cast<int>(v->get<long long>());
    else
      Refuse(what, *v);
  }
  void Color(const char* key, platform::Color& out, const char* what) {
    int value = static_cast<int>(out);
    Int(key, value, 0, 0xFFFFFF, what);
    out = static_cast<platform::Color>(value);
  }
  // Windows-1252 text from UTF-8, at most MaxTextBytes.
  void String(const char* key, std::string& out, const char* what) {
    const json* v = Find(key);
    if (!v) return;
    if (v->is_string() && v->get_ref<const std::string&>().size() <= MaxTextBytes)
      out = Text(v->get<std::string>());
    else
      Refuse(what, *v);
  }
  const json* Find(const char* key) const {
    const auto it = j_.find(key);
    return it == j_.end() ? nullptr : &*it;
  }
  void Refuse(const char* what, const json& value) {
    refused_.push_back(i18n(what) + " " + Text(platform::Excerpt(value.dump(), 40)));
  }

 private:
  const json& j_;
  std::vector<std::string>& refused_;
};

json FontToJson(const platform::Font& f) {
  return {{"name", Utf8(f.Name)},      {"size", f.Size},           {"bold", f.Bold},
          {"italic", f.Italic},        {"underline", f.Underline}, {"strikeOut", f.StrikeOut},
          {"color", f.Color}};
}

}  // namespace

std::string KeptSettingsToJson(const KeptSettings& s) {
  json effects = json::array();
  for (const std::string& effect : s.Effects) effects.push_back(Utf8(effect));
  const RoundSettings& r = s.Round;
  const json file = {{"version", SettingsVersion},
                     {"remember", s.Remember},
                     {"dictionary", Utf8(r.List)},
                     {"words", r.Words},
                     {"handicap", r.Handicap},
                     {"definitions", r.Definitions},
                     {"fixedCell", FixedKey(r.Fixed)},
                     {"format", r.Format},
                     {"relaxed", r.Relaxed},
                     {"music", Utf8(s.Music)},
                     {"effects", std::move(effects)},
                     {"volume", s.Volume},
                     {"cellStyle", Utf8(s.CellStyle)},
                     {"tileColor", s.TileColor},
                     {"tileFont", FontToJson(s.TileFont)},
                     {"stretch", s.Stretch},
                     {"zoom", s.Zoom},
                     {"banner", s.Banner},
                     {"hoverHints", s.HoverHints},
                     {"soundEffects", s.SoundEffects},
                     {"musicOn", s.MusicOn},
                     {"shapeMarks", s.ShapeMarks},
                     {"pauseWhileDialogs", s.PauseWhileDialogs},
                     {"phraseGame", s.PhraseGame},
                     {"showRoundParameters", s.ShowRoundParameters}};
  return file.dump(2) + "\n";
}

KeptSettings KeptSettingsFromJson(const std::string& bytes, const KeptSettings& defaults,
                                  std::vector<std::string>& refused) {
  const json file = ParseKept(bytes, SettingsVersion, I18N_NOOP("settings file"));
  KeptSettings s = defaults;
  Reader read(file, refused);
  read.Bool("remember", s.Remember, I18N_NOOP("the switch to remember"));
  RoundSettings& r = s.Round;
  read.String("dictionary", r.List, I18N_NOOP("the word list"));
  read.Int("words", r.Words, MinWords, MaxWords, I18N_NOOP("the number of words"));
  read.Int("handicap", r.Handicap, -3, 3, I18N_NOOP("the handicap"));
  read.Bool("definitions", r.Definitions, I18N_NOOP("the definitions switch"));
  if (const json* fixed = read.Find("fixedCell");
      fixed && (!fixed->is_string() || !FixedOfKey(fixed->get<std::string>(), r.Fixed)))
    read.Refuse(I18N_NOOP("the initial fixed cell"), *fixed);
  read.Int("format", r.Format, 0, static_cast<int>(wordlists::SplitFormats.size()) - 1,
           I18N_NOOP("the split word format"));
  read.Bool("relaxed", r.Relaxed, I18N_NOOP("the relaxed play switch"));
  read.String("music", s.Music, I18N_NOOP("the music"));
  if (const json* effects = read.Find("effects")) {
    if (effects->is_array() && effects->size() == s.Effects.size()) {
      for (std::size_t i = 0; i < s.Effects.size(); ++i) {
        const json& e = (*effects)[i];
        if (e.is_string() && e.get_ref<const std::string&>().size() <= MaxTextBytes)
          s.Effects[i] = Text(e.get<std::string>());
        else
          read.Refuse(I18N_NOOP("a sound effect"), e);
      }
    } else {
      read.Refuse(I18N_NOOP("the sound effects"), *effects);
    }
  }
  read.Int("volume", s.Volume, 0, 15, I18N_NOOP("the volume"));
  read.String("cellStyle", s.CellStyle, I18N_NOOP("the cell style"));
  read.Color("tileColor", s.TileColor, I18N_NOOP("the tile colour"));
  if (const json* font = read.Find("tileFont")) {
    if (font->is_object()) {
      Reader f(*font, refused);
      f.String("name", s.TileFont.Name, I18N_NOOP("the tile font"));
      f.Int("size", s.TileFont.Size, 4, 96, I18N_NOOP("the tile font's size"));
      f.Bool("bold", s.TileFont.Bold, I18N_NOOP("the tile font's weight"));
      f.Bool("italic", s.TileFont.Italic, I18N_NOOP("the tile font's slant"));
      f.Bool("underline", s.TileFont.Underline, I18N_NOOP("the tile font's underline"));
      f.Bool("strikeOut", s.TileFont.StrikeOut, I18N_NOOP("the tile font's strike-out"));
      f.Color("color", s.TileFont.Color, I18N_NOOP("the tile font's colour"));
    } else {
      read.Refuse(I18N_NOOP("the tile font"), *font);
    }
  }
  read.Bool("stretch", s.Stretch, I18N_NOOP("the background's stretch"));
  read.Int("zoom", s.Zoom, 50, 200, I18N_NOOP("the zoom"));
  read.Bool("banner", s.Banner, I18N_NOOP("the banner switch"));
  read.Bool("hoverHints", s.HoverHints, I18N_NOOP("the hover hints switch"));
  read.Bool("soundEffects", s.SoundEffects, I18N_NOOP("the sound effects switch"));
  read.Bool("musicOn", s.MusicOn, I18N_NOOP("the music switch"));
  read.Bool("shapeMarks", s.ShapeMarks, I18N_NOOP("the shape marks switch"));
  read.Bool("pauseWhileDialogs", s.PauseWhileDialogs, I18N_NOOP("the pause while dialogs switch"));
  read.Bool("phraseGame", s.PhraseGame, I18N_NOOP("the phrase game switch"));
  read.Bool("showRoundParameters", s.ShowRoundParameters, I18N_NOOP("the round parameters switch"));
  // The two sound switches are one choice: at most one is on.
  if (s.SoundEffects && s.MusicOn) {
    refused.push_back(i18n("both sound switches on"));
    s.SoundEffects = defaults.SoundEffects;
    s.MusicOn = defaults.MusicOn;
  }
  return s;
}

// --- a round left unfinished ---------------------------------------------------------------------

namespace {

const char* StateKey(CellState state) {
  switch (state) {
    case CellState::Red:
      return "red";
    case CellState::Green:
      return "green";
    case CellState::Blue:
      return "blue";
    case CellState::Retired:
      break;
  }
  return "retired";
}

CellState StateOfKey(const std::string& key) {
  for (CellState s : {CellState::Red, CellState::Green, CellState::Blue, CellState::Retired})
    if (key == StateKey(s)) return s;
  throw KeptFileError(i18n("a cell is \"%1\"", Text(platform::Excerpt(key, 20))), false);
}

// The integer `key` of `j` in min..max, or KeptFileError naming it.
long long Number(const json& j, const char* key, long long min, long long max) {
  const auto it = j.find(key);
  if (it == j.end()) throw KeptFileError(i18n("its \"%1\" is missing", key), false);
  return keptjson::BoundedNumber(*it, key, min, max,
                                 [](const std::string& why) { throw KeptFileError(why, false); });
}
int Int(const json& j, const char* key, long long min, long long max) {
  return static_cast<int>(Number(j, key, min, max));
}
std::string String(const json& j, const char* key, std::size_t max = MaxTextBytes) {
  const auto it = j.find(key);
  if (it == j.end() || !it->is_string() || it->get_ref<const std::string&>().size() > max)
    throw KeptFileError(i18n("its \"%1\" is missing or not a text", key), false);
  return Text(it->get<std::string>());
}
bool Bool(const json& j, const char* key) {
  const auto it = j.find(key);
  if (it == j.end() || !it->is_boolean())
    throw KeptFileError(i18n("its \"%1\" is missing or not true or false", key), false);
  return it->get<bool>();
}
const json& Array(const json& j, const char* key, std::size_t max) {
  const auto it = j.find(key);
  if (it == j.end() || !it->is_array() || it->size() > max)
    throw KeptFileError(i18n("its \"%1\" is missing or too long", key), false);
  return *it;
}

constexpr long long Big = 1'000'000'000;

}  // namespace

std::string SavedRoundToJson(const SavedRound& round) {
  const RoundState& s = round.State;
  json words = json::array();
  for (const tWord& w : s.RoundWords)
    words.push_back({{"text", Utf8(w.Text)}, {"definition", Utf8(w.Definition)}});
  json cells = json::array();
  for (int n = 1; n <= s.CellCount; ++n) {
    const tTile& c = s.Cells[static_cast<std::size_t>(n)];
    cells.push_back({{"word", c.WordIndex},
                     {"column", c.Column},
                     {"row", c.RowInColumn},
                     {"home", Utf8(c.HomeText)},
                     {"shown", Utf8(c.Shown)},
                     // A cell starts with its own text: an older copy reads it, this one not.
                     {"start", Utf8(c.HomeText)},
                     {"state", StateKey(c.State)},
                     {"parts", c.PartCount},
                     {"fixed", c.Fixed},
                     {"firstInWord", c.FirstInWord}});
  }
  const RoundParameters& p = s.Parameters;
  const RoundSettings& r = round.Settings;
  json file = {
      {"version", SavedRoundVersion},
      {"settings",
       {{"dictionary", Utf8(r.List)},
        {"words", r.Words},
        {"handicap", r.Handicap},
        {"definitions", r.Definitions},
        {"fixedCell", FixedKey(r.Fixed)},
        {"format", r.Format},
        {"relaxed", r.Relaxed}}},
      {"rating", s.Rating},
      {"wordsWanted", s.WordsWanted},
      {"wordsLeft", s.WordsLeft},
      {"cluesLeft", s.CluesLeft},
      {"clueCost", s.ClueCost},
      {"relaxed", s.Relaxed},
      {"timer", std::string(1, s.TimerPhase == TimerPhase::None ? '-' : static_cast<char>(s.TimerPhase))},
      {"timeLeft", s.PenaltyTimeLeft},
      {"parameters",
       {{"level", p.level},
        {"pop", p.pop},
        {"penalty", p.penalty},
        {"good", p.good},
        {"bad", p.bad},
        {"word", p.word},
        {"start", p.start},
        {"delay", p.delay}}},
      {"played", round.PlayedTime},
      {"moves", s.Story.Moves},
      {"story", StoryEventsText(s.Story)},
      {"words", std::move(words)},
      {"cells", std::move(cells)},
      {"marks", MarksText(s.Marks)}};
  if (!r.Daily.empty()) file["settings"]["daily"] = r.Daily;
  return file.dump(1) + "\n";
}

SavedRound SavedRoundFromJson(const std::string& bytes) {
  const json file = ParseKept(bytes, SavedRoundVersion, I18N_NOOP("saved round"));
  SavedRound round;
  RoundState& s = round.State;
  try {
    const json& settings = file.at("settings");
    RoundSettings& r = round.Settings;
    r.List = String(settings, "dictionary");
    r.Words = Int(settings, "words", MinWords, MaxWords);
    r.Handicap = Int(settings, "handicap", -3, 3);
    r.Definitions = Bool(settings, "definitions");
    if (!FixedOfKey(String(settings, "fixedCell"), r.Fixed))
      throw KeptFileError(i18n("its initial fixed cell is not one of the five"), false);
    r.Format = Int(settings, "format", 0, static_cast<long long>(wordlists::SplitFormats.size()) - 1);
    r.Relaxed = Bool(settings, "relaxed");
    // Kept by a program that knew no Round of the Day, or no marks: an ordinary round, its
    // found words marked when it is taken back.
    if (settings.contains("daily")) {
      r.Daily = String(settings, "daily");
      if (!DateOf(r.Daily) || r.Daily.size() != 10)
        throw KeptFileError(
            i18n("its Round of the Day is dated \"%1\"", Text(platform::Excerpt(r.Daily, 12))),
            false);
    }
    if (file.contains("marks")) {
      try {
        s.Marks = MarksFromText(String(file, "marks"));
      } catch (const RecordsError& error) {
        throw KeptFileError(error.what(), false);
      }
    }
    s.Rating = Int(file, "rating", -Big, Big);
    s.WordsWanted = static_cast<std::uint16_t>(Int(file, "wordsWanted", 0, MaxWords));
    s.WordsLeft = Int(file, "wordsLeft", -Big, Big);
    s.CluesLeft = Int(file, "cluesLeft", -Big, Big);
    s.ClueCost = Int(file, "clueCost", -Big, Big);
    s.Relaxed = Bool(file, "relaxed");
    const std::string timer = String(file, "timer");
    if (timer == "-")
      s.TimerPhase = TimerPhase::None;
    else if (timer == "W")
      s.TimerPhase = TimerPhase::Waiting;
    else if (timer == "G")
      s.TimerPhase = TimerPhase::Penalties;
    else
      throw KeptFileError(i18n("its timer is \"%1\"", Text(platform::Excerpt(timer, 10))), false);
    s.PenaltyTimeLeft = Int(file, "timeLeft", -Big, Big);
    const json& p = file.at("parameters");
    s.Parameters = {Int(p, "level", -Big, Big),   Int(p, "pop", -Big, Big),
                    Int(p, "penalty", -Big, Big), Int(p, "good", -Big, Big),
                    Int(p, "bad", -Big, Big),     Int(p, "word", -Big, Big),
                    Int(p, "start", -Big, Big),   Int(p, "delay", -Big, Big)};
    round.PlayedTime = static_cast<std::uint32_t>(Number(file, "played", 0, 0xFFFF'FFFFll));
    s.Story.Moves = Int(file, "moves", 0, Big);
    try {
      s.Story.Events = StoryEventsFromText(String(file, "story", MaxStoryBytes));
    } catch (const RecordsError& error) {
      throw KeptFileError(error.what(), false);
    }
    for (const json& w : Array(file, "words", MaxWords))
      s.RoundWords.push_back({String(w, "text"), String(w, "definition")});
    for (const tWord& w : s.RoundWords) s.WordPool.push_back(w.Text + "," + w.Definition);
    const json& cells = Array(file, "cells", MaxCells);
    for (const json& c : cells) {
      tTile& t = s.Cells[++s.CellCount];
      t.WordIndex = Int(c, "word", -Big, Big);
      t.Column = Int(c, "column", -Big, Big);
      t.RowInColumn = Int(c, "row", -Big, Big);
      t.HomeText = String(c, "home");
      t.Shown = String(c, "shown");
      t.State = StateOfKey(String(c, "state"));
      t.PartCount = static_cast<std::uint16_t>(Int(c, "parts", 0, 25));
      t.Fixed = Bool(c, "fixed");
      t.FirstInWord = Bool(c, "firstInWord");
      if (t.WordIndex >= 0 && t.WordIndex < static_cast<int>(s.RoundWords.size()))
        t.Word = s.RoundWords[static_cast<std::size_t>(t.WordIndex)].Text;
      else if (t.WordIndex == RetiredWord)
        t.Word = "?";
    }
  } catch (const json::exception& error) {
    throw KeptFileError(
        i18n("a part is missing or wrong (%1)", platform::Excerpt(error.what(), 120)), false);
  }
  return round;
}

}  // namespace ruzoror::game
