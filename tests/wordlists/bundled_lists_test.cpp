// The word lists the build makes: their forms, their order, their licence notice, entries that
// rounds can be made of, and words kept apart from names.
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
            (std::vector<std::string>{"English", "English - Common", "English - People and Places",
                                      "English - Phrases"}));
  EXPECT_GT(store.ActiveText().size(), 5'000'000u) << "the first list is English";
  const std::pair<const char*, unsigned char> forms[] = {
      {"English.DICT", 'P'},
      {"English - Common.DICT", 'P'},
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
    EXPECT_NE(text.find("; WordNet 3.0 Copyright 2006 by Princeton University."), std::string::npos)
        << store.ListNames()[i];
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
  const auto english = byKey(linesOf("English"));
  const auto people = byKey(linesOf("English - People and Places"));
  ASSERT_GT(english.size(), 50'000u);
  ASSERT_GT(people.size(), 5'000u);

  for (const char* list : {"English", "English - Common", "English - Phrases"}) {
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

  // Each lemma's headword in English and in People and Places ("" where it has no line), and a
  // sense of the word and one of the name, each to be found in its own list only.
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
    const std::string word = lineIn(english, lemma.key), name = lineIn(people, lemma.key);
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
