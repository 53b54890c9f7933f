// The safe writer when the disk fails late: the data written but not synced (EIO from fsync), or
// every write reported whole while the file on disk is shorter (a file system that loses data).
// The faults are put between the writer and the system by this test program's own fsync and
// write, which hand everything else on to the C library's: they act only on the writer's
// ".saving" file, and only while a test asks for them.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <filesystem>
#include <string>

#include "platform/files.h"

namespace fs = std::filesystem;

namespace {

enum class Fault { None, SyncFails, FileComesOutShort };
Fault fault = Fault::None;

bool isSavingFile(int fd) {
  char path[PATH_MAX];
  const std::string link = "/proc/self/fd/" + std::to_string(fd);
  const ssize_t length = ::readlink(link.c_str(), path, sizeof path - 1);
  if (length <= 0) return false;
  return std::string(path, static_cast<std::size_t>(length)).ends_with(".saving");
}

template <typename Function>
Function* next(const char* name) {
  return reinterpret_cast<Function*>(::dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" int fsync(int fd) {
  if (fault == Fault::SyncFails && isSavingFile(fd)) {
    errno = EIO;
    return -1;
  }
  return next<int(int)>("fsync")(fd);
}

extern "C" ssize_t write(int fd, const void* data, std::size_t size) {
  static auto* const real = next<ssize_t(int, const void*, std::size_t)>("write");
  if (fault == Fault::FileComesOutShort && size > 1 && isSavingFile(fd)) {
    // Half goes to the disk; the writer is told all of it did.
    const ssize_t written = real(fd, data, size / 2);
    return written < 0 ? written : static_cast<ssize_t>(size);
  }
  return real(fd, data, size);
}

namespace {

TEST(SafeWriter, RefusesTheSaveAndKeepsTheOldFileWhenTheDiskFailsLate) {
  const fs::path folder =
      fs::temp_directory_path() / ("ruzoror-safe-writer-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  const std::string path = (folder / "records.json").string();
  const std::string old = "{\"the old\": \"file\"}";
  const std::string replacement(4000, 'n');
  const struct {
    Fault fault;
    const char* said;
  } cases[] = {
      {Fault::SyncFails, "the disk reported an error"},
      {Fault::FileComesOutShort, "only 2000 of 4000 bytes could be written"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.said);
    ruzoror::platform::writeFile(path, old);
    fault = c.fault;
    std::string message;
    try {
      ruzoror::platform::replaceFile(path, replacement);
    } catch (const ruzoror::platform::FileError& error) {
      message = error.what();
    }
    fault = Fault::None;
    EXPECT_EQ(message, "Cannot save " + path + ": " + c.said);
    EXPECT_EQ(ruzoror::platform::readFile(path), old) << "the old file stays whole";
    EXPECT_FALSE(fs::exists(path + ".saving")) << "nothing left beside it";
  }
  // Without a fault, the same save goes through.
  ruzoror::platform::replaceFile(path, replacement);
  EXPECT_EQ(ruzoror::platform::readFile(path), replacement);
  fs::remove_all(folder);
}

}  // namespace
