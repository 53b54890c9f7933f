// A catalogue's rule for plural forms, as its header names it:
//   Plural-Forms: nplurals=3; plural=n%10==1 && n%100!=11 ? 0 : n != 0 ? 1 : 2;
// The expression is gettext's subset of C (n, integer literals, ?:, ||, &&, ==, !=, <, >, <=, >=,
// +, -, *, /, %, ! and parentheses, with C's precedence), worked in unsigned 64-bit arithmetic
// as gettext works it. It is parsed once, when the catalogue is read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

namespace ruzoror::platform {

class PluralForms {
 public:
  // The Germanic rule, "nplurals=2; plural=n != 1;": English, German, Spanish.
  PluralForms();

  // The rule of a `Plural-Forms` value ("nplurals=2; plural=n > 1;"), or nothing when the value
  // is malformed: a number of forms missing or below one, an expression missing, unbalanced, or
  // holding anything beyond gettext's operators.
  static std::optional<PluralForms> Parse(std::string_view value);
  // The rule a catalogue's header entry names on its `Plural-Forms:` line; the Germanic rule
  // where there is no such line or it is malformed.
  static PluralForms OfHeader(std::string_view header);

  std::size_t Count() const { return count_; }
  // The form a count takes, always below Count(). A division by zero counts as 0, as in gettext;
  // an expression that gives a form beyond Count() gives the Germanic rule's form instead.
  std::size_t FormOf(std::int64_t n) const;

  using Expression = std::function<std::uint64_t(std::uint64_t n)>;

 private:
  PluralForms(std::size_t count, Expression expression);

  std::size_t count_;
  Expression expression_;
};

}  // namespace ruzoror::platform
