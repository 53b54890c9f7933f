// Whole-file reads and writes and folder look-ups on the real file system.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace ruzoror::platform {

// The platform's file error: a file that cannot be opened, named with its path.
class FileError : public std::runtime_error {
 public:
  explicit FileError(const std::string& path);
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// The whole content of a file as bytes; throws FileError when it cannot be opened or read.
std::string readFile(const std::string& path);
// Creates or overwrites a file with `bytes`; throws FileError when it cannot be written.
void writeFile(const std::string& path, const std::string& bytes);
bool fileExists(const std::string& path);
bool folderExists(const std::string& path);

// The path of the entry of `folder` named `name` when letter case is ignored. When several
// match, the exact spelling wins, then the first in byte order. Empty when none exists.
std::string findIgnoringCase(const std::string& folder, const std::string& name);

// Byte-wise comparisons with ASCII letters folded.
bool equalsIgnoringCase(const std::string& a, const std::string& b);
bool lessIgnoringCase(const std::string& a, const std::string& b);

}  // namespace ruzoror::platform
