// The drive, folder and file lists of controls.h.
#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/catalogue.h"
#include "platform/controls.h"
#include "platform/files.h"

namespace fs = std::filesystem;

namespace ruzoror::platform {

namespace {

// `path` made absolute and plain: no "." or "..", no trailing "/" but the root's.
std::string normalFolder(const std::string& path) {
  std::error_code ec;
  fs::path p = fs::path(path.empty() ? "/" : path);
  if (p.is_relative()) p = fs::absolute(p, ec);
  std::string text = p.lexically_normal().string();
  while (text.size() > 1 && text.back() == '/') text.pop_back();
  return text;
}

// Whether `path` is `folder` or lies inside it; both normal.
bool isWithin(const std::string& path, const std::string& folder) {
  if (folder == "/") return !path.empty() && path.front() == '/';
  return path == folder ||
         (path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 &&
          path[folder.size()] == '/');
}

std::string joined(const std::string& folder, const std::string& name) {
  return folder.empty() || folder.back() == '/' ? folder + name : folder + "/" + name;
}

// The subfolders of `folder` (a link to a folder counts), hidden ones left out, sorted as the
// file names are.
std::vector<std::string> subfolders(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::string name = it->path().filename().string();
    std::error_code kind;
    if (name.empty() || name[0] == '.' || !it->is_directory(kind)) continue;
    names.push_back(std::move(name));
  }
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    if (lessIgnoringCase(a, b)) return true;
    if (lessIgnoringCase(b, a)) return false;
    return a < b;
  });
  return names;
}

}  // namespace

void FileListBox::setDirectory(const std::string& folder) {
  directory_ = folder;
  itemIndex_ = -1;
  Update();
}

void FileListBox::setMask(const std::string& mask) {
  mask_ = mask;
  itemIndex_ = -1;
  Update();
}

void FileListBox::Update() {
  const std::string selected =
      itemIndex_ >= 0 ? names_[static_cast<std::size_t>(itemIndex_)] : std::string();
  names_ = directory_.empty() ? std::vector<std::string>() : listIgnoringCase(directory_, mask_);
  items_.clear();
  itemIndex_ = -1;
  for (std::size_t i = 0; i < names_.size(); ++i) {
    items_.push_back(textFromFileName(names_[i]));
    if (!selected.empty() && names_[i] == selected) itemIndex_ = static_cast<int>(i);
  }
}

void FileListBox::setItemIndex(int index) {
  itemIndex_ = index >= 0 && index < static_cast<int>(names_.size()) ? index : -1;
}

std::string FileListBox::fileName() const {
  if (itemIndex_ < 0) return {};
  return joined(directory_, names_[static_cast<std::size_t>(itemIndex_)]);
}

void DirectoryListBox::setDrive(const std::string& root) {
  const std::string folder = normalFolder(root);
  if (!folderExists(folder))
    throw FileError(folder, i18n("Cannot open folder %1", textFromFileName(folder)));
  drive_ = folder;
  setDirectory(folder);
}

void DirectoryListBox::setDirectory(const std::string& folder) {
  const std::string path = normalFolder(folder);
  if (!folderExists(path))
    throw FileError(path, i18n("Cannot open folder %1", textFromFileName(path)));
  // Assigned as one character: GCC 12 warns falsely (-Wrestrict) of the literal "/" here.
  if (drive_.empty() || !isWithin(path, drive_)) drive_.assign(1, '/');
  directory_ = path;
  list();
  if (FileList) FileList->setDirectory(directory_);
}

void DirectoryListBox::Update() {
  if (directory_.empty()) return;
  list();
  if (FileList) FileList->Update();
}

void DirectoryListBox::list() {
  const std::string selected = itemIndex_ >= 0 && itemIndex_ < static_cast<int>(paths_.size())
                                   ? paths_[static_cast<std::size_t>(itemIndex_)]
                                   : std::string();
  items_.clear();
  paths_.clear();
  // The open folders: the drive's root, then one step down at a time to the current folder.
  items_.push_back(textFromFileName(drive_));
  paths_.push_back(drive_);
  for (const fs::path& part : fs::path(directory_).lexically_relative(drive_)) {
    if (part == ".") continue;
    items_.push_back(textFromFileName(part.string()));
    paths_.push_back(joined(paths_.back(), part.string()));
  }
  openCount_ = static_cast<int>(items_.size());
  for (const std::string& name : subfolders(directory_)) {
    items_.push_back(textFromFileName(name));
    paths_.push_back(joined(directory_, name));
  }
  // The current folder is the one selected, unless a subfolder still there was.
  itemIndex_ = openCount_ - 1;
  const auto it = std::find(paths_.begin() + openCount_, paths_.end(), selected);
  if (!selected.empty() && it != paths_.end()) itemIndex_ = static_cast<int>(it - paths_.begin());
}

void DirectoryListBox::setItemIndex(int index) {
  itemIndex_ = index >= 0 && index < static_cast<int>(paths_.size()) ? index : -1;
}

void DirectoryListBox::OpenCurrent() {
  if (itemIndex_ < 0) return;
  // A copy: the list is read afresh on the way.
  const std::string folder = paths_[static_cast<std::size_t>(itemIndex_)];
  setDirectory(folder);
}

void DriveComboBox::setPlaces(const std::vector<std::string>& places) {
  const std::string selected = drive();
  places_.clear();
  items_.clear();
  itemIndex_ = -1;
  for (const std::string& place : places) {
    const std::string folder = normalFolder(place);
    if (std::find(places_.begin(), places_.end(), folder) != places_.end()) continue;
    if (folder == selected) itemIndex_ = static_cast<int>(places_.size());
    places_.push_back(folder);
    items_.push_back(textFromFileName(folder));
  }
}

void DriveComboBox::setItemIndex(int index) {
  if (index < 0 || index >= static_cast<int>(places_.size())) {
    itemIndex_ = -1;
    return;
  }
  // A place that cannot be opened (unmounted meanwhile) leaves the choice as it was.
  if (DirList) DirList->setDrive(places_[static_cast<std::size_t>(index)]);
  itemIndex_ = index;
}

std::string DriveComboBox::drive() const {
  return itemIndex_ >= 0 ? places_[static_cast<std::size_t>(itemIndex_)] : std::string();
}

int DriveComboBox::PlaceOf(const std::string& path) const {
  const std::string folder = normalFolder(path);
  int found = -1;
  for (std::size_t i = 0; i < places_.size(); ++i)
    if (isWithin(folder, places_[i]) &&
        (found < 0 || places_[i].size() > places_[static_cast<std::size_t>(found)].size()))
      found = static_cast<int>(i);
  return found;
}

}  // namespace ruzoror::platform
