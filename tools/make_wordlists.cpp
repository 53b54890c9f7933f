// make-wordlists WORDNET-FOLDER SCOWL-FOLDER OUT-FOLDER
//
// Turns the WordNet 3.0 database into the word lists the game ships (entries as made from
// Debian's wordnet-base 3.0 and scowl):
//   English                      words and phrases a general reader knows    34,955 (ZIP)
//   English - Common             those in SCOWL at level 35 or below         19,977 (ZIP)
//   English - Complete           the words: lemmas spelt in lower case       92,594 (ZIP)
//   English - Phrases            those of more than one word                 30,088 (plain text)
//   English - People and Places  names of people and places                  11,383 (scrambled)
//
// English is the list a round starts with (the first by name), so it keeps only what a general
// reader knows: a word in SCOWL at level 50 or below (SCOWL's "medium" size; level 55 adds
// mostly British slang and rarer derived forms, and no format a round can be cut by), and a
// phrase whose every word is, provided WordNet saw the phrase in its tagged corpus. Known words
// alone make "fragrant shield fern" and "swamp hare"; a phrase met in running text is one a
// reader has met too ("aircraft carrier", "figure of speech"). Complete keeps everything.
//
// English (and Common, a part of it) is for a family audience as well, so it leaves out the
// senses WordNet marks as vulgar or offensive: those it files under its usage domains of
// obscenities, ethnic slurs and disparagements, and those whose gloss labels them so ("obscene
// terms for", "(ethnic slur)", "a disparaging term for"...). "screw" keeps the fastener and loses
// the slang for intercourse; a lemma with no other sense ("nigger", "hillbilly") is left out.
// WordNet marks senses, not spellings, and leaves a few words unmarked that are coarse whatever
// sense they are drawn in ("whore", "fucker"): those are listed here.
//
// Each sense is judged by how WordNet spells the lemma in it: "turkey" the bird is a word,
// "Turkey" the country a name, so the one lemma gives a line to the word lists and another to
// People and Places. A name never reaches the first four lists, which the player takes for plain
// English. People and Places takes the names of people, of places and of what WordNet counts as
// natural objects (rivers, seas, mountains, continents, stars); other names (brands, days,
// languages, events, "A battery") are neither words nor people or places and go to no list.
//
// One line per lemma, its senses from every part of speech merged and tagged [N], [V], [Aj] or
// [Av], at most five words' and five names' senses per part of speech, the most frequent first.
// Example sentences are left out (they give the word away), and so are headwords with anything
// but letters and blanks, acronyms, and the Latin names of animals and plants. Only the word
// lengths the split formats use are kept. Every list carries WordNet's licence notice, which asks
// to appear on all copies, and every list chosen with SCOWL carries SCOWL's as well.
#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/files.h"
#include "wordlists/dictionary.h"
#include "wordlists/packing.h"
#include "wordlists/split_formats.h"

namespace fs = std::filesystem;
using ruzoror::platform::readFile;
using ruzoror::platform::writeFile;

