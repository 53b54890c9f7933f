/*
 * Builds the About dialog: a centred dialog box of 307 by 185 holding a bevelled panel with the
 * program picture, the program's title drawn twice as a name and its shadow, the translated
 * version line, and an OK button. The constructor sets every property, and reads the picture from
 * the program folder once.
 */
#include "game/about_form.h"

#include "game/program.h"
#include "platform/catalogue.h"
#include "platform/files.h"

namespace ruzoror::game {

using namespace platform;

TfrmAbout::TfrmAbout(Program& program, Screen& screen) : Form(program.dialogs(), "frmAbout") {
  Caption = i18n("About");
  BorderStyle = FormBorder::Dialog;
  Position = FormPosition::ScreenCenter;
  Width = 307;
  Height = 185;
  Color = 0xD9BDB7;

  Panel1.Left = 8;
  Panel1.Top = 8;
  Panel1.Width = 291;
  Panel1.Height = 132;
  Panel1.BevelInner = Bevel::Raised;
  Panel1.BevelOuter = Bevel::Lowered;
  Panel1.Color = 0xEBDCD8;

  PictureFrame.Left = 10;
  PictureFrame.Top = 10;
  PictureFrame.Width = 101;
  PictureFrame.Height = 70;
  PictureFrame.BevelInner = Bevel::None;
  PictureFrame.BevelOuter = Bevel::Lowered;
  PictureFrame.BevelWidth = 1;
  PictureFrame.ParentColor = true;

  ProgramIcon.Left = 12;
  ProgramIcon.Top = 12;
  ProgramIcon.Width = 97;
  ProgramIcon.Height = 66;
  ProgramIcon.Stretch = true;
  // The picture is optional: without it the box shows its panel colour there.
  try {
    std::string bytes =
        readRegularFile(resolveIgnoringCase(program.ProgramDir, AboutPicture), MaxPictureBytes);
    if (screen.isBitmap(bytes)) ProgramIcon.Picture.Bytes = std::move(bytes);
  } catch (const FileError&) {
  }

  const platform::Font nameFont{"Book Antiqua", 29, true, true, colors::Red};
  // Both labels get the same caption, font and size, and differ below only in place and colour.
  for (Label* label : {&ProductShadow, &ProductName}) {
    label->Caption = ApplicationTitle;
    label->Font = nameFont;
    label->Transparent = true;
    label->Width = 170;
    label->Height = 40;
  }
  ProductName.Left = 116;
  ProductName.Top = 14;
  // The shadow is offset one pixel right and one down from the name, and is drawn in navy instead
  // of the name's red.
  ProductShadow.Left = ProductName.Left + 1;
  ProductShadow.Top = ProductName.Top + 1;
  ProductShadow.Font.Color = colors::Navy;

  Version.Caption = i18n("Version %1", ProductVersion);
  Version.Font = {"Tahoma", 11, false, false, colors::Black};
  Version.Transparent = true;
  Version.Left = 120;
  Version.Top = 62;
  Version.Width = 120;
  Version.Height = 16;

  OKButton.Caption = i18n("OK");
  OKButton.Font = {"Verdana", 13, true, false, colors::Navy};
  OKButton.Cancel = true;
  OKButton.Default = true;
  // Pressing the button closes the dialog with modal::Ok, the only result this form sets.
  OKButton.ModalResult = modal::Ok;
  OKButton.Left = 116;
  OKButton.Top = 150;
  OKButton.Width = 75;
  OKButton.Height = 27;
}

}  // namespace ruzoror::game
