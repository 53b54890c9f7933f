/*
 * Gives the game the desktop through Qt: its light or dark look, opening files and links, the
 * executable's path, the folders a file dialog can start from, the primary screen's size and work
 * area, text width, a bitmap check, and the clipboard. One DesktopLookWatcher, made on first use,
 * serves both desktopLook and onDesktopLookChanged. showLook applies a look only when it differs
 * from the last one shown, then repaints every widget and sets the application palette.
 */
#include "shell/qt_desktop.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPalette>
#include <QScreen>
#include <QSet>
#include <QStorageInfo>
#include <QStyle>
#include <QUrl>
#include <QWidget>
#include <algorithm>

#include "shell/convert.h"
#include "shell/desktop_look.h"

namespace ruzoror::shell {

using namespace platform;

QtDesktop::QtDesktop() = default;
QtDesktop::~QtDesktop() = default;

// The watcher is made on the first call from either desktopLook or onDesktopLookChanged, and both
// then share it.
DesktopLookWatcher& QtDesktop::watcher() {
  if (!watcher_) watcher_ = std::make_unique<DesktopLookWatcher>();
  return *watcher_;
}

platform::DesktopLook QtDesktop::desktopLook() {
  return watcher().look();
}

void QtDesktop::onDesktopLookChanged(std::function<void()> changed) {
  // Only one callback is kept; a later call replaces the earlier one.
  watcher().changed = std::move(changed);
}

void QtDesktop::showLook(const platform::DesktopLook& look) {
  // A look equal to the last one shown changes nothing, so repeated calls cost no repaint.
  if (look == shown_) return;
  shown_ = look;
  shell::showDarkLook(look.Dark, look.HighContrast);
  // The game's own colours are read as the widgets paint and as the views sync.
  for (QWidget* widget : QApplication::allWidgets()) widget->update();
  if (!look.Dark) {
    // The style's standard palette also undoes a dark palette set by an earlier call.
    QApplication::setPalette(QApplication::style()->standardPalette());
    return;
  }
  // Light text on dark grey, the selection and links in a blue that reads on it.
  QPalette p;
  // Base (30) is darker than window (45), so entry fields sit darker than the dialog around them.
  const QColor window(45, 45, 48), base(30, 30, 32), text(235, 235, 235), off(130, 130, 130);
  p.setColor(QPalette::Window, window);
  p.setColor(QPalette::WindowText, text);
  p.setColor(QPalette::Base, base);
  p.setColor(QPalette::AlternateBase, window);
  p.setColor(QPalette::ToolTipBase, base);
  p.setColor(QPalette::ToolTipText, text);
  p.setColor(QPalette::Text, text);
  p.setColor(QPalette::Button, window);
  p.setColor(QPalette::ButtonText, text);
  p.setColor(QPalette::BrightText, Qt::white);
  p.setColor(QPalette::Highlight, QColor(64, 128, 216));
  p.setColor(QPalette::HighlightedText, Qt::white);
  p.setColor(QPalette::Link, QColor(120, 170, 255));
  p.setColor(QPalette::PlaceholderText, off);
  // Disabled text uses the same grey as placeholders, 130, which is dimmer than the 235 of enabled
  // text.
  for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    p.setColor(QPalette::Disabled, role, off);
  QApplication::setPalette(p);
}

// An absolute path such as "/home/p/a.txt" becomes a file URL. Anything else, including a relative
// path, is parsed as a URL. The result is whether the desktop accepted the request.
bool QtDesktop::shellOpen(const std::string& target) {
  // A local file by its path; anything else (mail, web) is a link.
  QUrl url = QFileInfo(QString::fromStdString(target)).isAbsolute()
                 ? QUrl::fromLocalFile(QString::fromStdString(target))
                 : QUrl(QString::fromStdString(target));
  return QDesktopServices::openUrl(url);
}

std::string QtDesktop::executablePath() {
  return QCoreApplication::applicationFilePath().toStdString();
}

namespace {
// Mounts that hold no files of the player's: the kernel's views of itself, scratch space in
// memory, and read-only package images.
bool isPseudoFileSystem(const QStorageInfo& volume) {
  static const QSet<QByteArray> types = {
      "autofs",     "binfmt_misc", "bpf",      "cgroup",   "cgroup2", "configfs",
      "debugfs",    "devpts",      "devtmpfs", "efivarfs", "fusectl", "hugetlbfs",
      "mqueue",     "nsfs",        "proc",     "pstore",   "ramfs",   "rpc_pipefs",
      "securityfs", "squashfs",    "sysfs",    "tmpfs",    "tracefs"};
  // The type is checked first; the root path is checked only for types not in the set.
  if (types.contains(volume.fileSystemType())) return true;
  const QString root = volume.rootPath();
  for (const char* system : {"/proc", "/sys", "/dev", "/run", "/snap", "/boot"}) {
    const QString folder = QString::fromLatin1(system);
    // Appending '/' keeps "/runner" from matching "/run". "/run/media/stick" matches "/run", but
    // it still counts as a place because of the exception below.
    if (root == folder || root.startsWith(folder + '/'))
      return !root.startsWith(QStringLiteral("/run/media/"));  // where desktops mount sticks
  }
  return false;
}
}  // namespace

std::vector<std::string> QtDesktop::places() {
  // The root comes first and home second, then the mounted volumes in Qt's order.
  std::vector<std::string> found{"/"};
  auto add = [&found](const QString& path) {
    // cleanPath drops a trailing slash, so "/home/" and "/home" count as one entry. A home folder
    // on its own mount is therefore listed only once, and an empty result is dropped.
    const std::string folder = QFile::encodeName(QDir::cleanPath(path)).toStdString();
    if (!folder.empty() && std::find(found.begin(), found.end(), folder) == found.end())
      found.push_back(folder);
  };
  add(QDir::homePath());
  for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
    // Single files mounted over others (a container's /etc/hosts) are no places.
    if (!volume.isValid() || !volume.isReady() || isPseudoFileSystem(volume) ||
        !QFileInfo(volume.rootPath()).isDir())
      continue;
    add(volume.rootPath());
  }
  return found;
}

