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
// Both text and check exit with 2 on a list the game refuses, saying why as the game does.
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
#include "wordlists/packing.h"
#include "wordlists/split_formats.h"
#include "wordlists/word_draw.h"

namespace fs = std::filesystem;
using namespace ruzoror;
using namespace ruzoror::wordlists;

namespace {

constexpr int Tries = 10;

int usage() {
  std::cerr
      << "usage: ruzoror-dict pack IN OUT | scramble IN OUT | text FILE | parse | check FILE |\n"
         "       draw FILE [ROUNDS]\n";
  return 2;
}

// The game's texts are Windows-1252; a terminal speaks UTF-8.
std::string forTerminal(const std::string& text) {
  return platform::fileNameFromText(text);
}

// The reader's verdict on a list file, as the game reaches it. A refused list is told on stderr
// with the reader's reason; `strict` refuses a list too short to draw from as well, as a check of
// the list alone must. What the maker should know of a list that reads is told on stderr too.
bool readList(const std::string& path, bool strict, ListText& list) {
  list = DecodeList(platform::readFile(path));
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

// Every line of the text as the store finds lines: each starts after a control character.
template <typename Visit>
void forEachLine(const std::string& text, Visit visit) {
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = start;
    while (end < text.size() && static_cast<unsigned char>(text[end]) >= 32) ++end;
    if (end > start) visit(std::string_view(text).substr(start), end - start);
    start = end + 1;
  }
}

int check(const std::string& path) {
  ListText list;
  if (!readList(path, true, list)) return 2;
  std::string text = std::move(list.Text);

  std::size_t entries = 0, longLines = 0, emptyDefinitions = 0;
  std::map<std::string, int> headwords;
  std::vector<std::string> emptyExamples;
  bool lineFeedsAlone = false;
  for (std::size_t i = 0; i < text.size() && !lineFeedsAlone; ++i)
    lineFeedsAlone = text[i] == '\n' && (i == 0 || text[i - 1] != '\r');
  forEachLine(text, [&](std::string_view rest, std::size_t length) {
    if (length > MaxLineLength) ++longLines;
    tDictionaryEntry entry;
    if (!ParseLine(rest.substr(0, length), entry)) return;
    ++entries;
    ++headwords[entry.Headword];
    if (entry.Definition.empty()) {
      ++emptyDefinitions;
      if (emptyExamples.size() < 5) emptyExamples.push_back(entry.Headword);
    }
  });

  std::cout << "file: " << path << "\n";
  std::cout << "text: " << text.size() << " bytes\n";
  std::cout << "encoding: "
            << (list.Encoding == ListEncoding::Utf8 ? "UTF-8, read as Windows-1252"
                                                    : "Windows-1252")
            << "\n";
  if (list.LeftOut > 0) std::cout << "entries left out: " << list.LeftOut << "\n";
  std::cout << "entries: " << entries << "\n";
  std::cout << "lines over " << MaxLineLength << " bytes: " << longLines << "\n";
  if (lineFeedsAlone)
    std::cout << "warning: lines end in LF alone; definitions run on into the next lines\n";
  std::size_t duplicated = 0;
  std::vector<std::string> duplicateExamples;
  std::map<std::size_t, std::size_t> byLength;
  for (const auto& [word, count] : headwords) {
    ++byLength[word.size()];
    if (count > 1) {
      ++duplicated;
      if (duplicateExamples.size() < 5) duplicateExamples.push_back(word);
    }
  }
  std::cout << "duplicated headwords: " << duplicated;
  for (const auto& w : duplicateExamples)
    std::cout << (&w == &duplicateExamples[0] ? " (" : ", ") << w;
  std::cout << (duplicateExamples.empty() ? "" : ")") << "\n";
  std::cout << "empty definitions: " << emptyDefinitions;
  for (const auto& w : emptyExamples) std::cout << (&w == &emptyExamples[0] ? " (" : ", ") << w;
  std::cout << (emptyExamples.empty() ? "" : ")") << "\n";
  std::cout << "distinct headwords by length:\n";
  for (const auto& [length, count] : byLength) std::cout << "  " << length << "\t" << count << "\n";

  // Rounds drawn by the game's rule, from a store holding just this list.
  platform::Random random;
  random.seed(2026);
  tDictionary store = tDictionary::FromText(std::move(text), random);
  std::cout << "rounds built in " << Tries << " tries (10 words, 45 words):\n";
  int buildable10 = 0, buildable45 = 0;
  for (std::size_t i = 0; i < SplitFormats.size(); ++i) {
    const std::string format = SplitFormats[i].Caption;
    const int length = SplitFormats[i].Letters;
    int built[2] = {0, 0};
    const int sizes[2] = {10, 45};
    // With fewer distinct headwords of the length than a round wants, no draw can succeed.
    const std::size_t distinct = byLength.count(static_cast<std::size_t>(length))
                                     ? byLength[static_cast<std::size_t>(length)]
                                     : 0;
    for (int s = 0; s < 2; ++s)
      for (int t = 0; t < Tries && distinct >= static_cast<std::size_t>(sizes[s]); ++t)
        if (!DrawWords(store, length, sizes[s], false).empty()) ++built[s];
    buildable10 += built[0] == Tries;
    buildable45 += built[1] == Tries;
    std::cout << "  " << (i < 10 ? " " : "") << i << "  " << format
              << std::string(24 - format.size(), ' ') << built[0] << "/" << Tries << "  "
              << built[1] << "/" << Tries << "\n";
  }
  std::cout << "formats always built: " << buildable10 << " of " << SplitFormats.size()
            << " at 10 words, " << buildable45 << " of " << SplitFormats.size() << " at 45 words\n";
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
      const std::string text = platform::readFile(args[1]);
      const std::string member = fs::path(args[1]).stem().string() + ".txt";
      platform::writeFile(args[2], PackList(text, member));
      return 0;
    }
    if (command == "scramble" && args.size() == 3) {
      platform::writeFile(args[2], ScrambleArchive(platform::readFile(args[1])));
      return 0;
    }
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
