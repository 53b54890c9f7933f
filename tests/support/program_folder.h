// A program folder of its own for a unit test, a scenario, a widget test or a benchmark: a fresh
// temporary folder that the program takes as the folder of its executable, filled with only
// what the caller writes (splash pictures, word lists, markers), and removed with everything in
// it when the object goes. Folder names and files are the program's, so a picture or a list
// written here is found exactly as the shipped ones are.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/types.h"

namespace ruzoror::testing {

// A 24-bit BMP file of `width` x `height` pixels, all `colour`: a real picture that any
// decoder loads, 58 bytes at the default size.
std::string solidBitmap(int width = 1, int height = 1, platform::Color colour = 0x8040C0);

// A mono 16-bit 44.1 kHz wave file of `samples` samples, all `level`: a real sound that any
// decoder plays; tests tell sounds apart by their length.
std::string waveFile(int samples, std::int16_t level = 1000);

// A list with words of every length the formats use, `perLength` of each, of letters from a
// fixed generator. The text is the same on every run and every machine: seeded tests pin the
// rounds drawn from it, so a change to it changes their expectations.
std::string AllLengthsList(int perLength);

// The process's current folder is `folder` for as long as this lives.
class InFolder {
 public:
  explicit InFolder(const std::filesystem::path& folder)
      : before_(std::filesystem::current_path()) {
    std::filesystem::current_path(folder);
  }
  ~InFolder() {
    std::error_code ignored;
    std::filesystem::current_path(before_, ignored);
  }
  InFolder(const InFolder&) = delete;
  InFolder& operator=(const InFolder&) = delete;

 private:
  std::filesystem::path before_;
};

class ProgramFolder {
 public:
  // A new folder under the system's temporary folder, holding only the empty "sound" and
  // "music" folders; throws std::runtime_error when none can be made.
  ProgramFolder();
  ~ProgramFolder();
  ProgramFolder(const ProgramFolder&) = delete;
  ProgramFolder& operator=(const ProgramFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // The path an executable inside would have: the program derives its folder from it.
  std::string executable() const;

  // Writes `bytes` to the file at `relative` ("DICT/English.DICT"), making its folders.
  void put(const std::string& relative, const std::string& bytes) const;
  // ty/splash1.bmp .. ty/splash5.bmp, each holding `picture`: what start-up shows.
  void splashPictures(const std::string& picture = solidBitmap()) const;
  // The word list called `name`: DICT/<name>.DICT holding `text` as it is.
  void wordList(const std::string& name, const std::string& text) const;
  // The "c999" marker file, which gives every round clues enough to finish it.
  void manyCluesMarker() const;

 private:
  std::filesystem::path path_;
};

}  // namespace ruzoror::testing
