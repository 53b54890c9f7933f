// ruzoror-dict: makes and checks word lists with the very code the game reads them with.
//
//   ruzoror-dict pack IN OUT       a plain list to a ZIP .DICT (one deflated member)
//   ruzoror-dict scramble IN OUT   a ZIP .DICT to the scrambled form
//   ruzoror-dict text FILE         the text the game holds for FILE (any of the three forms, in
//                                  Windows-1252), or why the game refuses it
//   ruzoror-dict parse             list lines on stdin to HEADWORD<TAB>DEFINITION, as the game
//                                  parses them (comments and blank lines print nothing)
//   ruzoror-dict check FILE        entries, headwords per length, long lines, duplicates, empty
//                                  definitions, and the split formats a round can be built from;
//                                  or why the game cannot draw from the list
//   ruzoror-dict system IN OUT     a word list of the system's (/usr/share/dict/ngerman) made into
//                                  the list the game reads, as the game makes it, with what was
//                                  kept and left out
// text, check, pack and scramble exit with 2 on a list the game refuses, saying why as the game
// does: pack and scramble write nothing then. system exits with 2, writing nothing, when not one
// word of the list can be kept.
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/random.h"
#include "wordlists/dictionary.h"
#include "wordlists/list_survey.h"
#include "wordlists/packing.h"
#include "wordlists/split_formats.h"
#include "wordlists/system_lists.h"
#include "wordlists/word_draw.h"

namespace fs = std::filesystem;
using namespace ruzoror;
using namespace ruzoror::wordlists;

