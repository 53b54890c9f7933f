// UnZipDict: finds the member of a ZIP word list and checks that it lies inside the archive.
// Only the first local file header is read: no central directory, names, CRC or flags.
#pragma once

#include <optional>
#include <string_view>

#include "wordlists/zip_in_mem.h"

namespace ruzoror::wordlists {

// The header at offset 0, when the archive is at least 32 bytes, starts with "PK" 03 04, and the
// whole first member lies within it.
std::optional<ZipMember> FindFirstMember(std::string_view archive);

// The text of the archive's first member, with the reader's status code and message; `before`
// and `after` go around a text that is read (see InflateMember).
ExtractResult ExtractWordList(std::string_view archive, std::string_view before = {},
                              std::string_view after = {});

}  // namespace ruzoror::wordlists
