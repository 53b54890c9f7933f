// The desktop the program runs on, as the game sees it: the handlers that open documents and
// links, the places files are kept, and where the program itself lies.
#pragma once

#include <string>
#include <vector>

namespace ruzoror::platform {

class Desktop {
 public:
  virtual ~Desktop() = default;

  // Opens a document, a mail link or a web address with the desktop's default handler; false
  // when the desktop has none for it or it could not be started.
  virtual bool shellOpen(const std::string& target) = 0;

  // The places a player looks for files, as paths on disk: the file system's root, the home
  // folder and the mounted volumes that hold files (no pseudo file systems), each once.
  virtual std::vector<std::string> places() = 0;

  // The full path of the running executable.
  virtual std::string executablePath() = 0;
};

}  // namespace ruzoror::platform
