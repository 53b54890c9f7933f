/*
 * Packs a board's settings, a fingerprint of its word list and its seed into 70 bits, written as
 * 14 base-32 digits followed by a Luhn check digit and a hash digit, and reads such codes back.
 * BoardCodeText fills a Bits buffer field by field, cuts it into five-bit digits, adds the two
 * check digits and groups the text in fours with dashes. ReadBoardCode parses the digits, tests
 * both checks, refills the bits and takes the fields back in the same order and widths, so the two
 * field lists must stay in step. It then looks for the list's name by fingerprint.
 */
#include "game/board_code.h"

#include <array>
#include <cctype>

#include "game/fingerprint.h"
#include "rules/board_model.h"
#include "wordlists/split_formats.h"

namespace ruzoror::game {

namespace {

// Crockford's base 32: no I, L, O or U, so nothing reads as something else.
constexpr char Digits[] = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
// Fourteen digits of what the code holds (70 bits), a check digit that catches any one digit
// mistyped and most two swapped (Luhn's, modulo 32), and a digit of its hash that catches most
// of what slips past that.
constexpr int PayloadDigits = 14;
// 14 payload digits plus the Luhn digit and the hash digit: 16 in all.
constexpr int CodeDigits = PayloadDigits + 2;
// Two list names whose fingerprints share these low 15 bits give the same code; ReadBoardCode then
// takes the first of them in the order given.
constexpr int ListBits = 15;

// The code's digits as numbers 0..31.
using Values = std::array<int, CodeDigits>;

// The payload's bits, most significant first, written and read in fields.
class Bits {
 public:
  // Writes the low `count` bits of `value`, most significant first, so a wider value is cut:
  // put(9, 3) writes 001. Nothing checks the 70-bit limit; BoardCodeText's fields come to exactly
  // 4+6+6+3+3+1+15+32 = 70.
  void put(std::uint32_t value, int count) {
    for (int k = count - 1; k >= 0; --k) bits_[used_++] = (value >> k & 1u) != 0;
  }
  // Reads with its own cursor from bit 0, so fields come back in the order put wrote them.
  std::uint32_t take(int count) {
    std::uint32_t value = 0;
    for (int k = 0; k < count; ++k) value = value << 1 | (bits_[read_++] ? 1u : 0u);
    return value;
  }
  // Digit `at` is bits 5·at to 5·at+4 read as a number: bits 10010 give 18. It ignores both
  // cursors.
  int digit(int at) const {
    int value = 0;
    for (int k = 0; k < 5; ++k) value = value << 1 | (bits_[static_cast<std::size_t>(at * 5 + k)] ? 1 : 0);
    return value;
  }
  void setDigit(int at, int value) {
    for (int k = 0; k < 5; ++k)
      bits_[static_cast<std::size_t>(at * 5 + k)] = (value >> (4 - k) & 1) != 0;
  }

