/*
 * Converts a wave file to its stored form, dropping the 16 header bytes and appending the 4 size
 * bytes, and rebuilds the header from them on restore.
 */
#include "game/sound_images.h"

#include <algorithm>

namespace ruzoror::game {

std::string StoreWaveImage(const std::string& wave) {
  const std::string size = wave.size() > 4 ? wave.substr(4, std::min<std::size_t>(4, wave.size() - 4))
                                           : std::string();
  return (wave.size() > 16 ? wave.substr(16) : std::string()) + size;
}

std::string RestoreWaveImage(const std::string& stored) {
  // With 10 stored bytes, body is 6: bytes 6 to 9 become the size and bytes 0 to 5 follow "WAVEfmt
  // ".
  const std::size_t body = stored.size() >= 4 ? stored.size() - 4 : 0;
  return "RIFF" + stored.substr(body) + "WAVEfmt " + stored.substr(0, body);
}

}  // namespace ruzoror::game
