/*
 * Undoes ScrambleArchive by applying the same two masks and restoring the local header's fixed
 * start.
 */
#include "wordlists/scrambled.h"

#include <algorithm>

namespace ruzoror::wordlists {

std::optional<std::string> Unscramble(std::string bytes) {
  const std::size_t length = bytes.size();
  // Below 1001 bytes, length - 1001 would wrap.
  if (length < ScrambledMinimum) return std::nullopt;
  for (std::size_t i = length - 1001; i < length; ++i)
    bytes[i] = static_cast<char>(bytes[i] ^ SecondMask);
  for (std::size_t i = 0; i < 1000; ++i) bytes[i] = static_cast<char>(bytes[i] ^ FirstMask);
  // Also overwrites byte 0, the marker.
  std::copy(std::begin(ArchiveStart), std::end(ArchiveStart), bytes.begin());
  return bytes;
}

}  // namespace ruzoror::wordlists
