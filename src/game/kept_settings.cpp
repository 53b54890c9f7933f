/*
 * Writes and reads the game's two kept JSON files: the player's settings and a round left
 * unfinished. Both readers first pass the bytes through ParseKept, which refuses non-JSON, deep
 * nesting, and a missing, non-positive or later version. Settings go through one table, Fields,
 * that maps each key to a member of KeptSettings through a function pointer held in a variant;
 * writing and reading walk that table in the same order. Reading settings is lenient: a Reader
 * keeps the default for any unusable value and adds a readable reason to the caller's list.
 * Reading a saved round is strict: any missing, mistyped or out-of-range part throws
 * KeptFileError.
 */
#include "game/kept_settings.h"

#include <algorithm>
#include <type_traits>
#include <utility>
#include <variant>

#include "game/daily.h"
#include "game/honor_roll.h"
#include "game/kept_json.h"
#include "game/sound_player.h"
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

// The key written for each FixedCell. Random leaves the switch and gets the "random" returned
// after it.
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

// The inverse of FixedKey, found by trying each of the five values in turn. On no match `fixed` is
// left untouched and false is returned, so the settings reader can refuse the value while the
// round reader throws.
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
  // The SAX check builds nothing, so arbitrary bytes are refused before the depth count and the
  // full parse. A depth past MaxDepth (8) is refused before json::parse builds the tree.
  if (const std::optional<std::string> why = keptjson::NotJson(bytes))
    throw KeptFileError(i18n("it is not JSON (%1)", platform::Excerpt(*why, 120)), false);
  if (JsonDepth(bytes, MaxDepth) > MaxDepth)
    throw KeptFileError(i18n("its parts nest deeper than a %1 does", i18n(what)), false);
  json file;
  // Any parse failure that still gets past the checker is reported in the same words.
  try {
    file = json::parse(bytes);
  } catch (const json::exception& error) {
    throw KeptFileError(i18n("it is not JSON (%1)", platform::Excerpt(error.what(), 120)), false);
  }
  // The version must be an integer member of a top-level object. A float such as 1.0 fails
  // is_number_integer and is reported as no version.
  if (!file.is_object() || !file.contains("version") || !file["version"].is_number_integer())
    throw KeptFileError(i18n("it has no version"), false);
  // VersionNumber caps a huge unsigned value at LLONG_MAX. So "4294967297" counts as a later
  // layout here rather than layout 1.
  const long long found = keptjson::VersionNumber(file["version"]);
  // This is the only throw in this function whose second KeptFileError argument is true.
  if (found > version)
    throw KeptFileError(i18n("it was written by a later version of the program (layout %1)", found),
                        true);
  // Version 0 and negative versions are refused.
  if (found < 1) throw KeptFileError(i18n("its version is %1", found), false);
  return file;
}

// Reads values that are present into place, leaving the default and naming the value where one
// is of the wrong kind or out of range.
class Reader {
 public:
  // Holds references to the JSON and to the caller's list. A Reader must not outlive either of
  // them.
  Reader(const json& j, std::vector<std::string>& refused) : j_(j), refused_(refused) {}
  // A reader of a part of `outer`'s file, naming what it refuses in the same list.
  Reader(const json& j, const Reader& outer) : j_(j), refused_(outer.refused_) {}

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
    // The range is checked on the long long before the narrowing cast. For example, a zoom of 300
    // against 50..200 is refused and not truncated.
    if (v->is_number_integer() && v->get<long long>() >= min && v->get<long long>() <= max)
      out = static_cast<int>(v->get<long long>());
    else
      Refuse(what, *v);
  }
  // Seeded with the current colour, so a missing or refused key leaves `out` as it was. The range
  // 0..0xFFFFFF refuses, for example, 0x1000000.
  void Color(const char* key, platform::Color& out, const char* what) {
    int value = static_cast<int>(out);
    Int(key, value, 0, 0xFFFFFF, what);
    out = static_cast<platform::Color>(value);
  }
  // Windows-1252 text from UTF-8, at most MaxTextBytes.
  void String(const char* key, std::string& out, const char* what) {
    const json* v = Find(key);
    if (!v) return;
    // The limit applies to the UTF-8 bytes before they are converted.
    if (v->is_string() && v->get_ref<const std::string&>().size() <= MaxTextBytes)
      out = Text(v->get<std::string>());
    else
      Refuse(what, *v);
  }
  const json* Find(const char* key) const {
    const auto it = j_.find(key);
    return it == j_.end() ? nullptr : &*it;
  }
  // `what` is translated, and the offending value's JSON is cut by Excerpt to 40 characters.
  void Refuse(const char* what, const json& value) {
    refused_.push_back(i18n(what) + " " + Text(platform::Excerpt(value.dump(), 40)));
  }

 private:
  const json& j_;
  std::vector<std::string>& refused_;
};

