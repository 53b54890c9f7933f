// The message catalogues: reading GNU .mo files as msgfmt writes them, their plural rules,
// choosing the player's language from the environment, and filling a message's placeholders.
#include "platform/catalogue.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>

#include "platform/catalogue_file.h"
#include "platform/files.h"
#include "platform/plural_forms.h"
#include "shipped_languages.h"
#include "hostile_files.h"

namespace fs = std::filesystem;
using namespace ruzoror;
using namespace ruzoror::platform;
using ruzoror::testing::ShippedLanguages;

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

TEST(PluralForms, TheRulesOfGettextsManualGiveEachCountItsForm) {
  const std::int64_t counts[] = {0, 1, 2, 3, 4, 5, 11, 12, 14, 21, 22, 25, 101, 102, 111, 112};
  struct Case {
    const char* language;
    const char* header;
    // The form at each of `counts`, a digit each.
    const char* forms;
  };
  const Case cases[] = {
      {"Japanese", "nplurals=1; plural=0;", "0000000000000000"},
      {"German", "nplurals=2; plural=n != 1;", "1011111111111111"},
      {"French", "nplurals=2; plural=n>1;", "0011111111111111"},
      {"Latvian", "nplurals=3; plural=n%10==1 && n%100!=11 ? 0 : n != 0 ? 1 : 2;",
       "2011111110110111"},
      {"Gaeilge", "nplurals=3; plural=n==1 ? 0 : n==2 ? 1 : 2;", "2012222222222222"},
      {"Romanian", "nplurals=3; plural=n==1 ? 0 : (n==0 || (n%100 > 0 && n%100 < 20)) ? 1 : 2;",
       "1011111112221111"},
      {"Lithuanian",
       "nplurals=3; plural=n%10==1 && n%100!=11 ? 0 : n%10>=2 && (n%100<10 || n%100>=20) ? 1 : 2;",
       "2011112220110122"},
      {"Russian",
       "nplurals=3; plural=n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || "
       "n%100>=20) ? 1 : 2;",
       "2011122220120122"},
      // As a header may space it, and with its settings the other way round.
      {"Czech", " plural = (n==1) ? 0 : (n>=2 && n<=4) ? 1 : 2 ;\tnplurals = 3 ",
       "2011122222222222"},
      {"Polish",
       "nplurals=3; plural=n==1 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2;",
       "2011122222122122"},
      {"Slovenian",
       "nplurals=4; plural=n%100==1 ? 0 : n%100==2 ? 1 : n%100==3 || n%100==4 ? 2 : 3;",
       "3012233333330133"},
      {"Arabic",
       "nplurals=6; plural=n==0 ? 0 : n==1 ? 1 : n==2 ? 2 : "
       "n%100>=3 && n%100<=10 ? 3 : n%100>=11 ? 4 : 5;",
       "0123334444445544"},
  };
  for (const Case& c : cases) {
    const std::optional<PluralForms> rule = PluralForms::Parse(c.header);
    ASSERT_TRUE(rule) << c.language;
    std::string forms;
    for (const std::int64_t n : counts) forms += static_cast<char>('0' + rule->FormOf(n));
    EXPECT_EQ(forms, c.forms) << c.language << ": " << c.header;
  }
}

// Each expression tells one rule of C's precedence or grouping from its wrong reading.
TEST(PluralForms, ExpressionsFollowCsPrecedenceAndGrouping) {
  struct Case {
    const char* expression;
    std::int64_t n;
    std::size_t value;
  };
  const Case cases[] = {
      {"2 - 1 - 1", 0, 0},   // not 2 - (1 - 1)
      {"12 / 3 / 2", 0, 2},  // not 12 / (3 / 2)
      {"1 + 2 * 3", 0, 7},   // not (1 + 2) * 3
      {"(1 + 2) * 3", 0, 9},
      {"7 % 4 * 2", 0, 6},         // not 7 % (4 * 2)
      {"n + 1 > 2", 2, 1},         // not n + (1 > 2)
      {"1 < 2 == 1", 0, 1},        // not 1 < (2 == 1)
      {"2 >= 2 != 0 <= 1", 0, 0},  // (2 >= 2) != (0 <= 1)
      {"1 || 0 && 0", 0, 1},       // not (1 || 0) && 0
      {"!n + 1", 0, 2},            // not !(n + 1)
      {"!!n", 5, 1},
      {"1 ? 2 : 0 ? 3 : 4", 0, 2},   // not (1 ? 2 : 0) ? 3 : 4
      {"n == 1 ? 5 : 6 + 1", 2, 7},  // the condition the loosest of all
      {"n * n - 1", 3, 8},
      {"n==1?0:n<=4?1:2", 4, 1},  // no spaces at all
      {"\t( n % 10 )\n== 1 ? 3 : 4", 21, 3},
  };
  for (const Case& c : cases) {
    const auto rule = PluralForms::Parse(std::string("nplurals=1000; plural=") + c.expression);
    ASSERT_TRUE(rule) << c.expression;
    EXPECT_EQ(rule->FormOf(c.n), c.value) << c.expression << " at n=" << c.n;
  }
}

