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

MemoryServices::TemporaryFolder::~TemporaryFolder() {
  std::error_code error;
  if (!Path.empty()) fs::remove_all(Path, error);
}

std::string MemoryServices::dataFolder() {
  if (DataFolder.empty()) {
    if (ownDataFolder_.Path.empty()) {
      std::string pattern = (fs::temp_directory_path() / "ruzoror-data-XXXXXX").string();
      if (!mkdtemp(pattern.data())) throw FileError(pattern, "Cannot make a data folder");
      ownDataFolder_.Path = pattern;
    }
    return ownDataFolder_.Path;
  }
  std::error_code error;
  fs::create_directories(DataFolder, error);
  if (error) throw FileError(DataFolder, "Cannot make " + DataFolder + ": " + error.message());
  return DataFolder;
}

std::string MemoryServices::updateDataFile(
    const std::string& name,
    const std::function<DataFileChange(const std::optional<std::string>&)>& change) {
  static std::mutex lock;
  const std::string folder = dataFolder();
  const std::lock_guard<std::mutex> held(lock);
  return updateFileInFolder(folder, name, change);
}

}  // namespace ruzoror::platform