// Each kept choice once: its key in the file, its place in the value, its range, and what the
// player is told when the file's value for it cannot be used. The value's own initializers are
// the defaults; the file is written and read in this order.
template <typename T>
using Place = T& (*)(KeptSettings&);
using EffectNames = std::array<std::string, 8>;

// Min and Max are read only for Place<int> entries. Other entries leave both at 0.
struct Field {
  const char* Key;
  const char* What;
  std::variant<Place<bool>, Place<int>, Place<std::string>, Place<platform::Color>,
               Place<FixedCell>, Place<EffectNames>, Place<platform::Font>>
      At;
  long long Min = 0;
  long long Max = 0;
};

// Built once, on the first call. The "format" range runs from 0 to SplitFormats.size() - 1; with
// three formats that is 0..2.
const std::vector<Field>& Fields() {
  static const std::vector<Field> fields = {
      {"remember", I18N_NOOP("the switch to remember"),
       Place<bool>([](KeptSettings& s) -> bool& { return s.Remember; })},
      {"dictionary", I18N_NOOP("the word list"),
       Place<std::string>([](KeptSettings& s) -> std::string& { return s.Round.List; })},
      {"words", I18N_NOOP("the number of words"),
       Place<int>([](KeptSettings& s) -> int& { return s.Round.Words; }), MinWords, MaxWords},
      {"handicap", I18N_NOOP("the handicap"),
       Place<int>([](KeptSettings& s) -> int& { return s.Round.Handicap; }), -3, 3},
      {"definitions", I18N_NOOP("the definitions switch"),
       Place<bool>([](KeptSettings& s) -> bool& { return s.Round.Definitions; })},
      {"fixedCell", I18N_NOOP("the initial fixed cell"),
       Place<FixedCell>([](KeptSettings& s) -> FixedCell& { return s.Round.Fixed; })},
      {"format", I18N_NOOP("the split word format"),
       Place<int>([](KeptSettings& s) -> int& { return s.Round.Format; }), 0,
       static_cast<long long>(wordlists::SplitFormats.size()) - 1},
      {"relaxed", I18N_NOOP("the relaxed play switch"),
       Place<bool>([](KeptSettings& s) -> bool& { return s.Round.Relaxed; })},
      {"music", I18N_NOOP("the music"),
       Place<std::string>([](KeptSettings& s) -> std::string& { return s.Music; })},
      {"effects", I18N_NOOP("the sound effects"),
       Place<EffectNames>([](KeptSettings& s) -> EffectNames& { return s.Effects; })},
      {"volume", I18N_NOOP("the volume"),
       Place<int>([](KeptSettings& s) -> int& { return s.Volume; }), 0, 15},
      {"cellStyle", I18N_NOOP("the cell style"),
       Place<std::string>([](KeptSettings& s) -> std::string& { return s.CellStyle; })},
      {"palette", I18N_NOOP("the tile colours"),
       Place<std::string>([](KeptSettings& s) -> std::string& { return s.Palette; })},
      {"shareAs", I18N_NOOP("the way results are shared"),
       Place<std::string>([](KeptSettings& s) -> std::string& { return s.ShareAs; })},
      {"followDesktop", I18N_NOOP("the follow the desktop switch"),
       Place<bool>([](KeptSettings& s) -> bool& { return s.FollowDesktop; })},
      {"tileColor", I18N_NOOP("the tile colour"),
       Place<platform::Color>([](KeptSettings& s) -> platform::Color& { return s.TileColor; })},
      {"tileFont", I18N_NOOP("the tile font"),
       Place<platform::Font>([](KeptSettings& s) -> platform::Font& { return s.TileFont; })},
      {"stretch", I18N_NOOP("the background's stretch"),
       Place<bool>([](KeptSettings& s) -> bool& { return s.Stretch; })},
      {"zoom", I18N_NOOP("the zoom"), Place<int>([](KeptSettings& s) -> int& { return s.Zoom; }),
       50, 200},
      {"banner", I18N_NOOP("the banner switch"),
       Place<bool>([](KeptSettings& s) -> bool& { return s.Banner; })},
      {"hoverHints", I18N_NOOP("the hover hints switch"),
       Place<bool>([](KeptSettings& s) -> bool& { return s.HoverHints; })},
      {"soundEffects", I18N_NOOP("the sound effects switch"),
       Place<bool>([](KeptSettings& s) -> bool& { return s.SoundEffects; })},
      {"musicOn", I18N_NOOP("the music switch"),
       Place<bool>([](KeptSettings& s) -> bool& { return s.MusicOn; })},
      {"shapeMarks", I18N_NOOP("the shape marks switch"),
       Place<bool>([](KeptSettings& s) -> bool& { return s.ShapeMarks; })},
      {"briefReports", I18N_NOOP("the brief spoken reports switch"),
       Place<bool>([](KeptSettings& s) -> bool& { return s.BriefReports; })},
      {"pauseWhileDialogs", I18N_NOOP("the pause while dialogs switch"),
       Place<bool>([](KeptSettings& s) -> bool& { return s.PauseWhileDialogs; })},
      {"phraseGame", I18N_NOOP("the phrase game switch"),
       Place<bool>([](KeptSettings& s) -> bool& { return s.PhraseGame; })},
      {"showRoundParameters", I18N_NOOP("the round parameters switch"),
       Place<bool>([](KeptSettings& s) -> bool& { return s.ShowRoundParameters; })},
  };
  return fields;
}

