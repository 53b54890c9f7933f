// Files a player (or a mishap) may leave where the program reads one: a pipe no one writes to, a
// link to a device that never ends, a file far larger than any the program keeps. Made on the real
// file system, each in a moment: the large one is sparse.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace ruzoror::testing {

enum class Hostile { Pipe, LinkToZero, Gigabyte, Folder };

struct HostileKind {
  Hostile Kind;
  const char* What;
  // What the refusal says of it.
  const char* Said;
};

inline const std::vector<HostileKind>& HostileKinds() {
  static const std::vector<HostileKind> kinds = {
      {Hostile::Pipe, "a pipe", "not an ordinary file"},
      {Hostile::LinkToZero, "a link to /dev/zero", "not an ordinary file"},
      {Hostile::Gigabyte, "a file of 1 GB", "it is 1024 MB, more than"},
      {Hostile::Folder, "a folder", "not an ordinary file"},
  };
  return kinds;
}

// Puts `kind` at `path`, replacing whatever was there; false when it cannot.
inline bool MakeHostile(const std::filesystem::path& path, Hostile kind) {
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
  switch (kind) {
    case Hostile::Pipe:
      return ::mkfifo(path.c_str(), 0600) == 0;
    case Hostile::LinkToZero:
      return ::symlink("/dev/zero", path.c_str()) == 0;
    case Hostile::Gigabyte: {
      const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      if (fd < 0) return false;
      const bool sized = ::ftruncate(fd, off_t{1} << 30) == 0;
      ::close(fd);
      return sized;
    }
    case Hostile::Folder:
      return std::filesystem::create_directory(path, ignored);
  }
  return false;
}

}  // namespace ruzoror::testing
