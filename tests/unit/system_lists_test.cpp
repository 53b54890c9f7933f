// Lists beyond the program's: one catalogue of the program's, the player's and the system's
// lists; a system list made into one the game draws from, and kept converted until it changes;
// and the survey that tells what a list offers a round.
#include "wordlists/system_lists.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "hostile_files.h"
#include "platform/files.h"
#include "platform/random.h"
#include "wordlists/list_reader.h"
#include "wordlists/list_survey.h"
#include "wordlists/split_formats.h"

namespace fs = std::filesystem;
using namespace ruzoror;
using namespace ruzoror::wordlists;

namespace {

class Folder : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("ruzoror-system-" +
           std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir);
    fs::create_directories(dir / "system");
  }
  void TearDown() override { fs::remove_all(dir); }
  void put(const std::string& name, const std::string& bytes) {
    platform::makeFolders((dir / name).parent_path().string());
    platform::writeFile((dir / name).string(), bytes);
  }
  std::string path(const std::string& name) const { return (dir / name).string(); }

  // The lists found, each then read as the store reads it (converted when it must be).
  std::vector<CatalogueEntry> cached(std::vector<std::string>* converted = nullptr) {
    const std::vector<CatalogueEntry> lists = SystemLists(path("system"), path("cache"));
    for (const CatalogueEntry& entry : lists)
      if (EnsureSystemCopy(entry) && converted) converted->push_back(entry.Name);
    return lists;
  }

  fs::path dir;
};

std::vector<std::string> names(const std::vector<CatalogueEntry>& catalogue) {
  std::vector<std::string> names;
  for (const CatalogueEntry& entry : catalogue) names.push_back(entry.Name);
  return names;
}

}  // namespace

TEST(SystemListConversion, KeepsWordsAndLeavesOutWhatIsNoWordOrCannotBeShown) {
  struct Case {
    const char* line;
    bool nounsCapitalised;
    const char* kept;  // nullptr: left out
    std::size_t ConvertedList::*why;
  };
  const Case cases[] = {
      {"maison", false, "maison", nullptr},
      {"\xC3\xA9t\xC3\xA9", false, "\xE9t\xE9", nullptr},                      // été, UTF-8
      {"c\xC5\x93ur", false, "coeur", nullptr},                               // cœur
      {"ha\xC3\xBF", false, nullptr, &ConvertedList::Unshowable},            // haÿ
      {"Stra\xC3\x9F" "e", true, "Strasse", nullptr},                          // Straße
      {"Paris", false, nullptr, &ConvertedList::Names},                        // a name
      {"Haus", true, "Haus", nullptr},                                         // a German noun
      {"UNO", true, nullptr, &ConvertedList::Names},                           // an abbreviation
      {"McCarthy", false, nullptr, &ConvertedList::Names},
      {"aujourd'hui", false, nullptr, &ConvertedList::NotWords},
      {"vert-de-gris", false, nullptr, &ConvertedList::NotWords},
      {"abc123", false, nullptr, &ConvertedList::NotWords},
      {"two words", false, nullptr, &ConvertedList::NotWords},
      {"\xC5\x82\xC3\xB3\x64\xC5\xBA", false, nullptr, &ConvertedList::Unshowable},  // łódź
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const ConvertedList list = ConvertSystemList(std::string(c.line) + "\n", c.nounsCapitalised);
    if (c.kept) {
      EXPECT_EQ(list.Text, std::string(c.kept) + "\r\n");
      EXPECT_EQ(list.Kept, 1u);
      EXPECT_EQ(list.LeftOut(), 0u);
    } else {
      EXPECT_EQ(list.Text, "");
      EXPECT_EQ(list.*c.why, 1u);
      EXPECT_EQ(list.LeftOut(), 1u);
    }
  }
}

TEST(SystemListConversion, TakesAnyLineEndsAndWindows1252AndKeepsEachWordOnce) {
  // "Weg" and "weg" are one word in capitals; blank lines are no entries at all.
  const ConvertedList german = ConvertSystemList("Weg\r\nweg\r\n\r\n  gr\xC3\xBCn \n\n", true);
  EXPECT_EQ(german.Text, "Weg\r\ngr\xFCn\r\n");
  EXPECT_EQ(german.Kept, 2u);
  EXPECT_EQ(german.Duplicates, 1u);
  // Not UTF-8: taken as Windows-1252 as it is.
  const ConvertedList latin = ConvertSystemList("caf\xE9\nna\xEFve", false);
  EXPECT_EQ(latin.Text, "caf\xE9\r\nna\xEFve\r\n");
}

