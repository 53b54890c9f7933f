// The word lists the build makes: their forms, their order, their licence notice, and entries
// that rounds can be made of.
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "platform/files.h"
#include "platform/memory/memory_services.h"
#include "wordlists/dictionary.h"

using namespace ruzoror;
using namespace ruzoror::wordlists;

namespace {
const std::string Folder = RUZOROR_DICT_DIR;
}

TEST(BundledLists, TheDefaultListComesFirstAndEachFormIsShipped) {
  platform::MemoryServices services;
  platform::Random random;
  tDictionary store(services, random, Folder, nullptr, 1);
  EXPECT_EQ(store.ListNames,
            (std::vector<std::string>{"English", "English - Common", "English - People and Places",
                                      "English - Phrases"}));
  EXPECT_GT(store.ActiveText.size(), 10'000'000u) << "the first list is English";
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
  platform::MemoryServices services;
  platform::Random random;
  random.seed(11);
  tDictionary store(services, random, Folder, nullptr, 0);
  for (std::size_t i = 0; i < store.ListNames.size(); ++i) {
    store.ActiveText.clear();
    store.LoadList(static_cast<int>(i));
    const std::string& text = store.ActiveText;
    EXPECT_NE(text.find("; WordNet 3.0 Copyright 2006 by Princeton University."), std::string::npos)
        << store.ListNames[i];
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
