#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>
#include <utility>

#include "platform/catalogue.h"
#include "platform/windows1252.h"

namespace fs = std::filesystem;

namespace ruzoror::platform {

namespace {
char fold(char c) {
  return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

// The name of the entry of `folder` that `name` means when case is ignored, spelt as on disk;
// empty when there is none.
std::string entryIgnoringCase(const std::string& folder, const std::string& name) {
  const fs::path dir = folder.empty() ? fs::path(".") : fs::path(folder);
  std::error_code ec;
  // The exact spelling wins anyway: when it exists, the folder need not be read.
  if (fs::exists(fs::symlink_status(dir / name, ec))) return name;
  std::vector<std::string> matches;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    std::string entry = it->path().filename().string();
    if (equalsIgnoringCase(entry, name)) matches.push_back(std::move(entry));
  }
  if (matches.empty()) return {};
  return *std::min_element(matches.begin(), matches.end());
}

std::string joined(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  return folder.back() == '/' ? folder + name : folder + "/" + name;
}

// "*" matches any run of characters, "?" any one; letters match whatever their case.
bool matchesMask(const std::string& name, const std::string& mask) {
  std::size_t n = 0, m = 0;
  std::size_t starAt = std::string::npos, resumeAt = 0;
  while (n < name.size()) {
    if (m < mask.size() && (mask[m] == '?' || fold(mask[m]) == fold(name[n]))) {
      ++n;
      ++m;
    } else if (m < mask.size() && mask[m] == '*') {
      starAt = m++;
      resumeAt = n;
    } else if (starAt != std::string::npos) {
      // The last "*" takes one more character and the rest of the mask tries again.
      m = starAt + 1;
      n = ++resumeAt;
    } else {
      return false;
    }
  }
  while (m < mask.size() && mask[m] == '*') ++m;
  return m == mask.size();
}

// "*.wav;*.mp3": a name matching any of the patterns matches the mask.
bool matchesAnyMask(const std::string& name, const std::string& masks) {
  std::size_t from = 0;
  while (true) {
    const std::size_t end = masks.find(';', from);
    if (matchesMask(name, masks.substr(from, end - from))) return true;
    if (end == std::string::npos) return false;
    from = end + 1;
  }
}
}  // namespace

FileError::FileError(const std::string& path)
    : std::runtime_error(i18n("Cannot open file %1", path)), path_(path) {}

FileError::FileError(const std::string& path, const std::string& message)
    : std::runtime_error(message), path_(path) {}

std::string readFile(const std::string& path) {
  std::error_code ec;
  if (fs::is_directory(path, ec)) throw FileError(path);
  std::ifstream in(path, std::ios::binary);
  if (!in) throw FileError(path);
  std::string bytes;
  in.seekg(0, std::ios::end);
  const auto size = in.tellg();
  if (size > 0) {
    bytes.resize(static_cast<std::size_t>(size));
    in.seekg(0, std::ios::beg);
    in.read(bytes.data(), size);
    if (in.gcount() != size) throw FileError(path);
  } else {
    // Files whose size the system does not report (pipes, /proc) are read to the end.
    in.clear();
    in.seekg(0, std::ios::beg);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return bytes;
}

namespace {
// Megabytes as a player reads them: a file just past a limit is not "0 MB".
std::uintmax_t megabytes(std::uintmax_t bytes) {
  return (bytes >> 20) + ((bytes & ((1u << 20) - 1)) != 0);
}

// The file opened for reading, or -1 with errno set.
int openForReading(const std::string& path) {
  // Without O_NONBLOCK, opening a FIFO waits for a writer that may never come.
  return ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
}

std::string readOpened(int fd, const std::string& path, std::uintmax_t maxBytes) {
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  struct stat info {};
  if (::fstat(fd, &info) != 0) throw FileError(path);
  if (!S_ISREG(info.st_mode)) throw NotRegularFile(path, NotRegularFile::Said(path));
  const auto size = static_cast<std::uintmax_t>(info.st_size);
  if (size > maxBytes) throw FileTooLarge(path, size, maxBytes);
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(size));
  // In pieces, up to one byte past the limit: a file that grows meanwhile is caught there.
  char piece[1 << 16];
  while (true) {
    const ssize_t got = ::read(fd, piece, sizeof piece);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) throw FileError(path);
    if (got == 0) break;
    bytes.append(piece, static_cast<std::size_t>(got));
    if (bytes.size() > maxBytes) throw FileTooLarge(path, bytes.size(), maxBytes);
  }
  return bytes;
}
}  // namespace