TEST_F(Folder, SystemListsAreConvertedOnceAndAgainWhenTheyChange) {
  std::string french;
  for (int i = 0; i < 300; ++i) french += "mot" + std::string(1, static_cast<char>('a' + i % 26)) +
                                          std::string(1, static_cast<char>('a' + i / 26)) + "\n";
  put("system/french", french);
  put("system/ngerman", "Haus\nBaum\n");
  put("system/unknown-language", "word\n");
  put("system/README.select-wordlist", "not a list\n");

  // Listing them reads nothing and writes nothing: a start costs no more for them.
  EXPECT_EQ(names(SystemLists(path("system"), path("cache"))),
            (std::vector<std::string>{"Deutsch", "Fran\xE7" "ais"}));
  EXPECT_FALSE(fs::exists(dir / "cache"));

  std::vector<std::string> converted;
  std::vector<CatalogueEntry> lists = cached(&converted);
  EXPECT_EQ(names(lists), (std::vector<std::string>{"Deutsch", "Fran\xE7" "ais"}));
  EXPECT_EQ(converted, (std::vector<std::string>{"Deutsch", "Fran\xE7" "ais"}));
  for (const CatalogueEntry& entry : lists) EXPECT_EQ(entry.Origin, ListOrigin::System);
  // The copy is a list the reader takes, the words converted.
  const ListText german = DecodeList(platform::readFile(lists[0].Path));
  ASSERT_TRUE(german.Verdict == ListVerdict::Read || german.Verdict == ListVerdict::TooShort);
  EXPECT_NE(german.Text.find("Haus\r\nBaum\r\n"), std::string::npos);

  // The next start reads the copies as they are.
  converted.clear();
  EXPECT_EQ(names(cached(&converted)), names(lists));
  EXPECT_TRUE(converted.empty());

  // A list its package changed is read again; one whose package went takes its copy along.
  put("system/ngerman", "Haus\nBaum\nWald\n");
  fs::remove(dir / "system/french");
  converted.clear();
  lists = cached(&converted);
  EXPECT_EQ(names(lists), std::vector<std::string>{"Deutsch"});
  EXPECT_EQ(converted, std::vector<std::string>{"Deutsch"});
  EXPECT_NE(DecodeList(platform::readFile(lists[0].Path)).Text.find("Wald"), std::string::npos);
  EXPECT_FALSE(fs::exists(dir / "cache/french.DICT"));
}

TEST_F(Folder, AListWhoseCopyCannotBeWrittenOrWhoseSourceWentSaysWhyWhenRead) {
  put("system/spanish", "casa\nperro\n");
  put("cache", "a file where the cache folder should be");
  const std::vector<CatalogueEntry> lists = SystemLists(path("system"), path("cache"));
  ASSERT_EQ(lists.size(), 1u);
  try {
    EnsureSystemCopy(lists[0]);
    ADD_FAILURE() << "a copy was made where no folder can be";
  } catch (const platform::FileError& error) {
    EXPECT_NE(std::string(error.what()).find(path("cache")), std::string::npos) << error.what();
  }
  fs::remove(dir / "system/spanish");
  EXPECT_THROW(EnsureSystemCopy(lists[0]), platform::FileError);
}

TEST_F(Folder, OneCatalogueHoldsEachNameOnceTheProgramsListsFirst) {
  put("program/English.DICT", "x");
  put("program/English - Common.DICT", "x");
  put("player/Animals.DICT", "x");
  put("player/english - common.dict", "x");  // the player's own, in the program's place
  put("player/Fran\xC3\xA7" "ais.DICT", "x");    // a name on disk is UTF-8
  const std::vector<CatalogueEntry> system = {
      {"Deutsch", "/cache/ngerman.DICT", ListOrigin::System, "/dict/ngerman", true},
      {"Fran\xE7" "ais", "/cache/french.DICT", ListOrigin::System, "/dict/french", false}};
  const std::vector<CatalogueEntry> catalogue =
      MergeCatalogue(ListFolder(path("program"), ListOrigin::Program),
                     ListFolder(path("player") + "/", ListOrigin::Player), system);
  EXPECT_EQ(names(catalogue), (std::vector<std::string>{"English", "English - Common", "Animals",
                                                         "Fran\xE7" "ais", "Deutsch"}));
  const std::vector<ListOrigin> origins = {ListOrigin::Program, ListOrigin::Player,
                                           ListOrigin::Player, ListOrigin::Player,
                                           ListOrigin::System};
  for (std::size_t i = 0; i < catalogue.size(); ++i) EXPECT_EQ(catalogue[i].Origin, origins[i]);
  EXPECT_EQ(catalogue[1].Path, path("player") + "/english - common.dict");
  EXPECT_EQ(catalogue[3].Path, path("player") + "/Fran\xC3\xA7" "ais.DICT");
}

