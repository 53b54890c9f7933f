/*
 * Surveys a word list's text by walking its lines as the store splits them and parsing each into
 * an entry. Along the way it counts long lines, name-like headwords, empty definitions and
 * repeated headwords, and tallies distinct headwords by length. It then builds a store from the
 * same text with a seeded random source. For each split format and each survey round size, it
 * counts how many tries draw a round. Built holds those per-format tallies, which
 * FormatsAlwaysBuilt and LengthsAlwaysBuilt read back and LengthsInWords puts into words.
 */
#include "wordlists/list_survey.h"

#include <string_view>

#include "platform/catalogue.h"
#include "platform/random.h"
#include "wordlists/dictionary.h"
#include "wordlists/split_formats.h"
#include "wordlists/word_draw.h"

namespace ruzoror::wordlists {

namespace {

// Every line of the text as the store finds lines: each starts after a control character.
template <typename Visit>
void forEachLine(const std::string& text, Visit visit) {
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = start;
    while (end < text.size() && static_cast<unsigned char>(text[end]) >= 32) ++end;
    // Each step skips exactly one control character, so CR LF leaves an empty run between them
    // that the end > start test drops: "ab\r\ncd" visits "ab", then "cd".
    if (end > start) visit(std::string_view(text).substr(start), end - start);
    start = end + 1;
  }
}

bool isCapital(unsigned char c) {
  // Windows-1252 capitals: A to Z, 0xC0 to 0xDE without the multiplication sign 0xD7, and Š, Œ, Ž,
  // Ÿ.
  return (c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7) || c == 0x8A ||
         c == 0x8C || c == 0x8E || c == 0x9F;
}

bool isSmall(unsigned char c) {
  // Windows-1252 small letters: a to z, 0xDF up without the division sign 0xF7, and š, œ, ž.
  return (c >= 'a' && c <= 'z') || (c >= 0xDF && c != 0xF7) || c == 0x9A || c == 0x9C ||
         c == 0x9E;
}

bool nameLike(std::string_view headword) {
  // At least two letters, a capital and then only small ones: "Paris" counts, while "PARIS", "A"
  // and "McKay" do not.
  if (headword.size() < 2 || !isCapital(static_cast<unsigned char>(headword.front())))
    return false;
  for (std::size_t i = 1; i < headword.size(); ++i)
    if (!isSmall(static_cast<unsigned char>(headword[i]))) return false;
  return true;
}

}  // namespace

int ListSurvey::FormatsAlwaysBuilt(std::size_t size) const {
  int n = 0;
  for (std::size_t i = 0; i < Built.size(); ++i) n += AlwaysBuilt(i, size);
  return n;
}

std::vector<int> ListSurvey::LengthsAlwaysBuilt(std::size_t size) const {
  std::vector<int> lengths;
  for (std::size_t i = 0; i < Built.size() && i < SplitFormats.size(); ++i) {
    const int length = SplitFormats[i].Letters;
    // A length is kept only when larger than the last one kept, so the result ascends with no
    // repeats even when several formats share a length.
    if (AlwaysBuilt(i, size) && (lengths.empty() || lengths.back() < length))
      lengths.push_back(length);
  }
  return lengths;
}

std::string LengthsInWords(const std::vector<int>& lengths) {
  // Runs of consecutive lengths read "4 to 9"; the runs are joined by commas and a last "and".
  std::vector<std::string> runs;
  for (std::size_t i = 0; i < lengths.size();) {
    std::size_t j = i;
    while (j + 1 < lengths.size() && lengths[j + 1] == lengths[j] + 1) ++j;
    std::string run = std::to_string(lengths[i]);
    // Two consecutive lengths stay two runs: {4,5,6,9} reads "4 to 6 and 9", while {4,5} reads "4
    // and 5".
    if (j == i + 1) {
      runs.push_back(run);
      run = std::to_string(lengths[j]);
    } else if (j > i + 1) {
      run = i18nc("lengths", "%1 to %2", lengths[i], lengths[j]);
    }
    runs.push_back(run);
    i = j + 1;
  }
  std::string words;
  for (std::size_t i = 0; i + 1 < runs.size(); ++i) words += (i > 0 ? ", " : "") + runs[i];
  // No runs yields an empty string; one run is returned as it stands.
  if (runs.size() < 2) return runs.empty() ? words : runs[0];
  return i18nc("lengths", "%1 and %2", words, runs.back());
}

ListSurvey SurveyList(std::string text, std::uint32_t seed) {
  ListSurvey survey;
  // The scan stops at the first LF with no CR before it.
  for (std::size_t i = 0; i < text.size() && !survey.LineFeedsAlone; ++i)
    survey.LineFeedsAlone = text[i] == '\n' && (i == 0 || text[i - 1] != '\r');

  std::map<std::string, int> headwords;
  tDictionaryEntry entry;
  forEachLine(text, [&](std::string_view rest, std::size_t length) {
    if (length > MaxLineLength) ++survey.LongLines;
    const std::string_view line = rest.substr(0, length);
    if (!ParseLine(line, entry)) return;
    ++survey.Entries;
    if (nameLike(HeadwordOf(line))) ++survey.NameLike;
    ++headwords[entry.Headword];
    if (entry.Definition.empty()) {
      ++survey.EmptyDefinitions;
      if (survey.EmptyExamples.size() < 5) survey.EmptyExamples.push_back(entry.Headword);
    }
  });
  // The map's keys are distinct headwords, so each is counted once by length however often it
  // recurs.
  for (const auto& [word, count] : headwords) {
    ++survey.HeadwordsByLength[word.size()];
    if (count > 1) {
      ++survey.Duplicated;
      if (survey.DuplicateExamples.size() < 5) survey.DuplicateExamples.push_back(word);
    }
  }

  // Rounds drawn by the game's rule, from a store holding just this list.
  platform::Random random;
  random.seed(seed);
  // The text moves into the store only here, after the parsing above has read it.
  tDictionary store = tDictionary::FromText(std::move(text), random);
  auto distinct = [&](int length) {
    const auto found = survey.HeadwordsByLength.find(static_cast<std::size_t>(length));
    return found == survey.HeadwordsByLength.end() ? std::size_t{0} : found->second;
  };
  for (const SplitFormat& format : SplitFormats) {
    std::array<int, 2> built = {0, 0};
    for (std::size_t s = 0; s < SurveyRoundSizes.size(); ++s) {
      // With fewer distinct headwords of the length than a round wants, no draw can succeed.
      const int size = SurveyRoundSizes[s];
      // The headword check sits in the loop condition, so a length with too few distinct headwords
      // records zero tries built.
      for (int t = 0; t < SurveyTries && distinct(format.Letters) >= static_cast<std::size_t>(size);
           ++t)
        if (!DrawWords(store, format.Letters, size, false).empty()) ++built[s];
    }
    survey.Built.push_back(built);
  }
  for (const SplitFormat& format : SplitFormats) {
    // The search ends at the first format whose length can serve the smallest round.
    if (survey.ServesARound) break;
    if (distinct(format.Letters) >= static_cast<std::size_t>(SmallestRound))
      survey.ServesARound = !DrawWords(store, format.Letters, SmallestRound, false).empty();
  }
  return survey;
}

}  // namespace ruzoror::wordlists
