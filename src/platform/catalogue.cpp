/*
 * Reads GNU .mo catalogues into a map from English source to Windows-1252 forms, chooses a
 * language from the environment among the catalogues found on disk, and installs one catalogue
 * process-wide. UseLanguageOfEnvironment ties these together: it lists the locale folder, passes
 * the list to ChooseLanguage, and reads and parses the chosen file. Translate and TranslatePlural
 * then look up the installed catalogue, falling back to the English they were given.
 * FillPlaceholders is separate and only fills %N markers in whatever text it is handed.
 */
#include "platform/catalogue.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "platform/catalogue_file.h"
#include "platform/files.h"
#include "platform/windows1252.h"

namespace ruzoror::platform {

namespace {

// The catalogue's first word read as little-endian: the second value is what a file of the other
// byte order yields.
constexpr std::uint32_t MoMagic = 0x950412DE;
constexpr std::uint32_t MoMagicSwapped = 0xDE120495;
// What gettext puts between a message's context and its English.
constexpr char ContextSeparator = '\x04';

// Reads the 32-bit word at `at`, little-endian unless `swapped`. The bounds test is written with a
// subtraction so that a huge `at` cannot overflow.
std::uint32_t Word(std::string_view bytes, std::size_t at, bool swapped) {
  if (at > bytes.size() || bytes.size() - at < 4)
    throw CatalogueError("the catalogue is cut short");
  std::uint32_t w = 0;
  for (int i = 0; i < 4; ++i) {
    const auto b = static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    w |= std::uint32_t{b} << (swapped ? 24 - 8 * i : 8 * i);
  }
  return w;
}

std::string_view StringAt(std::string_view bytes, std::size_t table, std::uint32_t index,
                          bool swapped) {
  // Each table entry is 8 bytes, length then offset. Word checks the entry lies inside the bytes,
  // and the test below checks the string does, again without overflowing.
  const std::size_t entry = table + std::size_t{index} * 8;
  const std::uint32_t length = Word(bytes, entry, swapped);
  const std::uint32_t offset = Word(bytes, entry + 4, swapped);
  if (offset > bytes.size() || bytes.size() - offset < length)
    throw CatalogueError("a string of the catalogue lies beyond its end");
  return bytes.substr(offset, length);
}

// The catalogue's UTF-8 as the game's Windows-1252.
std::string Windows1252OfUtf8(std::string_view utf8) {
  std::string text;
  text.reserve(utf8.size());
  for (std::size_t at = 0; at < utf8.size();) {
    const auto character = utf8At(utf8, at);
    if (!character) throw CatalogueError("the catalogue holds text that is not UTF-8");
    text += windows1252Of(character->first);
    at += character->second;
  }
  return text;
}

// Always yields at least one part: an empty input gives {""} and "a\0b" gives {"a", "b"}.
std::vector<std::string> Split(std::string_view s, char separator) {
  std::vector<std::string> parts;
  for (;;) {
    const auto end = s.find(separator);
    parts.emplace_back(s.substr(0, end));
    if (end == std::string_view::npos) return parts;
    s.remove_prefix(end + 1);
  }
}

// Keys match the ones msgfmt writes: the bare source without a context, else context, '\x04',
// source.
std::string Key(std::string_view context, std::string_view source) {
  if (context.empty()) return std::string(source);
  std::string key(context);
  key += ContextSeparator;
  key += source;
  return key;
}

bool IsEnglish(std::string_view name) {
  return name == "C" || name == "POSIX" || name == "en" || name.starts_with("en_") ||
         name.starts_with("C.");
}

// "de_AT.UTF-8@euro" is tried as "de_AT", then "de".
std::vector<std::string> Candidates(std::string_view name) {
  name = name.substr(0, name.find('@'));
  name = name.substr(0, name.find('.'));
  // A name without '_', such as "pt", is tried only whole.
  std::vector<std::string> candidates{std::string(name)};
  if (const auto underscore = name.find('_'); underscore != std::string_view::npos)
    candidates.emplace_back(name.substr(0, underscore));
  return candidates;
}

struct InUse {
  Catalogue catalogue;
  std::string language;
};

// A function-local static, so the catalogue exists before the first use from any static
// initialiser. It starts empty and in English.
InUse& Current() {
  static InUse current;
  return current;
}

}  // namespace

Catalogue Catalogue::FromMo(std::string_view bytes) {
  // The magic is read little-endian, and the value found decides the byte order for every later
  // word.
  const std::uint32_t magic = Word(bytes, 0, false);
  if (magic != MoMagic && magic != MoMagicSwapped)
    throw CatalogueError("the file is no message catalogue");
  const bool swapped = magic == MoMagicSwapped;
  // The high half of the revision word is the major revision; revisions 0 and 1 are accepted.
  if (Word(bytes, 4, swapped) >> 16 > 1) throw CatalogueError("the catalogue is of a later format");
  const std::uint32_t count = Word(bytes, 8, swapped);
  const std::uint32_t sources = Word(bytes, 12, swapped);
  const std::uint32_t translations = Word(bytes, 16, swapped);
  // An early sanity check computed in 64 bits: each message needs at least one 8-byte entry, so a
  // count larger than that is refused before the loop. StringAt still checks each entry.
  if (std::uint64_t{count} * 8 > bytes.size()) throw CatalogueError("the catalogue is cut short");

  Catalogue catalogue;
  for (std::uint32_t i = 0; i < count; ++i) {
    const std::string_view source = StringAt(bytes, sources, i, swapped);
    const std::string_view translation = StringAt(bytes, translations, i, swapped);
    // The header (the empty source) names the plural rule; the charset is UTF-8, which msgfmt
    // converts a catalogue to when it says so.
    if (source.empty()) {
      catalogue.plural_ = PluralForms::OfHeader(translation);
      continue;
    }
    // A message with plural forms is keyed by its singular.
    std::string key = Windows1252OfUtf8(source.substr(0, source.find('\0')));
    std::vector<std::string> forms;
    for (const std::string& form : Split(translation, '\0'))
      forms.push_back(Windows1252OfUtf8(form));
    // A duplicate key keeps the later entry.
    catalogue.messages_.insert_or_assign(std::move(key), std::move(forms));
  }
  return catalogue;
}

const std::string* Catalogue::Find(std::string_view context, std::string_view source) const {
  const auto found = messages_.find(Key(context, source));
  // A present but untranslated entry (empty first form) counts as absent, so the English is used.
  if (found == messages_.end() || found->second.empty() || found->second.front().empty())
    return nullptr;
  return &found->second.front();
}

const std::string* Catalogue::FindPlural(std::string_view context, std::string_view singular,
                                         std::int64_t n) const {
  const auto found = messages_.find(Key(context, singular));
  if (found == messages_.end() || found->second.empty()) return nullptr;
  // The form index is clamped to the last form held: a rule giving form 2 for a message with two
  // forms uses form 1.
  const std::size_t form = std::min(plural_.FormOf(n), found->second.size() - 1);
  if (found->second[form].empty()) return nullptr;
  return &found->second[form];
}

std::string ChooseLanguage(const Environment& environment,
                           const std::vector<std::string>& available) {
  auto has = [&](const std::string& name) {
    return std::find(available.begin(), available.end(), name) != available.end();
  };
  // The first name that is English or has a catalogue decides; others are passed over.
  auto choose = [&](std::string_view name, std::string& chosen) {
    if (IsEnglish(name)) {
      chosen.clear();
      return true;
    }
    for (const std::string& candidate : Candidates(name)) {
      if (has(candidate)) {
        chosen = candidate;
        return true;
      }
    }
    return false;
  };
  std::string chosen;
  // Empty LANGUAGE entries, as in "de::fr", are skipped. If no entry decides, the locale variables
  // are consulted next.
  if (const char* list = environment("LANGUAGE"); list && *list) {
    for (const std::string& name : Split(list, ':'))
      if (!name.empty() && choose(name, chosen)) return chosen;
  }
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = environment(variable);
    if (!value || !*value) continue;
    // The locale is the first variable set; it alone counts, as it does for the C library.
    if (choose(value, chosen)) return chosen;
    return "";
  }
  return "";
}

