// The window layer of the real program: a Qt window for every form shown, modal runs, message
// boxes, the error box and the colour and font dialogs.
#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <map>
#include <memory>
#include <vector>

#include "platform/dialogs.h"
#include "platform/event_loop.h"

namespace ruzoror::shell {

class FormView;

class QtWindows : public virtual platform::Dialogs {
 public:
  // The windows' widgets hand their events to `events`.
  explicit QtWindows(platform::EventLoop& events);
  ~QtWindows() override;
  QtWindows(const QtWindows&) = delete;
  QtWindows& operator=(const QtWindows&) = delete;

  // The form others centre on; its window is the parent of message boxes.
  void setMainForm(platform::Form* form) { mainForm_ = form; }
  // The session is ending and nobody is there to answer: from now on a message box or an error
  // box is written to the standard error instead, and answered as its safe button would be (OK,
  // or No), so that the program ends.
  void endUnattended() { unattended_ = true; }
  // The window drawing `form`, if it has been shown.
  FormView* viewOf(const platform::Form& form) const;
  // Shows every form's current state.
  void syncAll();
  // Shows every form's current state when a frame's time has passed since it was last shown:
  // the eye sees no more, and a long step letting messages run very often pays for no more.
  void syncEachFrame();

  platform::MsgResult messageBox(const std::string& text, const std::string& caption,
                                 platform::MsgKind kind, platform::MsgButtons buttons) override;
  void errorBox(const std::string& message) override;
  int showModal(platform::Form& form) override;
  void formShown(platform::Form& form) override;
  void formHidden(platform::Form& form) override;
  void formDestroyed(platform::Form& form) override;
  std::optional<platform::Color> chooseColor(platform::Color initial) override;
  std::optional<platform::Font> chooseFont(const platform::Font& initial) override;
  std::optional<std::string> chooseFileToOpen(const std::string& caption,
                                              const std::string& filter) override;
  std::optional<std::string> chooseFileToSave(const std::string& caption,
                                              const std::string& filter,
                                              const std::string& name) override;
  // Through a notice of the main window that a screen reader speaks as it shows.
  void announce(const std::string& text) override;

 private:
  QString pendingNotice_;  // told this turn, to go out as one notice
  FormView& viewFor(platform::Form& form);
  QWidget* mainWindow() const;

  platform::EventLoop& events_;
  std::map<const platform::Form*, std::unique_ptr<FormView>> views_;
  // The windows running modally, the innermost last.
  std::vector<FormView*> modalRuns_;
  platform::Form* mainForm_ = nullptr;
  bool unattended_ = false;
  static constexpr qint64 FrameMilliseconds = 16;
  QElapsedTimer sinceSync_;  // invalid until the first sync
};

}  // namespace ruzoror::shell
