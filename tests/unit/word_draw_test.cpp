// The draw rule of a round's words, counted draw by draw.
#include "wordlists/word_draw.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/random.h"

using namespace ruzoror;
using namespace ruzoror::wordlists;

namespace {

// Entries of five-letter headwords "aaaAA".."aaaXX" and, to fill the text, of four letters.
std::string listWith(int fiveLetterWords) {
  std::string text;
  for (int i = 0; i < fiveLetterWords; ++i)
    text += std::string("aaa") + static_cast<char>('a' + i / 26) + static_cast<char>('a' + i % 26) +
            "=[N] a word of five\r\n";
  for (int i = 0; i < 200; ++i)
    text += std::string("bb") + static_cast<char>('a' + i / 26) + static_cast<char>('a' + i % 26) +
            "=[N] a word of four\r\n";
  return text;
}

}  // namespace

// A round gives up after exactly 5001 draws: the store's generator has moved as far as that of
// a twin store that drew 5001 lines, and no further, whatever the draws found.
TEST(DrawRule, ARoundThatCannotBeFilledGivesUpAfterExactly5001Draws) {
  const struct {
    const char* what;
    int fiveLetterWords;
    int wanted;
  } table[] = {
      {"no word of the length", 0, 4},
      {"one word short", 3, 4},
      {"one word among many wanted", 1, 45},
  };
  for (const auto& c : table) {
    const std::string text = listWith(c.fiveLetterWords);
    platform::Random random, twin;
    random.seed(17);
    twin.seed(17);
    tDictionary store = tDictionary::FromText(text, random);
    tDictionary counter = tDictionary::FromText(text, twin);
    int accepted = 0;
    EXPECT_TRUE(DrawWords(store, 5, c.wanted, false, [&](const DrawnWord&) { ++accepted; }).empty())
        << c.what;
    EXPECT_EQ(accepted, c.fiveLetterWords) << c.what << ": every word there was, once";
    for (int draw = 0; draw < MaxDraws; ++draw) counter.RandomLine();
    EXPECT_EQ(random(1 << 30), twin(1 << 30)) << c.what << ": 5001 draws, not one more or less";
  }
}