std::string CataloguePath(const std::string& localeFolder, const std::string& language) {
  return localeFolder + "/" + language + "/LC_MESSAGES/ruzoror.mo";
}

std::vector<std::string> AvailableLanguages(const std::string& localeFolder) {
  std::vector<std::string> languages;
  std::error_code error;
  // The error_code overload makes a missing or unreadable folder give an empty list instead of
  // throwing. Every entry is tested by its catalogue path, so folders without ruzoror.mo are left
  // out.
  for (const auto& entry : std::filesystem::directory_iterator(localeFolder, error)) {
    const std::string name = entry.path().filename().string();
    if (fileExists(CataloguePath(localeFolder, name))) languages.push_back(name);
  }
  // Sorted so that the result does not depend on the order the file system lists entries in.
  std::sort(languages.begin(), languages.end());
  return languages;
}

void UseCatalogue(Catalogue catalogue, std::string language) {
  Current() = {std::move(catalogue), std::move(language)};
}

std::string UseLanguageOfEnvironment(const std::string& programDir) {
  std::string folder = programDir;
  while (!folder.empty() && folder.back() == '/') folder.pop_back();
  folder += "/locale";
  const std::string language = ChooseLanguage([](const char* name) { return std::getenv(name); },
                                              AvailableLanguages(folder));
  if (language.empty()) {
    UseCatalogue({}, "");
    return "";
  }
  const std::string path = CataloguePath(folder, language);
  try {
    UseCatalogue(Catalogue::FromMo(readRegularFile(path, MaxCatalogueBytes)), language);
    return "";
  } catch (const std::exception& error) {
    UseCatalogue({}, "");
    return path + ": " + error.what();
  }
}