 private:
  std::array<bool, PayloadDigits * 5> bits_{};
  std::size_t used_ = 0;
  std::size_t read_ = 0;
};

// Luhn's check digit modulo 32 of the payload's digits.
int LuhnDigit(const Values& values) {
  // Works backwards from the last payload digit, doubling it and every second digit before it. A
  // doubled value of 32 or more adds its two base-32 digits: 2×20 = 40 adds 1+8 = 9.
  int factor = 2, sum = 0;
  for (int k = PayloadDigits - 1; k >= 0; --k) {
    const int addend = factor * values[static_cast<std::size_t>(k)];
    factor = factor == 2 ? 1 : 2;
    sum += addend / 32 + addend % 32;
  }
  // The outer modulo turns a sum that is already a multiple of 32 into 0 rather than 32.
  return (32 - sum % 32) % 32;
}

// Hashes the 14 payload digit values, one byte each, and keeps the fingerprint's bits from 27 up
// as the digit.
int HashDigit(const Values& values) {
  std::string bytes;
  for (int k = 0; k < PayloadDigits; ++k)
    bytes += static_cast<char>(values[static_cast<std::size_t>(k)]);
  return static_cast<int>(Fingerprint(bytes) >> 27);
}

// Case is ignored, and I, L and O read as 1, 1 and 0. U and any other character give -1, which
// makes ReadBoardCode call the whole code Mistyped.
int DigitValue(char c) {
  c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (c == 'I' || c == 'L') return 1;
  if (c == 'O') return 0;
  for (int k = 0; k < 32; ++k)
    if (Digits[k] == c) return k;
  return -1;
}

}  // namespace

std::uint32_t ListPrint(const std::string& listName) {
  return Fingerprint(listName) & ((1u << ListBits) - 1);
}

std::string BoardCodeText(const RoundSettings& settings, std::uint32_t seed) {
  Bits bits;
  bits.put(BoardCodeVersion, 4);
  bits.put(static_cast<std::uint32_t>(settings.Format), 6);
  bits.put(static_cast<std::uint32_t>(settings.Words), 6);
  bits.put(static_cast<std::uint32_t>(settings.Fixed), 3);
  // The handicap is stored plus 3, so -3 is written as 0.
  bits.put(static_cast<std::uint32_t>(settings.Handicap + 3), 3);
  bits.put(settings.Definitions ? 1 : 0, 1);
  bits.put(ListPrint(settings.List), ListBits);
  bits.put(seed, 32);
  Values values{};
  for (int k = 0; k < PayloadDigits; ++k) values[static_cast<std::size_t>(k)] = bits.digit(k);
  // Both check digits cover the 14 payload digits only.
  values[PayloadDigits] = LuhnDigit(values);
  values[PayloadDigits + 1] = HashDigit(values);
  std::string text;
  for (int k = 0; k < CodeDigits; ++k) {
    // A dash goes before digits 4, 8 and 12, giving 19 characters.
    if (k > 0 && k % 4 == 0) text += '-';
    text += Digits[values[static_cast<std::size_t>(k)]];
  }
  return text;
}

// Why starts as Mistyped, so every early return below reports that.
BoardCode ReadBoardCode(const std::string& text, const std::vector<std::string>& lists) {
  BoardCode code;
  code.Why = BoardCode::Problem::Mistyped;
  Values values{};
  int count = 0;
  for (char c : text) {
    // Dashes and white space are skipped wherever they stand, so the grouping typed does not
    // matter.
    if (c == '-' || std::isspace(static_cast<unsigned char>(c))) continue;
    const int value = DigitValue(c);
    // A 17th digit fails at once, before the checks.
    if (value < 0 || count == CodeDigits) return code;
    values[static_cast<std::size_t>(count++)] = value;
  }
  if (count != CodeDigits || values[PayloadDigits] != LuhnDigit(values) ||
      values[PayloadDigits + 1] != HashDigit(values))
    return code;
  Bits bits;
  for (int k = 0; k < PayloadDigits; ++k) bits.setDigit(k, values[static_cast<std::size_t>(k)]);
  const std::uint32_t version = bits.take(4);
  const auto format = static_cast<int>(bits.take(6));
  const auto words = static_cast<int>(bits.take(6));
  const std::uint32_t fixed = bits.take(3);
  const int handicap = static_cast<int>(bits.take(3)) - 3;
  const bool definitions = bits.take(1) != 0;
  code.List = bits.take(ListBits);
  code.Seed = bits.take(32);
  // A later layout may mean anything by the rest.
  if (version > static_cast<std::uint32_t>(BoardCodeVersion)) {
    code.Why = BoardCode::Problem::Newer;
    return code;
  }
  // Besides ranges, version 0 is refused, and so is a stored handicap of 7, which reads as 4.
  if (version == 0 || !wordlists::SplitFormatAt(format) || words < MinWords || words > MaxWords ||
      fixed > static_cast<std::uint32_t>(FixedCell::NotFirst) || handicap > 3)
    return code;
  RoundSettings& s = code.Settings;
  s.Format = format;
  s.Words = words;
  s.Fixed = static_cast<FixedCell>(fixed);
  s.Handicap = handicap;
  s.Definitions = definitions;
  // Settings are already filled when the list is not found, with List left empty and the
  // fingerprint in code.List.
  code.Why = BoardCode::Problem::UnknownList;
  for (const std::string& name : lists)
    if (ListPrint(name) == code.List) {
      s.List = name;
      code.Why = BoardCode::Problem::None;
      break;
    }
  return code;
}

}  // namespace ruzoror::game
