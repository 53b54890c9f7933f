// The message catalogues themselves: reading a GNU .mo file, choosing the player's language and
// putting its catalogue in use. The game's code needs none of this, only the marks of
// platform/catalogue.h; the program's start and the tests use it.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/plural_forms.h"

namespace ruzoror::platform {

// A .mo file that cannot be read: cut short, not a catalogue, or not UTF-8.
class CatalogueError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One language's translations, held as Windows-1252 text, keyed by the English source.
class Catalogue {
 public:
  Catalogue() = default;
  // Reads the bytes of a GNU .mo file (either byte order). Its strings are UTF-8; a translation
  // holding a character Windows-1252 lacks keeps '?' there. The plural rule is the one its header
  // names (French says "0 mot, 1 mot, 2 mots", German counts as English does), the Germanic
  // rule where the header names none or a malformed one. Throws CatalogueError.
  static Catalogue FromMo(std::string_view bytes);

  // The translation of `source` (in `context`, when the same English means two things), or
  // null when the catalogue has none or an empty one: the caller keeps the English.
  const std::string* Find(std::string_view context, std::string_view source) const;
  // The form of a message with plural forms for the count `n`, by the catalogue's plural rule
  // (the message's last form where the rule counts more forms than it has); null as Find.
  const std::string* FindPlural(std::string_view context, std::string_view singular,
                                std::int64_t n) const;
  const PluralForms& Plural() const { return plural_; }
  std::size_t Size() const { return messages_.size(); }

 private:
  std::map<std::string, std::vector<std::string>, std::less<>> messages_;
  PluralForms plural_;
};

// The environment as the language choice reads it: the value of a variable, or null when unset.
using Environment = std::function<const char*(const char*)>;

// The language of the player's messages among `available` (catalogue names such as "de",
// "pt_BR"): LANGUAGE first, a colon-separated list tried in order; then the first of LC_ALL,
// LC_MESSAGES and LANG that is set and not empty. A name is tried whole ("de_AT") and by its
// language ("de"), without its codeset or modifier. Empty for English: "C", "POSIX", "en",
// nothing set, or nothing that has a catalogue.
std::string ChooseLanguage(const Environment& environment,
                           const std::vector<std::string>& available);

// The largest catalogue read: a hundred times the game's own. A larger one (or a pipe, a device)
// is refused before it is read.
constexpr std::uintmax_t MaxCatalogueBytes = 4u << 20;

// The languages with a catalogue under `localeFolder`: each LANG/LC_MESSAGES/ruzoror.mo.
std::vector<std::string> AvailableLanguages(const std::string& localeFolder);
std::string CataloguePath(const std::string& localeFolder, const std::string& language);

// The catalogue every translated text is read from from now on, and its language ("" for the
// English source).
void UseCatalogue(Catalogue catalogue, std::string language);
// At the program's start: the language the environment asks for, from the catalogues in the
// program folder's locale/. A catalogue that cannot be read leaves the game in English, and the
// reason is returned to be told; empty when all went well.
std::string UseLanguageOfEnvironment(const std::string& programDir);

}  // namespace ruzoror::platform
