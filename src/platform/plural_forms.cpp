/*
 * Turns a gettext Plural-Forms value into a tree of closures and picks a plural form with it. A
 * recursive-descent parser builds one std::function per operator, each taking n and returning an
 * unsigned 64-bit value. The first error throws Malformed, which Parse turns into no rule.
 * OfHeader falls back to the n != 1 rule, and FormOf pulls any out-of-range result back below the
 * count.
 */
#include "platform/plural_forms.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

namespace ruzoror::platform {

namespace {

using Expression = PluralForms::Expression;
using Value = std::uint64_t;

// A rule longer than this is refused: the longest a language needs is under a hundred
// characters, and the limit bounds the parser's recursion and the depth of the tree it builds.
constexpr std::size_t MaxLength = 1000;

// Thrown inside the parser at the first thing that is not gettext's grammar.
struct Malformed {};

bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
  return s;
}

// Both operands are always evaluated, even for || and &&. A comparison's bool becomes 0 or 1.
template <typename Operation>
Expression Combine(Expression left, Expression right, Operation operation) {
  return [left = std::move(left), right = std::move(right), operation](Value n) {
    return static_cast<Value>(operation(left(n), right(n)));
  };
}

// Recursive descent, one function per level of C's precedence, lowest first.
class Parser {
 public:
  explicit Parser(std::string_view text) : text_(text) {}

  // Anything but spaces after the expression is refused, so "n != 1 n" is malformed rather than
  // read as "n != 1".
  Expression Whole() {
    Expression expression = Conditional();
    SkipSpace();
    if (at_ != text_.size()) throw Malformed{};
    return expression;
  }

  // Digits to their value; the caller has seen that one is there.
  Value Number() {
    Value value = 0;
    for (; at_ < text_.size() && IsDigit(text_[at_]); ++at_) {
      const auto digit = static_cast<Value>(text_[at_] - '0');
      // Refuses a value past 2^64-1 before it wraps. At 1844674407370955161, a final digit 6
      // fails, since (max - 6) / 10 is 1844674407370955160; a 5 passes and gives the maximum.
      if (value > (std::numeric_limits<Value>::max() - digit) / 10) throw Malformed{};
      value = value * 10 + digit;
    }
    return value;
  }

 private:
  // condition ? yes : no, grouping to the right: a ? b : c ? d : e is a ? b : (c ? d : e).
  Expression Conditional() {
    // The condition is read at the || level, so "n > 1 ? 1 : 0" is (n > 1) ? 1 : 0. Only the
    // chosen branch is evaluated.
    Expression condition = Or();
    if (!Accept("?")) return condition;
    Expression yes = Conditional();
    if (!Accept(":")) throw Malformed{};
    Expression no = Conditional();
    return [condition = std::move(condition), yes = std::move(yes), no = std::move(no)](Value n) {
      return condition(n) ? yes(n) : no(n);
    };
  }

  Expression Or() {
    Expression left = And();
    while (Accept("||"))
      left = Combine(std::move(left), And(), [](Value a, Value b) { return a || b; });
    return left;
  }

  Expression And() {
    Expression left = Equality();
    while (Accept("&&"))
      left = Combine(std::move(left), Equality(), [](Value a, Value b) { return a && b; });
    return left;
  }

  Expression Equality() {
    Expression left = Relational();
    for (;;) {
      if (Accept("=="))
        left = Combine(std::move(left), Relational(), [](Value a, Value b) { return a == b; });
      else if (Accept("!="))
        left = Combine(std::move(left), Relational(), [](Value a, Value b) { return a != b; });
      else
        return left;
    }
  }

  Expression Relational() {
    Expression left = Additive();
    for (;;) {
      // The two-character operators first, so that "<=" is not read as "<" and "=".
      if (Accept("<="))
        left = Combine(std::move(left), Additive(), [](Value a, Value b) { return a <= b; });
      else if (Accept(">="))
        left = Combine(std::move(left), Additive(), [](Value a, Value b) { return a >= b; });
      else if (Accept("<"))
        left = Combine(std::move(left), Additive(), [](Value a, Value b) { return a < b; });
      else if (Accept(">"))
        left = Combine(std::move(left), Additive(), [](Value a, Value b) { return a > b; });
      else
        return left;
    }
  }

  Expression Additive() {
    Expression left = Multiplicative();
    for (;;) {
      // Arithmetic wraps modulo 2^64: with n = 1, "n - 2" is 18446744073709551615, not -1.
      if (Accept("+"))
        left = Combine(std::move(left), Multiplicative(), [](Value a, Value b) { return a + b; });
      else if (Accept("-"))
        left = Combine(std::move(left), Multiplicative(), [](Value a, Value b) { return a - b; });
      else
        return left;
    }
  }

  // The loop keeps operators left-associative: "n % 100 / 10" is (n % 100) / 10, which gives 2 for
  // n = 123.
  Expression Multiplicative() {
    Expression left = Unary();
    for (;;) {
      if (Accept("*"))
        left = Combine(std::move(left), Unary(), [](Value a, Value b) { return a * b; });
      // Dividing by zero gives 0, as gettext's own evaluator has it.
      else if (Accept("/"))
        left = Combine(std::move(left), Unary(), [](Value a, Value b) { return b ? a / b : 0; });
      else if (Accept("%"))
        left = Combine(std::move(left), Unary(), [](Value a, Value b) { return b ? a % b : 0; });
      else
        return left;
    }
  }

