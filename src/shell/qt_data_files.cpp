// The player's data files: in the desktop's data folder for the program, updated under a lock
// file that every running copy of the program takes, written beside and renamed over.
#include "shell/qt_data_files.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>

#include "platform/data_files.h"
#include "platform/files.h"

namespace ruzoror::shell {

using platform::FileError;

namespace {
// How long an update waits for another copy's; one holds the lock for a read and a write only.
constexpr int LockWaitMilliseconds = 10000;
// A lock older than this is left by a copy that died holding it.
constexpr int StaleLockMilliseconds = 30000;
}  // namespace

std::string QtDataFiles::dataFolder() {
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  if (folder.isEmpty() || !QDir().mkpath(folder))
    throw FileError(folder.toStdString(), "Cannot make the data folder " + folder.toStdString());
  return folder.toStdString();
}

std::string QtDataFiles::updateDataFile(
    const std::string& name,
    const std::function<DataFileChange(const std::optional<std::string>&)>& change) {
  const QString folder = QString::fromStdString(dataFolder());
  const QString path = folder + "/" + QString::fromStdString(name);
  QLockFile lock(path + ".lock");
  lock.setStaleLockTime(StaleLockMilliseconds);
  if (!lock.tryLock(LockWaitMilliseconds))
    throw FileError(path.toStdString(), "Cannot update " + path.toStdString() +
                                            ": another copy of the program holds it");

  std::optional<std::string> bytes;
  QFile file(path);
  if (file.exists()) {
    if (!file.open(QIODevice::ReadOnly))
      throw FileError(path.toStdString(), "Cannot read " + path.toStdString() + ": " +
                                              file.errorString().toStdString());
    const QByteArray content = file.readAll();
    bytes = content.toStdString();
    file.close();
  }
  const DataFileChange decided = change(bytes);
  std::string aside;
  if (!decided.SetAsideAs.empty() && bytes) {
    const QString asidePath =
        folder + "/" +
        QString::fromStdString(platform::freeNameIn(folder.toStdString(), decided.SetAsideAs));
    if (!QFile::rename(path, asidePath))
      throw FileError(path.toStdString(),
                      "Cannot keep " + path.toStdString() + " as " + asidePath.toStdString());
    aside = asidePath.toStdString();
  }
  if (decided.Write) {
    QSaveFile out(path);
    const QByteArray content = QByteArray::fromStdString(*decided.Write);
    if (!out.open(QIODevice::WriteOnly) || out.write(content) != content.size() || !out.commit())
      throw FileError(path.toStdString(),
                      "Cannot save " + path.toStdString() + ": " + out.errorString().toStdString());
  }
  return aside;
}

}  // namespace ruzoror::shell