// Only the name needs conversion to UTF-8. The size, switches and colour are written as they are.
json FontToJson(const platform::Font& f) {
  return {{"name", Utf8(f.Name)},      {"size", f.Size},           {"bold", f.Bold},
          {"italic", f.Italic},        {"underline", f.Underline}, {"strikeOut", f.StrikeOut},
          {"color", f.Color}};
}

// A font that is not an object is refused whole and `f` is kept. Otherwise each member is read by
// a nested Reader that adds to the same refused list, with the size held to 4..96.
void FontFromJson(Reader& read, const json& font, platform::Font& f) {
  if (!font.is_object()) return read.Refuse(I18N_NOOP("the tile font"), font);
  Reader in(font, read);
  in.String("name", f.Name, I18N_NOOP("the tile font"));
  in.Int("size", f.Size, 4, 96, I18N_NOOP("the tile font's size"));
  in.Bool("bold", f.Bold, I18N_NOOP("the tile font's weight"));
  in.Bool("italic", f.Italic, I18N_NOOP("the tile font's slant"));
  in.Bool("underline", f.Underline, I18N_NOOP("the tile font's underline"));
  in.Bool("strikeOut", f.StrikeOut, I18N_NOOP("the tile font's strike-out"));
  in.Color("color", f.Color, I18N_NOOP("the tile font's colour"));
}

}  // namespace

// `edit` works on a copy, so an edit that changes nothing notifies no one. value_ already holds
// the new settings when each listener is called with the previous ones.
void PlayerSettings::Change(const std::function<void(KeptSettings&)>& edit) {
  KeptSettings next = value_;
  edit(next);
  if (next == value_) return;
  const KeptSettings was = std::exchange(value_, std::move(next));
  for (const Listener& listener : listeners_) listener(was);
}

// The file keeps the fixed word "None" for whatever NoSoundName returns. ShownSoundName maps it
// back.
std::string KeptSoundName(const std::string& shown) {
  return shown == NoSoundName() ? std::string("None") : shown;
}

std::string ShownSoundName(const std::string& kept) {
  return kept == "None" ? NoSoundName() : kept;
}