  // "!" nests to the right, so "!!n" is 1 for any non-zero n.
  Expression Unary() {
    if (Accept("!")) {
      Expression operand = Unary();
      return [operand = std::move(operand)](Value n) -> Value { return !operand(n); };
    }
    return Primary();
  }

  Expression Primary() {
    if (Accept("(")) {
      Expression inner = Conditional();
      if (!Accept(")")) throw Malformed{};
      return inner;
    }
    // This matches only the single letter, so "nn" leaves an n unread and Whole refuses it. A
    // leading "-" is no literal, so "-1" is malformed. The digits need their own SkipSpace because
    // only Accept skips spaces.
    if (Accept("n")) return [](Value n) { return n; };
    SkipSpace();
    if (at_ < text_.size() && IsDigit(text_[at_])) {
      const Value value = Number();
      return [value](Value) { return value; };
    }
    throw Malformed{};
  }

  void SkipSpace() {
    while (at_ < text_.size() && IsSpace(text_[at_])) ++at_;
  }

  // At the end of the text, substr yields a shorter view that never equals a non-empty token, so
  // reading past the end simply fails.
  bool Accept(std::string_view token) {
    SkipSpace();
    if (text_.substr(at_, token.size()) != token) return false;
    at_ += token.size();
    return true;
  }

  std::string_view text_;
  std::size_t at_ = 0;
};

// "nplurals = 2" without its name: the value after the "=".
std::string_view AfterEquals(std::string_view setting, std::string_view name) {
  // "nplurals = 2" leaves "= 2" and then "2". A name followed by anything but "=", as in
  // "pluralsX=1", is malformed.
  setting = Trimmed(setting.substr(name.size()));
  if (setting.empty() || setting.front() != '=') throw Malformed{};
  return Trimmed(setting.substr(1));
}

}  // namespace

PluralForms::PluralForms() : PluralForms(2, [](Value n) -> Value { return n != 1; }) {}

PluralForms::PluralForms(std::size_t count, Expression expression)
    : count_(count), expression_(std::move(expression)) {}

std::optional<PluralForms> PluralForms::Parse(std::string_view value) {
  // The length is checked before any parsing, so an overlong value gives no rule even if it is
  // well formed.
  if (value.size() > MaxLength) return std::nullopt;
  try {
    std::optional<Value> count;
    Expression expression;
    while (!value.empty()) {
      // Settings are split on ';' and empty pieces are skipped, so a trailing ";" is accepted. A
      // repeated setting overwrites the earlier one.
      const std::size_t end = std::min(value.find(';'), value.size());
      const std::string_view setting = Trimmed(value.substr(0, end));
      value.remove_prefix(std::min(end + 1, value.size()));
      if (setting.empty()) continue;
      if (setting.starts_with("nplurals")) {
        const std::string_view digits = AfterEquals(setting, "nplurals");
        // Only bare digits pass, so "2 x" and "-2" are refused.
        if (digits.empty() || !std::all_of(digits.begin(), digits.end(), IsDigit))
          throw Malformed{};
        count = Parser(digits).Number();
      } else if (setting.starts_with("plural")) {
        expression = Parser(AfterEquals(setting, "plural")).Whole();
      } else {
        throw Malformed{};
      }
    }
    // "nplurals=0", or a value missing either setting, gives no rule.
    if (!count || *count < 1 || !expression) return std::nullopt;
    return PluralForms(static_cast<std::size_t>(*count), std::move(expression));
  } catch (const Malformed&) {
    return std::nullopt;
  }
}

PluralForms PluralForms::OfHeader(std::string_view header) {
  constexpr std::string_view Key = "Plural-Forms:";
  // Only the first line that starts exactly with the key counts. A malformed rule there falls to
  // the default without trying later lines. Parse trims a trailing CR.
  while (!header.empty()) {
    const std::size_t end = std::min(header.find('\n'), header.size());
    const std::string_view line = header.substr(0, end);
    header.remove_prefix(std::min(end + 1, header.size()));
    if (!line.starts_with(Key)) continue;
    if (auto rule = Parse(line.substr(Key.size()))) return std::move(*rule);
    break;
  }
  return PluralForms();
}

std::size_t PluralForms::FormOf(std::int64_t n) const {
  // gettext takes the count as unsigned; so do we, which also keeps the arithmetic defined.
  const Value form = expression_(static_cast<Value>(n));
  // A negative count arrives huge (-1 as 18446744073709551615). An out-of-range form falls back to
  // n != 1, capped at the last form: with nplurals=2 and plural=n+5, n = 3 gives 8, so form 1;
  // with one form it is 0.
  if (form < count_) return static_cast<std::size_t>(form);
  return std::min<std::size_t>(n != 1 ? 1 : 0, count_ - 1);
}

}  // namespace ruzoror::platform
