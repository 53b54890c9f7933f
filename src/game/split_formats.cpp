#include "game/split_formats.h"

#include <cstdlib>

namespace ruzoror::game {

int FormatLength(const std::string& format) {
  return std::atoi(format.substr(0, format.find(' ')).c_str());
}

}  // namespace ruzoror::game
