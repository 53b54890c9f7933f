// The message catalogues: reading GNU .mo files as msgfmt writes them, choosing the player's
// language from the environment, and filling a message's placeholders.
#include "platform/catalogue.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>

#include "platform/catalogue_file.h"
#include "platform/files.h"

namespace fs = std::filesystem;
using namespace ruzoror;
using namespace ruzoror::platform;

namespace {

// A string literal whole, NUL bytes within it included.
template <std::size_t N>
std::string Bytes(const char (&literal)[N]) {
  return std::string(literal, N - 1);
}

// A .mo file as msgfmt lays it out: header, the table of sources, the table of translations,
// then the strings (sorted by source, as the format asks).
std::string MoFile(const std::map<std::string, std::string>& messages, bool bigEndian = false) {
  std::string out;
  auto word = [&](std::uint32_t w) {
    for (int i = 0; i < 4; ++i)
      out += static_cast<char>(bigEndian ? w >> (24 - 8 * i) : w >> (8 * i));
  };
  const auto n = static_cast<std::uint32_t>(messages.size());
  const std::uint32_t sources = 28, translations = sources + 8 * n;
  std::uint32_t offset = translations + 8 * n;
  std::string strings;
  std::vector<std::pair<std::uint32_t, std::uint32_t>> sourceEntries, translationEntries;
  for (const auto& [source, translation] : messages) {
    sourceEntries.emplace_back(static_cast<std::uint32_t>(source.size()), offset);
    strings += source + '\0';
    offset += static_cast<std::uint32_t>(source.size() + 1);
  }
  for (const auto& [source, translation] : messages) {
    translationEntries.emplace_back(static_cast<std::uint32_t>(translation.size()), offset);
    strings += translation + '\0';
    offset += static_cast<std::uint32_t>(translation.size() + 1);
  }
  word(0x950412DE);
  word(0);
  word(n);
  word(sources);
  word(translations);
  word(0);
  word(0);
  for (const auto& [length, at] : sourceEntries) word(length), word(at);
  for (const auto& [length, at] : translationEntries) word(length), word(at);
  return out + strings;
}

const std::map<std::string, std::string> German = {
    {"", "Content-Type: text/plain; charset=UTF-8\nPlural-Forms: nplurals=2; plural=(n != 1);\n"},
    {"&Game", "&Spiel"},
    {"Rating %1, %2", "Bewertung %1, %2"},
    // UTF-8 in the catalogue, Windows-1252 in the game: an umlaut and an en dash.
    {"Round lost. ", "Runde verloren \xE2\x80\x93 schade. "},
    {"Clue", "Tipp"},
    {"menu\x04"
     "Clue",
     "Hinweis"},
    {Bytes("%1 word %2\0%1 words %2"), Bytes("%1 Wort %2\0%1 W\xC3\xB6rter %2")},
    {"Untranslated", ""},
};

}  // namespace

TEST(Catalogue, FindsTranslationsInEitherByteOrderAsWindows1252) {
  for (const bool bigEndian : {false, true}) {
    const Catalogue c = Catalogue::FromMo(MoFile(German, bigEndian));
    ASSERT_NE(c.Find("", "&Game"), nullptr) << bigEndian;
    EXPECT_EQ(*c.Find("", "&Game"), "&Spiel");
    EXPECT_EQ(*c.Find("", "Round lost. "), "Runde verloren \x96 schade. ");
    EXPECT_EQ(*c.Find("", "Clue"), "Tipp");
    EXPECT_EQ(*c.Find("menu", "Clue"), "Hinweis") << "a context keeps its own translation";
    EXPECT_EQ(c.Find("", "Solve"), nullptr) << "a message the catalogue lacks";
    EXPECT_EQ(c.Find("", "Untranslated"), nullptr) << "an empty translation keeps the English";
    EXPECT_EQ(c.Find("", ""), nullptr) << "the header is no message";
  }
}