std::string KeptSettingsToJson(const KeptSettings& settings) {
  // Copied because the Place functions take a non-const KeptSettings&.
  KeptSettings s = settings;
  json file = {{"version", SettingsVersion}};
  for (const Field& field : Fields()) {
    // Because the JSON is ordered_json, members are inserted in the order of Fields, after
    // "version".
    json& out = file[field.Key];
    std::visit(
        [&](auto at) {
          const auto& value = at(s);
          using T = std::decay_t<decltype(value)>;
          // The branch is chosen by the type the place returns. bool, int and Color fall through
          // to the plain assignment.
          if constexpr (std::is_same_v<T, std::string>)
            out = Utf8(value);
          else if constexpr (std::is_same_v<T, FixedCell>)
            out = FixedKey(value);
          else if constexpr (std::is_same_v<T, platform::Font>)
            out = FontToJson(value);
          else if constexpr (std::is_same_v<T, EffectNames>) {
            out = json::array();
            for (const std::string& effect : value) out.push_back(Utf8(effect));
          } else
            out = value;
        },
        field.At);
  }
  // Indented by two spaces and ended with a newline.
  return file.dump(2) + "\n";
}

KeptSettings KeptSettingsFromJson(const std::string& bytes, const KeptSettings& defaults,
                                  std::vector<std::string>& refused) {
  // ParseKept throws for a file that cannot be used at all. Past this point a problem with one
  // field only adds to `refused`.
  const json file = ParseKept(bytes, SettingsVersion, I18N_NOOP("settings file"));
  KeptSettings s = defaults;
  Reader read(file, refused);
  for (const Field& field : Fields()) {
    std::visit(
        [&](auto at) {
          auto& value = at(s);
          using T = std::decay_t<decltype(value)>;
          // Each type goes to its matching Reader call. An absent key leaves the default in `s`.
          if constexpr (std::is_same_v<T, bool>)
            read.Bool(field.Key, value, field.What);
          else if constexpr (std::is_same_v<T, int>)
            read.Int(field.Key, value, static_cast<int>(field.Min), static_cast<int>(field.Max),
                     field.What);
          else if constexpr (std::is_same_v<T, std::string>)
            read.String(field.Key, value, field.What);
          else if constexpr (std::is_same_v<T, platform::Color>)
            read.Color(field.Key, value, field.What);
          else if constexpr (std::is_same_v<T, FixedCell>) {
            // A fixedCell that is present but is not a string, or names none of the five keys, is
            // refused and keeps the default.
            if (const json* fixed = read.Find(field.Key);
                fixed && (!fixed->is_string() || !FixedOfKey(fixed->get<std::string>(), value)))
              read.Refuse(field.What, *fixed);
          } else if constexpr (std::is_same_v<T, platform::Font>) {
            // An absent font leaves the default. A present one is read member by member in
            // FontFromJson.
            if (const json* font = read.Find(field.Key)) FontFromJson(read, *font, value);
          } else if constexpr (std::is_same_v<T, EffectNames>) {
            const json* effects = read.Find(field.Key);
            if (!effects) return;
            // Anything other than an array of exactly 8 entries is refused whole. A single bad
            // entry is refused alone and keeps its default, while the other entries are still
            // read.
            if (!effects->is_array() || effects->size() != value.size())
              return read.Refuse(field.What, *effects);
            for (std::size_t i = 0; i < value.size(); ++i) {
              const json& e = (*effects)[i];
              if (e.is_string() && e.get_ref<const std::string&>().size() <= MaxTextBytes)
                value[i] = Text(e.get<std::string>());
              else
                read.Refuse(I18N_NOOP("a sound effect"), e);
            }
          }
        },
        field.At);
  }
  // The two sound switches are one choice: at most one is on.
  if (s.SoundEffects && s.MusicOn) {
    // For example, a file with both switches true gets both switches back from `defaults`, and the
    // conflict is reported once.
    refused.push_back(i18n("both sound switches on"));
    s.SoundEffects = defaults.SoundEffects;
    s.MusicOn = defaults.MusicOn;
  }
  return s;
}

// --- a round left unfinished ---------------------------------------------------------------------

