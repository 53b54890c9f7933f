/*
 * Builds a one-member ZIP archive in memory and its scrambled form. deflateRaw compresses the
 * text, and PackList writes the local header, the name and the data, then one central directory
 * entry and the end record. The describe lambda writes the fields both headers share, so the CRC
 * and sizes can never disagree between them. ScrambleArchive accepts PackList's output, because
 * describe writes the same version, flags and method that ArchiveStart checks.
 */
#include "wordlists/packing.h"

#include <zlib.h>

#include <algorithm>
#include <cstdint>

#include "wordlists/scrambled.h"

namespace ruzoror::wordlists {

namespace {

// Keeps only the low 16 bits of v, low byte first, as ZIP's little-endian fields need.
void put16(std::string& out, std::uint32_t v) {
  out += static_cast<char>(v & 0xFF);
  out += static_cast<char>((v >> 8) & 0xFF);
}
void put32(std::string& out, std::uint32_t v) {
  put16(out, v & 0xFFFF);
  put16(out, v >> 16);
}

std::string deflateRaw(std::string_view text) {
  z_stream stream{};
  // Window bits of -15 give raw deflate with no zlib header or trailer, which is what ZIP method 8
  // stores.
  if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY) != Z_OK)
    throw std::runtime_error("cannot start deflate");
  // deflateBound is the largest possible output, so one Z_FINISH call finishes the stream.
  std::string out(deflateBound(&stream, static_cast<uLong>(text.size())), '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
  stream.avail_in = static_cast<uInt>(text.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  const int status = deflate(&stream, Z_FINISH);
  out.resize(stream.total_out);
  deflateEnd(&stream);
  // deflateEnd runs before this check, so the stream is freed even when deflate fails.
  if (status != Z_STREAM_END) throw std::runtime_error("deflate failed");
  return out;
}

}  // namespace

std::string PackList(std::string_view text, std::string_view memberName) {
  // Without ZIP64, the size fields have 32 bits and hold at most 0xFFFFFFFF bytes.
  if (text.size() > 0xFFFFFFFFull) throw std::invalid_argument("list too large for a ZIP member");
  const std::string data = deflateRaw(text);
  // A CRC seeded with 0, taken over the uncompressed text as ZIP headers store it.
  const auto crc = static_cast<std::uint32_t>(
      crc32(0, reinterpret_cast<const Bytef*>(text.data()), static_cast<uInt>(text.size())));
  const auto size = static_cast<std::uint32_t>(text.size());
  const auto packed = static_cast<std::uint32_t>(data.size());
  const auto nameLength = static_cast<std::uint32_t>(memberName.size());
  // The DOS date packs years since 1980 from bit 9 up, the month from bit 5 and the day in the low
  // bits.
  constexpr std::uint32_t dosTime = 0, dosDate = (2026 - 1980) << 9 | 1 << 5 | 1;

  // What the local header and the central directory both say of the member, from "version
  // needed" (20) to the extra field's length (none).
  auto describe = [&](std::string& out) {
    put16(out, 20);
    put16(out, 0);  // no flags
    put16(out, 8);  // deflated
    put16(out, dosTime);
    put16(out, dosDate);
    put32(out, crc);
    put32(out, packed);
    put32(out, size);
    put16(out, nameLength);
    put16(out, 0);
  };

  std::string zip;
  put32(zip, 0x04034B50);  // local file header
  describe(zip);
  zip.append(memberName);
  zip.append(data);

  // The local header is 30 bytes (4 for the signature, 26 from describe), so the directory starts
  // at 30 + name length + deflated size.
  const auto directory = static_cast<std::uint32_t>(zip.size());
  put32(zip, 0x02014B50);  // central directory entry
  put16(zip, 20);          // made by
  describe(zip);
  put16(zip, 0);  // comment length
  put16(zip, 0);  // disk number
  put16(zip, 0);  // internal attributes
  put32(zip, 0);  // external attributes
  // The only member's local header is at offset 0.
  put32(zip, 0);  // the local header's offset
  zip.append(memberName);
  // The fixed part is 46 bytes (4 + 2 + 26 + 14), so a 10-byte name gives 56.
  const auto directorySize = static_cast<std::uint32_t>(zip.size()) - directory;

  put32(zip, 0x06054B50);  // end of central directory
  // Disk numbers 0, then one entry on this disk and one in all.
  put16(zip, 0);
  put16(zip, 0);
  put16(zip, 1);
  put16(zip, 1);
  put32(zip, directorySize);
  put32(zip, directory);
  put16(zip, 0);
  return zip;
}

std::string ScrambleArchive(std::string archive) {
  // The size test comes first, because std::equal reads ten bytes.
  if (archive.size() < 10 ||
      !std::equal(std::begin(ArchiveStart), std::end(ArchiveStart), archive.begin()))
    throw std::invalid_argument(
        "not a packed word list (a ZIP archive whose first member is deflated, version 20, no "
        "flags)");
  // The zeros land after the end record.
  if (archive.size() < ScrambledMinimum) archive.resize(ScrambledMinimum, '\0');
  // The reverse of the reader's steps: the first thousand bytes, then the last 1001.
  const std::size_t length = archive.size();
  // For lengths under 2001 the two ranges overlap. At 1001, bytes 0 to 999 get both masks and byte
  // 1000 gets only SecondMask; Unscramble applies both again, so they cancel.
  for (std::size_t i = 0; i < 1000; ++i) archive[i] = static_cast<char>(archive[i] ^ FirstMask);
  for (std::size_t i = length - 1001; i < length; ++i)
    archive[i] = static_cast<char>(archive[i] ^ SecondMask);
  // Byte 0 is lost here, and Unscramble writes ArchiveStart back over it. That is why the start
  // was checked against ArchiveStart.
  archive[0] = static_cast<char>(ScrambledMarker);
  return archive;
}

}  // namespace ruzoror::wordlists
