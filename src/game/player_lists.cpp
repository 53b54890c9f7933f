#include "game/player_lists.h"

#include "platform/catalogue.h"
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
  const std::string digits = std::to_string(number);
  std::string marked;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) marked += ',';
    marked += digits[i];
  }
  return marked;
}

std::optional<ListToAdd> PrepareList(const std::string& path, std::string& why) {
  std::string bytes;
  try {
    bytes = readRegularFile(path, MaxPlayerListBytes);
  } catch (const NotRegularFile&) {
    why = i18n("it is not an ordinary file but a folder, a device or a pipe");
    return std::nullopt;
  } catch (const FileTooLarge& error) {
    why = i18n("it is %1 MB, more than the %2 MB a word list may have",
               WithThousands((error.size() + (1u << 20) - 1) >> 20), MaxPlayerListBytes >> 20);
    return std::nullopt;
  } catch (const FileError&) {
    why = i18n("the file cannot be opened");
    return std::nullopt;
  }
  // A .DICT (an archive, plain or scrambled, by its first byte) joins as it is; a text is packed
  // the way the list tool packs one, its line ends made those the store reads.
  const std::string file = path.substr(path.find_last_of('/') + 1);
  const std::size_t dot = file.find_last_of('.');
  // A name that begins with a dot would be written as a hidden file, which the catalogue passes
  // over and Remove could never reach: the leading dots go ("..txt" is the list "txt").
  auto visible = [](std::string name) {
    name.erase(0, name.find_first_not_of('.'));
    return name;
  };
  std::string stem = visible(file.substr(0, dot));
  if (stem.empty()) stem = visible(file);
  if (stem.empty()) {
    why = i18n("its name is made of dots alone, which would hide the list");
    return std::nullopt;
  }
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
    why = i18n("most of its entries are written as names are, with a capital first (\"Alice\"); "
               "a word list's words are written in small letters or in capitals");
    return std::nullopt;
  }
  if (!list.Survey.ServesARound) {
    why = i18n("no round can be drawn from it: it does not hold %1 different words of any length "
               "a split format takes",
               wordlists::SmallestRound);
    return std::nullopt;
  }
  return list;
}

std::string SurveyLine(const std::string& name, const wordlists::ListSurvey& survey) {
  auto fills = [&](std::size_t size) {
    const std::vector<int> lengths = survey.LengthsAlwaysBuilt(size);
    const int words = wordlists::SurveyRoundSizes[size];
    if (lengths.empty()) return i18n("none at %1 words", words);
    return i18n("those of %1 letters at %2 words", wordlists::LengthsInWords(lengths), words);
  };
  // The count is written with its thousands marked: %1, the plain count, picks the form.
  return i18np("\"%2\": %3 entry. Split formats it fills: %4; %5.",
               "\"%2\": %3 entries. Split formats it fills: %4; %5.",
               static_cast<std::int64_t>(survey.Entries), name, WithThousands(survey.Entries),
               fills(0), fills(1));
}

}  // namespace ruzoror::game
