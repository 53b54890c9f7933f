// The parts of updating a player's data file that do not depend on how the file is locked.
#pragma once

#include <string>

#include "platform/services.h"

namespace ruzoror::platform {

// `name` when `folder` holds no entry of that name; otherwise the first free of "stem-2.ext",
// "stem-3.ext" ... (the extension is what follows the last dot).
std::string freeNameIn(const std::string& folder, const std::string& name);

// Reads `folder`/`name`, lets `change` decide, sets the old file aside and writes the new bytes
// (beside and renamed over), as Services::updateDataFile describes; the caller holds the lock.
std::string updateFileInFolder(
    const std::string& folder, const std::string& name,
    const std::function<Services::DataFileChange(const std::optional<std::string>&)>& change);

}  // namespace ruzoror::platform
