#include "wordlists/list_reader.h"

#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string_view>

#include "platform/catalogue.h"
#include "platform/excerpt.h"
#include "platform/windows1252.h"
#include "wordlists/dictionary.h"
#include "wordlists/little_endian.h"
#include "wordlists/scrambled.h"
#include "wordlists/unzip_dict.h"
#include "wordlists/zip_in_mem.h"

namespace ruzoror::wordlists {

namespace {

using platform::Excerpt;

// An archive's text gets a line end in front and behind, so that its first and last entries are
// found like any other.
constexpr std::string_view LineEnd = "\r\n";

ListText refuse(ListVerdict verdict, std::string reason) {
  ListText list;
  list.Verdict = verdict;
  list.Reason = std::move(reason);
  return list;
}

std::string quoted(std::string_view bytes) {
  return "\"" + Excerpt(bytes) + "\"";
}

std::string codePoint(char32_t c) {
  char name[16];
  std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(c));
  return name;
}


// --- what the text is written in ----------------------------------------------------------------

enum class Wide : std::uint8_t { No, Little, Big };

// UTF-16 by its byte-order mark, or by the NUL bytes that every other byte of mostly-ASCII
// UTF-16 is, on one side only.
Wide Utf16Of(std::string_view text) {
  if (text.starts_with("\xFF\xFE")) return Wide::Little;
  if (text.starts_with("\xFE\xFF")) return Wide::Big;
  const std::string_view probe = text.substr(0, BinaryProbeLength);
  const std::size_t pairs = probe.size() / 2;
  if (pairs < 2) return Wide::No;
  std::size_t even = 0, odd = 0;
  for (std::size_t i = 0; i + 1 < probe.size(); i += 2) {
    even += probe[i] == '\0';
    odd += probe[i + 1] == '\0';
  }
  if (odd * 10 >= pairs * 4 && even * 10 < pairs) return Wide::Little;
  if (even * 10 >= pairs * 4 && odd * 10 < pairs) return Wide::Big;
  return Wide::No;
}

ListText refuseUtf16(Wide wide) {
  return refuse(ListVerdict::Utf16,
                wide == Wide::Little
                    ? i18n("it is UTF-16 text (little-endian), which the game does not read: save "
                           "it as UTF-8 or Windows-1252")
                    : i18n("it is UTF-16 text (big-endian), which the game does not read: save it "
                           "as UTF-8 or Windows-1252"));
}

// A word list is text: a NUL byte near the start means it is not, as text tools tell, and so do
// control characters other than line ends, tabs, form feeds and a DOS end-of-file mark in more
// than one byte of a hundred.
bool LooksBinary(std::string_view text) {
  const std::string_view probe = text.substr(0, BinaryProbeLength);
  if (probe.find('\0') != std::string_view::npos) return true;
  std::size_t controls = 0;
  for (char c : probe) {
    const auto b = static_cast<unsigned char>(c);
    controls +=
        b < 32 && b != '\t' && b != '\n' && b != '\v' && b != '\f' && b != '\r' && b != 0x1A;
  }
  return controls * 100 > probe.size();
}

// Where the first byte of 0x80 or above is, from `at` on; the text's size when there is none.
// Lists are mostly ASCII and tens of megabytes: eight bytes are looked at a time.
std::size_t FirstHighByte(std::string_view text, std::size_t at) {
  constexpr std::uint64_t Highs = 0x8080808080808080ull;
  while (at + 8 <= text.size()) {
    std::uint64_t word;
    std::memcpy(&word, text.data() + at, sizeof word);
    if (word & Highs) break;
    at += 8;
  }
  while (at < text.size() && static_cast<unsigned char>(text[at]) < 0x80) ++at;
  return at;
}

// UTF-8 by its byte-order mark, or because every byte beyond ASCII stands in a well-formed
// UTF-8 sequence and there is at least one. Windows-1252 text with accented letters almost never
// passes: an accented letter between two ASCII ones is no UTF-8.
bool IsUtf8(std::string_view text) {
  if (text.starts_with("\xEF\xBB\xBF")) return true;
  std::size_t at = FirstHighByte(text, 0);
  if (at == text.size()) return false;
  while (at < text.size()) {
    const auto decoded = platform::utf8At(text, at);
    if (!decoded) return false;
    at = FirstHighByte(text, at + decoded->second);
  }
  return true;
}

// The text from `body` on, in UTF-8, converted in place to Windows-1252. A line holding a
// character Windows-1252 lacks is left out whole, with its line end: shown with "?" in its place
// it would be a garbled word in a round. A byte that is no UTF-8 is kept as Windows-1252 already,
// as the file-name conversion takes it. Returns one entry left out, as the player is shown it.
std::string FromUtf8(std::string& text, std::size_t body, ListText& list) {
  list.Encoding = ListEncoding::Utf8;
  const std::size_t n = text.size();
  std::size_t r = body + (std::string_view(text).substr(body).starts_with("\xEF\xBB\xBF") ? 3 : 0);
  std::size_t w = body;
  std::size_t lineW = w;  // where the line being read begins in what is written
  bool lacking = false, seenNonBlank = false, entry = false, example = false;
  std::string shown;  // the first entry left out, as far as it can be shown
  char32_t missing = 0;
  while (r < n) {
    const auto b = static_cast<unsigned char>(text[r]);
    if (b == '\r' || b == '\n') {
      if (lacking) {
        w = lineW;
        if (b == '\r' && r + 1 < n && text[r + 1] == '\n') ++r;
        ++r;
      } else {
        text[w++] = static_cast<char>(b);
        ++r;
      }
      lineW = w;
      lacking = seenNonBlank = entry = example = false;
      continue;
    }
    char32_t c = b;
    std::size_t length = 1;
    char out = static_cast<char>(b);
    bool has = true;
    if (b >= 0x80) {
      if (const auto decoded = platform::utf8At(text, r)) {
        c = decoded->first;
        length = decoded->second;
        has = platform::inWindows1252(c);
        out = has ? platform::windows1252Of(c) : '?';
      }
    }
    // A line is an entry unless it is blank or a comment, as the store reads lines.
    if (!seenNonBlank && c > U' ') {
      seenNonBlank = true;
      entry = c != U';';
    }
    if (!has && !lacking) {
      lacking = true;
      if (entry && list.LeftOut++ == 0) {
        example = true;
        // What was written of the line so far is that line converted: it stands for the bytes
        // it has overwritten.
        shown.assign(text, lineW, w - lineW);
        missing = c;
      }
    }
    if (example && shown.size() <= platform::ExcerptLength) shown += out;
    if (!lacking) text[w++] = out;
    r += length;
  }
  if (lacking) w = lineW;
  text.resize(w);
  // Lines left out may leave much of the room unused; the text is kept for the whole session.
  if (w < n - n / 4) text.shrink_to_fit();
  if (list.LeftOut == 0) return {};
  const std::string suchAs = i18n("such as %1 (%2)", quoted(shown), codePoint(missing));
  list.Note = i18np(
      "it was read as UTF-8, and %1 entry was left out for characters "
      "Windows-1252 lacks, %2",
      "it was read as UTF-8, and %1 entries were left out for characters "
      "Windows-1252 lacks, %2",
      static_cast<std::int64_t>(list.LeftOut), suchAs);
  return suchAs;
}

bool HasEntryLine(std::string_view text) {
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = TrimText(text.substr(start, end - start));
    if (!line.empty() && line.front() != ';') return true;
    start = end + 1;
  }
  return false;
}

