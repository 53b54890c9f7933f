// The background picture chooser "Background": a drive, a folder and a file list of bitmap
// pictures, linked; the picture selected lies behind the board at once.
#pragma once

#include "platform/controls.h"
#include "platform/desktop.h"
#include "platform/form.h"
#include "platform/screen.h"

namespace ruzoror::game {

class Program;

class TfrmBG : public platform::Form {
 public:
  // Opens first in the process's current folder, on the place that holds it.
  TfrmBG(Program& program, platform::Desktop& desktop, platform::Screen& screen);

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
  platform::Desktop& desktop() const { return desktop_; }
  platform::Screen& screen() const { return screen_; }

  Program& program_;
  platform::Desktop& desktop_;
  platform::Screen& screen_;
};

}  // namespace ruzoror::game
