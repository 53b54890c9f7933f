// The Qt window of one of the game's forms: it builds a widget for every control, a menu bar
// for the form's main menu, and hands keys, closing and clicks back to the game.
#pragma once

#include <QEventLoop>
#include <QWidget>
#include <map>
#include <memory>
#include <vector>

#include "platform/form.h"
#include "shell/control_widgets.h"
#include "shell/menus.h"

class QMenuBar;

namespace ruzoror::shell {

class FormView : public QWidget {
 public:
  FormView(platform::Form& form, platform::EventLoop& events, QWidget* centreOn);
  ~FormView() override;

  platform::Form& form() const { return form_; }
  // Shows the form's current state: geometry, controls, menus.
  void sync();
  // Shows the window modally; returns the modal result it was closed with.
  int execModal();
  // Ends a modal run with `result`; hides a modeless window.
  void done(int result);
  // The widget that draws `control`, if any.
  QWidget* widgetOf(const platform::Control& control) const;
  QMenuBar* menuBar() const { return menuBar_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void moveEvent(QMoveEvent* event) override;

 private:
  void build(platform::Control& parent, QWidget* parentWidget);
  // The widget of kind W for a control of class C, placed on `parentWidget`.
  template <typename W, typename C>
  ControlWidget* make(platform::Control& control, QWidget* parentWidget);
  void syncChildren(platform::Control& parent, QWidget* parentWidget);
  // Makes room for the texts of `parent`'s controls where a translation is longer than the
  // English their places were designed for: a control whose text would be cut off widens, the
  // controls to its right on the same rows move along, and what holds them grows. Returns how
  // much wider `parent` must be.
  int fitTexts(const platform::Control& parent);
  int menuHeight() const;

  platform::Form& form_;
  platform::EventLoop& events_;
  QWidget* centreOn_;
  QWidget* client_;
  QMenuBar* menuBar_ = nullptr;
  MenuBinding menus_;
  // The widgets belong to their parent widgets, as Qt has it.
  std::map<const platform::Control*, ControlWidget*> widgets_;
  std::map<const platform::Control*, std::vector<platform::Control*>> stacking_;
  bool placed_ = false;
  bool syncing_ = false;
  int appliedLeft_ = 0, appliedTop_ = 0, appliedWidth_ = -1, appliedHeight_ = -1;
  // How much wider than designed the texts in the player's language make the window.
  int textExtra_ = 0;
  bool textsMoved_ = false;
  QEventLoop* modalLoop_ = nullptr;
  int modalResult_ = platform::modal::Cancel;
};

}  // namespace ruzoror::shell