namespace {

constexpr int NounAnimal = 5, NounLocation = 15, NounObject = 17, NounPerson = 18, NounPlant = 20;
constexpr std::size_t SensesPerPart = 5;
// The SCOWL levels the lists are chosen by: "English" keeps what a general reader knows (SCOWL's
// medium size), "English - Common" the small size.
constexpr int KnownLevel = 50, CommonLevel = 35;
constexpr std::size_t LineLimit = ruzoror::wordlists::MaxLineLength - 1;

struct Synset {
  int lexFile = 0;
  std::vector<std::string> words;  // as spelt in WordNet, markers removed, blanks for "_"
  std::string gloss;               // the definition, examples left out
  // Its usage domains: the domain's noun synset, and the word (1 for the first) the pointer is
  // about, 0 where it is about them all.
  std::vector<std::pair<long, int>> usages;
};

struct Sense {
  std::string form;  // the lemma as spelt in this sense's synset
  std::string text;  // "[N] definition"
  int lexFile;
  bool proper;  // spelt with a capital
  bool seen;    // met in WordNet's sense-tagged corpus (SemCor, drawn from the Brown Corpus)
  bool coarse;  // marked vulgar or offensive
};

struct Lemma {
  std::vector<Sense> senses;
};

struct Part {
  const char* file;
  const char* tag;
};
constexpr Part Parts[] = {{"noun", "[N]"}, {"verb", "[V]"}, {"adj", "[Aj]"}, {"adv", "[Av]"}};

std::string lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

bool hasTwoCapitalsInARow(const std::string& s) {
  for (std::size_t i = 1; i < s.size(); ++i)
    if (std::isupper(static_cast<unsigned char>(s[i - 1])) &&
        std::isupper(static_cast<unsigned char>(s[i])))
      return true;
  return false;
}

bool hasCapital(const std::string& s) {
  return std::any_of(s.begin(), s.end(),
                     [](char c) { return std::isupper(static_cast<unsigned char>(c)); });
}

// ^[a-z]+( [a-z]+)*$
bool lettersAndSingleBlanks(const std::string& s) {
  if (s.empty() || s.front() == ' ' || s.back() == ' ') return false;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == ' ') {
      if (s[i + 1] == ' ') return false;
    } else if (s[i] < 'a' || s[i] > 'z') {
      return false;
    }
  }
  return true;
}

// A headword no split format has the length of could never be drawn for a round.
bool usedLength(std::size_t n) {
  const auto& formats = ruzoror::wordlists::SplitFormats;
  return std::any_of(formats.begin(), formats.end(), [n](const auto& format) {
    return static_cast<std::size_t>(format.Letters) == n;
  });
}

std::string cleanWord(std::string word) {
  for (const char* marker : {"(a)", "(p)", "(ip)"}) {
    const std::string m = marker;
    if (word.size() > m.size() && word.compare(word.size() - m.size(), m.size(), m) == 0)
      word.erase(word.size() - m.size());
  }
  std::replace(word.begin(), word.end(), '_', ' ');
  return word;
}

// The definition part of a gloss: everything before the first quoted example.
std::string definitionOf(const std::string& gloss) {
  std::string text = gloss.substr(0, gloss.find('"'));
  while (!text.empty() && (text.back() == ' ' || text.back() == ';')) text.pop_back();
  while (!text.empty() && text.front() == ' ') text.erase(0, 1);
  std::replace(text.begin(), text.end(), '!', '.');
  // The store cuts a trailing run of capitals (a cross-reference); a full stop keeps the sense.
  if (!text.empty() && text.back() >= 'A' && text.back() <= 'Z') text += '.';
  return text;
}

std::unordered_map<long, Synset> readData(const fs::path& file) {
  std::unordered_map<long, Synset> synsets;
  std::ifstream in(file);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == ' ') continue;  // the licence at the top
    std::istringstream fields(line);
    long offset;
    int lexFile;
    std::string type, count;
    fields >> offset >> lexFile >> type >> count;
    Synset synset;
    synset.lexFile = lexFile;
    const int words = std::stoi(count, nullptr, 16);
    for (int i = 0; i < words; ++i) {
      std::string word, lexId;
      fields >> word >> lexId;
      synset.words.push_back(cleanWord(word));
    }
    int pointers;
    fields >> pointers;
    for (int i = 0; i < pointers; ++i) {
      std::string symbol, target, pos, sourceTarget;
      fields >> symbol >> target >> pos >> sourceTarget;
      if (symbol == ";u" && pos == "n")
        synset.usages.emplace_back(std::stol(target),
                                   std::stoi(sourceTarget.substr(0, 2), nullptr, 16));
    }
    const auto bar = line.find(" | ");
    if (bar != std::string::npos) synset.gloss = definitionOf(line.substr(bar + 3));
    synsets.emplace(offset, std::move(synset));
  }
  return synsets;
}

