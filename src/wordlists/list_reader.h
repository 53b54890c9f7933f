// The one reader of word-list files, shared by the game's store and by ruzoror-dict: the bytes of
// a file in; out, the text the game draws from (Windows-1252), or the verdict that it will not
// be read and the reason in words. A player who made a list hears the same reason from the game
// and from the tool.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace ruzoror::wordlists {

// The largest word-list file read: several times the largest list of words any language has,
// with definitions. A larger one (or a pipe, a device) is refused before anything is read.
constexpr std::uintmax_t MaxListFileBytes = 64u << 20;

// A text shorter than this yields no entries.
constexpr std::size_t MinActiveText = 1000;
// So much of a list's text is looked at for signs of binary data or of UTF-16.
constexpr std::size_t BinaryProbeLength = 4096;

enum class ListVerdict : std::uint8_t {
  Read,      // a text to draw from
  TooShort,  // a text, but under 1000 characters: alone, it yields no entries
  // Refused: no text at all.
  Empty,              // nothing but blanks and line ends, or no bytes
  Binary,             // NUL or other control bytes where a text has letters
  Utf16,              // UTF-16 text
  NoArchive,          // taken for a ZIP archive by its first byte ("P"), but none
  EmptyArchive,       // a ZIP archive without a member
  ArchiveCutShort,    // the first member reaches past the end of the file
  Zip64,              // its sizes are in a ZIP64 field
  Streamed,           // its sizes follow the data (a data descriptor), zeros in the header
  Encrypted,          // its member is encrypted
  UnsupportedMethod,  // neither stored nor deflated
  DamagedData,        // deflate data zlib refuses
  DamagedHeader,      // sizes its data cannot have
  TooLarge,           // a member larger than any word list
  UnpackFailed,       // the run-time environment failed while unpacking (memory)
  NoListMember,       // the first member, where the list must be, is a folder or empty
  ScrambledTooShort,  // marked scrambled, but shorter than any scrambled list
  ScrambledDamaged,   // a scrambled list whose archive does not unpack
  NothingShowable,    // UTF-8 text of which no entry can be shown in Windows-1252
};

// What a list's text was written in. The game's text is Windows-1252; a list in UTF-8 (a
// byte-order mark, or well-formed UTF-8 with characters beyond ASCII) is converted to it.
enum class ListEncoding : std::uint8_t { Windows1252, Utf8 };

struct ListText {
  ListVerdict Verdict = ListVerdict::Read;
  // Why the list yields nothing to draw from, as a clause for the player ("it is empty"), in
  // Windows-1252; whatever it quotes of the file is a short, printable excerpt. Empty when Read.
  std::string Reason;
  ListEncoding Encoding = ListEncoding::Windows1252;
  // Entries of a UTF-8 list left out for characters Windows-1252 lacks, and what the player is
  // told of them (how many, and one of them); no note when none was left out.
  std::size_t LeftOut = 0;
  std::string Note;
  // The text as the game holds it: an archive's with CR LF in front and behind. Empty, and
  // holding no memory, when the list is refused.
  std::string Text;

  bool ok() const { return Verdict == ListVerdict::Read; }
  // Nothing at all to add to the text drawn from. A list too short is not refused: lists loaded
  // together are drawn from as one text.
  bool refused() const { return Verdict != ListVerdict::Read && Verdict != ListVerdict::TooShort; }
};

// The verdict on a list file's bytes. The first byte names the form: "P" a ZIP archive, 0xFF a
// scrambled one, anything else (and no byte) plain text.
ListText DecodeList(std::string bytes);

}  // namespace ruzoror::wordlists
