/*
 * Normalises headwords and draws a round's words. DrawWords filters random store lines by headword
 * length before parsing them. It raises each word with AnsiUpperCase and then ConvertAccents,
 * rejects repeats and optionally attaches a definition. It stops after MaxDraws draws.
 */
#include "wordlists/word_draw.h"

#include <unordered_set>

namespace ruzoror::wordlists {

std::string AnsiUpperCase(std::string text) {
  for (char& c : text) {
    const auto b = static_cast<unsigned char>(c);
    // For example, 'a' (0x61) becomes 0x41, 0xE9 becomes 0xC9, 0x9A becomes 0x8A and 0xFF becomes
    // 0x9F; 0xF7 stays.
    if (b >= 'a' && b <= 'z')
      c = static_cast<char>(b - 32);
    else if (b >= 0xE0 && b <= 0xFE && b != 0xF7)
      c = static_cast<char>(b - 32);
    else if (b == 0x9A || b == 0x9C || b == 0x9E)
      c = static_cast<char>(b - 16);
    else if (b == 0xFF)
      c = static_cast<char>(0x9F);
  }
  return text;
}

namespace {
// The accented letters of code page 437 and the Windows-1252 capitals they become.
constexpr std::pair<unsigned char, unsigned char> Accents[] = {
    {0x80, 0xC7}, {0x87, 0xC7}, {0x82, 0xC9}, {0x83, 0xC2}, {0x85, 0xC0},
    {0x88, 0xCA}, {0x89, 0xCB}, {0x8A, 0xC8}, {0x8B, 0xCF}, {0x8C, 0xCE},
    {0x93, 0xD4}, {0x95, 0xD2}, {0x96, 0xDB}, {0x97, 0xD9}, {0xA0, 0xC1},
};
}  // namespace

std::string ConvertAccents(std::string text) {
  for (char& c : text) {
    const auto b = static_cast<unsigned char>(c);
    // Bytes below 0x80 and the capitals from 0xC0 up pass unchanged.
    if (b < 0x80 || b > 0xBD) continue;
    // Any other byte of the range is no letter of the lists: it becomes "?".
    c = '?';
    // Each key appears once, so at most one replaces the '?'. For example, 0x82 becomes 0xC9.
    for (const auto& [dos, windows] : Accents)
      if (dos == b) c = static_cast<char>(windows);
  }
  return text;
}

std::vector<DrawnWord> DrawWords(tDictionary& store, int length, int wanted, bool definitions,
                                 const std::function<void(const DrawnWord&)>& accepted) {
  std::vector<DrawnWord> words;
  std::unordered_set<std::string> used;
  tDictionaryEntry entry;
  // A wanted of zero or less ends the loop at once with no words.
  for (int draws = 0; static_cast<int>(words.size()) < wanted;) {
    // Words already reported to `accepted` are dropped along with the rest.
    if (draws >= MaxDraws) return {};
    const std::string_view line = store.RandomLine();
    ++draws;
    // Raising and converting keep the length: most draws end here, before any parsing.
    if (static_cast<int>(HeadwordOf(line).size()) != length) continue;
    ParseLine(line, entry);
    std::string word = ConvertAccents(AnsiUpperCase(entry.Headword));
    // Repeats are judged by the raised form, so "abc" and "ABC" count once, though the draw still
    // counts.
    if (used.count(word)) continue;
    DrawnWord drawn{std::move(word), {}};
    if (definitions) {
      drawn.Definition = store.RandomSense(entry);
      // Falls back to the whole definition when no single sense is returned.
      if (drawn.Definition.empty()) drawn.Definition = store.WholeDefinition(entry);
      if (drawn.Definition.size() > MaxDefinitionLength)
        drawn.Definition.resize(MaxDefinitionLength);
    }
    used.insert(drawn.Word);
    words.push_back(std::move(drawn));
    // Called after the push, so the callback sees the stored word.
    if (accepted) accepted(words.back());
  }
  return words;
}

}  // namespace ruzoror::wordlists