// The verdict on a text (plain, or unpacked with line ends from `body` on).
ListText ReadText(std::string text, std::size_t body) {
  const std::string_view content = std::string_view(text).substr(body);
  if (const Wide wide = Utf16Of(content); wide != Wide::No) return refuseUtf16(wide);
  if (LooksBinary(content))
    return refuse(ListVerdict::Binary, i18n("it holds binary data, not text"));
  ListText list;
  std::string suchAs;
  if (IsUtf8(content)) suchAs = FromUtf8(text, body, list);
  if (list.LeftOut > 0 && !HasEntryLine(text)) {
    ListText none = refuse(ListVerdict::NothingShowable,
                           i18np("it was read as UTF-8, and none of its %1 entry can be shown in "
                                 "Windows-1252, %2",
                                 "it was read as UTF-8, and none of its %1 entries can be shown in "
                                 "Windows-1252, %2",
                                 static_cast<std::int64_t>(list.LeftOut), suchAs));
    none.Encoding = ListEncoding::Utf8;
    none.LeftOut = list.LeftOut;
    return none;
  }
  if (TrimText(text).empty()) return refuse(ListVerdict::Empty, i18n("it is empty"));
  if (text.size() < MinActiveText) {
    list.Verdict = ListVerdict::TooShort;
    list.Reason = i18np("it holds only %1 character, and a list needs %2 to draw from",
                        "it holds only %1 characters, and a list needs %2 to draw from",
                        static_cast<std::int64_t>(text.size()), MinActiveText);
  }
  list.Text = std::move(text);
  return list;
}