namespace {

// The key written for each cell state. Retired leaves the switch and gets the "retired" returned
// after it.
const char* StateKey(CellState state) {
  switch (state) {
    case CellState::Red:
      return "red";
    case CellState::Green:
      return "green";
    case CellState::Blue:
      return "blue";
    case CellState::Answer:
      return "answer";
    case CellState::Retired:
      break;
  }
  return "retired";
}

CellState StateOfKey(const std::string& key) {
  // Tries the four listed states. An unmatched key throws, quoting at most 20 characters of it.
  for (CellState s : {CellState::Red, CellState::Green, CellState::Blue, CellState::Retired})
    if (key == StateKey(s)) return s;
  throw KeptFileError(i18n("a cell is \"%1\"", Text(platform::Excerpt(key, 20))), false);
}

// The integer `key` of `j` in min..max, or KeptFileError naming it.
long long Number(const json& j, const char* key, long long min, long long max) {
  // A missing key throws here. Type and range are checked by BoundedNumber, whose callback throws,
  // so a failed check never returns.
  const auto it = j.find(key);
  if (it == j.end()) throw KeptFileError(i18n("its \"%1\" is missing", key), false);
  return keptjson::BoundedNumber(*it, key, min, max,
                                 [](const std::string& why) { throw KeptFileError(why, false); });
}
// Every range passed here lies within int. Big (10^9) is below 2^31 - 1, so the cast keeps the
// value.
int Int(const json& j, const char* key, long long min, long long max) {
  return static_cast<int>(Number(j, key, min, max));
}
// The default limit is MaxTextBytes; the story passes MaxStoryBytes. A missing member, a
// non-string and an over-long text all get the same message.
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
// `max` limits the element count: MaxWords for words and MaxCells for cells.
const json& Array(const json& j, const char* key, std::size_t max) {
  const auto it = j.find(key);
  if (it == j.end() || !it->is_array() || it->size() > max)
    throw KeptFileError(i18n("its \"%1\" is missing or too long", key), false);
  return *it;
}

// The bound for counters that have no tighter range. Moves are written capped at Big, so reading
// 0..Big accepts anything written.
constexpr long long Big = 1'000'000'000;

}  // namespace

// Writes the round with each value in its JSON form.
std::string SavedRoundToJson(const SavedRound& round) {
  const RoundState& s = round.State;
  json words = json::array();
  for (const tWord& w : s.RoundWords)
    words.push_back({{"text", Utf8(w.Text)}, {"definition", Utf8(w.Definition)}});
  json cells = json::array();
  // Cells are numbered from 1 to CellCount, and the element at index 0 is not written. The reader
  // refills them from 1 the same way.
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
  // The timer is written as one character, '-' for None. Reading accepts only "-", "W" and "G".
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
      {"moves", std::min<long long>(s.Story.Moves, Big)},
      {"story", StoryEventsText(s.Story)},
      {"words", std::move(words)},
      {"cells", std::move(cells)},
      {"marks", MarksText(s.Marks)}};
  // Daily and seed are written only when present. The reader treats their absence as an ordinary
  // round with no board code.
  if (!r.Daily.empty()) file["settings"]["daily"] = r.Daily;
  if (r.Seed) file["settings"]["seed"] = *r.Seed;
  // Indented by one space, to keep long rounds smaller than the settings' two.
  return file.dump(1) + "\n";
}

