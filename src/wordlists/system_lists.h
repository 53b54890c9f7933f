// The word lists of other languages the system shares with spell checkers and games
// (/usr/share/dict on Debian, one word a line, UTF-8): which of its files the game knows, how
// one becomes a list the game can draw from, and the copies kept so that later starts read
// them as fast as a bundled list.
#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "wordlists/dictionary.h"

namespace ruzoror::wordlists {

struct SystemList {
  const char* File;     // its name in the system's folder
  const char* Name;     // the language's own name for itself, in Windows-1252: the list's name
  const char* Package;  // the Debian package that installs it
  // Nouns are written with a capital, so a capital does not mark a name.
  bool NounsCapitalised;
};

// The system lists the game reads: languages whose letters Windows-1252 has. English is not among
// them; the game brings its own.
std::span<const SystemList> KnownSystemLists();

struct ConvertedList {
  std::string Text;  // Windows-1252, one word a line, each ended by CR LF
  std::size_t Kept = 0;
  // Lines left out: letters Windows-1252 lacks; digits, apostrophes, hyphens or other marks;
  // capitals that mark a name or an abbreviation; a word already kept in other letter case.
  std::size_t Unshowable = 0, NotWords = 0, Names = 0, Duplicates = 0;
  std::size_t LeftOut() const { return Unshowable + NotWords + Names + Duplicates; }
};

// A system list's bytes (UTF-8, or else taken as Windows-1252) as the game's plain text.
// German's "ß", which has no capital in Windows-1252, is written "ss", and French "œ", which
// the game's capitals cannot show, "oe", as capitals spell them. Words with other letters the
// game cannot show in capitals ("š", "ÿ") are left out.
ConvertedList ConvertSystemList(std::string_view bytes, bool nounsCapitalised);

// The known lists found in `systemFolder`, as catalogue entries whose files are their converted
// copies in `cacheFolder` (made when a list is first read: see EnsureSystemCopy), in the order of
// their names. Nothing is read here but the folder, so a start costs no more for them; a copy
// whose list is gone (its package removed) is deleted.
std::vector<CatalogueEntry> SystemLists(const std::string& systemFolder,
                                        const std::string& cacheFolder);

// Makes the converted copy of a system list's entry unless the copy there was made from the
// list as it is now (its size and time): true when it converted. Throws FileError saying why
// when the list cannot be read or its copy written (the copy then never taken for a fresh one).
// `convertAgain` makes it whatever the copy's stamp says: a copy the reader refused is damaged.
bool EnsureSystemCopy(const CatalogueEntry& entry, bool convertAgain = false);

}  // namespace ruzoror::wordlists
