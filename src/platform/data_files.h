// The player's files, which outlive a run: the folder they live in and the one way they are
// changed. Also the parts of updating such a file that do not depend on how it is locked.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace ruzoror::platform {

// The largest file of the player's the game reads back (settings, a round left unfinished, the
// records): far beyond what years of play write, and refused before it is read.
inline constexpr std::uintmax_t MaxKeptFileBytes = 32u << 20;

class DataFiles {
 public:
  virtual ~DataFiles() = default;

  // The folder they live in, made when missing: the desktop's data folder for the program.
  // Throws FileError when it cannot be made.
  virtual std::string dataFolder() = 0;
  // What an update of a data file does, decided from what the file held.
  struct DataFileChange {
    std::optional<std::string> Write;  // the file's new bytes; none leaves it as it is
    // Not empty: the file as it was is first renamed to this name of the data folder (or, when
    // that is taken, the same name with "-2", "-3" ... before its extension).
    std::string SetAsideAs;
    // The file is deleted (one set aside stays where it went).
    bool Remove = false;
  };
  // Reads the data file `name` (nothing when there is none), lets `change` decide, and carries
  // that out, all while holding a lock file beside it: another copy of the program updating the
  // file meanwhile waits its turn, so neither loses what the other wrote. New bytes are written
  // beside the file and renamed over it, so it holds either all of the old or all of the new.
  // Returns the path the old file was set aside to, or "". Throws FileError saying why it could
  // not (the lock not had in time, the folder not writable), the file then as it was. The file is
  // read as readKeptFile reads it, at most MaxKeptFileBytes: a pipe, a device or a file beyond
  // that is refused (NotRegularFile, FileTooLarge) before `change` is asked, and left alone.
  virtual std::string updateDataFile(
      const std::string& name,
      const std::function<DataFileChange(const std::optional<std::string>& bytes)>& change) = 0;
  // The folder the player's settings live in, made when missing: the desktop's configuration
  // folder for the program. Throws FileError when it cannot be made.
  virtual std::string configFolder() = 0;
  // As updateDataFile, for the file `name` of the configuration folder; while that folder does
  // not exist, it is made only for a change that writes (`change` may then be asked twice).
  virtual std::string updateConfigFile(
      const std::string& name,
      const std::function<DataFileChange(const std::optional<std::string>& bytes)>& change) = 0;
  // The folder for what the program can make again from other files (converted word lists),
  // made when missing: the desktop's cache folder for the program. Throws FileError when it
  // cannot be made.
  virtual std::string cacheFolder() = 0;
  // The folder of word lists the system shares among its programs ("/usr/share/dict"); empty
  // where there is none.
  virtual std::string systemWordListFolder() = 0;
  // The local date and time, "2024-05-01 14:03": when a round that goes into the files ended.
  virtual std::string localDateTime();
};

// `name` when `folder` holds no entry of that name; otherwise the first free of "stem-2.ext",
// "stem-3.ext" ... (the extension is what follows the last dot).
std::string freeNameIn(const std::string& folder, const std::string& name);

// Reads `folder`/`name`, lets `change` decide, sets the old file aside and writes the new bytes
// (beside and renamed over), as DataFiles::updateDataFile describes; the caller holds the lock.
std::string updateFileInFolder(
    const std::string& folder, const std::string& name,
    const std::function<DataFiles::DataFileChange(const std::optional<std::string>&)>& change);

}  // namespace ruzoror::platform
