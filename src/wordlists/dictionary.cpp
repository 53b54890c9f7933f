#include "wordlists/dictionary.h"

#include <algorithm>
#include <cstring>
#include <system_error>

#include "platform/catalogue.h"
#include "platform/files.h"
#include "wordlists/system_lists.h"

namespace ruzoror::wordlists {

namespace {

bool isBlankOrControl(char c) {
  return static_cast<unsigned char>(c) <= ' ';
}

char upperAscii(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace

std::vector<CatalogueEntry> ListFolder(const std::string& folder, ListOrigin origin) {
  std::string base = folder;
  while (base.size() > 1 && base.back() == '/') base.pop_back();
  std::vector<CatalogueEntry> lists;
  for (std::string& file : platform::listIgnoringCase(base, "*.DICT")) {
    if (file.size() <= 5) continue;
    // Names on disk are UTF-8; the options show Windows-1252.
    std::string name = platform::textFromFileName(file.substr(0, file.size() - 5));
    lists.push_back({std::move(name), base + "/" + file, origin, {}, false});
  }
  std::stable_sort(lists.begin(), lists.end(), [](const CatalogueEntry& a, const CatalogueEntry& b) {
    if (platform::lessIgnoringCase(a.Name, b.Name)) return true;
    if (platform::lessIgnoringCase(b.Name, a.Name)) return false;
    return a.Path < b.Path;
  });
  return lists;
}

std::vector<CatalogueEntry> MergeCatalogue(std::vector<CatalogueEntry> program,
                                           std::vector<CatalogueEntry> player,
                                           std::vector<CatalogueEntry> system) {
  std::vector<CatalogueEntry> catalogue;
  auto find = [&catalogue](const std::string& name) {
    return std::find_if(catalogue.begin(), catalogue.end(), [&](const CatalogueEntry& entry) {
      return platform::equalsIgnoringCase(entry.Name, name);
    });
  };
  for (CatalogueEntry& entry : program)
    if (find(entry.Name) == catalogue.end()) catalogue.push_back(std::move(entry));
  for (CatalogueEntry& entry : player) {
    const auto same = find(entry.Name);
    if (same == catalogue.end())
      catalogue.push_back(std::move(entry));
    else if (same->Origin == ListOrigin::Program) {
      // Under the program's spelling of the name, which kept settings choose it by.
      same->Path = std::move(entry.Path);
      same->Origin = ListOrigin::Player;
    }
  }
  for (CatalogueEntry& entry : system)
    if (find(entry.Name) == catalogue.end()) catalogue.push_back(std::move(entry));
  return catalogue;
}

void Release(std::string& text) {
  // Assigning an empty string would keep the buffer (and a move may hand the old buffer to the
  // string moved from): only a swap with a new string gives the memory back.
  std::string().swap(text);
}

std::string_view TrimText(std::string_view text) {
  while (!text.empty() && isBlankOrControl(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlankOrControl(text.back())) text.remove_suffix(1);
  return text;
}

std::string_view HeadwordOf(std::string_view line) {
  return TrimText(line.substr(0, line.find('=')));
}

bool ParseLine(std::string_view line, tDictionaryEntry& entry) {
  entry.Headword.clear();
  entry.Definition.clear();
  line = line.substr(0, MaxLineLength);
  if (const auto cr = line.find('\r'); cr != std::string_view::npos) line = line.substr(0, cr);
  line = TrimText(line);
  if (line.empty() || line.front() == ';') return false;

  const std::string_view head = HeadwordOf(line);
  entry.Headword.assign(head);
  std::transform(entry.Headword.begin(), entry.Headword.end(), entry.Headword.begin(), upperAscii);

  // The headword must be followed directly by "=": as many characters as the trimmed headword
  // has, plus one, come off the front, so a blank before "=" leaves the "=" in the first sense.
  std::string_view senses = line.substr(std::min(line.size(), head.size() + 1));
  std::string& definition = entry.Definition;
  while (true) {
    const auto bang = senses.find('!');
    const std::string_view sense = TrimText(senses.substr(0, bang));
    if (sense.size() >= 3) {
      definition.append(sense);
      definition.append("; ");
    }
    if (bang == std::string_view::npos) break;
    senses.remove_prefix(bang + 1);
  }
  definition.assign(TrimText(definition));
  while (!definition.empty() && (definition.back() == ' ' || definition.back() == ';' ||
                                 (definition.back() >= 'A' && definition.back() <= 'Z')))
    definition.pop_back();
  return true;
}

tDictionary::tDictionary(platform::Random& random, const std::string& folder,
                         const Progress& progress, int loadCount)
    : tDictionary(random, ListFolder(folder, ListOrigin::Program), progress, loadCount) {}

tDictionary::tDictionary(platform::Random& random, std::vector<CatalogueEntry> catalogue,
                         const Progress& progress, int loadCount)
    : random_(random) {
  const std::size_t n = catalogue.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (progress) progress(static_cast<int>(n - i));
    systemEntries_.push_back(catalogue[i].Origin == ListOrigin::System ? catalogue[i]
                                                                        : CatalogueEntry{});
    listPaths_.push_back(std::move(catalogue[i].Path));
    listNames_.push_back(std::move(catalogue[i].Name));
    listOrigins_.push_back(catalogue[i].Origin);
    listTexts_.emplace_back();
    if (loadCount > 0) {
      // A list that vanished or is locked must not cost the catalogue of all the others: its
      // problem stays in LoadProblem for the round that would draw from it.
      try {
        LoadList(static_cast<int>(i));
      } catch (const platform::FileError&) {
      }
      --loadCount;
    }
  }
}

tDictionary tDictionary::FromText(std::string text, platform::Random& random) {
  tDictionary store(random);
  store.activeText_ = std::move(text);
  store.entries_ = Entries::Unknown;
  return store;
}

void tDictionary::LoadList(int index) {
  const auto i = static_cast<std::size_t>(index);
  lastLoaded_ = index;
  loadProblem_.clear();
  loadNote_.clear();
  std::string bytes;
  const bool system = !systemEntries_.at(i).Source.empty();
  try {
    if (system) EnsureSystemCopy(systemEntries_[i]);
  } catch (const platform::FileError& error) {
    loadProblem_ = error.what();
    throw;
  }
  try {
    bytes = platform::readRegularFile(listPaths_.at(i), MaxListFileBytes);
  } catch (const platform::NotRegularFile&) {
    loadProblem_ = i18n("it is not an ordinary file but a folder, a device or a pipe");
    throw;
  } catch (const platform::FileTooLarge& error) {
    loadProblem_ = error.why();
    throw;
  } catch (const platform::FileError&) {
    loadProblem_ = i18n("the file cannot be opened");
    throw;
  }
  ListText list = DecodeList(std::move(bytes));
  if (list.refused() && system) {
    // The copy is the program's own, made again from its source at will: one that no longer
    // reads (damaged on disk) is made again, and read once more.
    try {
      EnsureSystemCopy(systemEntries_[i], true);
      list = DecodeList(platform::readRegularFile(listPaths_[i], MaxListFileBytes));
    } catch (const platform::FileError& error) {
      loadProblem_ = error.what();
      throw;
    }
  }
  loadNote_ = std::move(list.Note);
  if (list.refused()) {
    loadProblem_ = std::move(list.Reason);
    Release(listTexts_[i]);
    return;
  }
  listTexts_[i] = std::move(list.Text);
  entries_ = Entries::Unknown;
  if (activeText_.empty())
    activeText_ = std::move(listTexts_[i]);
  else
    activeText_ += listTexts_[i];
  Release(listTexts_[i]);
}

void tDictionary::ClearActiveText() {
  // Its memory goes too: the list loaded next must not find the old one's still held.
  Release(activeText_);
  entries_ = Entries::Unknown;
}

void tDictionary::RandomEntry(tDictionaryEntry& entry) {
  entry.Extra1.clear();
  entry.HasVerb = entry.HasNoun = entry.HasAdverb = entry.HasAdjective = entry.HasOtherTag = false;
  if (!ParseLine(RandomLine(), entry)) {
    entry.Headword.clear();
    entry.Definition.clear();
  }
}

namespace {
// Where the line holding position p begins: just after the last control character before p, or
// at 0. Lines run to thousands of characters, so eight bytes are looked at a time.
std::size_t LineStart(const char* text, std::size_t p) {
  constexpr std::uint64_t Ones = 0x0101010101010101ull;
  constexpr std::uint64_t Highs = 0x8080808080808080ull;
  while (p >= 8) {
    std::uint64_t word;
    std::memcpy(&word, text + p - 8, sizeof word);
    // A byte below 32 (and none of 128 and above counts) makes its high bit show here.
    if ((word - 32 * Ones) & ~word & Highs) break;
    p -= 8;
  }
  while (p >= 1 && static_cast<unsigned char>(text[p - 1]) >= 32) --p;
  return p;
}
}  // namespace

std::string_view tDictionary::RandomLine() {
  const std::size_t length = activeText_.size();
  if (length < MinActiveText) return {};
  const char* text = activeText_.data();
  // The line a draw lands in: from after the control character before it, up to its CR (or
  // 5555 characters), trimmed. An entry line is one that is left and is no comment.
  auto lineFrom = [&](std::size_t p) {
    std::string_view line(text + p, std::min(MaxLineLength, length - p));
    if (const auto cr = line.find('\r'); cr != std::string_view::npos) line = line.substr(0, cr);
    return TrimText(line);
  };
  auto isEntry = [](std::string_view line) { return !line.empty() && line.front() != ';'; };
  constexpr int DrawsBeforeLooking = 16;
  for (int draw = 0; draw < MaxFruitlessDraws; ++draw) {
    if (draw == DrawsBeforeLooking && entries_ == Entries::Unknown) {
      // Every line a draw could land in, once: with none an entry, no draw can find one.
      entries_ = Entries::None;
      for (std::size_t p = 0; p < length && entries_ == Entries::None; ++p)
        if ((p == 0 || static_cast<unsigned char>(text[p - 1]) < 32) && isEntry(lineFrom(p)))
          entries_ = Entries::Some;
    }
    if (entries_ == Entries::None) return {};
    // Positions are 1-based here, as the draw rule counts them.
    std::size_t r = static_cast<std::size_t>(random_.below(length - 1));
    if (r < 5) r = 5;
    const std::string_view line = lineFrom(LineStart(text, r - 1));
    if (isEntry(line)) return line;
  }
  return {};
}

std::string tDictionary::RandomSense(const tDictionaryEntry& entry) {
  if (TrimText(entry.Definition).empty()) return {};
  std::string_view s;
  const std::string all = entry.Definition + ";";
  s = all;
  std::vector<std::string_view> parts;
  while (s.size() > 1) {
    const std::string_view part = TrimText(s.substr(0, s.find(';')));
    parts.push_back(part);
    s.remove_prefix(std::min(s.size(), part.size() + 2));
  }
  if (parts.empty()) return {};
  return std::string(parts[static_cast<std::size_t>(random_(static_cast<int>(parts.size())))]);
}

}  // namespace ruzoror::wordlists