std::string NotRegularFile::Said(const std::string& path) {
  return i18n("Cannot read %1: %2", path,
              i18n("it is not an ordinary file but a folder, a device or a pipe"));
}

namespace {
std::string tooLarge(std::uintmax_t size, std::uintmax_t limit) {
  return i18n("it is %1 MB, more than the %2 MB such a file may have", megabytes(size),
              megabytes(limit));
}
}  // namespace

FileTooLarge::FileTooLarge(const std::string& path, std::uintmax_t size, std::uintmax_t limit)
    : FileError(path, i18n("Cannot read %1: %2", path, tooLarge(size, limit))),
      size_(size),
      why_(tooLarge(size, limit)) {}

std::string readRegularFile(const std::string& path, std::uintmax_t maxBytes) {
  const int fd = openForReading(path);
  if (fd < 0) throw FileError(path);
  return readOpened(fd, path, maxBytes);
}

std::optional<std::string> readKeptFile(const std::string& path, std::uintmax_t maxBytes) {
  const int fd = openForReading(path);
  if (fd < 0 && errno == ENOENT) return std::nullopt;
  if (fd < 0)
    throw FileError(path, i18n("Cannot read %1: %2", path, FileProblem(errno)));
  return readOpened(fd, path, maxBytes);
}

void writeFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) throw FileError(path);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) throw FileError(path);
}

std::string FileProblem(int errorNumber) {
  switch (errorNumber) {
    case ENOSPC:
      return i18n("there is no room left on the disk");
    case EDQUOT:
      return i18n("the disk quota is used up");
    case EFBIG:
      return i18n("the file would be larger than this system allows");
    case EROFS:
      return i18n("the disk is read-only");
    case EACCES:
    case EPERM:
      return i18n("the folder is read-only for this user");
    case EIO:
      return i18n("the disk reported an error");
    default:
      return std::generic_category().message(errorNumber);
  }
}

bool removeFile(const std::string& path) {
  return ::unlink(path.c_str()) == 0 || errno == ENOENT;
}

namespace {
// The file beside is always made anew, never opened through what stands at its name: a link put
// there would have the save written into the file it points to, and then moved into place. What
// stands there was left by a run killed while it saved, or put there: it goes (a link goes, not
// what it points to), and the file is made again.
int openSaving(const std::string& saving) {
  constexpr int flags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
  int fd = ::open(saving.c_str(), flags, 0644);
  if (fd < 0 && errno == EEXIST && (::unlink(saving.c_str()) == 0 || errno == ENOENT))
    fd = ::open(saving.c_str(), flags, 0644);
  return fd;
}
}  // namespace

void replaceFile(const std::string& path, const std::string& bytes) {
  const std::string saving = path + ".saving";
  int fd = -1;
  auto fail = [&](const std::string& reason) {
    if (fd >= 0) ::close(fd);
    ::unlink(saving.c_str());
    throw FileError(path, i18n("Cannot save %1: %2", path, reason));
  };
  fd = openSaving(saving);
  if (fd < 0) {
    const int problem = errno;
    // What could not be taken away is not ours to delete either.
    throw FileError(path, i18n("Cannot save %1: %2", path, FileProblem(problem)));
  }
  // Every byte is accounted for: a write that stops short (a full disk, a quota, a size limit)
  // fails the whole save, and the old file is never replaced by a cut one.
  const char* next = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
    const ssize_t written = ::write(fd, next, left);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) fail(FileProblem(written < 0 ? errno : ENOSPC));
    next += written;
    left -= static_cast<std::size_t>(written);
  }
  // The disk may only find out that it is full when the data leaves the cache.
  if (::fsync(fd) != 0) fail(FileProblem(errno));
  struct stat written {};
  if (::fstat(fd, &written) != 0) fail(FileProblem(errno));
  if (static_cast<std::uintmax_t>(written.st_size) != bytes.size())
    fail(i18n("only %1 of %2 bytes could be written", written.st_size, bytes.size()));
  const int closed = ::close(fd);
  fd = -1;
  if (closed != 0) fail(FileProblem(errno));
  if (::rename(saving.c_str(), path.c_str()) != 0) fail(FileProblem(errno));
  // The rename itself is on disk once the folder is: a crash now keeps the new file.
  const std::string folder = fs::path(path).parent_path().string();
  const int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
}

