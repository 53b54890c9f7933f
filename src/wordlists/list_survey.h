// What a list offers a round, read off its text by the game's own reader and picking: its
// entries, its headwords by length, and which split formats rounds can be drawn for. The list
// tool prints it; the game tells a player who adds a list.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace ruzoror::wordlists {

// The round sizes a survey tries: the usual one and the largest.
inline constexpr std::array<int, 2> SurveyRoundSizes = {10, 45};
// Rounds drawn per split format and round size.
inline constexpr int SurveyTries = 10;
// The smallest round the options allow: a list that cannot fill it serves no round at all.
inline constexpr int SmallestRound = 4;

struct ListSurvey {
  std::size_t Entries = 0;
  std::size_t LongLines = 0;  // lines the store cuts
  // Lines end in LF alone: the store then reads a definition on into the next lines.
  bool LineFeedsAlone = false;
  std::size_t EmptyDefinitions = 0;
  std::vector<std::string> EmptyExamples;  // the first few headwords without a definition
  std::size_t Duplicated = 0;              // headwords that head more than one entry
  std::vector<std::string> DuplicateExamples;
  // Headwords written as names are: a capital, then small letters only ("Alice").
  std::size_t NameLike = 0;
  // Distinct headwords (as the game raises them) by length.
  std::map<std::size_t, std::size_t> HeadwordsByLength;
  // Per split format, in the options' order, and per round size of SurveyRoundSizes: how many of
  // SurveyTries draws built a round.
  std::vector<std::array<int, 2>> Built;
  // Whether a round of SmallestRound words can be drawn for some split format.
  bool ServesARound = false;

  // The formats every draw built at the round size SurveyRoundSizes[size].
  bool AlwaysBuilt(std::size_t format, std::size_t size) const {
    return Built.at(format)[size] == SurveyTries;
  }
  int FormatsAlwaysBuilt(std::size_t size) const;
  // The word lengths of those formats, shortest first, each once.
  std::vector<int> LengthsAlwaysBuilt(std::size_t size) const;
  // Most headwords are written as names: a list of names, not of words.
  bool LooksLikeNames() const { return Entries > 0 && NameLike * 2 > Entries; }
};

// Surveys a list's text as the reader hands it to the store (Windows-1252), drawing with the
// game's own rule from a generator seeded with `seed`: the same text gives the same survey.
ListSurvey SurveyList(std::string text, std::uint32_t seed = 2026);

// The lengths as a player reads them: "5", "4 and 5", "4 to 9", "4 to 7 and 9".
std::string LengthsInWords(const std::vector<int>& lengths);

}  // namespace ruzoror::wordlists
