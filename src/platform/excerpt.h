// A few bytes of a file quoted in a message: a reason that quotes what a file holds must stay
// short and readable, whatever the file holds.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ruzoror::platform {

// Quoted text stays within this many characters, and "..." where it was cut.
inline constexpr std::size_t ExcerptLength = 32;

// The start of `text` (Windows-1252 bytes) as it may stand in a message: CR, LF and tab written
// as \r, \n and \t, any other control byte (and the five bytes Windows-1252 leaves undefined) as
// \xNN, cut to at most `most` characters with "..." after them when there was more.
std::string Excerpt(std::string_view text, std::size_t most = ExcerptLength);
// The same of the end of `text`, with "..." before it when there was more: where a reader
// stopped, the last bytes it read tell the most.
std::string ExcerptOfEnd(std::string_view text, std::size_t most = ExcerptLength);

}  // namespace ruzoror::platform
