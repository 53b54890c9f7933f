// The word lists the build makes: their forms, their order, their licence notices, entries that
// rounds can be made of, words kept apart from names, and a first list of words a reader knows
// and a family may meet.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <regex>
#include <set>
#include <vector>

#include "platform/files.h"
#include "platform/random.h"
#include "wordlists/dictionary.h"
#include "wordlists/split_formats.h"
#include "wordlists/word_draw.h"

using namespace ruzoror;
using namespace ruzoror::wordlists;

namespace {
const std::string Folder = RUZOROR_DICT_DIR;

std::string lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// The entry lines of a bundled list as the file spells them.
std::vector<std::string> linesOf(const std::string& list) {
  platform::Random random;
  tDictionary store(random, Folder, nullptr, 0);
  const auto name = std::find(store.ListNames().begin(), store.ListNames().end(), list);
  if (name == store.ListNames().end()) return {};
  store.LoadList(static_cast<int>(name - store.ListNames().begin()));
  std::vector<std::string> lines;
  std::size_t start = 0;
  const std::string& text = store.ActiveText();
  while (start < text.size()) {
    std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string::npos) end = text.size();
    if (end > start && text[start] != ';') lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

// The senses of a line, as its definition separates them.
std::vector<std::string> sensesOf(const std::string& line) {
  std::vector<std::string> senses;
  std::size_t start = line.find('=') + 1;
  while (true) {
    const std::size_t end = line.find('!', start);
    senses.push_back(line.substr(start, end - start));
    if (end == std::string::npos) return senses;
    start = end + 1;
  }
}

// The same by lower-case headword.
std::map<std::string, std::string> byKey(const std::vector<std::string>& lines) {
  std::map<std::string, std::string> keyed;
  for (const std::string& line : lines) keyed[lower(std::string(HeadwordOf(line)))] = line;
  return keyed;
}
}  // namespace

TEST(BundledLists, TheDefaultListComesFirstAndEachFormIsShipped) {
  platform::Random random;
  tDictionary store(random, Folder, nullptr, 1);
  EXPECT_EQ(store.ListNames(),
            (std::vector<std::string>{"English", "English - Common", "English - Complete",
                                      "English - People and Places", "English - Phrases"}));
  EXPECT_NE(store.ActiveText().find("; English: "), std::string::npos)
      << "the list loaded at start is English";
  const std::pair<const char*, unsigned char> forms[] = {
      {"English.DICT", 'P'},
      {"English - Common.DICT", 'P'},
      {"English - Complete.DICT", 'P'},
      {"English - Phrases.DICT", ';'},
      {"English - People and Places.DICT", 0xFF},
  };
  for (const auto& [file, first] : forms)
    EXPECT_EQ(static_cast<unsigned char>(platform::readFile(Folder + file)[0]), first) << file;
}

TEST(BundledLists, EveryListCarriesTheLicenceAndYieldsUsableEntries) {
  const std::regex headword("[A-Z]+( [A-Z]+)*");
  const std::set<std::size_t> lengths = {4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 20, 25};
  platform::Random random;
  random.seed(11);
  tDictionary store(random, Folder, nullptr, 0);
  for (std::size_t i = 0; i < store.ListNames().size(); ++i) {
    store.ClearActiveText();
    store.LoadList(static_cast<int>(i));
    const std::string& text = store.ActiveText();
    const std::string& name = store.ListNames()[i];
    EXPECT_NE(text.find("; WordNet 3.0 Copyright 2006 by Princeton University."), std::string::npos)
        << name;
    // The lists chosen with SCOWL carry its notice too, which asks to appear on all copies.
    if (name == "English" || name == "English - Common") {
      EXPECT_NE(text.find("; Copyright 2000-2011 by Kevin Atkinson"), std::string::npos) << name;
    }
    tDictionaryEntry entry;
    for (int draw = 0; draw < 2000; ++draw) {
      store.RandomEntry(entry);
      ASSERT_TRUE(std::regex_match(entry.Headword, headword)) << entry.Headword;
      ASSERT_TRUE(lengths.count(entry.Headword.size())) << entry.Headword;
      ASSERT_FALSE(entry.Definition.empty()) << entry.Headword;
      ASSERT_EQ(entry.Definition.find('"'), std::string::npos)
          << "no example sentences: " << entry.Headword;
    }
  }
}

// A lemma WordNet spells with a capital is a name: the player who picks plain English gets no
// KURSK or EDWIN to guess. A lemma spelt both ways gives each list the senses of its spelling.
TEST(BundledLists, NamesStayOutOfTheWordListsAndPeopleAndPlacesHoldThem) {
  const auto complete = byKey(linesOf("English - Complete"));
  const auto people = byKey(linesOf("English - People and Places"));
  ASSERT_GT(complete.size(), 50'000u);
  ASSERT_GT(people.size(), 5'000u);

  for (const char* list :
       {"English", "English - Complete", "English - Common", "English - Phrases"}) {
    const auto lines = linesOf(list);
    ASSERT_FALSE(lines.empty()) << list;
    std::vector<std::string> names;
    for (const std::string& line : lines) {
      const std::string_view headword = HeadwordOf(line);
      if (std::any_of(headword.begin(), headword.end(),
                      [](char c) { return std::isupper(static_cast<unsigned char>(c)); }))
        names.emplace_back(headword);
    }
    EXPECT_TRUE(names.empty()) << list << " has " << names.size() << " names, the first "
                               << names.front();
  }

  // Each lemma's headword in English - Complete and in People and Places ("" where it has no line),
  // and a sense of the word and one of the name, each to be found in its own list only.
  const struct {
    const char* key;
    const char* word;
    const char* name;
    const char* wordSense;
    const char* nameSense;
  } lemmas[] = {
      {"kursk", "", "Kursk", "", "Russia"},
      {"edwin", "", "Edwin", "", "Northumbria"},
      {"louis henry sullivan", "", "Louis Henry Sullivan", "", "architect"},
      {"africa", "", "Africa", "", "continent"},
      {"a battery", "", "", "", ""},
      {"turkey", "turkey", "Turkey", "bird", "republic"},
      {"china", "china", "China", "porcelain", "communist"},
  };
  auto lineIn = [](const std::map<std::string, std::string>& lines, const std::string& key) {
    const auto it = lines.find(key);
    return it == lines.end() ? std::string() : it->second;
  };
  for (const auto& lemma : lemmas) {
    const std::string word = lineIn(complete, lemma.key), name = lineIn(people, lemma.key);
    EXPECT_EQ(HeadwordOf(word), lemma.word) << lemma.key;
    EXPECT_EQ(HeadwordOf(name), lemma.name) << lemma.key;
    if (*lemma.wordSense) {
      EXPECT_NE(word.find(lemma.wordSense), std::string::npos) << word;
      EXPECT_EQ(name.find(lemma.wordSense), std::string::npos) << name;
    }
    if (*lemma.nameSense) {
      EXPECT_NE(name.find(lemma.nameSense), std::string::npos) << name;
      EXPECT_EQ(word.find(lemma.nameSense), std::string::npos) << word;
    }
  }
}

// The list a round starts with holds what a general reader knows: a word of SCOWL's medium size,
// or a phrase of such words that WordNet met in running text, less what is vulgar or offensive.
// The rest stays in Complete: an English line is Complete's, at most without some of its senses.
TEST(BundledLists, EnglishKeepsTheWordsAReaderKnowsAndCompleteKeepsEverything) {
  const auto english = byKey(linesOf("English"));
  const auto complete = byKey(linesOf("English - Complete"));
  ASSERT_FALSE(english.empty());
  for (const auto& [key, line] : english) {
    const auto it = complete.find(key);
    ASSERT_TRUE(it != complete.end()) << key << " is in English but not in Complete";
    ASSERT_EQ(HeadwordOf(it->second), HeadwordOf(line)) << key;
    const auto all = sensesOf(it->second);
    auto from = all.begin();
    for (const std::string& sense : sensesOf(line)) {
      from = std::find(from, all.end(), sense);
      ASSERT_TRUE(from != all.end())
          << key << ": " << sense << " is not Complete's, or not in its order";
      ++from;
    }
  }
  for (const auto& [key, line] : byKey(linesOf("English - Common"))) {
    ASSERT_EQ(english.count(key), 1u) << key << " is common, yet not in English";
    ASSERT_EQ(english.at(key), line) << key;
  }

  const struct {
    const char* key;
    bool known;
    const char* why;
  } entries[] = {
      {"house", true, "a word of the smallest SCOWL sizes"},
      {"turkey", true, "a word that is a name too"},
      {"sylph", true, "a word of SCOWL's medium size"},
      {"salat", false, "a word only the largest SCOWL sizes hold"},
      {"kuru", false, "a word only the larger SCOWL sizes hold"},
      {"exon", false, "a word only the larger SCOWL sizes hold"},
      {"yenta", false, "a word only the larger SCOWL sizes hold"},
      {"gage", false, "a word SCOWL's English words lack"},
      {"guvnor", false, "British slang SCOWL adds above its medium size"},
      {"aircraft carrier", true, "a phrase of known words met in the corpus"},
      {"justice of the peace", true, "a phrase of known words met in the corpus"},
      {"swamp hare", false, "a phrase of known words the corpus never used"},
      {"fragrant shield fern", false, "a phrase of known words the corpus never used"},
      {"amicus curiae", false, "a phrase met in the corpus with words SCOWL lacks"},
      {"supreme court", false, "met in the corpus only as the name Supreme Court"},
      {"asshole", false, "every sense WordNet marks as obscene or vulgar slang"},
      {"coolie", false, "its only sense an ethnic slur"},
      {"hillbilly", false, "its only sense labelled a disparaging term"},
      {"son of a bitch", false,
       "a phrase of known words met in the corpus, its only sense obscene"},
      {"whore", false, "coarse in every sense, though WordNet marks none"},
      {"fucker", false, "coarse in every sense, though WordNet marks none"},
      {"screw", true, "a fastener, besides its obscene sense"},
      {"prick", true, "a small hole, besides its obscene senses"},
  };
  for (const auto& entry : entries) {
    ASSERT_TRUE(complete.count(entry.key)) << entry.key << " should be in Complete";
    EXPECT_EQ(english.count(entry.key) == 1, entry.known) << entry.key << ": " << entry.why;
  }

  // A word with a vulgar or offensive sense keeps its other senses in English; Complete has them
  // all. The marks come from a gloss that labels the word, from WordNet's usage domains, or both;
  // a gloss that only speaks of something offensive marks nothing.
  const struct {
    const char* key;
    const char* kept;
    const char* dropped;  // "" where English has the whole line
  } senses[] = {
      {"screw", "a fastener", "slang for sexual intercourse"},
      {"prick", "puncturing", "obscene terms for penis"},
      {"pussy", "domestic cat", "obscene terms"},      // labelled by its gloss only
      {"spade", "hand shovel", "(ethnic slur)"},       // by both
      {"suit", "a set of garments", "a businessman"},  // by the usage domain only
      {"bull", "domestic cattle", "obscene words"},
      {"oath", "profane or obscene expression", ""},  // what an oath is
      {"halitosis", "offensive breath", ""},
  };
  for (const auto& word : senses) {
    ASSERT_TRUE(english.count(word.key)) << word.key;
    const std::string& line = english.at(word.key);
    EXPECT_NE(line.find(word.kept), std::string::npos) << line;
    if (*word.dropped) {
      EXPECT_EQ(line.find(word.dropped), std::string::npos) << line;
      EXPECT_NE(complete.at(word.key).find(word.dropped), std::string::npos) << word.key;
    } else {
      EXPECT_EQ(line, complete.at(word.key));
    }
  }
}

// A round of the first list must still be built in the common formats: every format of up to 14
// letters for the largest round, and those of 15 and 16 letters for a round of 10 words. Longer
// words are mostly rare phrases, which English - Complete has.
TEST(BundledLists, EnglishFillsTheCommonFormats) {
  platform::Random random;
  random.seed(5);
  tDictionary store(random, Folder, nullptr, 1);
  ASSERT_EQ(store.ListNames().front(), "English");
  for (const SplitFormat& format : SplitFormats) {
    const int wanted = format.Letters <= 14 ? 45 : format.Letters <= 16 ? 10 : 0;
    if (wanted == 0) continue;
    EXPECT_EQ(DrawWords(store, format.Letters, wanted, false).size(),
              static_cast<std::size_t>(wanted))
        << format.Caption;
  }
}
