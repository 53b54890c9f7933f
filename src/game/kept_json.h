// What the game's JSON files share: text in UTF-8 for the game's Windows-1252, and whole
// numbers read within their bounds, refused by name.
#pragma once

#include <climits>
#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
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

// Why `bytes` are not JSON, in the parser's words; none when they are. Found without building
// anything (the checker keeps a bit a level): bytes of anything are refused as what they are,
// before their nesting, which counts brackets and so runs deep in random bytes, is judged.
inline std::optional<std::string> NotJson(const std::string& bytes) {
  struct Checker : nlohmann::json_sax<json> {
    std::optional<std::string> why;
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    bool parse_error(std::size_t, const std::string&,
                     const nlohmann::detail::exception& error) override {
      why = error.what();
      return false;
    }
  } checker;
  json::sax_parse(bytes, &checker);
  return checker.why;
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