// WordNet's licence notice, from the top of a data file, as comment lines.
std::string licence(const fs::path& dataFile) {
  std::ifstream in(dataFile);
  std::string line, notice;
  while (std::getline(in, line) && !line.empty() && line[0] == ' ') {
    std::istringstream fields(line);
    std::string number;
    fields >> number;
    std::string rest;
    std::getline(fields, rest);
    while (!rest.empty() && rest.back() == ' ') rest.pop_back();
    if (!rest.empty() && rest.front() == ' ') rest.erase(0, 1);
    notice += "; " + rest + "\r\n";
  }
  return notice;
}

const char* ScowlNotice =
    "; The selection of the words in this list uses SCOWL (Spell Checker Oriented Word Lists):\r\n"
    "; Copyright 2000-2011 by Kevin Atkinson\r\n"
    "; Permission to use, copy, modify, distribute and sell these word lists, the associated\r\n"
    "; scripts, the output created from the scripts, and its documentation for any purpose is\r\n"
    "; hereby granted without fee, provided that the above copyright notice appears in all "
    "copies\r\n"
    "; and that both that copyright notice and this permission notice appear in supporting\r\n"
    "; documentation. Kevin Atkinson makes no representations about the suitability of this\r\n"
    "; array for any purpose. It is provided \"as is\" without express or implied warranty.\r\n";

// The usage domains whose members are vulgar or offensive words.
std::unordered_set<long> coarseDomains(const std::unordered_map<long, Synset>& nouns) {
  std::unordered_set<long> domains;
  for (const auto& entry : nouns)
    for (const auto& usage : entry.second.usages)
      if (const auto it = nouns.find(usage.first); it != nouns.end()) {
        const std::string& name = it->second.words.front();
        if (name == "obscenity" || name == "ethnic slur" || name == "disparagement")
          domains.insert(usage.first);
      }
  return domains;
}

// A gloss that labels its words, rather than what they name: "obscene terms for penis",
// "(ethnic slur) offensive term for...", "a disparaging term for", "(used pejoratively)", "now
// considered offensive". Not "an offensive odor", nor "profane or obscene expression" (an oath).
bool labelledCoarse(const std::string& gloss) {
  static const std::regex label(
      R"re(\((often |sometimes |used |ethnic )?)re"
      R"re((slur|offensive|vulgar|obscene|derogatory|disparaging|pejoratively))re"
      R"re(( british)?( slang| of a man)?\))re"
      R"re(|\b(vulgar|obscene|offensive|derogatory|disparaging|pejorative|insulting|coarse))re"
      R"re(( and \w+)? (terms?|names?|words?|slang|expressions?|references?)( of address)? (for|to)\b)re"
      R"re(|(now considered|regarded as) offensive)re",
      std::regex::icase | std::regex::optimize);
  return std::regex_search(gloss, label);
}

// Words coarse in every sense, which WordNet marks in some senses or none.
bool coarseWord(const std::string& key) {
  static const std::set<std::string> words = {
      "bugger",   "bullshit", "cocksucker",   "crap",     "crappy", "cunt",    "fuck",
      "fucker",   "fucking",  "motherfucker", "piss",     "pissed", "pissing", "shit",
      "shitting", "shitty",   "slut",         "sluttish", "twat",   "whore",   "whorehouse"};
  std::istringstream split(key);
  std::string word;
  while (split >> word)
    if (words.count(word)) return true;
  return false;
}

// SCOWL's words up to `maxLevel`, in the spelling shared by all English (english-words) and the
// American one, which WordNet uses.
std::unordered_set<std::string> scowlWords(const fs::path& scowl, int maxLevel) {
  std::unordered_set<std::string> words;
  for (const char* list : {"english-words", "american-words"}) {
    for (int level : {10, 20, 35, 40, 50, 55, 60, 70, 80, 95}) {
      if (level > maxLevel) break;
      std::ifstream in(scowl / (std::string(list) + "." + std::to_string(level)));
      if (!in) throw std::runtime_error("cannot read the SCOWL lists in " + scowl.string());
      std::string word;
      while (std::getline(in, word)) words.insert(word);
    }
  }
  return words;
}