// A malformed rule is refused whole, and a catalogue naming one falls back on the Germanic rule;
// a rule that parses but gives a form beyond its number of forms gives the Germanic rule's form
// for that count; a division by zero gives 0. Nothing is read out of range (the sanitizer build
// checks) and nothing crashes.
TEST(PluralForms, MalformedRulesAndFormsOutOfRangeFallBackOnTheGermanicRule) {
  const std::string deep =
      "nplurals=2; plural=" + std::string(5000, '(') + "n" + std::string(5000, ')') + ";";
  const std::string longChain = "nplurals=2; plural=n" + [] {
    std::string chain;
    for (int i = 0; i < 20000; ++i) chain += "+n";
    return chain;
  }() + ";";
  const std::string malformed[] = {
      "",
      "nplurals=2; plural=(n > 1;",
      "nplurals=2; plural=n > 1);",
      "nplurals=2; plural=)n > 1(;",
      "nplurals=2; plural=n ** 2;",
      "nplurals=2; plural=n <> 1;",
      "nplurals=2; plural=n = 1;",
      "nplurals=2; plural=n | 1;",
      "nplurals=2; plural=n & 1;",
      "nplurals=2; plural=x > 1;",
      "nplurals=2; plural=nn > 1;",
      "nplurals=2; plural=-n;",
      "nplurals=2; plural=n > 1 ? 1;",
      "nplurals=2; plural=n > 1 ? : 1;",
      "nplurals=2; plural=n > 1 1;",
      "nplurals=2; plural=;",
      "nplurals=2; plural n > 1;",
      "nplurals=2; plural=n > 99999999999999999999999;",
      "nplurals=0; plural=0;",
      "nplurals=two; plural=n > 1;",
      "nplurals=-2; plural=n > 1;",
      "plural=n > 1;",
      "nplurals=2;",
      "nplurals=2; plural=n > 1; charset=UTF-8;",
      deep,
      longChain,
  };
  for (const std::string& header : malformed) {
    const std::string shown = header.substr(0, 60);
    EXPECT_FALSE(PluralForms::Parse(header)) << shown;
    const PluralForms rule = PluralForms::OfHeader("Plural-Forms: " + header + "\n");
    EXPECT_EQ(rule.Count(), 2u) << shown;
    EXPECT_EQ(rule.FormOf(0), 1u) << shown;
    EXPECT_EQ(rule.FormOf(1), 0u) << shown;
    EXPECT_EQ(rule.FormOf(2), 1u) << shown;
  }

  // As deep as a rule's length allows, a rule still parses and counts.
  const auto nested = PluralForms::Parse("nplurals=2; plural=" + std::string(480, '(') + "n > 1" +
                                         std::string(480, ')') + ";");
  ASSERT_TRUE(nested);
  EXPECT_EQ(nested->FormOf(0), 0u);
  EXPECT_EQ(nested->FormOf(2), 1u);

  struct Case {
    const char* header;
    const char* forms;  // at 0, 1, 2, 3
  };
  for (const Case& c : {
           Case{"nplurals=2; plural=n + 1;", "1011"},  // 2 and more from n=1 on: beyond
           Case{"nplurals=2; plural=n - 2;",
                "1001"},  // n - 2 wraps round to the largest counts at n=0 and 1
           Case{"nplurals=1; plural=n;", "0000"},  // and the Germanic form 1 is beyond too
           Case{"nplurals=3; plural=n / 0 + n % 0 + 2;", "2222"},
           Case{"nplurals=3; plural=n / (n - n) ? 0 : 1;", "1111"},
       }) {
    const auto rule = PluralForms::Parse(c.header);
    ASSERT_TRUE(rule) << c.header;
    std::string forms;
    for (const std::int64_t n : {0, 1, 2, 3}) forms += static_cast<char>('0' + rule->FormOf(n));
    EXPECT_EQ(forms, c.forms) << c.header;
  }
}