TEST(ListSurvey, TellsTheFormatsARoundCanBeDrawnForAndWhetherItServesOne) {
  std::string text = "; " + std::string(1000, '-') + "\r\n";
  // 12 words of 5 letters, 4 of 6: rounds of 10 five-letter words, none of 45.
  for (int i = 0; i < 12; ++i) text += "abcd" + std::string(1, static_cast<char>('a' + i)) + "=a sense\r\n";
  for (int i = 0; i < 4; ++i) text += "Abcde" + std::string(1, static_cast<char>('a' + i)) + "\r\n";
  const ListSurvey survey = SurveyList(text);
  EXPECT_EQ(survey.Entries, 16u);
  EXPECT_EQ(survey.NameLike, 4u);
  EXPECT_FALSE(survey.LooksLikeNames());
  EXPECT_EQ(survey.EmptyDefinitions, 4u);
  EXPECT_TRUE(survey.ServesARound);
  EXPECT_EQ(survey.LengthsAlwaysBuilt(0), std::vector<int>{5});
  EXPECT_TRUE(survey.LengthsAlwaysBuilt(1).empty());
  int fiveLetterFormats = 0;
  for (const SplitFormat& format : SplitFormats) fiveLetterFormats += format.Letters == 5;
  EXPECT_EQ(survey.FormatsAlwaysBuilt(0), fiveLetterFormats);

  // Three words of a length serve no round; names are names.
  const ListSurvey names = SurveyList("; " + std::string(1000, '-') +
                                      "\r\nAlice\r\nBobby\r\nCarol\r\nsmalls\r\n");
  EXPECT_FALSE(names.ServesARound);
  EXPECT_TRUE(names.LooksLikeNames());
}

TEST(ListSurvey, LengthsReadAsRunsInWords) {
  const std::pair<std::vector<int>, const char*> cases[] = {
      {{5}, "5"},
      {{4, 5}, "4 and 5"},
      {{4, 5, 6, 7}, "4 to 7"},
      {{4, 5, 6, 9}, "4 to 6 and 9"},
      {{4, 6, 8, 9, 10, 12}, "4, 6, 8 to 10 and 12"},
      {{4, 5, 7, 8}, "4, 5, 7 and 8"},
  };
  for (const auto& [lengths, words] : cases) EXPECT_EQ(LengthsInWords(lengths), words);
}

// A system list or a list file that is a pipe, a device or far larger than any list is refused
// before it is read, and the reason says so; one that is no file at all is not offered.
TEST_F(Folder, AHostileListIsRefusedBeforeItIsRead) {
  for (const auto& hostile : ruzoror::testing::HostileKinds()) {
    ASSERT_TRUE(ruzoror::testing::MakeHostile(dir / "system" / "ngerman", hostile.Kind));
    const std::vector<CatalogueEntry> lists = SystemLists(path("system"), path("cache"));
    if (hostile.Kind != ruzoror::testing::Hostile::Gigabyte) {
      EXPECT_TRUE(lists.empty()) << hostile.What;
      continue;
    }
    ASSERT_EQ(lists.size(), 1u);
    try {
      EnsureSystemCopy(lists[0]);
      ADD_FAILURE() << hostile.What << " was read";
    } catch (const platform::FileError& error) {
      EXPECT_NE(std::string(error.what()).find(hostile.Said), std::string::npos) << error.what();
    }
    EXPECT_FALSE(fs::exists(lists[0].Path)) << "no copy made";
  }
  fs::remove(dir / "system" / "ngerman");
  fs::create_directories(dir / "lists");
  for (const auto& hostile : ruzoror::testing::HostileKinds()) {
    ASSERT_TRUE(ruzoror::testing::MakeHostile(dir / "lists" / "big.DICT", hostile.Kind));
    platform::Random random;
    tDictionary store(random, path("lists") + "/", nullptr, 1);
    EXPECT_TRUE(store.ActiveText().empty()) << hostile.What;
    if (hostile.Kind == ruzoror::testing::Hostile::Gigabyte)
      EXPECT_EQ(store.LoadProblem(), "it is 1024 MB, more than the 64 MB such a file may have");
    else
      EXPECT_EQ(store.ListNames().size(), 0u) << hostile.What << " is no list to offer";
  }
}

// The converted copy is the program's own: one damaged on disk (bytes over it, its stamp as it
// was) is made again from its source when it fails to read, never refused for ever.
TEST_F(Folder, ADamagedCopyIsConvertedAgainFromItsSource) {
  std::string german;
  for (int i = 0; i < 300; ++i)
    german += "Wort" + std::string(1, static_cast<char>('a' + i % 26)) +
              std::string(1, static_cast<char>('a' + i / 26)) + "\n";
  put("system/ngerman", german);
  const std::vector<CatalogueEntry> lists = cached();
  ASSERT_EQ(lists.size(), 1u);
  const std::string good = platform::readFile(lists[0].Path);
  const struct {
    const char* what;
    std::string bytes;
  } damage[] = {
      {"binary bytes", std::string("\x01\x02\x03\x00\xFE", 5) + std::string(3000, '\x07')},
      {"an archive cut short", "PK\x03\x04" + std::string(40, '\x01')},
      {"nothing", ""},
  };
  for (const auto& d : damage) {
    platform::writeFile(lists[0].Path, d.bytes);
    platform::Random random;
    tDictionary store(random, lists, nullptr, 1);
    EXPECT_EQ(store.LoadProblem(), "") << d.what;
    EXPECT_NE(store.ActiveText().find("Wortaa\r\n"), std::string::npos) << d.what;
    EXPECT_EQ(platform::readFile(lists[0].Path), good) << d.what << ": the copy made again";
  }
}