TEST(Catalogue, PluralFormsFollowTheLanguagesRule) {
  std::map<std::string, std::string> french = {
      {Bytes("%1 word %2\0%1 words %2"), Bytes("%1 mot %2\0%1 mots %2")}};
  const Catalogue de = Catalogue::FromMo(MoFile(German), PluralRuleOf("de_DE"));
  const Catalogue fr = Catalogue::FromMo(MoFile(french), PluralRuleOf("fr"));
  struct Case {
    const Catalogue& catalogue;
    std::int64_t n;
    std::string form;
  };
  for (const Case& c :
       {Case{de, 0, "%1 W\xF6rter %2"}, Case{de, 1, "%1 Wort %2"}, Case{de, 2, "%1 W\xF6rter %2"},
        Case{fr, 0, "%1 mot %2"}, Case{fr, 1, "%1 mot %2"}, Case{fr, 2, "%1 mots %2"}}) {
    const std::string* found = c.catalogue.FindPlural("", "%1 word %2", c.n);
    ASSERT_NE(found, nullptr) << c.n;
    EXPECT_EQ(*found, c.form) << c.n;
  }
}

TEST(Catalogue, RefusesWhatIsNoWholeCatalogue) {
  const std::string good = MoFile(German);
  std::string badOffset = good;
  badOffset[28 + 4] = '\x7F';  // the first source's offset, far beyond the end
  badOffset[28 + 7] = '\x7F';
  std::string notUtf8 = MoFile({{"Clue", "Tipp \xFF"}});
  struct Case {
    std::string bytes;
    const char* what;
  };
  for (const Case& c :
       {Case{"", "empty"}, Case{good.substr(0, 20), "cut in its header"},
        Case{good.substr(0, 60), "cut in its tables"},
        Case{std::string(40, 'x'), "another kind of file"},
        Case{badOffset, "a string beyond the end"}, Case{notUtf8, "a translation not in UTF-8"}}) {
    EXPECT_THROW(Catalogue::FromMo(c.bytes), CatalogueError) << c.what;
  }
  // Cut anywhere before its last string's end, a catalogue is refused, never read past its end
  // (the sanitizer build checks the reads).
  for (std::size_t size = 0; size + 1 < good.size(); ++size)
    EXPECT_THROW(Catalogue::FromMo(good.substr(0, size)), CatalogueError) << size;
}

TEST(Catalogue, LanguageComesFromLanguageThenTheLocale) {
  const std::vector<std::string> available = {"de", "es", "fr", "pt_BR"};
  struct Case {
    std::map<std::string, std::string> environment;
    std::string language;
  };
  const Case cases[] = {
      {{}, ""},
      {{{"LANG", "C"}}, ""},
      {{{"LANG", "POSIX"}}, ""},
      {{{"LANG", "C.UTF-8"}}, ""},
      {{{"LANG", "de_DE.UTF-8"}}, "de"},
      {{{"LANG", "de_AT@euro"}}, "de"},
      {{{"LANG", "fr_CA.UTF-8"}}, "fr"},
      {{{"LANG", "pt_BR.UTF-8"}}, "pt_BR"},
      {{{"LANG", "pt_PT.UTF-8"}}, ""},
      {{{"LANG", "it_IT.UTF-8"}}, ""},
      {{{"LANG", "en_GB.UTF-8"}}, ""},
      {{{"LANGUAGE", "de"}}, "de"},
      // LANGUAGE is honoured even where the locale is C, as a minimal system's is.
      {{{"LANGUAGE", "de"}, {"LANG", "C"}}, "de"},
      {{{"LANGUAGE", "de"}, {"LC_ALL", "C"}}, "de"},
      {{{"LANGUAGE", "it:es:de"}, {"LANG", "fr_FR.UTF-8"}}, "es"},
      {{{"LANGUAGE", "en:de"}}, ""},
      {{{"LANGUAGE", "::fr"}}, "fr"},
      {{{"LANGUAGE", "it"}, {"LANG", "fr_FR.UTF-8"}}, "fr"},
      {{{"LANGUAGE", ""}, {"LANG", "es_ES.UTF-8"}}, "es"},
      // The first locale variable that is set decides, as it does for the C library.
      {{{"LC_ALL", "es_ES.UTF-8"}, {"LC_MESSAGES", "de_DE.UTF-8"}, {"LANG", "fr_FR"}}, "es"},
      {{{"LC_MESSAGES", "de_DE.UTF-8"}, {"LANG", "fr_FR"}}, "de"},
      {{{"LC_ALL", ""}, {"LC_MESSAGES", ""}, {"LANG", "fr_FR"}}, "fr"},
      {{{"LC_ALL", "C"}, {"LANG", "fr_FR"}}, ""},
      {{{"LC_MESSAGES", "it_IT"}, {"LANG", "fr_FR"}}, ""},
  };
  for (const Case& c : cases) {
    const auto lookup = [&](const char* name) -> const char* {
      const auto found = c.environment.find(name);
      return found == c.environment.end() ? nullptr : found->second.c_str();
    };
    std::string shown;
    for (const auto& [name, value] : c.environment) shown += name + "=" + value + " ";
    EXPECT_EQ(ChooseLanguage(lookup, available), c.language) << shown;
  }
}