namespace {

int usage() {
  std::cerr
      << "usage: ruzoror-dict pack IN OUT | scramble IN OUT | text FILE | parse | check FILE |\n"
         "       draw FILE [ROUNDS] | system IN OUT\n";
  return 2;
}

// The game's texts are Windows-1252; a terminal speaks UTF-8.
std::string forTerminal(const std::string& text) {
  return platform::fileNameFromText(text);
}

// A file the tool is given, read as the game reads a list: a pipe, a device or a file larger than
// any list is refused before it is read.
std::string readInput(const std::string& path) {
  return platform::readRegularFile(path, MaxListFileBytes);
}

// Writes `bytes` to `out` when the game reads them as a list; else says why and writes nothing.
bool writeList(const std::string& in, const std::string& out, const std::string& bytes,
               const char* making) {
  const ListText list = DecodeList(bytes);
  if (list.refused()) {
    std::cerr << "ruzoror-dict: " << in << " cannot be " << making
              << ": the game would refuse the list made of it: " << forTerminal(list.Reason)
              << "\n";
    return false;
  }
  platform::writeFile(out, bytes);
  return true;
}

// The reader's verdict on a list file, as the game reaches it. A refused list is told on stderr
// with the reader's reason; `strict` refuses a list too short to draw from as well, as a check of
// the list alone must. What the maker should know of a list that reads is told on stderr too.
bool readList(const std::string& path, bool strict, ListText& list) {
  list = DecodeList(readInput(path));
  if (list.refused() || (strict && !list.ok())) {
    std::cerr << "ruzoror-dict: " << path << " cannot be read: " << forTerminal(list.Reason)
              << "\n";
    return false;
  }
  if (!list.ok()) std::cerr << "ruzoror-dict: " << path << ": " << forTerminal(list.Reason) << "\n";
  if (!list.Note.empty())
    std::cerr << "ruzoror-dict: " << path << ": " << forTerminal(list.Note) << "\n";
  return true;
}

int check(const std::string& path) {
  ListText list;
  if (!readList(path, true, list)) return 2;
  const std::size_t textSize = list.Text.size();
  const ListSurvey survey = SurveyList(std::move(list.Text));

  std::cout << "file: " << path << "\n";
  std::cout << "text: " << textSize << " bytes\n";
  std::cout << "encoding: "
            << (list.Encoding == ListEncoding::Utf8 ? "UTF-8, read as Windows-1252"
                                                    : "Windows-1252")
            << "\n";
  if (list.LeftOut > 0) std::cout << "entries left out: " << list.LeftOut << "\n";
  std::cout << "entries: " << survey.Entries << "\n";
  std::cout << "lines over " << MaxLineLength << " bytes: " << survey.LongLines << "\n";
  if (survey.LineFeedsAlone)
    std::cout << "warning: lines end in LF alone; definitions run on into the next lines\n";
  auto examples = [](const std::vector<std::string>& words) {
    std::string text;
    for (const auto& w : words) text += (text.empty() ? " (" : ", ") + w;
    return text + (words.empty() ? "" : ")");
  };
  std::cout << "duplicated headwords: " << survey.Duplicated
            << examples(survey.DuplicateExamples) << "\n";
  std::cout << "empty definitions: " << survey.EmptyDefinitions
            << examples(survey.EmptyExamples) << "\n";
  std::cout << "distinct headwords by length:\n";
  for (const auto& [length, count] : survey.HeadwordsByLength)
    std::cout << "  " << length << "\t" << count << "\n";

  std::cout << "rounds built in " << SurveyTries << " tries (10 words, 45 words):\n";
  for (std::size_t i = 0; i < SplitFormats.size(); ++i) {
    const std::string format = SplitFormats[i].Caption;
    std::cout << "  " << (i < 10 ? " " : "") << i << "  " << format
              << std::string(24 - format.size(), ' ') << survey.Built[i][0] << "/" << SurveyTries
              << "  " << survey.Built[i][1] << "/" << SurveyTries << "\n";
  }
  std::cout << "formats always built: " << survey.FormatsAlwaysBuilt(0) << " of "
            << SplitFormats.size() << " at 10 words, " << survey.FormatsAlwaysBuilt(1) << " of "
            << SplitFormats.size() << " at 45 words\n";
  return 0;
}

// The words of `rounds` rounds at the game's default settings (10 words of the default split
// format), drawn by the game's rule with the generator seeded 1, 2, ...: what a player of the
// list would meet, the same on every machine.
int draw(const std::string& path, int rounds) {
  ListText list;
  if (!readList(path, true, list)) return 2;
  platform::Random random;
  tDictionary store = tDictionary::FromText(std::move(list.Text), random);
  const SplitFormat& format = SplitFormats[DefaultSplitFormat];
  std::cout << "10 words of \"" << format.Caption << "\", seeds 1 to " << rounds << ":\n";
  for (int seed = 1; seed <= rounds; ++seed) {
    random.seed(static_cast<std::uint32_t>(seed));
    const auto words = DrawWords(store, format.Letters, 10, true);
    std::cout << (seed < 10 ? " " : "") << seed << ":";
    for (const auto& w : words) std::cout << " " << forTerminal(w.Word);
    std::cout << (words.empty() ? " (too few words)" : "") << "\n";
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) return usage();
  const std::string& command = args[0];
  try {
    if (command == "pack" && args.size() == 3) {
      const std::string text = readInput(args[1]);
      const std::string member = fs::path(args[1]).stem().string() + ".txt";
      return writeList(args[1], args[2], PackList(text, member), "packed") ? 0 : 2;
    }
    if (command == "scramble" && args.size() == 3)
      return writeList(args[1], args[2], ScrambleArchive(readInput(args[1])), "scrambled") ? 0 : 2;
    if (command == "text" && args.size() == 2) {
      ListText list;
      if (!readList(args[1], false, list)) return 2;
      std::cout << list.Text;
      return 0;
    }
    if (command == "parse" && args.size() == 1) {
      std::string line;
      tDictionaryEntry entry;
      while (std::getline(std::cin, line))
        if (ParseLine(line, entry)) std::cout << entry.Headword << "\t" << entry.Definition << "\n";
      return 0;
    }
    if (command == "check" && args.size() == 2) return check(args[1]);
    if (command == "system" && args.size() == 3) {
      // Nouns keep their capital in the languages the game knows to write them so.
      const std::string file = fs::path(args[1]).filename().string();
      bool nounsCapitalised = false;
      for (const SystemList& known : KnownSystemLists())
        if (file == known.File) nounsCapitalised = known.NounsCapitalised;
      const ConvertedList list = ConvertSystemList(readInput(args[1]), nounsCapitalised);
      if (list.Kept > 0) platform::writeFile(args[2], list.Text);
      std::cout << "kept: " << list.Kept << "\nleft out: " << list.LeftOut()
                << "\n  letters Windows-1252 or the game's capitals lack: " << list.Unshowable
                << "\n  digits, apostrophes, hyphens and other marks: " << list.NotWords
                << "\n  capitals of names and abbreviations: " << list.Names
                << "\n  the same word again: " << list.Duplicates << "\n";
      if (list.Kept == 0) {
        std::cerr << "ruzoror-dict: " << args[1]
                  << " cannot be made into a list: not one of its lines is a word the game can "
                     "show\n";
        return 2;
      }
      return 0;
    }
    if (command == "draw" && (args.size() == 2 || args.size() == 3)) {
      const int rounds = args.size() == 3 ? std::stoi(args[2]) : 20;
      if (rounds < 1 || rounds > 1000) return usage();
      return draw(args[1], rounds);
    }
    return usage();
  } catch (const std::exception& error) {
    std::cerr << "ruzoror-dict: " << error.what() << "\n";
    return 1;
  }
}
