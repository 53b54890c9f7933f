// The word-list store: which lists are installed, the text of the active list, and random
// entries and definitions drawn from it. A list is never parsed as a whole: an entry is found by
// jumping to a random byte and reading the line around it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/random.h"
#include "wordlists/list_reader.h"

namespace ruzoror::wordlists {

struct tDictionaryEntry {
  std::string Headword;    // a..z raised to capitals, trimmed
  std::string Definition;  // the senses, each followed by "; ", the end cleaned; may be empty
  std::string Extra1;      // emptied by every draw
  std::string Extra2;
  bool HasVerb = false;
  bool HasNoun = false;
  bool HasAdverb = false;
  bool HasAdjective = false;
  bool HasOtherTag = false;
};

// Lines are read up to this many characters.
constexpr std::size_t MaxLineLength = 5555;
// Draws that find only comments or blank lines before RandomEntry gives up with an empty entry.
constexpr int MaxFruitlessDraws = 1000;

// Parses one line as the store does: cut at its first CR and at 5555 characters, trimmed;
// comments and blank lines give false. The headword is the text before the first "=", trimmed
// and raised to capitals; the senses follow, separated by "!".
bool ParseLine(std::string_view line, tDictionaryEntry& entry);
// The headword part of an entry line (before its first "="), trimmed but not raised.
std::string_view HeadwordOf(std::string_view line);

// Trims blanks and control characters from both ends.
std::string_view TrimText(std::string_view text);

// Where a list of the catalogue comes from: the program's own folder, the player's list folder
// (lists the player added), or the system's lists of other languages.
enum class ListOrigin : std::uint8_t { Program, Player, System };

struct CatalogueEntry {
  std::string Name;  // as the options list it, in Windows-1252
  std::string Path;
  ListOrigin Origin = ListOrigin::Program;
  // A system list's own file, which Path is converted from when it is first read; and whether
  // its language writes nouns with a capital.
  std::string Source;
  bool NounsCapitalised = false;
};

// The "*.DICT" files of `folder` (letter case ignored), in the order of their names: a list's
// name is its file's name without the extension, so "English" comes before "English - Common"
// whatever the extension's case. None when the folder does not exist.
std::vector<CatalogueEntry> ListFolder(const std::string& folder, ListOrigin origin);
// One catalogue of the three kinds, each name once: the program's lists first, so that its first
// list stays the first (and the one read at start); a player's list of the same name takes the
// program's place, under
// the program's spelling of the name. Then the player's other lists, then the system's.
std::vector<CatalogueEntry> MergeCatalogue(std::vector<CatalogueEntry> program,
                                           std::vector<CatalogueEntry> player,
                                           std::vector<CatalogueEntry> system);

// Empties `text` and gives its memory back: a list's text may be hundreds of megabytes.
void Release(std::string& text);

class tDictionary {
 public:
  // Told, before each file of the catalogue is listed, how many are still to come (the last
  // hears 1). The game shows the count and lets messages run, so that the count is painted while
  // large lists load.
  using Progress = std::function<void(int filesLeft)>;

  // Lists the "*.DICT" files of `folder` (letter case ignored) and loads the first `loadCount` of
  // them; one that cannot be opened is passed over, its problem kept in LoadProblem. `progress`,
  // when given, counts down the files still to list.
  tDictionary(platform::Random& random, const std::string& folder, const Progress& progress,
              int loadCount);
  // Likewise for a catalogue in hand, in its order.
  tDictionary(platform::Random& random, std::vector<CatalogueEntry> catalogue,
              const Progress& progress, int loadCount);
  // A store without a catalogue that draws from `text`, taken as LoadList would have left it
  // (an archive's text already unpacked): for drawing from a list in hand, with no files.
  static tDictionary FromText(std::string text, platform::Random& random);

  // A list's text can be tens of megabytes: a store is moved, never copied by accident.
  tDictionary(const tDictionary&) = delete;
  tDictionary& operator=(const tDictionary&) = delete;
  tDictionary(tDictionary&&) = default;

  // Reads catalogue entry `index` from disk and appends its text to ActiveText; a system list is
  // converted first when its copy is missing or stale (EnsureSystemCopy). A file that
  // cannot be opened raises the platform's file error; a list the reader refuses (DecodeList)
  // adds nothing and holds no memory afterwards. Either way LoadProblem tells why.
  void LoadList(int index);
  // Drops the text drawn from and its memory, so that the next LoadList makes its list the only
  // one.
  void ClearActiveText();
  // One entry drawn at random from ActiveText; empty when it holds under 1000 characters (or,
  // after many draws, no entry line at all).
  void RandomEntry(tDictionaryEntry& entry);
  // The line RandomEntry would parse, unparsed: cut at its CR and at 5555 characters, trimmed.
  // Empty when there is none to draw. A view into ActiveText, valid until it changes.
  std::string_view RandomLine();
  // One sense of the entry's definition, at random; empty when the definition is.
  std::string RandomSense(const tDictionaryEntry& entry);
  std::string WholeDefinition(const tDictionaryEntry& entry) const { return entry.Definition; }

  // Per catalogue entry, in the case-insensitive order of the lists' names.
  const std::vector<std::string>& ListNames() const { return listNames_; }
  const std::vector<std::string>& ListPaths() const { return listPaths_; }
  const std::vector<ListOrigin>& ListOrigins() const { return listOrigins_; }
  // Per catalogue entry, the text read from its file until it is handed to ActiveText; a
  // refused list leaves nothing here (see listTexts_).
  const std::vector<std::string>& ListTexts() const { return listTexts_; }
  // The text entries are drawn from: the lists loaded, one after the other.
  const std::string& ActiveText() const { return activeText_; }
  // The catalogue entry LoadList last took (-1 before the first), and why it gave nothing to draw
  // from: "the file cannot be opened" or the reader's reason for refusing it; empty when it read.
  // A round that finds too few words tells the player this instead of blaming the options.
  int LastLoaded() const { return lastLoaded_; }
  const std::string& LoadProblem() const { return loadProblem_; }
  // What the player should know of the list LoadList last read, though it reads (entries of a
  // UTF-8 list left out); empty mostly.
  const std::string& LoadNote() const { return loadNote_; }

 private:
  explicit tDictionary(platform::Random& random) : random_(random) {}

  platform::Random& random_;
  // A list's bytes stay in listTexts_ only until they are handed to activeText_: nothing reads
  // them afterwards, and a second copy of a large list would double the memory it takes. A
  // refused list's text is not kept at all: it may be hundreds of megabytes of nothing.
  std::vector<std::string> listTexts_;
  std::vector<std::string> listPaths_;
  std::vector<std::string> listNames_;
  std::vector<ListOrigin> listOrigins_;
  std::vector<CatalogueEntry> systemEntries_;  // per catalogue entry; empty but for system lists
  std::string activeText_;
  // Whether a draw can find an entry line in activeText_ at all: unknown until a run of
  // fruitless draws asks (a text of comments or garbage need not cost its thousand draws).
  enum class Entries : std::uint8_t { Unknown, Some, None };
  Entries entries_ = Entries::Unknown;
  int lastLoaded_ = -1;
  std::string loadProblem_;
  std::string loadNote_;
};

}  // namespace ruzoror::wordlists