// --- archives -----------------------------------------------------------------------------------

const char* MethodName(std::uint16_t method) {
  switch (method) {
    case 1:
      return " (shrunk)";
    case 6:
      return " (imploded)";
    case 9:
      return " (Deflate64)";
    case 12:
      return " (bzip2)";
    case 14:
      return " (LZMA)";
    case 93:
      return " (Zstandard)";
    case 95:
      return " (XZ)";
    case 98:
      return " (PPMd)";
    case 99:
      return " (AES encryption)";
    default:
      return "";
  }
}

// Whether an extra field holds a block of `id` (ZIP64's sizes are block 1).
bool HasExtraBlock(std::string_view extra, std::uint16_t id) {
  for (std::size_t at = 0; at + 4 <= extra.size();) {
    if (le16(extra, at) == id) return true;
    at += 4u + le16(extra, at + 2);
  }
  return false;
}

// The first member's text with line ends around it, or false and why there is none. Everything
// the archive reader refuses is told apart here by what the local header says.
bool Unpack(std::string_view archive, std::string& text, ListText& refusal) {
  if (!archive.starts_with(std::string_view("PK\x03\x04", 4))) {
    if (archive.starts_with(std::string_view("PK\x05\x06", 4)))
      refusal = refuse(ListVerdict::EmptyArchive, i18n("it is a ZIP archive with nothing in it"));
    else if (archive.starts_with("PK"))
      refusal = refuse(ListVerdict::NoArchive,
                       i18n("it is no ZIP archive the game can read: the word list must be the "
                            "archive's first member, at its very start"));
    else
      refusal = refuse(ListVerdict::NoArchive,
                       i18n("it begins with \"P\" and is taken for a ZIP archive, but it is none: "
                            "a plain list must not begin with P (this one begins %1)",
                            quoted(archive)));
    return false;
  }
  auto cutShort = [&](std::uint64_t needed) {
    refusal = refuse(ListVerdict::ArchiveCutShort,
                     i18n("the ZIP archive is cut short: its first member needs %1 bytes, and the "
                          "file holds %2",
                          needed, archive.size()));
    return false;
  };
  if (archive.size() < 30) return cutShort(30);
  const std::uint16_t flags = le16(archive, 6);
  const std::uint16_t method = le16(archive, 8);
  const std::uint32_t packed = le32(archive, 18);
  const std::uint32_t size = le32(archive, 22);
  const std::size_t nameLength = le16(archive, 26);
  const std::string_view name = archive.substr(30, nameLength);
  const std::string_view extra =
      archive.substr(std::min(archive.size(), 30 + nameLength), le16(archive, 28));
  if (packed == 0xFFFFFFFFu || size == 0xFFFFFFFFu || HasExtraBlock(extra, 0x0001)) {
    refusal = refuse(ListVerdict::Zip64, i18n("it is a ZIP64 archive, which the game cannot read: "
                                              "pack the list with ruzoror-dict pack"));
    return false;
  }
  if (flags & 0x0001) {
    refusal = refuse(ListVerdict::Encrypted, i18n("its ZIP member is encrypted"));
    return false;
  }
  if ((flags & 0x0008) && packed == 0) {
    refusal =
        refuse(ListVerdict::Streamed,
               i18n("it is a streamed ZIP archive (its sizes follow the data), which the game "
                    "cannot read: pack the list with ruzoror-dict pack"));
    return false;
  }

  ExtractResult extracted = ExtractWordList(archive, LineEnd, LineEnd);
  switch (extracted.Code) {
    case zipStatus::Ok:
      if (extracted.Text.size() == 2 * LineEnd.size()) {
        const bool folder = name.ends_with('/') || name.ends_with('\\');
        refusal =
            refuse(ListVerdict::NoListMember,
                   folder ? i18n("its first member, %1, is a folder, and the word list must be "
                                 "the archive's first member",
                                 quoted(name))
                          : i18n("its first member, %1, is empty, and the word list must be the "
                                 "archive's first member",
                                 quoted(name)));
        return false;
      }
      text = std::move(extracted.Text);
      return true;
    case zipStatus::NoDicts:
      return cutShort(std::max<std::uint64_t>(
          32, 30u + nameLength + le16(archive, 28) + static_cast<std::uint64_t>(packed)));
    case zipStatus::UnsupportedMethod:
      refusal = refuse(ListVerdict::UnsupportedMethod,
                       i18n("its ZIP member is compressed by method %1%2, which the game cannot "
                            "unpack: it reads stored and deflated members",
                            method, MethodName(method)));
      return false;
    case zipStatus::ChecksumMismatch:
      refusal = refuse(ListVerdict::DamagedData,
                       i18n("its list does not match the checksum its archive keeps: the file "
                            "is damaged"));
      return false;
    case zipStatus::ImplausibleSize:
      if (size > MaxListSize)
        refusal = refuse(ListVerdict::TooLarge,
                         i18n("its member would unpack to %1 MiB, more than a word list may hold "
                              "(%2 MiB)",
                              size >> 20, MaxListSize >> 20));
      else
        refusal = refuse(ListVerdict::DamagedHeader,
                         i18n("its ZIP header is damaged: it declares %1 bytes unpacked from %2 "
                              "bytes of data",
                              size, packed));
      return false;
    default:
      break;
  }
  if (extracted.Code == zipStatus::Unknown || extracted.Code == Z_MEM_ERROR) {
    refusal =
        refuse(ListVerdict::UnpackFailed,
               i18n("unpacking it failed (%1), most likely for want of memory", extracted.Message));
    return false;
  }
  // zlib leaves some failures without a message; its own name for the code stands in.
  const std::string message =
      extracted.Message.empty() ? zError(extracted.Code) : extracted.Message;
  const std::string zlib = i18n(" (zlib error %1: %2)", extracted.Code, message);
  if (extracted.Code == Z_BUF_ERROR)
    refusal = refuse(
        ListVerdict::DamagedData,
        extracted.OutputFull
            ? i18n("its compressed data holds more than the %1 bytes its header declares", size) +
                  zlib
            : i18n("its compressed data ends early, as if cut short") + zlib);
  else
    refusal = refuse(ListVerdict::DamagedData, i18n("its compressed data is damaged") + zlib);
  return false;
}

}  // namespace

