// The ".music" storage form of a wave file: the file without its first 16 bytes ("RIFF", the
// 4-byte chunk size, "WAVEfmt "), the 4 size bytes appended at its end. N bytes become N - 12.
#pragma once

#include <string>

namespace ruzoror::game {

// The ".music" form of the wave file `wave`. A file shorter than the 16 bytes of its header
// keeps what it has of them.
std::string StoreWaveImage(const std::string& wave);
// The wave file a ".music" form `stored` was made from: "RIFF", its last 4 bytes, "WAVEfmt ",
// then the rest. A stored form shorter than 4 bytes is taken as the size bytes alone.
std::string RestoreWaveImage(const std::string& stored);

}  // namespace ruzoror::game
