#include "game/split_formats.h"

namespace ruzoror::game {

int FormatLength(const std::string& caption) {
  for (const SplitFormat& format : wordlists::SplitFormats)
    if (caption == format.Caption) return format.Letters;
  return 0;
}

}  // namespace ruzoror::game