Size QtScreen::workArea() {
  // Only the primary screen counts. availableGeometry leaves out the desktop's panels, which
  // screenSize includes.
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  return {area.width(), area.height()};
}

platform::Rect QtScreen::workAreaBounds() {
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  return {area.x(), area.y(), area.width(), area.height()};
}

Size QtScreen::screenSize() {
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  return {screen.width(), screen.height()};
}

int QtScreen::textWidth(const platform::Font& font, const std::string& text) {
  return QFontMetrics(toQFont(font)).horizontalAdvance(toQString(text));
}

// The format is forced, so valid PNG bytes still return false.
bool QtScreen::isBitmap(const std::string& bytes) {
  QImage image;
  return image.loadFromData(reinterpret_cast<const uchar*>(bytes.data()),
                            static_cast<int>(bytes.size()), "BMP");
}

// This returns false only when there is no clipboard; true does not mean the desktop kept the
// text.
bool QtClipboard::setClipboardUtf8(const std::string& text) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (!clipboard) return false;
  // Unlike setClipboardText, the bytes are decoded as UTF-8 here rather than through toQString.
  const QString unicode = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  clipboard->setText(unicode, QClipboard::Clipboard);
  if (clipboard->supportsSelection()) clipboard->setText(unicode, QClipboard::Selection);
  return true;
}

bool QtClipboard::setClipboardText(const std::string& text) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (!clipboard) return false;
  clipboard->setText(toQString(text), QClipboard::Clipboard);
  // Where the desktop has a selection too (X11), a middle click pastes the result as well.
  if (clipboard->supportsSelection()) clipboard->setText(toQString(text), QClipboard::Selection);
  return true;
}

}  // namespace ruzoror::shell
