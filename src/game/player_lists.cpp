#include "game/player_lists.h"

#include "platform/files.h"
#include "wordlists/list_reader.h"
#include "wordlists/packing.h"

namespace ruzoror::game {

using namespace platform;

std::string PlayerListFolder(DataFiles& files) {
  return files.dataFolder() + "/DICT";
}

std::string WithCrLf(std::string_view text) {
  std::string lines;
  lines.reserve(text.size() + text.size() / 8);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r') {
      lines += "\r\n";
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else if (c == '\n') {
      lines += "\r\n";
    } else {
      lines += c;
    }
  }
  return lines;
}

std::string WithThousands(std::size_t number) {
  std::string digits = std::to_string(number);
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
    digits.insert(static_cast<std::size_t>(at), ",");
  return digits;
}

std::optional<ListToAdd> PrepareList(const std::string& path, std::string& why) {
  std::string bytes;
  try {
    bytes = readFile(path);
  } catch (const FileError&) {
    why = "the file cannot be opened";
    return std::nullopt;
  }
  // A .DICT (an archive, plain or scrambled, by its first byte) joins as it is; a text is packed
  // the way the list tool packs one, its line ends made those the store reads.
  const std::string file = path.substr(path.find_last_of('/') + 1);
  const std::size_t dot = file.find_last_of('.');
  std::string stem = file.substr(0, dot);
  if (stem.empty()) stem = file;
  const bool packed = (dot != std::string::npos && equalsIgnoringCase(file.substr(dot), ".DICT")) ||
                      bytes.starts_with("PK\x03\x04");
  // The file is judged as the player wrote it (an empty text is empty, not an empty archive);
  // what is surveyed is what will be written, read as the game will read it.
  wordlists::ListText text = wordlists::DecodeList(bytes);
  if (!text.ok()) {
    why = text.Reason;
    return std::nullopt;
  }
  ListToAdd list;
  list.Name = textFromFileName(stem);
  if (packed) {
    list.Bytes = std::move(bytes);
  } else {
    list.Bytes = wordlists::PackList(WithCrLf(bytes), stem + ".txt");
    text = wordlists::DecodeList(list.Bytes);
  }
  list.Survey = wordlists::SurveyList(std::move(text.Text));
  if (list.Survey.LooksLikeNames()) {
    why = "most of its entries are written as names are, with a capital first (\"Alice\"); a "
          "word list's words are written in small letters or in capitals";
    return std::nullopt;
  }
  if (!list.Survey.ServesARound) {
    why = "no round can be drawn from it: it does not hold " +
          std::to_string(wordlists::SmallestRound) +
          " different words of any length a split format takes";
    return std::nullopt;
  }
  return list;
}

std::string SurveyLine(const std::string& name, const wordlists::ListSurvey& survey) {
  auto fills = [&](std::size_t size) {
    const std::vector<int> lengths = survey.LengthsAlwaysBuilt(size);
    const std::string words = std::to_string(wordlists::SurveyRoundSizes[size]) + " words";
    if (lengths.empty()) return "none at " + words;
    return "those of " + wordlists::LengthsInWords(lengths) + " letters at " + words;
  };
  return "\"" + name + "\": " + WithThousands(survey.Entries) +
         (survey.Entries == 1 ? " entry" : " entries") + ". Split formats it fills: " + fills(0) +
         "; " + fills(1) + ".";
}

}  // namespace ruzoror::game
