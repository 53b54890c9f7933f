// Any bytes as the text of a list, drawn from: entries, senses, definitions and a round's words
// must come out without a crash or a hang, whatever the text holds. The bytes are the text the
// store draws from, as a list leaves it once loaded (unpacking any bytes is extract_fuzz's part),
// so every input reaches the draws and nothing touches the disk.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "platform/random.h"
#include "wordlists/dictionary.h"
#include "wordlists/word_draw.h"

using namespace ruzoror;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  // Short texts are repeated past the 1000-character floor so that draws happen, each copy a line
  // of its own: a draw costs as much as the line it lands in, and a few bytes repeated into one
  // long line would spend the run on a single shape of text. Long lines come from long inputs.
  if (!text.empty() && text.size() < wordlists::MinActiveText) {
    const std::string copy = text + "\r\n";
    while (text.size() < wordlists::MinActiveText) text += copy;
  }
  static platform::Random random;
  random.seed(static_cast<std::uint32_t>(size));
  auto store = wordlists::tDictionary::FromText(std::move(text), random);

  // Distinct words as a round would take them, by length.
  std::map<int, std::set<std::string>> found;
  wordlists::tDictionaryEntry entry;
  for (int i = 0; i < 4; ++i) {
    store.RandomEntry(entry);
    // A text with nothing to draw costs a thousand fruitless draws a try: one try shows that it
    // ends, and the time goes to texts with entries.
    if (i == 0 && entry.Headword.empty() && entry.Definition.empty()) return 0;
    const std::string sense = store.RandomSense(entry);
    if (sense.size() > entry.Definition.size()) __builtin_trap();
    if (!entry.Headword.empty())
      found[static_cast<int>(entry.Headword.size())].insert(
          wordlists::ConvertAccents(wordlists::AnsiUpperCase(entry.Headword)));
  }
  if (found.empty()) return 0;
  // A round of as many words of one length as the draws above met, at most three: the text holds
  // them, so the draw ends long before its 5001 tries (running out of tries is covered by tests).
  const auto most = std::max_element(found.begin(), found.end(), [](const auto& a, const auto& b) {
    return a.second.size() < b.second.size();
  });
  const int length = most->first;
  const int wanted = static_cast<int>(std::min<std::size_t>(most->second.size(), 3));
  const auto words = wordlists::DrawWords(store, length, wanted, true);
  if (!words.empty() && static_cast<int>(words.size()) != wanted) __builtin_trap();
  std::set<std::string> distinct;
  for (const wordlists::DrawnWord& word : words) {
    if (static_cast<int>(word.Word.size()) != length) __builtin_trap();
    if (word.Definition.size() > wordlists::MaxDefinitionLength) __builtin_trap();
    if (!distinct.insert(word.Word).second) __builtin_trap();
  }
  return 0;
}
