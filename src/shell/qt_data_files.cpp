// The player's data files: in the desktop's data folder for the program, updated under a lock
// file that every running copy of the program takes, written beside and renamed over.
#include "shell/qt_data_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>
#include <cerrno>

#include "platform/catalogue.h"
#include "platform/data_files.h"
#include "platform/files.h"

namespace ruzoror::shell {

using platform::FileError;

namespace {
// How long an update waits for another copy's; one holds the lock for a read and a write only.
constexpr int LockWaitMilliseconds = 10000;
// A lock older than this is left by a copy that died holding it.
constexpr int StaleLockMilliseconds = 30000;
// A lock file this old is written whole by the copy that made it.
constexpr int ForeignLockMilliseconds = 1000;
// Why the lock could not be had, in words: another copy holding it is only one of the reasons.
std::string LockProblem(QLockFile::LockError error, const std::string& folder) {
  switch (error) {
    case QLockFile::LockFailedError:
      return i18n("another copy of the program holds it");
    case QLockFile::PermissionError:
      return i18n("the folder %1 is read-only for this user", folder);
    case QLockFile::UnknownError:
    case QLockFile::NoError:
      break;
  }
  // Qt does not say why it could not make the lock file: a file of our own tells.
  const std::string probe = folder + "/.lock-probe";
  int problem = 0;
  const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) {
    problem = errno;
  } else {
    if (::write(fd, "x", 1) != 1 || ::fsync(fd) != 0) problem = errno ? errno : ENOSPC;
    ::close(fd);
    ::unlink(probe.c_str());
  }
  if (problem == 0) return i18n("its lock file could not be made");
  return i18n("its lock file could not be made: %1", platform::FileProblem(problem));
}


// Reads, decides and writes one file of `folderPath` under its lock file.
std::string UpdateLocked(
    const std::string& folderPath, const std::string& name,
    const std::function<platform::DataFiles::DataFileChange(const std::optional<std::string>&)>&
        change) {
  const QString folder = QString::fromStdString(folderPath);
  const QString path = folder + "/" + QString::fromStdString(name);
  QLockFile lock(path + ".lock");
  lock.setStaleLockTime(StaleLockMilliseconds);
  // A lock file that no copy of the program wrote (it names no process) is no copy's turn to
  // wait for: it goes. One being written at this moment is empty, or new, and is waited for.
  if (!lock.tryLock(0) && lock.error() == QLockFile::LockFailedError) {
    const QFileInfo held(path + ".lock");
    qint64 pid = 0;
    QString host, application;
    if (!lock.getLockInfo(&pid, &host, &application) && held.size() > 0 &&
        held.lastModified().msecsTo(QDateTime::currentDateTime()) > ForeignLockMilliseconds)
      lock.removeStaleLockFile();
  }
  // A lock that cannot be had keeps this copy from writing, never from reading: the file is only
  // ever replaced whole, so what is read is what some copy wrote, and a choice kept there stays
  // the player's (a full disk, a read-only folder, or another copy holding on).
  std::string cannotWrite;
  if (!lock.isLocked() && !lock.tryLock(LockWaitMilliseconds))
    cannotWrite = LockProblem(lock.error(), folder.toStdString());

  const std::optional<std::string> bytes =
      platform::readKeptFile(path.toStdString(), platform::MaxKeptFileBytes);
  const platform::DataFiles::DataFileChange decided = change(bytes);
  if (!cannotWrite.empty() &&
      (decided.Write || ((!decided.SetAsideAs.empty() || decided.Remove) && bytes)))
    throw FileError(path.toStdString(),
                    i18n("Cannot update %1: %2", path.toStdString(), cannotWrite));
  std::string aside;
  if (!decided.SetAsideAs.empty() && bytes) {
    const QString asidePath =
        folder + "/" +
        QString::fromStdString(platform::freeNameIn(folder.toStdString(), decided.SetAsideAs));
    if (!QFile::rename(path, asidePath))
      throw FileError(path.toStdString(),
                      i18n("Cannot keep %1 as %2", path.toStdString(), asidePath.toStdString()));
    aside = asidePath.toStdString();
  }
  if (decided.Write) {
    platform::replaceFile(path.toStdString(), *decided.Write);
  } else if (decided.Remove && bytes && aside.empty() && !QFile::remove(path)) {
    throw FileError(path.toStdString(), i18n("Cannot delete %1", path.toStdString()));
  }
  return aside;
}

std::string MadeFolder(QStandardPaths::StandardLocation location, const char* what) {
  const QString folder = QStandardPaths::writableLocation(location);
  if (folder.isEmpty() || !QDir().mkpath(folder))
    throw FileError(folder.toStdString(),
                    i18n("Cannot make the %1 folder %2", i18n(what), folder.toStdString()));
  return folder.toStdString();
}
}  // namespace

std::string QtDataFiles::dataFolder() {
  return MadeFolder(QStandardPaths::AppDataLocation, I18N_NOOP("data"));
}

std::string QtDataFiles::configFolder() {
  return MadeFolder(QStandardPaths::AppConfigLocation, I18N_NOOP("configuration"));
}

std::string QtDataFiles::cacheFolder() {
  return MadeFolder(QStandardPaths::CacheLocation, "cache");
}

std::string QtDataFiles::updateDataFile(
    const std::string& name,
    const std::function<DataFileChange(const std::optional<std::string>&)>& change) {
  return UpdateLocked(dataFolder(), name, change);
}

std::string QtDataFiles::updateConfigFile(
    const std::string& name,
    const std::function<DataFileChange(const std::optional<std::string>&)>& change) {
  // Nothing kept yet: the folder is made only when there is something to write in it, so a
  // player who never keeps anything finds no trace of the program there.
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
  if (!folder.isEmpty() && !QDir(folder).exists() && !change(std::nullopt).Write) return "";
  return UpdateLocked(configFolder(), name, change);
}

}  // namespace ruzoror::shell
