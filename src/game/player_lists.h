// The player's own word lists: the folder they live in, and a file checked and made ready to
// join them. The options dialog adds and removes them; the catalogue reads them with the
// program's lists.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/data_files.h"
#include "wordlists/list_reader.h"
#include "wordlists/list_survey.h"

namespace ruzoror::game {

// "DICT" in the player's data folder, beside the records. Throws FileError when the data folder
// cannot be made.
std::string PlayerListFolder(platform::DataFiles& files);

// Line ends of any kind (CR LF, LF, CR) as the store reads them: CR LF.
std::string WithCrLf(std::string_view text);

struct ListToAdd {
  std::string Name;   // the list's name, from the file's: what the options show
  std::string Bytes;  // the .DICT file to write: a text packed, a .DICT as it was
  wordlists::ListSurvey Survey;
};

// The largest file taken as a word list: several times the largest list of words any language
// has, with definitions. A larger one would hold the memory of the whole run and the window for
// as long as it took to pack.
inline constexpr std::uintmax_t MaxPlayerListBytes = wordlists::MaxListFileBytes;

// Reads the file at `path` and checks it with the game's reader and picking: a plain text (one
// entry a line, "word" or "word=definition", UTF-8 or Windows-1252, any line ends) is packed
// into a .DICT, a .DICT taken as it is. Nothing when it cannot serve a round; `why` then says
// why as a clause for the player ("it is empty").
// Only a regular file of at most MaxPlayerListBytes is read (see readRegularFile).
std::optional<ListToAdd> PrepareList(const std::string& path, std::string& why);

// What the options dialog says of a list just added: its entries, and the split formats it
// fills at 10 and at 45 words.
std::string SurveyLine(const std::string& name, const wordlists::ListSurvey& survey);

// 1234567 as "1,234,567".
std::string WithThousands(std::size_t number);

}  // namespace ruzoror::game
