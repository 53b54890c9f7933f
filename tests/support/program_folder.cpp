/*
 * Builds the bytes of small test files (a solid bitmap, a wave sound and a fixed word list) and
 * manages a temporary program folder. ProgramFolder makes the folder with its sound and music
 * folders on construction and writes files into it through put, which the splash, word list and
 * marker helpers all use. It removes the whole tree when destroyed.
 */
#include "program_folder.h"

#include <stdlib.h>

#include <stdexcept>
#include <system_error>

#include "platform/files.h"

namespace fs = std::filesystem;

namespace ruzoror::testing {

std::string solidBitmap(int width, int height, platform::Color colour) {
  // Each pixel row is padded to a multiple of 4 bytes: width 1 gives 3 bytes, padded to 4, so the
  // default 1x1 file is 54 + 4 = 58 bytes.
  const int rowBytes = (3 * width + 3) / 4 * 4;
  const int pixelBytes = rowBytes * height;
  std::string bmp = "BM";
  auto le32 = [&](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) bmp += static_cast<char>((v >> (8 * i)) & 0xFF);
  };
  auto le16 = [&](std::uint16_t v) {
    bmp += static_cast<char>(v & 0xFF);
    bmp += static_cast<char>(v >> 8);
  };
  // 54 is the 14-byte file header plus the 40-byte info header that follow.
  le32(static_cast<std::uint32_t>(54 + pixelBytes));  // file size
  le32(0);
  le32(54);  // pixel data offset
  le32(40);  // header size
  le32(static_cast<std::uint32_t>(width));
  le32(static_cast<std::uint32_t>(height));
  le16(1);   // planes
  le16(24);  // bits per pixel
  le32(0);   // uncompressed
  le32(static_cast<std::uint32_t>(pixelBytes));
  le32(2835);  // 72 dots per inch, both ways
  le32(2835);
  le32(0);
  le32(0);
  // Pixels are stored blue, green, red: the byte order of the colour value itself.
  std::string row;
  for (int x = 0; x < width; ++x)
    row +=
        {static_cast<char>(platform::blueOf(colour)), static_cast<char>(platform::greenOf(colour)),
         static_cast<char>(platform::redOf(colour))};
  row.resize(static_cast<std::size_t>(rowBytes), '\0');
  for (int y = 0; y < height; ++y) bmp += row;
  return bmp;
}

std::string AllLengthsList(int perLength) {
  std::string text = "; " + std::string(1000, '=') + "\r\n";
  // A fixed seed and a linear congruential step make the words the same on every run; the higher
  // bits pick each letter.
  unsigned state = 12345;
  for (int length : {4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 20, 25}) {
    for (int i = 0; i < perLength; ++i) {
      std::string word;
      for (int k = 0; k < length; ++k) {
        state = state * 1103515245u + 12345u;
        word += static_cast<char>('a' + (state >> 16) % 26);
      }
      text += word + "=[N] a word of " + std::to_string(length) + " letters\r\n";
    }
  }
  return text;
}

std::string waveFile(int samples, std::int16_t level) {
  auto le = [](std::uint32_t v, int bytes) {
    std::string out;
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
    return out;
  };
  // Two bytes per sample: 100 samples give 200 data bytes, a RIFF size of 236 and a 244-byte file;
  // 88200 is 44100 samples times 2 bytes.
  const auto data = static_cast<std::uint32_t>(samples * 2);
  std::string wave = "RIFF" + le(36 + data, 4) + "WAVEfmt " + le(16, 4) + le(1, 2) + le(1, 2) +
                     le(44100, 4) + le(88200, 4) + le(2, 2) + le(16, 2) + "data" + le(data, 4);
  for (int i = 0; i < samples; ++i) wave += le(static_cast<std::uint16_t>(level), 2);
  return wave;
}

ProgramFolder::ProgramFolder() {
  std::string pattern = (fs::temp_directory_path() / "ruzoror-XXXXXX").string();
  // mkdtemp replaces the XXXXXX in place, so the pattern holds the made folder's path.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a program folder");
  path_ = pattern;
  // Every program folder ships these two; start-up reports either one missing.
  fs::create_directories(path_ / "sound");
  fs::create_directories(path_ / "music");
}

ProgramFolder::~ProgramFolder() {
  std::error_code ignored;
  // Errors are ignored so the destructor never throws.
  fs::remove_all(path_, ignored);
}

std::string ProgramFolder::executable() const {
  return (path_ / "ruzoror").string();
}

void ProgramFolder::put(const std::string& relative, const std::string& bytes) const {
  const fs::path full = path_ / relative;
  fs::create_directories(full.parent_path());
  platform::writeFile(full.string(), bytes);
}

void ProgramFolder::splashPictures(const std::string& picture) const {
  for (int i = 1; i <= 5; ++i) put("ty/splash" + std::to_string(i) + ".bmp", picture);
}

void ProgramFolder::wordList(const std::string& name, const std::string& text) const {
  put("DICT/" + name + ".DICT", text);
}

void ProgramFolder::manyCluesMarker() const {
  put("c999", "");
}

}  // namespace ruzoror::testing
