// What the game's JSON files share: text in UTF-8 for the game's Windows-1252, and whole
// numbers read within their bounds, refused by name.
#pragma once

#include <climits>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/catalogue.h"
#include "platform/files.h"

namespace ruzoror::game::keptjson {

// Fields stay in the order written, the version first: the files are read by people too.
using json = nlohmann::ordered_json;

// The game's text is Windows-1252; JSON is UTF-8. The file-name conversions are that very pair.
inline std::string Utf8(const std::string& text) {
  return platform::fileNameFromText(text);
}
inline std::string Text(const std::string& utf8) {
  return platform::textFromFileName(utf8);
}

// A file's layout number as written, however large: a number past what an int holds is a layout
// no program has written yet, never one read modulo 2^32 ("4294967297" is not layout 1).
template <typename Json>
long long VersionNumber(const Json& value) {
  if (value.is_number_unsigned() &&
      value.template get<unsigned long long>() > static_cast<unsigned long long>(LLONG_MAX))
    return LLONG_MAX;
  return value.template get<long long>();
}

// The whole number `value`, named `key`, within min..max; anything else is handed to `refuse`
// with the reason, and `refuse` throws.
template <typename Refuse>
long long BoundedNumber(const json& value, const char* key, long long min, long long max,
                        const Refuse& refuse) {
  if (!value.is_number_integer()) refuse(i18n("its \"%1\" is not a whole number", key));
  // An unsigned value past the signed range would read as negative: it is out of range anyway.
  const long long n =
      value.is_number_unsigned() &&
              value.get<unsigned long long>() > static_cast<unsigned long long>(max)
          ? max + 1
          : value.get<long long>();
  if (n < min || n > max)
    refuse(i18n("its \"%1\" is %2, not %3 to %4", key, value.dump(), min, max));
  return n;
}

}  // namespace ruzoror::game::keptjson
