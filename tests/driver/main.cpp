// ruzoror-script: runs a scenario script on the in-memory platform.
//   ruzoror-script FILE           print what the script's commands print
//   ruzoror-script --check FILE   compare with the script's "| " lines; exit status 1 on a
//   difference
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "scenario.h"

int main(int argc, char** argv) {
  const bool check = argc == 3 && std::string(argv[1]) == "--check";
  if (argc != 2 && !check) {
    std::cerr << "usage: ruzoror-script [--check] FILE\n";
    return 2;
  }
  std::ifstream in(argv[argc - 1], std::ios::binary);
  if (!in) {
    std::cerr << "cannot open " << argv[argc - 1] << "\n";
    return 2;
  }
  std::ostringstream script;
  script << in.rdbuf();
  const auto result = ruzoror::scenario::run(script.str(), check);
  if (!check) std::cout << result.output;
  if (!result.mismatches.empty()) std::cerr << result.mismatches;
  return result.failed || !result.mismatches.empty() ? 1 : 0;
}
