/*
 * Carries out one update of a data file in a folder the caller has already locked: it reads the
 * file, asks the caller's function what to do, sets the old file aside, then writes or deletes it.
 * It also picks a free name for the set-aside copy and formats the local time.
 */
#include "platform/data_files.h"

#include <ctime>
#include <filesystem>
#include <system_error>

#include "platform/catalogue.h"
#include "platform/files.h"

namespace ruzoror::platform {

namespace fs = std::filesystem;

std::string freeNameIn(const std::string& folder, const std::string& name) {
  const auto dot = name.find_last_of('.');
  const std::string stem = dot == std::string::npos ? name : name.substr(0, dot);
  const std::string extension = dot == std::string::npos ? "" : name.substr(dot);
  std::string candidate = name;
  std::error_code error;
  // Tries the name as given first. With records.txt and records-2.txt present, records-3.txt comes
  // back. An error while checking ends the search with the current candidate.
  for (int n = 2; fs::exists(fs::path(folder) / candidate, error); ++n)
    candidate = stem + "-" + std::to_string(n) + extension;
  return candidate;
}

std::string updateFileInFolder(
    const std::string& folder, const std::string& name,
    const std::function<DataFiles::DataFileChange(const std::optional<std::string>&)>& change) {
  const std::string path = (fs::path(folder) / name).string();
  const std::optional<std::string> bytes = readKeptFile(path, MaxKeptFileBytes);
  const DataFiles::DataFileChange decided = change(bytes);
  std::string aside;
  // Only a file that existed is set aside. A failed rename throws before anything is written.
  if (!decided.SetAsideAs.empty() && bytes) {
    aside = (fs::path(folder) / freeNameIn(folder, decided.SetAsideAs)).string();
    std::error_code error;
    fs::rename(path, aside, error);
    if (error)
      throw FileError(path, i18n("Cannot keep %1 as %2: %3", path, aside, error.message()));
  }
  // A write wins over Remove. Deleting needs a file that existed and was not already renamed away.
  if (decided.Write) {
    replaceFile(path, *decided.Write);
  } else if (decided.Remove && bytes && aside.empty()) {
    std::error_code error;
    fs::remove(path, error);
    if (error) throw FileError(path, i18n("Cannot delete %1: %2", path, error.message()));
  }
  return aside;
}

std::string DataFiles::localDateTime() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  // "YYYY-MM-DD HH:MM" is sixteen characters, which fits the buffer with its terminator.
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
  return text;
}

}  // namespace ruzoror::platform
