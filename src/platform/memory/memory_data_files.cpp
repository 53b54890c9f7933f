// The in-memory platform's data folder: real files in a folder of the test's, so what the game
// writes can be read back, damaged and raced over as on a player's disk.
#include <cstdlib>
#include <filesystem>
#include <mutex>

#include "platform/data_files.h"
#include "platform/files.h"
#include "platform/memory/memory_services.h"

namespace ruzoror::platform {

namespace fs = std::filesystem;

// Removes only a folder it made itself: Path stays empty when the test set its own folder, and
// that folder is left in place.
MemoryServices::TemporaryFolder::~TemporaryFolder() {
  std::error_code error;
  if (!Path.empty()) fs::remove_all(Path, error);
}

namespace {
// One lock shared by every MemoryServices in the process, so config and data updates never
// interleave.
std::mutex updating;
}  // namespace

// With a folder set by the test, creates it and its parents and returns it. Otherwise makes one
// unique folder under the system temporary folder on the first call and returns that same folder
// on every later call.
std::string MemoryServices::TemporaryFolder::Made(const std::string& set, const char* kind) {
  if (set.empty()) {
    if (Path.empty()) {
      std::string pattern =
          (fs::temp_directory_path() / (std::string("ruzoror-") + kind + "-XXXXXX")).string();
      // mkdtemp fills in the trailing XXXXXX in place, so the pattern must be a writable string.
      if (!mkdtemp(pattern.data()))
        throw FileError(pattern, std::string("Cannot make a ") + kind + " folder");
      Path = pattern;
    }
    return Path;
  }
  std::error_code error;
  fs::create_directories(set, error);
  if (error) throw FileError(set, "Cannot make " + set + ": " + error.message());
  return set;
}

std::string MemoryServices::dataFolder() {
  return ownDataFolder_.Made(DataFolder, "data");
}

std::string MemoryServices::configFolder() {
  return ownConfigFolder_.Made(ConfigFolder, "config");
}

std::string MemoryServices::cacheFolder() {
  return ownCacheFolder_.Made(CacheFolder, "cache");
}

std::string MemoryServices::updateConfigFile(
    const std::string& name,
    const std::function<DataFileChange(const std::optional<std::string>&)>& change) {
  const std::string folder = configFolder();
  // The folder is made before the lock is taken; only the update itself is serialised.
  const std::lock_guard<std::mutex> held(updating);
  return updateFileInFolder(folder, name, change);
}

std::string MemoryServices::updateDataFile(
    const std::string& name,
    const std::function<DataFileChange(const std::optional<std::string>&)>& change) {
  const std::string folder = dataFolder();
  const std::lock_guard<std::mutex> held(updating);
  return updateFileInFolder(folder, name, change);
}

}  // namespace ruzoror::platform
