// Qt widgets for the drive, folder and file lists of a file chooser. The player's choice goes to
// the control as an event of the game, and the control reads the disk; the widget then shows
// the items the control holds.
#pragma once

#include <QComboBox>
#include <QListWidget>
#include <string>
#include <vector>

#include "shell/control_widgets.h"

namespace ruzoror::shell {

class DriveComboBoxWidget : public QComboBox, public ControlWidget {
 public:
  DriveComboBoxWidget(platform::DriveComboBox& box, platform::EventLoop& events, QWidget* parent);
  QWidget* widget() override { return this; }
  void sync() override;

 private:
  platform::DriveComboBox& box_;
  std::vector<std::string> shownItems_;
};

// The open folders stand one below the other, each moved right a step further, with the
// current folder's subfolders a step further still: a tree of the way down. A double click (or
// Return) opens a folder.
class DirectoryListBoxWidget : public QListWidget, public ControlWidget {
 public:
  DirectoryListBoxWidget(platform::DirectoryListBox& list, platform::EventLoop& events,
                         QWidget* parent);
  QWidget* widget() override { return this; }
  void sync() override;

 private:
  platform::DirectoryListBox& list_;
  std::vector<std::string> shownItems_;
  int shownOpen_ = -1;
};

// Selecting a file is the choice: a click or the arrow keys.
class FileListBoxWidget : public QListWidget, public ControlWidget {
 public:
  FileListBoxWidget(platform::FileListBox& list, platform::EventLoop& events, QWidget* parent);
  QWidget* widget() override { return this; }
  void sync() override;

 private:
  platform::FileListBox& list_;
  std::vector<std::string> shownItems_;
};

}  // namespace ruzoror::shell
