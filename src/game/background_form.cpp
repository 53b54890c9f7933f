#include "game/background_form.h"

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <system_error>

#include "game/main_form.h"
#include "game/program.h"
#include "platform/catalogue.h"
#include "platform/files.h"

namespace ruzoror::game {

using namespace platform;

TfrmBG::TfrmBG(Program& program, Desktop& desktop, Screen& screen)
    : Form(program.dialogs(), "frmBG"), program_(program), desktop_(desktop), screen_(screen) {
  Caption = i18n("Background");
  BorderStyle = FormBorder::Dialog;
  Position = FormPosition::MainFormCenter;
  Width = 160;
  Height = 283;
  Font = {"Tahoma", 11, false, false, colors::Black};

  struct Placing {
    Control& control;
    int left, top, width, height;
  };
  for (const Placing& p :
       {Placing{DriveComboBox1, 8, 8, 145, 21}, Placing{DirectoryListBox1, 8, 33, 145, 97},
        Placing{FileListBox1, 8, 134, 145, 91}, Placing{CheckBox1, 8, 229, 145, 17},
        Placing{Button1, 42, 250, 75, 25}}) {
    p.control.Left = p.left;
    p.control.Top = p.top;
    p.control.Width = p.width;
    p.control.Height = p.height;
    p.control.Font = Font;
  }
  // The window's title shows whole beside the title bar's buttons, in every language: the lists,
  // the check box and the button widen with the window, the button kept in the middle.
  constexpr int TitleBarButtons = 110;
  platform::Font title = Font;
  title.Bold = true;
  title.Size = Font.Size * 12 / 10;
  const int wider = std::max(0, screen.textWidth(title, Caption) + TitleBarButtons - Width);
  Width += wider;
  for (Control* c : std::initializer_list<Control*>{&DriveComboBox1, &DirectoryListBox1,
                                                    &FileListBox1, &CheckBox1})
    c->Width += wider;
  Button1.Left += wider / 2;
  CheckBox1.Caption = i18n("Stretch");
  CheckBox1.Checked = program_.Settings->Stretch;
  Button1.Caption = i18n("OK");
  Button1.ModalResult = modal::Ok;

  DriveComboBox1.DirList = &DirectoryListBox1;
  DirectoryListBox1.FileList = &FileListBox1;
  FileListBox1.setMask("*.bmp");
  FileListBox1.OnChange = [this] { FileListBox1Change(); };
  CheckBox1.OnClick = [this] { CheckBox1Click(); };
  Button1.OnClick = [this] { Button1Click(); };

  // Where the process was started: on the place that holds it, down to that folder.
  std::error_code ec;
  std::string current = std::filesystem::current_path(ec).string();
  // Assigned as one character: GCC 12 warns falsely (-Wrestrict) of the literal here.
  if (ec || !folderExists(current)) current.assign(1, '/');
  DriveComboBox1.setPlaces(desktop.places());
  try {
    DriveComboBox1.setItemIndex(DriveComboBox1.PlaceOf(current));
    DirectoryListBox1.setDirectory(current);
  } catch (const FileError&) {
    // A place that cannot be opened: the lists stay empty until the player picks another.
  }
}

void TfrmBG::FormShow() {
  DriveComboBox1.setPlaces(desktop().places());
  DirectoryListBox1.Update();
}

void TfrmBG::FileListBox1Change() {
  // One file at most is selected, and none right after a folder is listed.
  const std::string path = FileListBox1.fileName();
  if (path.empty()) return;
  std::string bytes;
  try {
    bytes = readRegularFile(path, MaxPictureBytes);
  } catch (const NotRegularFile&) {
    throw;
  } catch (const FileTooLarge&) {
    throw;
  } catch (const FileError&) {
    throw FileError(path, i18n("Cannot open file %1", textFromFileName(path)));
  }
  if (!screen().isBitmap(bytes))
    throw FileError(path, i18n("Cannot load picture %1: not a bitmap", textFromFileName(path)));
  program_.frmMain->SetBackground(std::move(bytes));
}

void TfrmBG::CheckBox1Click() {
  program_.frmMain->StretchBackground(CheckBox1.Checked);
}

}  // namespace ruzoror::game
