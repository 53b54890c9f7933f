/*
 * Keeps a form's visibility and modal result and reports each change to its Dialogs. Show and Hide
 * act only on a real change, so Dialogs hears of it once. ShowModal hands the loop to Dialogs and
 * records the result it returns. Close runs FormClose before hiding. KeyDown offers a shortcut to
 * the main menu first, then to control popup menus, depth first.
 */
#include "platform/form.h"

#include <functional>

namespace ruzoror::platform {

Form::Form(Dialogs& dialogs, std::string name)
    : Control(ControlKind::Form, std::move(name), nullptr), dialogs_(dialogs) {
  Visible = false;
}

Form::~Form() {
  dialogs_.formDestroyed(*this);
}

void Form::Show() {
  if (Visible) return;
  // FormShow runs while Visible is still false, before Dialogs learns of the form.
  FormShow();
  Visible = true;
  dialogs_.formShown(*this);
}

void Form::Hide() {
  if (!Visible) return;
  Visible = false;
  dialogs_.formHidden(*this);
}

int Form::ShowModal() {
  ModalResult = modal::None;
  FormShow();
  Visible = true;
  const int result = dialogs_.showModal(*this);
  Visible = false;
  ModalResult = result;
  return result;
}

void Form::Close() {
  FormClose();
  Hide();
}

bool Form::KeyDown(int shortCut) {
  if (MainMenu) {
    if (MenuItem* item = MainMenu->findShortCut(shortCut)) {
      item->Click();
      return true;
    }
  }
  // Popup menus of the form's controls answer their shortcuts too.
  std::function<bool(Control&)> visit = [&](Control& control) {
    if (control.PopupMenu) {
      if (MenuItem* item = control.PopupMenu->findShortCut(shortCut)) {
        item->Click();
        return true;
      }
    }
    for (Control* child : control.children())
      if (visit(*child)) return true;
    return false;
  };
  return visit(*this);
}

}  // namespace ruzoror::platform
