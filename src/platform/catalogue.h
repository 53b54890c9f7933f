// The player's language. The game's texts are written in English, which is the source and the
// fallback; a message catalogue (a GNU .mo file, compiled by msgfmt from po/LANG.po) gives each
// of them in another language. We read the catalogues ourselves rather than through glibc's
// gettext: a minimal system has no locales generated, and gettext then ignores LANGUAGE, yet
// `LANGUAGE=de ruzoror` must speak German.
//
// The catalogue in use is one for the whole process. Nothing installs one but the program's
// start: tests, tools and the scenario driver always read the English source, whatever the
// environment they run in says.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace ruzoror::platform {

// The language in use: "" for English, else the catalogue's name ("de").
const std::string& CurrentLanguage();

// The translation of `source`, or `source` itself.
std::string Translate(const char* context, const char* source);
std::string TranslatePlural(const char* context, const char* singular, const char* plural,
                            std::int64_t n);

// Puts values into a message's placeholders: %1 is the first, %10 the tenth; "%%" is one "%". A
// percent sign followed by anything else stays as it is, so "100 %" needs no escape.
std::string FillPlaceholders(std::string_view format, const std::vector<std::string>& values);

namespace detail {
inline std::string Text(std::string s) {
  return s;
}
inline std::string Text(const char* s) {
  return s;
}
inline std::string Text(std::string_view s) {
  return std::string(s);
}
template <typename Number, typename = std::enable_if_t<std::is_arithmetic_v<Number>>>
std::string Text(Number n) {
  if constexpr (std::is_same_v<Number, char>)
    return std::string(1, n);
  else
    return std::to_string(n);
}
}  // namespace detail

}  // namespace ruzoror::platform

namespace ruzoror {

// The marks the message extractor (xgettext) looks for: every English text a player reads is
// written as the argument of one of these, so that the catalogues can be checked to cover it.
//   i18n("Rating %1, %2", rating, band)         a message, values in its placeholders
//   i18nc("menu", "Clue")                         the same English meaning two things
//   i18np("%1 word", "%1 words", n, ...)          forms by count; %1 is the count
//   I18N_NOOP("text")                             marked where it stands, translated where used
template <typename... Values>
std::string i18n(const char* source, const Values&... values) {
  std::string text = platform::Translate(nullptr, source);
  if constexpr (sizeof...(values) == 0)
    return text;
  else
    return platform::FillPlaceholders(text, {platform::detail::Text(values)...});
}

template <typename... Values>
std::string i18nc(const char* context, const char* source, const Values&... values) {
  std::string text = platform::Translate(context, source);
  if constexpr (sizeof...(values) == 0)
    return text;
  else
    return platform::FillPlaceholders(text, {platform::detail::Text(values)...});
}

template <typename... Values>
std::string i18np(const char* singular, const char* plural, std::int64_t n,
                  const Values&... values) {
  return platform::FillPlaceholders(platform::TranslatePlural(nullptr, singular, plural, n),
                                    {std::to_string(n), platform::detail::Text(values)...});
}

// A text translated where it is used, not where it is written (tables, constants).
#define I18N_NOOP(text) (text)

}  // namespace ruzoror