SavedRound SavedRoundFromJson(const std::string& bytes) {
  // Unlike the settings reader, every check from here on throws instead of keeping a default.
  const json file = ParseKept(bytes, SavedRoundVersion, I18N_NOOP("saved round"));
  SavedRound round;
  RoundState& s = round.State;
  // Catches json::exception from at() on a missing settings or parameters object and from typed
  // access on wrong kinds of values, reporting it as KeptFileError. A KeptFileError thrown inside
  // is not a json::exception and passes through unchanged.
  try {
    const json& settings = file.at("settings");
    RoundSettings& r = round.Settings;
    r.List = String(settings, "dictionary");
    r.Words = Int(settings, "words", MinWords, MaxWords);
    r.Handicap = Int(settings, "handicap", -3, 3);
    r.Definitions = Bool(settings, "definitions");
    // The text must be one of the five keys FixedKey writes.
    if (!FixedOfKey(String(settings, "fixedCell"), r.Fixed))
      throw KeptFileError(i18n("its initial fixed cell is not one of the five"), false);
    r.Format = Int(settings, "format", 0, static_cast<long long>(wordlists::SplitFormats.size()) - 1);
    r.Relaxed = Bool(settings, "relaxed");
    // Kept by a program that knew no Round of the Day, or no marks: an ordinary round, its
    // found words marked when it is taken back.
    if (settings.contains("daily")) {
      r.Daily = String(settings, "daily");
      // The date must be accepted by DateOf and be exactly 10 characters long. Otherwise at most
      // 12 characters of it are quoted.
      if (!DateOf(r.Daily) || r.Daily.size() != 10)
        throw KeptFileError(
            i18n("its Round of the Day is dated \"%1\"", Text(platform::Excerpt(r.Daily, 12))),
            false);
    }
    // Kept by a program that made no board codes: the round goes on without one.
    if (settings.contains("seed"))
      r.Seed = static_cast<std::uint32_t>(Number(settings, "seed", 0, 0xFFFFFFFFll));
    if (file.contains("marks")) {
      try {
        // The marks parser's RecordsError is turned into KeptFileError, so callers catch one error
        // type.
        s.Marks = MarksFromText(String(file, "marks"));
      } catch (const RecordsError& error) {
        throw KeptFileError(error.what(), false);
      }
    }
    s.Rating = Int(file, "rating", -Big, Big);
    // The range is held to 0..MaxWords before the narrowing to uint16.
    s.WordsWanted = static_cast<std::uint16_t>(Int(file, "wordsWanted", 0, MaxWords));
    s.WordsLeft = Int(file, "wordsLeft", -Big, Big);
    s.CluesLeft = Int(file, "cluesLeft", -Big, Big);
    s.ClueCost = Int(file, "clueCost", -Big, Big);
    s.Relaxed = Bool(file, "relaxed");
    // Any other text, including an empty one, throws, quoting at most 10 characters.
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
    // The range 0..0xFFFFFFFF fits the uint32 played time.
    round.PlayedTime = static_cast<std::uint32_t>(Number(file, "played", 0, 0xFFFF'FFFFll));
    s.Story.Moves = Int(file, "moves", 0, Big);
    try {
      // The only text read with the larger MaxStoryBytes limit. Its RecordsError is turned into
      // KeptFileError as the marks' is.
      s.Story.Events = StoryEventsFromText(String(file, "story", MaxStoryBytes));
    } catch (const RecordsError& error) {
      throw KeptFileError(error.what(), false);
    }
    for (const json& w : Array(file, "words", MaxWords))
      s.RoundWords.push_back({String(w, "text"), String(w, "definition")});
    // The word pool is rebuilt from the words as "text,definition" pairs; it is not read from the
    // file.
    for (const tWord& w : s.RoundWords) s.WordPool.push_back(w.Text + "," + w.Definition);
    const json& cells = Array(file, "cells", MaxCells);
    for (const json& c : cells) {
      // The pre-increment fills Cells from index 1, matching the write loop. Array has already
      // capped the count at MaxCells.
      tTile& t = s.Cells[++s.CellCount];
      t.WordIndex = Int(c, "word", -Big, Big);
      t.Column = Int(c, "column", -Big, Big);
      t.RowInColumn = Int(c, "row", -Big, Big);
      t.HomeText = String(c, "home");
      t.Shown = String(c, "shown");
      t.State = StateOfKey(String(c, "state"));
      // A cell has 0 to 25 parts; the value is checked before the narrowing to uint16.
      t.PartCount = static_cast<std::uint16_t>(Int(c, "parts", 0, 25));
      t.Fixed = Bool(c, "fixed");
      t.FirstInWord = Bool(c, "firstInWord");
      // An index into the round's words takes that word's text, and RetiredWord takes "?". Any
      // other index leaves Word as the tile was built.
      if (t.WordIndex >= 0 && t.WordIndex < static_cast<int>(s.RoundWords.size()))
        t.Word = s.RoundWords[static_cast<std::size_t>(t.WordIndex)].Text;
      else if (t.WordIndex == RetiredWord)
        t.Word = "?";
    }
  } catch (const json::exception& error) {
    // The library's message is cut to 120 characters by Excerpt.
    throw KeptFileError(
        i18n("a part is missing or wrong (%1)", platform::Excerpt(error.what(), 120)), false);
  }
  return round;
}

}  // namespace ruzoror::game