bool fileExists(const std::string& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

bool folderExists(const std::string& path) {
  std::error_code ec;
  return fs::is_directory(path, ec);
}

bool folderWritable(const std::string& folder) {
  std::error_code ec;
  const fs::file_status status = fs::status(folder, ec);
  if (ec || !fs::is_directory(status)) return false;
  constexpr fs::perms anyWrite = fs::perms::owner_write | fs::perms::group_write |
                                 fs::perms::others_write;
  return (status.permissions() & anyWrite) != fs::perms::none &&
         access(folder.c_str(), W_OK) == 0;
}

void makeFolders(const std::string& folder) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) throw FileError(folder, i18n("Cannot make the folder %1: %2", folder, ec.message()));
}

std::string findIgnoringCase(const std::string& folder, const std::string& name) {
  const std::string entry = entryIgnoringCase(folder, name);
  if (entry.empty()) return {};
  return (fs::path(folder) / entry).string();
}

std::string resolveIgnoringCase(const std::string& folder, const std::string& relative) {
  std::string path = folder;
  bool onDisk = true;  // every component so far was found
  for (std::size_t start = 0; start < relative.size();) {
    std::size_t end = relative.find('/', start);
    if (end == std::string::npos) end = relative.size();
    const std::string part = relative.substr(start, end - start);
    start = end + 1;
    if (part.empty()) continue;
    std::string entry;
    if (onDisk && part != "." && part != "..") {
      entry = entryIgnoringCase(path, part);
      onDisk = !entry.empty();
    }
    path = joined(path, entry.empty() ? part : entry);
  }
  if (!relative.empty() && relative.back() == '/' && (path.empty() || path.back() != '/'))
    path += '/';
  return path;
}

std::vector<std::string> listIgnoringCase(const std::string& folder, const std::string& mask) {
  std::vector<std::string> names;
  std::error_code ec;
  for (fs::directory_iterator it(folder.empty() ? fs::path(".") : fs::path(folder), ec), end;
       !ec && it != end; it.increment(ec)) {
    std::string name = it->path().filename().string();
    std::error_code kind;
    if (name.empty() || name[0] == '.' || !matchesAnyMask(name, mask) ||
        !it->is_regular_file(kind))
      continue;
    names.push_back(std::move(name));
  }
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    if (lessIgnoringCase(a, b)) return true;
    if (lessIgnoringCase(b, a)) return false;
    return a < b;
  });
  return names;
}

bool equalsIgnoringCase(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [](char x, char y) { return fold(x) == fold(y); });
}

bool lessIgnoringCase(const std::string& a, const std::string& b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return static_cast<unsigned char>(fold(x)) < static_cast<unsigned char>(fold(y));
  });
}

namespace {

void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace

std::string textFromFileName(const std::string& name) {
  std::string text;
  text.reserve(name.size());
  for (std::size_t at = 0; at < name.size();) {
    const auto decoded = utf8At(name, at);
    if (!decoded) {
      // Not UTF-8: most likely a name written by a program that spoke Windows-1252 itself.
      text += name[at++];
      continue;
    }
    text += windows1252Of(decoded->first);
    at += decoded->second;
  }
  return text;
}

std::string fileNameFromText(const std::string& text) {
  std::string name;
  name.reserve(text.size() + text.size() / 4);
  for (char ch : text) appendUtf8(name, unicodeOfWindows1252(static_cast<unsigned char>(ch)));
  return name;
}

}  // namespace ruzoror::platform