TEST(Catalogue, PlaceholdersTakeTheirValuesInAnyOrder) {
  struct Case {
    std::string format;
    std::vector<std::string> values;
    std::string text;
  };
  const Case cases[] = {
      {"%1 words of %2", {"5", "4 letters"}, "5 words of 4 letters"},
      {"%2 \x96 %1", {"a", "b"}, "b \x96 a"},
      {"%1%1", {"x"}, "xx"},
      {"100 %, 50%", {"x"}, "100 %, 50%"},
      {"%3 stays", {"x"}, "%3 stays"},
      {"%% and %1", {"x"}, "% and x"},
      {"%10 and %1", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "ten"}, "ten and 1"},
      {"%10", {"one"}, "one0"},
      {"ends in %", {"x"}, "ends in %"},
  };
  for (const Case& c : cases) EXPECT_EQ(FillPlaceholders(c.format, c.values), c.text) << c.format;
}

TEST(Catalogue, TheProgramFolderGivesTheLanguageAndEnglishStaysTheFallback) {
  const fs::path folder = fs::path(testing::TempDir()) / "catalogue-program";
  fs::remove_all(folder);
  fs::create_directories(folder / "locale/de/LC_MESSAGES");
  fs::create_directories(folder / "locale/fr/LC_MESSAGES");
  writeFile((folder / "locale/de/LC_MESSAGES/ruzoror.mo").string(), MoFile(German));
  writeFile((folder / "locale/fr/LC_MESSAGES/ruzoror.mo").string(), "damaged");
  EXPECT_EQ(AvailableLanguages((folder / "locale").string()),
            (std::vector<std::string>{"de", "fr"}));

  struct Case {
    const char* language;
    std::string game;
    std::string rating;
    bool problem;
  };
  for (const Case& c :
       {Case{"de", "&Spiel", "Bewertung 30, gut", false},
        Case{"fr", "&Game", "Rating 30, gut", true}, Case{"it", "&Game", "Rating 30, gut", false},
        Case{"C", "&Game", "Rating 30, gut", false}}) {
    ::setenv("LANGUAGE", c.language, 1);
    const std::string problem = UseLanguageOfEnvironment(folder.string() + "/");
    EXPECT_EQ(!problem.empty(), c.problem) << c.language << ": " << problem;
    EXPECT_EQ(i18n("&Game"), c.game) << c.language;
    EXPECT_EQ(i18n("Rating %1, %2", 30, "gut"), c.rating) << c.language;
    EXPECT_EQ(i18np("%1 word %2", "%1 words %2", 2, "+4"),
              std::string(c.game == "&Spiel" ? "2 W\xF6rter +4" : "2 words +4"))
        << c.language;
  }
  ::unsetenv("LANGUAGE");
  UseCatalogue({}, "");
  EXPECT_EQ(CurrentLanguage(), "");
  EXPECT_EQ(i18np("%1 word %2", "%1 words %2", 1, "+2"), "1 word +2");
  fs::remove_all(folder);
}
