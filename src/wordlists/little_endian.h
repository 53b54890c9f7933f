// Little-endian numbers in a ZIP archive's bytes, read where the archive reader and the list
// reader need them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace ruzoror::wordlists {

inline std::uint16_t le16(std::string_view b, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) |
                                    static_cast<unsigned char>(b[at + 1]) << 8);
}
inline std::uint32_t le32(std::string_view b, std::size_t at) {
  return static_cast<std::uint32_t>(le16(b, at)) | static_cast<std::uint32_t>(le16(b, at + 2))
                                                       << 16;
}

}  // namespace ruzoror::wordlists
