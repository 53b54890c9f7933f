#include "wordlists/system_lists.h"

#include <sys/stat.h>

#include <array>
#include <cstdio>
#include <unordered_set>

#include "platform/files.h"
#include "platform/windows1252.h"
#include "wordlists/word_draw.h"

namespace ruzoror::wordlists {

namespace {

// clang-format off
constexpr std::array<SystemList, 17> Known = {{
    {"bokmaal", "Norsk bokm\xE5l", "wnorwegian", false},
    {"brazilian", "Portugu\xEAs (Brasil)", "wbrazilian", false},
    {"catalan", "Catal\xE0", "wcatalan", false},
    {"danish", "Dansk", "wdanish", false},
    {"dutch", "Nederlands", "wdutch", false},
    {"faroese", "F\xF8royskt", "wfaroese", false},
    {"french", "Fran\xE7" "ais", "wfrench", false},
    {"galician-minimos", "Galego", "wgalician-minimos", false},
    {"irish", "Gaeilge", "wirish", false},
    {"italian", "Italiano", "witalian", false},
    {"ngerman", "Deutsch", "wngerman", true},
    {"nynorsk", "Norsk nynorsk", "wnorwegian", false},
    {"ogerman", "Deutsch (alte Rechtschreibung)", "wogerman", true},
    {"portuguese", "Portugu\xEAs", "wportuguese", false},
    {"spanish", "Espa\xF1ol", "wspanish", false},
    {"swedish", "Svenska", "wswedish", false},
    {"swiss", "Deutsch (Schweiz)", "wswiss", true},
}};
// clang-format on

bool isCapital(char32_t c) {
  return (c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7) || c == 0x160 ||
         c == 0x152 || c == 0x17D || c == 0x178;
}

bool isSmall(char32_t c) {
  return (c >= U'a' && c <= U'z') || (c >= 0xDF && c <= 0xFF && c != 0xF7) || c == 0x161 ||
         c == 0x153 || c == 0x17E;
}

bool wellFormedUtf8(std::string_view bytes) {
  for (std::size_t at = 0; at < bytes.size();) {
    if (static_cast<unsigned char>(bytes[at]) < 0x80) {
      ++at;
      continue;
    }
    const auto decoded = platform::utf8At(bytes, at);
    if (!decoded) return false;
    at += decoded->second;
  }
  return true;
}

std::vector<char32_t> charactersOf(std::string_view line, bool utf8) {
  std::vector<char32_t> characters;
  for (std::size_t at = 0; at < line.size();) {
    if (utf8) {
      const auto decoded = platform::utf8At(line, at);
      // Checked well-formed as a whole: no byte begins nothing.
      characters.push_back(decoded ? decoded->first : U'?');
      at += decoded ? decoded->second : 1;
    } else {
      characters.push_back(platform::unicodeOfWindows1252(static_cast<unsigned char>(line[at])));
      ++at;
    }
  }
  return characters;
}

// The system file's identity: a list replaced by its package (or edited) has another size or
// time, and its copy is made again.
std::string StampOf(const std::string& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return "";
  return std::to_string(status.st_size) + " " + std::to_string(status.st_mtim.tv_sec) + "." +
         std::to_string(status.st_mtim.tv_nsec) + "\n";
}

}  // namespace

std::span<const SystemList> KnownSystemLists() {
  return Known;
}

ConvertedList ConvertSystemList(std::string_view bytes, bool nounsCapitalised) {
  ConvertedList list;
  const bool utf8 = wellFormedUtf8(bytes);
  std::unordered_set<std::string> kept;
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.find('\n', start);
    if (end == std::string_view::npos) end = bytes.size();
    std::string_view line = bytes.substr(start, end - start);
    start = end + 1;
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
      line.remove_suffix(1);
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    if (line.empty()) continue;

    const std::vector<char32_t> characters = charactersOf(line, utf8);
    bool unshowable = false, notWord = false, name = false;
    std::string word;
    for (std::size_t i = 0; i < characters.size(); ++i) {
      const char32_t c = characters[i];
      // "ß" has no capital in Windows-1252, and the game's capitals show "œ" as another letter:
      // both are written as capitals spell them when they must, "SS" and "OE".
      if (c == 0xDF || c == 0x153) {
        word += c == 0xDF ? "ss" : "oe";
        continue;
      }
      // Letters the game's capitals cannot show (its upper range holds the letters of DOS lists).
      const auto byte = static_cast<unsigned char>(platform::windows1252Of(c));
      if ((byte >= 0x80 && byte <= 0xBF) || byte == 0xFF) {
        unshowable = true;
        continue;
      }
      if (!isCapital(c) && !isSmall(c)) {
        if (platform::inWindows1252(c) || c < 0x80)
          notWord = true;
        else
          unshowable = true;
        continue;
      }
      // A capital inside a word marks an abbreviation or a name ("McCarthy"); one in front a
      // name, except where every noun has one.
      if (isCapital(c) && (i > 0 || !nounsCapitalised)) name = true;
      word += platform::windows1252Of(c);
    }
    if (unshowable) {
      ++list.Unshowable;
    } else if (notWord) {
      ++list.NotWords;
    } else if (name) {
      ++list.Names;
    } else if (!kept.insert(AnsiUpperCase(word)).second) {
      ++list.Duplicates;
    } else {
      ++list.Kept;
      list.Text += word;
      list.Text += "\r\n";
    }
  }
  return list;
}

std::vector<CatalogueEntry> SystemLists(const std::string& systemFolder,
                                        const std::string& cacheFolder) {
  std::vector<CatalogueEntry> lists;
  for (const SystemList& known : Known) {
    const std::string source = systemFolder + "/" + known.File;
    const std::string copy = cacheFolder + "/" + known.File + ".DICT";
    if (!platform::fileExists(source)) {
      // The package was removed: its copy goes too.
      std::remove(copy.c_str());
      std::remove((cacheFolder + "/" + known.File + ".source").c_str());
      continue;
    }
    lists.push_back({known.Name, copy, ListOrigin::System, source, known.NounsCapitalised});
  }
  std::stable_sort(lists.begin(), lists.end(), [](const CatalogueEntry& a, const CatalogueEntry& b) {
    return platform::lessIgnoringCase(a.Name, b.Name);
  });
  return lists;
}

bool EnsureSystemCopy(const CatalogueEntry& entry, bool convertAgain) {
  const std::string& copy = entry.Path;
  const std::string stampFile = copy.substr(0, copy.size() - 5) + ".source";
  const std::string stamp = StampOf(entry.Source);
  if (stamp.empty()) throw platform::FileError(entry.Source, "Cannot open " + entry.Source);
  try {
    if (!convertAgain && platform::fileExists(copy) &&
        platform::readRegularFile(stampFile, 4096) == stamp)
      return false;
  } catch (const platform::FileError&) {
  }
  const ConvertedList converted = ConvertSystemList(
      platform::readRegularFile(entry.Source, MaxListFileBytes), entry.NounsCapitalised);
  platform::makeFolders(copy.substr(0, copy.find_last_of('/')));
  // The stamp goes last: a copy cut short by a full disk is never taken for a fresh one. Plain
  // text, read without unpacking; the comment in front keeps a first word beginning with "P"
  // from being taken for an archive's mark.
  std::remove(stampFile.c_str());
  platform::replaceFile(copy, "; " + entry.Name + ", from " + entry.Source + "\r\n" + converted.Text);
  platform::replaceFile(stampFile, stamp);
  return true;
}

}  // namespace ruzoror::wordlists
