/*
 * Turns bytes into short printable quotes. Each byte becomes one piece, either itself or an
 * escape, and pieces are added whole while they fit.
 */
#include "platform/excerpt.h"

#include <vector>

namespace ruzoror::platform {

namespace {

// How one byte is shown.
std::string shown(unsigned char byte) {
  switch (byte) {
    case '\r':
      return "\\r";
    case '\n':
      return "\\n";
    case '\t':
      return "\\t";
    default:
      break;
  }
  const bool undefined =
      byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 || byte == 0x9D;
  if (byte >= 32 && byte != 0x7F && !undefined) return std::string(1, static_cast<char>(byte));
  static constexpr char Hex[] = "0123456789ABCDEF";
  // Byte 0x1B, for example, becomes the four characters \x1B.
  return std::string{'\\', 'x', Hex[byte >> 4], Hex[byte & 0xF]};
}

}  // namespace

std::string Excerpt(std::string_view text, std::size_t most) {
  std::string out;
  std::size_t used = 0;
  for (; used < text.size(); ++used) {
    const std::string piece = shown(static_cast<unsigned char>(text[used]));
    // Stops before a piece that would overflow, so an escape is never cut. With most 4, "ab", a
    // line feed and "cd" give ab\n followed by "...", and the dots lie beyond the limit.
    if (out.size() + piece.size() > most) break;
    out += piece;
  }
  if (used < text.size()) out += "...";
  return out;
}

std::string ExcerptOfEnd(std::string_view text, std::size_t most) {
  // Built from the end backwards, piece by piece, so that no escape is cut in two.
  std::vector<std::string> pieces;
  std::size_t length = 0, used = 0;
  for (; used < text.size(); ++used) {
    // Walks from the last byte backwards. The pieces are stored in that order and reversed when
    // joined.
    std::string piece = shown(static_cast<unsigned char>(text[text.size() - 1 - used]));
    if (length + piece.size() > most) break;
    length += piece.size();
    pieces.push_back(std::move(piece));
  }
  std::string out = used < text.size() ? "..." : "";
  for (auto it = pieces.rbegin(); it != pieces.rend(); ++it) out += *it;
  return out;
}

}  // namespace ruzoror::platform
