// ZIP local headers with whatever a test wants them to declare, and deflate data made by the real
// zlib (through the packer the tools use).
#pragma once

#include <zlib.h>

#include <cstdint>
#include <optional>
#include <string>

#include "wordlists/packing.h"
#include "wordlists/unzip_dict.h"

namespace ruzoror::testing {

inline void put16(std::string& s, std::uint32_t v) {
  s += static_cast<char>(v & 0xFF);
  s += static_cast<char>((v >> 8) & 0xFF);
}
inline void put32(std::string& s, std::uint32_t v) {
  put16(s, v & 0xFFFF);
  put16(s, v >> 16);
}

struct LocalHeader {
  std::uint16_t Flags = 0;
  std::uint16_t Method = 8;
  std::uint32_t Packed = 0;  // the compressed size declared
  std::uint32_t Size = 0;    // the uncompressed size declared
  std::string Name = "words.txt";
  std::string Extra;
  // The CRC-32 declared; by default that of what the data unpacks to, as far as it unpacks.
  std::optional<std::uint32_t> Crc;
};

// What a raw deflate stream unpacks to, as far as it goes.
inline std::string inflatedPrefix(const std::string& data) {
  z_stream stream{};
  if (inflateInit2(&stream, -15) != Z_OK) return {};
  std::string out;
  char piece[4096];
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
  stream.avail_in = static_cast<uInt>(data.size());
  int status = Z_OK;
  while (status == Z_OK) {
    stream.next_out = reinterpret_cast<Bytef*>(piece);
    stream.avail_out = sizeof piece;
    status = inflate(&stream, Z_NO_FLUSH);
    out.append(piece, sizeof piece - stream.avail_out);
    if (stream.avail_out == sizeof piece) break;
  }
  inflateEnd(&stream);
  return out;
}

inline std::uint32_t crcOf(const std::string& bytes) {
  return static_cast<std::uint32_t>(
      crc32(0, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size())));
}

// A local header and the data after it.
inline std::string zipMember(const LocalHeader& h, const std::string& data) {
  std::string zip = "PK\x03\x04";
  put16(zip, 20);
  put16(zip, h.Flags);
  put16(zip, h.Method);
  put32(zip, 0);
  put32(zip, h.Crc ? *h.Crc
                   : crcOf(h.Method == 8 ? inflatedPrefix(data) : data.substr(0, h.Size)));
  put32(zip, h.Packed);
  put32(zip, h.Size);
  put16(zip, static_cast<std::uint32_t>(h.Name.size()));
  put16(zip, static_cast<std::uint32_t>(h.Extra.size()));
  return zip + h.Name + h.Extra + data;
}

// A member whose compressed size is its data's, declaring `declared` bytes unpacked.
inline std::string member(std::uint16_t method, const std::string& data, std::uint32_t declared,
                          const std::string& name = "words.txt", const std::string& extra = "") {
  return zipMember({0, method, static_cast<std::uint32_t>(data.size()), declared, name, extra, std::nullopt},
                   data);
}

// `text` as a raw deflate stream.
inline std::string deflated(const std::string& text) {
  const std::string zip = wordlists::PackList(text, "x");
  const auto first = wordlists::FindFirstMember(zip);
  return zip.substr(first->dataOffset(), first->CompressedSize);
}

}  // namespace ruzoror::testing
