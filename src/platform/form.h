// A window of the program: a control with a frame, a menu and a modal result.
#pragma once

#include <string>

#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/menu.h"

namespace ruzoror::platform {

enum class FormBorder { None, Single, Dialog, Sizeable };
enum class FormPosition { Designed, ScreenCenter, DesktopCenter, MainFormCenter };

namespace modal {
constexpr int None = 0;
constexpr int Ok = 1;
constexpr int Cancel = 2;
}  // namespace modal

// Left, Top, Width and Height of a form are those of its client area.
class Form : public Control {
 public:
  Form(Dialogs& dialogs, std::string name);
  ~Form() override;

  FormBorder BorderStyle = FormBorder::Sizeable;
  FormPosition Position = FormPosition::Designed;
  bool DoubleBuffered = false;
  // Pixels of the form's colour framing the client area on every side (outside Width and Height).
  int BorderWidth = 0;
  bool KeyPreview = false;
  bool HasMinimizeButton = true;
  bool HasMaximizeButton = true;
  // Escape closes the window as its title bar's button does: for windows with no Cancel button
  // of their own (a page to read), where Escape would otherwise do nothing.
  bool EscapeCloses = false;
  int ModalResult = modal::None;
  Menu* MainMenu = nullptr;
  // The scale the window draws its controls at, in percent: their places, sizes and fonts, and
  // the window's size with them. The controls keep their sizes at 100 %.
  int Zoom = 100;

  // Makes the form visible; its show handler runs before it appears on the screen.
  void Show();
  void Hide();
  // Shows the form modally and returns the modal result it was closed with.
  int ShowModal();
  // The player closed the window from its title bar. Forms are hidden, not destroyed.
  virtual void Close();
  // A key went down while the form was active (`shortCut` as in menus, Shift adding `keys::Shift`);
  // returns whether something acted on it. Menus' shortcuts are looked at here.
  virtual bool KeyDown(int shortCut);

 protected:
  virtual void FormShow() {}
  virtual void FormClose() {}

  // The window layer that shows this form, and the boxes and dialogs it may open.
  Dialogs& dialogs() const { return dialogs_; }

 private:
  Dialogs& dialogs_;
};

}  // namespace ruzoror::platform
