// Whole-file reads and writes and folder look-ups on the real file system.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace ruzoror::platform {

// The platform's file error: a file that cannot be opened, named with its path.
class FileError : public std::runtime_error {
 public:
  explicit FileError(const std::string& path);
  FileError(const std::string& path, const std::string& message);
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// The whole content of a file as bytes; throws FileError when it cannot be opened or read.
std::string readFile(const std::string& path);

// Why readRegularFile refused a file before reading it.
class NotRegularFile : public FileError {
 public:
  using FileError::FileError;
  // "Cannot read PATH: it is not an ordinary file ...".
  static std::string Said(const std::string& path);
};
class FileTooLarge : public FileError {
 public:
  FileTooLarge(const std::string& path, std::uintmax_t size, std::uintmax_t limit);
  // The size found: at least the limit plus one byte, perhaps more.
  std::uintmax_t size() const { return size_; }
  // Why, as a clause: "it is 1,024 MB, more than the 32 MB such a file may have".
  const std::string& why() const { return why_; }

 private:
  std::uintmax_t size_;
  std::string why_;
};
// The content of a file that the player named and that may be anything: only a regular file is
// read (a pipe, a device or a folder is refused as NotRegularFile, and opening one never waits
// for a writer), and no more than `maxBytes` of it. One larger is refused as FileTooLarge before
// anything is read, and one that grows past the limit while it is read is refused too. Throws
// FileError when it cannot be opened or read.
std::string readRegularFile(const std::string& path, std::uintmax_t maxBytes);
// Bounds for the program's own files and the player's additions to them, far above any that the
// game ships or makes (a help page of some 40 KB, pictures of a few hundred KB) and far below what
// would hold the memory of the run. Sounds have theirs where they are played (MaxSoundImage).
inline constexpr std::uintmax_t MaxPageBytes = 4u << 20;
inline constexpr std::uintmax_t MaxPictureBytes = 64u << 20;
// As readRegularFile, but nothing when no file is there at all (a link to nowhere included): how
// a file the game itself keeps is read, every copy of it alike.
std::optional<std::string> readKeptFile(const std::string& path, std::uintmax_t maxBytes);
// Creates or overwrites a file with `bytes`; throws FileError when it cannot be written.
void writeFile(const std::string& path, const std::string& bytes);
// The one writer of what the player keeps (records, the background picture, and whatever else
// must outlive a run). Writes `bytes` beside `path` first, checks that every byte was written,
// flushed and synced to the disk and that the file has their size, and only then renames it
// over `path`: the file holds either its old bytes or all of the new ones, whatever happens
// meanwhile. The file beside ("PATH.saving") is created exclusively and never through a link: one
// left there by a run that was killed, or a link put there, is removed (the link, not what it
// points to) before it is made. Throws FileError saying why in words ("Cannot save PATH: there is no room left on
// the disk") when it cannot, the old file whole and nothing left beside it.
void replaceFile(const std::string& path, const std::string& bytes);
// A system error number as a player reads it: no room, read-only, ... or the system's words.
std::string FileProblem(int errorNumber);
bool fileExists(const std::string& path);
// Deletes the file; true when it is gone (or was never there).
bool removeFile(const std::string& path);
bool folderExists(const std::string& path);
// Whether the program may write into `folder`: it exists, the system lets this process write
// there, and its permissions let someone write. The last keeps a folder made read-only
// read-only for root as well, whom the system lets write anywhere.
bool folderWritable(const std::string& folder);
// Makes `folder` and any folders above it that are missing; throws FileError saying why when
// it cannot.
void makeFolders(const std::string& folder);

// The path of the entry of `folder` named `name` when letter case is ignored. When several
// match, the exact spelling wins, then the first in byte order. Empty when none exists.
std::string findIgnoringCase(const std::string& folder, const std::string& name);

// The one way the program names a file or folder of its own: `relative` ("ty/splash1.bmp",
// "DICT/", components separated by "/") under `folder`, each component matched as
// findIgnoringCase matches it, so "ty/splash1.bmp" finds "TY/Splash1.BMP". The result is spelt as
// on disk as far as the path exists; from the first component that does not exist on, the rest
// is kept as asked. It is therefore never empty: a missing file gets a path that an error message
// can name and that a new file can be written to, in the existing folders whatever their case.
// A trailing "/" is kept; "." and ".." are taken as they are.
std::string resolveIgnoringCase(const std::string& folder, const std::string& relative);

// The names of the plain files of `folder` matching `mask` ("*" any run of characters, "?" any
// one) when letter case is ignored, as "*.DICT" or "*.wav"; "*.wav;*.mp3" matches either
// pattern. Hidden files (a leading ".") and
// folders are left out. Sorted by name ignoring case, names equal but for case in byte order.
// Empty when the folder does not exist or cannot be listed.
std::vector<std::string> listIgnoringCase(const std::string& folder, const std::string& mask);

// Names on disk are UTF-8 and the game holds its text as Windows-1252 bytes: a name crosses
// between the two here, at the file boundary, and nowhere else. A character Windows-1252 lacks
// becomes "?" (a file with such a name lists, but cannot be opened by the name shown); bytes that
// are not UTF-8 are taken as Windows-1252 already.
std::string textFromFileName(const std::string& name);
std::string fileNameFromText(const std::string& text);

// Byte-wise comparisons with ASCII letters folded.
bool equalsIgnoringCase(const std::string& a, const std::string& b);
bool lessIgnoringCase(const std::string& a, const std::string& b);

}  // namespace ruzoror::platform
