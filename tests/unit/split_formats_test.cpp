// The table of split word formats: the check that holds every caption to its letters and parts,
// and the table's shape as the options list it.
#include "wordlists/split_formats.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

using namespace ruzoror::wordlists;

// The table is checked at compile time; this shows the check would catch each kind of slip.
TEST(SplitFormatTable, ACaptionMustSayWhatTheLettersAndPartsSay) {
  const struct {
    SplitFormat format;
    bool agrees;
  } table[] = {
      {{5, {1, 2, 2}, "5 letters: 1-2-2"}, true},
      {{16, {5, 6, 5}, "16 letters: 5-6-5"}, true},
      {{25, {5, 5, 5, 5, 5}, "25 letters: 5-5-5-5-5"}, true},
      {{5, {1, 2, 2}, "5 letters: 2-1-2"}, false},    // parts in another order
      {{6, {1, 2, 2}, "6 letters: 1-2-2"}, false},    // parts one short of the letters
      {{5, {1, 2, 2}, "6 letters: 1-2-2"}, false},    // caption's length wrong
      {{5, {1, 2, 2}, "5 letters: 1-2-2-0"}, false},  // a part the table lacks
      {{5, {1, 2, 2}, "5 letters: 1-2"}, false},      // a part the caption lacks
      {{5, {1, 2, 2}, "5 letters: 1-2-2 "}, false},   // trailing text
      {{5, {1, 2, 2}, "5 letter: 1-2-2"}, false},     // other wording
      {{5, {1, 0, 4}, "5 letters: 1"}, false},        // a gap in the parts
      {{0, {}, "0 letters: "}, false},                // no parts at all
      {{12, {10, 2}, "12 letters: 10-2"}, true},      // parts of two digits read whole
      {{5, {1, 2, 2}, nullptr}, false},
  };
  for (const auto& c : table)
    EXPECT_EQ(CaptionAgrees(c.format), c.agrees) << (c.format.Caption ? c.format.Caption : "null");
}

TEST(SplitFormatTable, ThirtySixFormatsOfThreeToFivePartsDefaultingToFiveLetters) {
  ASSERT_EQ(SplitFormats.size(), 36u);
  EXPECT_STREQ(SplitFormats[DefaultSplitFormat].Caption, "5 letters: 1-2-2");
  EXPECT_STREQ(SplitFormats[0].Caption, "4 letters: 1-2-1");
  EXPECT_STREQ(SplitFormats[35].Caption, "25 letters: 5-5-5-5-5");
  // Written down apart from the table, so that a caption mistyped along with its parts shows.
  const std::set<int> threeParts = {0, 3, 4, 5, 7, 10, 12, 13, 14, 16, 24, 30, 32};
  const std::set<int> fiveParts = {2, 20, 22, 29, 34, 35};
  std::set<int> lengths;
  for (int i = 0; i < static_cast<int>(SplitFormats.size()); ++i) {
    const SplitFormat& format = SplitFormats[static_cast<std::size_t>(i)];
    const int wanted = threeParts.count(i) ? 3 : fiveParts.count(i) ? 5 : 4;
    EXPECT_EQ(format.PartCount(), wanted) << format.Caption;
    EXPECT_EQ(format.PartLengths().size(), static_cast<std::size_t>(wanted)) << format.Caption;
    if (i > 0) {
      EXPECT_GE(format.Letters, SplitFormats[static_cast<std::size_t>(i - 1)].Letters);
    }
    lengths.insert(format.Letters);
  }
  EXPECT_EQ(lengths, (std::set<int>{4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 20, 25}));
}

TEST(SplitFormatTable, AnIndexOutsideTheTableNamesNoFormat) {
  EXPECT_EQ(SplitFormatAt(-1), nullptr);
  EXPECT_EQ(SplitFormatAt(36), nullptr);
  EXPECT_EQ(SplitFormatAt(0), &SplitFormats[0]);
  EXPECT_EQ(SplitFormatAt(35), &SplitFormats[35]);
}
