// The background picture chooser "Background": a drive, a folder and a file list of bitmap
// pictures, linked; the picture selected lies behind the board at once.
#pragma once

#include "platform/controls.h"
#include "platform/form.h"

namespace ruzoror::game {

class Program;

class TfrmBG : public platform::Form {
 public:
  // Opens first in the process's current folder, on the place that holds it.
  explicit TfrmBG(Program& program);

  platform::DriveComboBox DriveComboBox1{"DriveComboBox1", this};
  platform::DirectoryListBox DirectoryListBox1{"DirectoryListBox1", this};
  platform::FileListBox FileListBox1{"FileListBox1", this};
  platform::CheckBox CheckBox1{"CheckBox1", this};  // "Stretch"
  platform::Button Button1{"Button1", this};        // "OK"

  // The selected picture becomes the main window's background; a file that is no bitmap is
  // reported (it throws) and the background stays as it was.
  void FileListBox1Change();
  void CheckBox1Click();
  void Button1Click() { Close(); }

 protected:
  // The places and the folders are read again: a stick plugged in or a picture saved meanwhile
  // shows, and the drive, folder and file chosen before stay chosen.
  void FormShow() override;

 private:
  Program& program_;
};

}  // namespace ruzoror::game