TEST(Catalogue, PluralFormsFollowTheRuleItsHeaderNames) {
  const std::string words = Bytes("%1 word %2\0%1 words %2");
  auto catalogue = [&](const char* header, std::string forms) {
    std::map<std::string, std::string> messages = {{words, std::move(forms)}};
    if (header)
      messages[""] = std::string("Content-Type: text/plain; charset=UTF-8\n") + header + "\n";
    return Catalogue::FromMo(MoFile(messages));
  };
  const Catalogue de = Catalogue::FromMo(MoFile(German));
  const Catalogue fr =
      catalogue("Plural-Forms: nplurals=2; plural=(n > 1);", Bytes("%1 mot %2\0%1 mots %2"));
  const Catalogue none = catalogue(nullptr, Bytes("%1 mot %2\0%1 mots %2"));
  const Catalogue broken =
      catalogue("Plural-Forms: nplurals=2; plural=(n > 1;", Bytes("%1 mot %2\0%1 mots %2"));
  const char* const russian =
      "Plural-Forms: nplurals=3; plural=n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && "
      "(n%100<10 || n%100>=20) ? 1 : 2;";
  const Catalogue ru = catalogue(russian, Bytes("%1 slovo %2\0%1 slova %2\0%1 slov %2"));
  // A message with fewer forms than the rule counts takes its last for the others.
  const Catalogue ruShort = catalogue(russian, Bytes("%1 slovo %2\0%1 slova %2"));
  struct Case {
    const Catalogue& catalogue;
    const char* name;
    std::int64_t n;
    std::string form;
  };
  for (const Case& c : {
           Case{de, "de", 0, "%1 W\xF6rter %2"},
           Case{de, "de", 1, "%1 Wort %2"},
           Case{de, "de", 2, "%1 W\xF6rter %2"},
           Case{fr, "fr", 0, "%1 mot %2"},
           Case{fr, "fr", 1, "%1 mot %2"},
           Case{fr, "fr", 2, "%1 mots %2"},
           Case{none, "no header", 0, "%1 mots %2"},
           Case{none, "no header", 1, "%1 mot %2"},
           Case{broken, "malformed", 0, "%1 mots %2"},
           Case{broken, "malformed", 1, "%1 mot %2"},
           Case{ru, "ru", 21, "%1 slovo %2"},
           Case{ru, "ru", 22, "%1 slova %2"},
           Case{ru, "ru", 25, "%1 slov %2"},
           Case{ruShort, "ru, two forms", 22, "%1 slova %2"},
           Case{ruShort, "ru, two forms", 25, "%1 slova %2"},
       }) {
    const std::string* found = c.catalogue.FindPlural("", "%1 word %2", c.n);
    ASSERT_NE(found, nullptr) << c.name << " " << c.n;
    EXPECT_EQ(*found, c.form) << c.name << " " << c.n;
  }
}

// The catalogues the build compiles from po/ and the program ships, read as the program reads
// them: each language's rule from its own header.
TEST(Catalogue, TheShippedCataloguesCountInTheirLanguage) {
  if (std::string(RUZOROR_LOCALE_DIR).empty()) GTEST_SKIP() << "no catalogues in this build";
  // "%1 word %2" at 0, 1 and 2 in each language.
  const std::map<std::string, std::vector<std::string>> words = {
      {"de", {"0 W\xF6rter +4", "1 Wort +4", "2 W\xF6rter +4"}},
      {"es", {"0 palabras +4", "1 palabra +4", "2 palabras +4"}},
      {"fr", {"0 mot +4", "1 mot +4", "2 mots +4"}},
      {"it", {"0 parole +4", "1 parola +4", "2 parole +4"}},
  };
  for (const std::string& language : ShippedLanguages) {
    const auto expected = words.find(language);
    if (expected == words.end()) {
      ADD_FAILURE() << language << " is shipped: say here how it counts words";
      continue;
    }
    UseCatalogue(Catalogue::FromMo(readFile(CataloguePath(RUZOROR_LOCALE_DIR, language))),
                 language);
    for (std::int64_t n = 0; n < 3; ++n)
      EXPECT_EQ(i18np("%1 word %2", "%1 words %2", n, "+4"),
                expected->second[static_cast<std::size_t>(n)])
          << language;
  }
  UseCatalogue({}, "");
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
  const fs::path folder = fs::path(::testing::TempDir()) / "catalogue-program";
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

// A catalogue that is a pipe, a link to a device or far too large is refused at once, named, and
// the game goes on in English.
TEST(Catalogue, AHostileCatalogueIsRefusedByNameBeforeItIsRead) {
  const fs::path folder = fs::path(::testing::TempDir()) / "catalogue-hostile";
  fs::remove_all(folder);
  fs::create_directories(folder / "locale/de/LC_MESSAGES");
  const fs::path mo = folder / "locale/de/LC_MESSAGES/ruzoror.mo";
  ::setenv("LANGUAGE", "de", 1);
  for (const auto& hostile : ruzoror::testing::HostileKinds()) {
    ASSERT_TRUE(ruzoror::testing::MakeHostile(mo, hostile.Kind)) << hostile.What;
    const std::string problem = UseLanguageOfEnvironment(folder.string() + "/");
    // What is no file at all is no catalogue to choose; a file too large is one, and refused.
    if (hostile.Kind == ruzoror::testing::Hostile::Gigabyte || !problem.empty()) {
      EXPECT_NE(problem.find(mo.string()), std::string::npos) << hostile.What << ": " << problem;
      EXPECT_NE(problem.find(hostile.Said), std::string::npos) << hostile.What << ": " << problem;
    }
    EXPECT_EQ(i18n("&Game"), "&Game") << hostile.What;
  }
  ::unsetenv("LANGUAGE");
  UseCatalogue({}, "");
  fs::remove_all(folder);
}