const std::string& CurrentLanguage() {
  return Current().language;
}

std::string Translate(const char* context, const char* source) {
  const std::string* found = Current().catalogue.Find(context ? context : "", source);
  // A null context means none. The source is returned unchanged when there is no translation.
  return found ? *found : std::string(source);
}

std::string TranslatePlural(const char* context, const char* singular, const char* plural,
                            std::int64_t n) {
  const std::string* found = Current().catalogue.FindPlural(context ? context : "", singular, n);
  if (found) return *found;
  // The English fallback uses the singular only for exactly 1, so 0 and -1 take the plural.
  return n == 1 ? singular : plural;
}

std::string FillPlaceholders(std::string_view format, const std::vector<std::string>& values) {
  std::string text;
  text.reserve(format.size() + 16);
  for (std::size_t i = 0; i < format.size(); ++i) {
    // A '%' as the last character, or followed by anything other than '%' or 1-9, is copied
    // literally, so "%0" stays "%0".
    if (format[i] == '%' && i + 1 < format.size()) {
      const char next = format[i + 1];
      if (next == '%') {
        text += '%';
        ++i;
        continue;
      }
      if (next >= '1' && next <= '9') {
        // "%10" is the tenth value where there are ten, else the first followed by a 0.
        std::size_t number = static_cast<std::size_t>(next - '0');
        std::size_t digits = 1;
        // Two digits are taken only when that number names a value. With three values, "%12" is
        // the first value followed by "2".
        if (i + 2 < format.size() && format[i + 2] >= '0' && format[i + 2] <= '9') {
          const std::size_t two = number * 10 + static_cast<std::size_t>(format[i + 2] - '0');
          if (two <= values.size()) {
            number = two;
            digits = 2;
          }
        }
        // A number beyond the values, such as "%5" with three values, is left in the text as
        // written.
        if (number <= values.size()) {
          text += values[number - 1];
          i += digits;
          continue;
        }
      }
    }
    text += format[i];
  }
  return text;
}

}  // namespace ruzoror::platform
