// The player's data files in the real program: the desktop's data folder for the program
// (QStandardPaths::AppDataLocation), each file updated under a QLockFile that every running copy
// of the program takes and written with QSaveFile.
#pragma once

#include "platform/data_files.h"

namespace ruzoror::shell {

class QtDataFiles : public virtual platform::DataFiles {
 public:
  std::string dataFolder() override;
  std::string updateDataFile(
      const std::string& name,
      const std::function<DataFileChange(const std::optional<std::string>&)>& change) override;
  std::string configFolder() override;
  std::string cacheFolder() override;
  std::string systemWordListFolder() override { return "/usr/share/dict"; }
  std::string updateConfigFile(
      const std::string& name,
      const std::function<DataFileChange(const std::optional<std::string>&)>& change) override;
};

}  // namespace ruzoror::shell
