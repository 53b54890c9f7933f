/*
 * Maps English key names to a language's names from the glossary's "key" rows, and writes a
 * shortcut in that language by translating each "+"-separated part of its English text.
 */
#include "key_names.h"

#include <sstream>

#include "platform/types.h"

namespace ruzoror::testing {

std::map<std::string, std::string> KeyNamesOfGlossary(const std::string& glossary) {
  std::map<std::string, std::string> names;
  std::istringstream lines(glossary);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("key\t", 0) != 0) continue;
    const std::size_t english = 4;
    const std::size_t tab = line.find('\t', english);
    if (tab == std::string::npos) continue;
    // The name ends at the next tab or at the line's end; later columns are ignored, and a
    // repeated English name keeps its last row.
    const std::size_t end = line.find('\t', tab + 1);
    names[line.substr(english, tab - english)] =
        line.substr(tab + 1, end == std::string::npos ? std::string::npos : end - tab - 1);
  }
  return names;
}

std::string ShortCutName(int shortCut, const std::map<std::string, std::string>& names) {
  // The English text names every part without a "+" of its own ("Ctrl+Plus"), so it splits.
  const std::string english = platform::shortCutText(shortCut);
  std::string name;
  std::size_t from = 0;
  // "<=" lets the part after the last "+" be handled; a text without "+" is one part.
  while (from <= english.size()) {
    std::size_t plus = english.find('+', from);
    if (plus == std::string::npos) plus = english.size();
    const std::string part = english.substr(from, plus - from);
    const auto named = names.find(part);
    if (!name.empty()) name += '+';
    name += named == names.end() ? part : named->second;
    from = plus + 1;
  }
  return name;
}

}  // namespace ruzoror::testing