ListText DecodeList(std::string bytes) {
  const unsigned char first = bytes.empty() ? 0 : static_cast<unsigned char>(bytes[0]);
  if (first != 'P' && first != ScrambledMarker) return ReadText(std::move(bytes), 0);

  // Bytes that fail as an archive may be UTF-16 text whose first byte only looks like one.
  const Wide wide = Utf16Of(bytes);
  std::string text;
  ListText refusal;
  if (first == ScrambledMarker) {
    if (bytes.size() < ScrambledMinimum) {
      if (wide != Wide::No) return refuseUtf16(wide);
      return refuse(ListVerdict::ScrambledTooShort,
                    i18np("it is marked as a scrambled list (its first byte is 0xFF), but holds "
                          "only %1 byte, fewer than any scrambled list (%2)",
                          "it is marked as a scrambled list (its first byte is 0xFF), but holds "
                          "only %1 bytes, fewer than any scrambled list (%2)",
                          static_cast<std::int64_t>(bytes.size()), ScrambledMinimum));
    }
    const std::optional<std::string> archive = Unscramble(std::move(bytes));
    if (!Unpack(*archive, text, refusal)) {
      if (wide != Wide::No) return refuseUtf16(wide);
      return refuse(ListVerdict::ScrambledDamaged,
                    i18n("it is a scrambled list, but damaged: %1", refusal.Reason));
    }
  } else {
    if (!Unpack(bytes, text, refusal)) return wide != Wide::No ? refuseUtf16(wide) : refusal;
    // The archive goes before its text is looked at: only one of them is held at a time.
    Release(bytes);
  }
  return ReadText(std::move(text), LineEnd.size());
}

}  // namespace ruzoror::wordlists