// The senses of a lemma that `keep` lets through, as many as its list line has room for.
template <typename Keep>
std::vector<const Sense*> sensesOf(const Lemma& lemma, Keep keep) {
  std::vector<const Sense*> senses;
  std::size_t length = 0;
  for (const Sense& sense : lemma.senses) {
    if (!keep(sense)) continue;
    if (senses.empty()) length = sense.form.size() + 1;
    const std::size_t extra = sense.text.size() + (senses.empty() ? 0 : 1);
    if (length + extra > LineLimit) break;
    length += extra;
    senses.push_back(&sense);
  }
  return senses;
}

// The list line of those senses, headed by the spelling of the first of them (a list that keeps
// only the lower-case senses of "turkey" says "turkey", one that keeps the country says
// "Turkey"); empty when none is left.
std::string lineOf(const std::vector<const Sense*>& senses) {
  if (senses.empty()) return {};
  std::string line = senses.front()->form + "=";
  for (const Sense* sense : senses) {
    if (sense != senses.front()) line += '!';
    line += sense->text;
  }
  return line + "\r\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: make-wordlists WORDNET-FOLDER SCOWL-FOLDER OUT-FOLDER\n";
    return 2;
  }
  try {
    const fs::path wordnet = argv[1], scowl = argv[2], out = argv[3];
    fs::create_directories(out);

    std::unordered_map<long, Synset> data[std::size(Parts)];
    for (std::size_t i = 0; i < std::size(Parts); ++i)
      data[i] = readData(wordnet / (std::string("data.") + Parts[i].file));
    const auto coarse = coarseDomains(data[0]);

    std::map<std::string, Lemma> lemmas;  // by lower-case headword, in name order
    for (std::size_t p = 0; p < std::size(Parts); ++p) {
      const Part& part = Parts[p];
      const auto& synsets = data[p];
      std::ifstream index(wordnet / (std::string("index.") + part.file));
      if (!index) throw std::runtime_error(std::string("cannot read index.") + part.file);
      std::string line;
      while (std::getline(index, line)) {
        if (line.empty() || line[0] == ' ') continue;
        std::istringstream fields(line);
        std::string word, pos;
        int synsetCount, pointerCount;
        fields >> word >> pos >> synsetCount >> pointerCount;
        for (int i = 0; i < pointerCount; ++i) fields >> pos;
        // The index lists a lemma's senses most frequent first; the first `tagged` of them are
        // the ones its tagged corpus uses.
        int senseCount, tagged;
        fields >> senseCount >> tagged;
        const std::string key = cleanWord(word);
        if (!lettersAndSingleBlanks(key) || !usedLength(key.size())) continue;
        // Words and names are counted apart, so the senses of "china" the porcelain are not
        // crowded out by those of China the country.
        std::size_t kept[2] = {0, 0};  // lower-case, capitalised
        for (int i = 0; i < synsetCount; ++i) {
          long offset;
          fields >> offset;
          const auto it = synsets.find(offset);
          if (it == synsets.end() || it->second.gloss.empty()) continue;
          const Synset& synset = it->second;
          const auto form = std::find_if(synset.words.begin(), synset.words.end(),
                                         [&](const std::string& w) { return lower(w) == key; });
          if (form == synset.words.end() || hasTwoCapitalsInARow(*form)) continue;
          const bool proper = hasCapital(*form);
          if (proper && part.tag[1] == 'N' &&
              (synset.lexFile == NounAnimal || synset.lexFile == NounPlant))
            continue;  // a genus or species name
          if (kept[proper] == SensesPerPart) continue;
          ++kept[proper];
          const int wordNumber = static_cast<int>(form - synset.words.begin()) + 1;
          const bool coarseSense =
              labelledCoarse(synset.gloss) ||
              std::any_of(synset.usages.begin(), synset.usages.end(), [&](const auto& usage) {
                return coarse.count(usage.first) &&
                       (usage.second == 0 || usage.second == wordNumber);
              });
          lemmas[key].senses.push_back({*form, std::string(part.tag) + " " + synset.gloss,
                                        synset.lexFile, proper, i < tagged, coarseSense});
        }
      }
    }

    const std::string notice = licence(wordnet / "data.noun");
    const auto known = scowlWords(scowl, KnownLevel);
    const auto common = scowlWords(scowl, CommonLevel);
    auto header = [&](const std::string& name, const std::string& about) {
      return "; " + name + ": " + about + "\r\n; Made from WordNet 3.0 by make-wordlists.\r\n" +
             notice;
    };
    std::string english =
        header("English", "English words and phrases a general reader knows") + ScowlNotice;
    std::string complete =
        header("English - Complete", "English words and phrases with their definitions");
    std::string commonList = header("English - Common", "common English words") + ScowlNotice;
    std::string phrases = header("English - Phrases", "English phrases of two or more words");
    std::string people = header("English - People and Places", "famous people and places");
    std::size_t counts[5] = {};
    auto word = [](const Sense& s) { return !s.proper; };
    // Rivers, seas, mountains, continents and stars are WordNet's natural objects: places too.
    auto personOrPlace = [](const Sense& s) {
      return s.proper && s.text.rfind("[N]", 0) == 0 &&
             (s.lexFile == NounPerson || s.lexFile == NounLocation || s.lexFile == NounObject);
    };
    // `senses` are the word senses the entry would keep.
    auto knownEntry = [&](const std::string& key, const std::vector<const Sense*>& senses) {
      if (key.find(' ') == std::string::npos) return known.count(key) > 0;
      std::istringstream words(key);
      std::string w;
      while (words >> w)
        if (!known.count(w)) return false;
      // Met as a phrase, and in a sense the entry keeps: the corpus has "supreme court" only as
      // the Supreme Court.
      return std::any_of(senses.begin(), senses.end(), [](const Sense* s) { return s->seen; });
    };
    for (const auto& [key, lemma] : lemmas) {
      const auto senses = sensesOf(lemma, word);
      if (const std::string line = lineOf(senses); !line.empty()) {
        complete += line, ++counts[1];
        if (key.find(' ') != std::string::npos) phrases += line, ++counts[3];
      }
      // English takes Complete's line less its coarse senses, never a sense Complete lacks.
      std::vector<const Sense*> clean;
      if (!coarseWord(key))
        std::copy_if(senses.begin(), senses.end(), std::back_inserter(clean),
                     [](const Sense* s) { return !s->coarse; });
      if (const std::string line = lineOf(clean); !line.empty() && knownEntry(key, clean)) {
        english += line, ++counts[0];
        if (common.count(key)) commonList += line, ++counts[2];
      }
      if (const std::string line = lineOf(sensesOf(lemma, personOrPlace)); !line.empty())
        people += line, ++counts[4];
    }

    using namespace ruzoror::wordlists;
    writeFile((out / "English.DICT").string(), PackList(english, "English.txt"));
    writeFile((out / "English - Complete.DICT").string(),
              PackList(complete, "English - Complete.txt"));
    writeFile((out / "English - Common.DICT").string(),
              PackList(commonList, "English - Common.txt"));
    writeFile((out / "English - Phrases.DICT").string(), phrases);
    writeFile((out / "English - People and Places.DICT").string(),
              ScrambleArchive(PackList(people, "English - People and Places.txt")));
    std::printf(
        "English %zu, English - Complete %zu, English - Common %zu, English - Phrases %zu, "
        "English - People and Places %zu entries\n",
        counts[0], counts[1], counts[2], counts[3], counts[4]);
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "make-wordlists: " << error.what() << "\n";
    return 1;
  }
}
