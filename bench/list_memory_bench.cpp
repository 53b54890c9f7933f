// What memory a word list leaves behind once another is chosen: a ZIP list that inflates to
// 500 MB of zeros (refused: it is binary), and a plain list of 100 MB (read, then replaced). Each
// is loaded as the first list, then the player chooses a 4 MiB list; the resident memory is read
// at each step in a fresh process, and what stays above the start once the other list is chosen
// is printed as a ratio to that list's text, measured in this one run (at most 2: the text and
// the program's own working room).
//
//   list_memory_bench [MEGABYTES]     (default 500; the plain list is a fifth of it)
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "platform/random.h"
#include "program_folder.h"
#include "wordlists/dictionary.h"
#include "wordlists/packing.h"

namespace fs = std::filesystem;
using namespace ruzoror;
using namespace ruzoror::wordlists;

namespace {

// Kilobytes of a line of /proc/self/status ("VmRSS:", "VmHWM:").
long statusKilobytes(const char* field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind(field, 0) == 0) return std::stol(line.substr(std::string(field).size()));
  return -1;
}

int child(const std::string& folder) {
  platform::Random random;
  const long start = statusKilobytes("VmRSS:");
  tDictionary store(random, folder + "/", nullptr, 1);
  const long refused = statusKilobytes("VmRSS:");
  const long peak = statusKilobytes("VmHWM:");
  std::fprintf(stderr, "  the first list: %s\n",
               store.LoadProblem().empty() ? "read" : store.LoadProblem().c_str());
  store.ClearActiveText();
  store.LoadList(1);
  const long chosen = statusKilobytes("VmRSS:");
  std::printf("%ld %ld %ld %ld %zu\n", start, peak, refused, chosen, store.ActiveText().size());
  return 0;
}

// A list of ordinary entries, about `bytes` long.
std::string ordinaryList(std::size_t bytes) {
  std::string text = "; a list to choose\r\n";
  for (int n = 0; text.size() < bytes; ++n)
    text += "word" + std::to_string(n) + "=[N] an ordinary entry number " + std::to_string(n) +
            "![V] and a second sense\r\n";
  return text;
}

}  // namespace

// Runs the measuring process on `folder` and prints its figures; false when it gave none.
bool measure(const fs::path& folder, const char* first) {
  const std::string command =
      "'" + fs::read_symlink("/proc/self/exe").string() + "' --child '" + folder.string() + "'";
  FILE* measured = popen(command.c_str(), "r");
  long start = 0, peak = 0, loaded = 0, chosen = 0;
  std::size_t text = 0;
  const bool read = measured && std::fscanf(measured, "%ld %ld %ld %ld %zu", &start, &peak, &loaded,
                                            &chosen, &text) == 5;
  if (measured) pclose(measured);
  if (!read) {
    std::cerr << "the measuring process gave no figures\n";
    return false;
  }
  std::printf("resident memory at the start                   %8ld KiB\n", start);
  std::printf("peak while the first list was loaded           %8ld KiB\n", peak);
  std::printf("after the first list was %-22s %8ld KiB\n", first, loaded);
  std::printf("after another list (%zu bytes) was chosen    %8ld KiB\n", text, chosen);
  const double ratio = static_cast<double>(chosen - start) * 1024.0 / static_cast<double>(text);
  std::printf("memory kept above the start / the chosen list's text: %.2f  (at most 2: %s)\n\n",
              ratio, ratio <= 2.0 ? "met" : "NOT MET");
  return true;
}

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "--child") return child(argv[2]);
  const std::size_t megabytes = argc > 1 ? std::stoul(argv[1]) : 500;

  const ruzoror::testing::ProgramFolder folder;
  const std::string chosen = ordinaryList(4u << 20);
  std::cout << "A ZIP list of " << megabytes << " MB of zeros, refused:" << std::endl;
  folder.put("refused/A zeros.DICT", PackList(std::string(megabytes * 1000 * 1000, '\0'), "z.txt"));
  folder.put("refused/B chosen.DICT", chosen);
  const bool refused = measure(folder.path() / "refused", "refused");
  fs::remove(folder.path() / "refused/A zeros.DICT");

  std::cout << "A plain list of " << megabytes / 5 << " MB, read and then replaced:" << std::endl;
  folder.put("replaced/A big.DICT", ordinaryList(megabytes / 5 * 1000 * 1000));
  folder.put("replaced/B chosen.DICT", chosen);
  const bool replaced = measure(folder.path() / "replaced", "read");
  return refused && replaced ? 0 : 1;
}
