// Making word-list files: a plain list packed into a one-member ZIP archive, and a packed list
// scrambled. The game only reads these forms; the word-list tools write them.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace ruzoror::wordlists {

// A ZIP archive whose first (and only) member, named `memberName`, holds `text` deflated.
// Its local header starts as a scrambled list's must: version 20, no flags, method 8.
std::string PackList(std::string_view text, std::string_view memberName);

// The scrambled form of a packed list. Throws std::invalid_argument when `archive` does not start
// like a packed list; an archive under 1001 bytes is padded with zeros after its end first.
std::string ScrambleArchive(std::string archive);

}  // namespace ruzoror::wordlists
