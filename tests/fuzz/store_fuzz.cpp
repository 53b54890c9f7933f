// Any bytes as a list file, loaded and drawn from: entries, senses and definitions must come out
// without a crash or a hang, whatever the text holds.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/memory/memory_services.h"
#include "wordlists/dictionary.h"
#include "wordlists/word_draw.h"

using namespace ruzoror;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static platform::MemoryServices services;
  static platform::Random random;
  static wordlists::tDictionary store(
      services, random, (std::filesystem::temp_directory_path() / "ruzoror-fuzz-none").string(),
      nullptr, 0);
  random.seed(static_cast<std::uint32_t>(size));
  auto list = wordlists::DecodeList(std::string(reinterpret_cast<const char*>(data), size));
  store.ActiveText = std::move(list.Text);
  // Short texts are padded past the 1000-character floor so that draws happen.
  if (store.ActiveText.size() < wordlists::MinActiveText && !store.ActiveText.empty())
    while (store.ActiveText.size() < wordlists::MinActiveText) store.ActiveText += store.ActiveText;
  wordlists::tDictionaryEntry entry;
  bool found = false;
  for (int i = 0; i < 20; ++i) {
    store.RandomEntry(entry);
    found = found || !entry.Headword.empty();
    const std::string sense = store.RandomSense(entry);
    if (sense.size() > entry.Definition.size()) __builtin_trap();
  }
  // A round's draw from a text without entries is the slow bounded case; tests cover it.
  if (found) wordlists::DrawWords(store, 5, 4, true);
  return 0;
}
