#include "wordlists/word_draw.h"

#include <unordered_set>

namespace ruzoror::wordlists {

std::string AnsiUpperCase(std::string text) {
  for (char& c : text) {
    const auto b = static_cast<unsigned char>(c);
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

std::string ConvertAccents(std::string text) {
  for (char& c : text) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x80 || b > 0xBD) continue;
    switch (b) {
      case 0x80: case 0x87: c = '\xC7'; break;
      case 0x82: c = '\xC9'; break;
      case 0x83: c = '\xC2'; break;
      case 0x85: c = '\xC0'; break;
      case 0x88: c = '\xCA'; break;
      case 0x89: c = '\xCB'; break;
      case 0x8A: c = '\xC8'; break;
      case 0x8B: c = '\xCF'; break;
      case 0x8C: c = '\xCE'; break;
      case 0x93: c = '\xD4'; break;
      case 0x95: c = '\xD2'; break;
      case 0x96: c = '\xDB'; break;
      case 0x97: c = '\xD9'; break;
      case 0xA0: c = '\xC1'; break;
      default: c = '?'; break;
    }
  }
  return text;
}

std::vector<DrawnWord> DrawWords(tDictionary& store, int length, int wanted, bool definitions,
                                 const std::function<void(const DrawnWord&)>& accepted) {
  std::vector<DrawnWord> words;
  std::unordered_set<std::string> used;
  tDictionaryEntry entry;
  for (int draws = 0; static_cast<int>(words.size()) < wanted; ) {
    if (draws >= MaxDraws) return {};
    const std::string_view line = store.RandomLine();
    ++draws;
    // Raising and converting keep the length: most draws end here, before any parsing.
    if (static_cast<int>(HeadwordOf(line).size()) != length) continue;
    ParseLine(line, entry);
    std::string word = ConvertAccents(AnsiUpperCase(entry.Headword));
    if (used.count(word)) continue;
    DrawnWord drawn{std::move(word), {}};
    if (definitions) {
      drawn.Definition = store.RandomSense(entry);
      if (drawn.Definition.empty()) drawn.Definition = store.WholeDefinition(entry);
      if (drawn.Definition.size() > MaxDefinitionLength) drawn.Definition.resize(MaxDefinitionLength);
    }
    used.insert(drawn.Word);
    words.push_back(std::move(drawn));
    if (accepted) accepted(words.back());
  }
  return words;
}

}  // namespace ruzoror::wordlists
