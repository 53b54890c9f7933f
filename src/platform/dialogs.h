// The window layer as the game sees it: forms shown, hidden and run modally, message boxes, the
// error box, the colour and font dialogs, and how many of the program's own modal windows are
// open.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/types.h"

namespace ruzoror::platform {

class Form;

enum class MsgKind { Plain, Information, Warning, Error, Confirmation };
enum class MsgButtons { Ok, YesNo };
enum class MsgResult { Ok = 1, Cancel = 2, Yes = 6, No = 7 };

class Dialogs {
 public:
  virtual ~Dialogs() = default;

  // A modal message box; returns the button the player chose.
  virtual MsgResult messageBox(const std::string& text, const std::string& caption, MsgKind kind,
                               MsgButtons buttons) = 0;
  // The application's standard error box: an error that ended a command.
  virtual void errorBox(const std::string& message) = 0;
  // Shows `form` modally and returns its modal result once it is closed (2 when it was closed
  // from its title bar).
  virtual int showModal(Form& form) = 0;
  // A form became visible, was hidden, or is about to be destroyed: the window layer follows.
  virtual void formShown(Form& form) = 0;
  virtual void formHidden(Form& form) = 0;
  virtual void formDestroyed(Form& form) = 0;

  // The platform's colour and font dialogs, starting from `initial`; nothing when the player
  // cancels. The font dialog leaves the font's colour as it was.
  virtual std::optional<Color> chooseColor(Color initial) = 0;
  virtual std::optional<Font> chooseFont(const Font& initial) = 0;
  // The platform's dialog for choosing a file to open, titled `caption`, its choices narrowed by
  // `filter` ("Word lists (*.txt *.DICT);;All files (*)"), both Windows-1252; the chosen file's
  // path as the file system spells it, nothing when the player cancels.
  virtual std::optional<std::string> chooseFileToOpen(const std::string& caption,
                                                      const std::string& filter) = 0;
  // The same for a file to write, starting with `name` in the player's home folder; the
  // platform's dialog asks before a file there is replaced.
  virtual std::optional<std::string> chooseFileToSave(const std::string& caption,
                                                      const std::string& filter,
                                                      const std::string& name) = 0;

  // Tells a screen reader `text` at once, without moving the focus: what a move did, how a
  // round ended. Nothing shows on the screen.
  virtual void announce(const std::string& text) = 0;

  // The program's own modal windows and message boxes open now, nested ones counted.
  // `OnModalWindows` hears the first one open (true) and the last one close (false).
  int openModals() const { return openModals_; }
  std::function<void(bool open)> OnModalWindows;
  // Held by the implementations for as long as a modal window or message box is open.
  class ModalScope {
   public:
    explicit ModalScope(Dialogs& dialogs);
    ~ModalScope();
    ModalScope(const ModalScope&) = delete;
    ModalScope& operator=(const ModalScope&) = delete;

   private:
    Dialogs& dialogs_;
  };

 private:
  int openModals_ = 0;
};

}  // namespace ruzoror::platform
