// What the game asks of the platform beyond its controls: message boxes, modal dialogs, letting
// pending window messages run, the clock, the cursor, the output volume, the shell and the screen.
// The program implements it with Qt (src/shell); tests use the in-memory implementation.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/timer.h"
#include "platform/types.h"

namespace ruzoror::platform {

class Form;

// The media player could not open a file: the message says which and why.
class MediaError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class MsgKind { Plain, Information, Warning, Error, Confirmation };
enum class MsgButtons { Ok, YesNo };
enum class MsgResult { Ok = 1, Cancel = 2, Yes = 6, No = 7 };
enum class Cursor { Default, HourGlass };

// Application-wide settings the original kept on its application object.
struct ApplicationSettings {
  std::string Title;
  int HintHidePause = 2500;  // milliseconds a hover hint stays up
  bool ShowHint = true;      // hover hints anywhere in the application
};

class Services : public TimerDriver {
 public:
  ApplicationSettings Application;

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
  // Ends the message loop (the main window has closed).
  virtual void quit() = 0;

  // Lets pending window messages run: repaints, input, timer ticks.
  virtual void processMessages() = 0;
  // Busy wait that keeps processing window messages until more than `milliseconds` have passed
  // on the tick counter.
  virtual void waitProcessingMessages(std::uint32_t milliseconds);
  // Waits without letting messages run: a short pause inside a loop that lets them run itself.
  virtual void pause(std::uint32_t milliseconds);
  // Milliseconds since some fixed moment; wraps around like the system tick counter.
  virtual std::uint32_t tickCount() = 0;
  // A seed for the random generator taken from the clock.
  virtual std::uint32_t clockSeed() = 0;

  virtual void setCursor(Cursor cursor) = 0;
  virtual void beep() = 0;

  // The program's output volume: level in the low 16 bits, the high 16 bits 0. The level scales
  // everything the program plays, the wave sound and the media player alike.
  virtual std::uint32_t waveOutGetVolume() = 0;
  virtual void waveOutSetVolume(std::uint32_t volume) = 0;

  // The wave-sound call. Plays `image`, a whole wave file held in memory, without waiting for it,
  // once or looping until stopped, in place of whatever the call was playing. `image` must stay
  // alive and unchanged until the next playWave or stopSound. An image that cannot be played is
  // silent (nothing else plays instead): the result is false.
  virtual bool playWave(const std::string& image, bool loop) = 0;
  // Stops whatever the wave-sound call is playing (an effect or the music).
  virtual void stopSound() = 0;

  // The media player: one file at a time, played from disk.
  // Opens the file at `path` (closing the one open before); throws MediaError saying why when
  // the file cannot be opened or is not a format the player knows.
  virtual void mediaOpen(const std::string& path) = 0;
  // Plays the open file from its start, once or looping, without waiting for it. `onFinished`
  // runs once, on the user-interface thread, when it ends by itself; never after mediaStop or
  // mediaClose. Nothing happens when no file is open.
  virtual void mediaPlay(bool loop, std::function<void()> onFinished) = 0;
  virtual void mediaStop() = 0;
  virtual void mediaClose() = 0;

  // Opens a document, a mail link or a web address with the desktop's default handler; false
  // when the desktop has none for it or it could not be started.
  virtual bool shellOpen(const std::string& target) = 0;

  // The area a maximised window may use (work area) and the whole screen, in pixels.
  virtual Size workArea() = 0;
  virtual Size screenSize() = 0;
  // How many pixels `text` takes when drawn in `font` on one line.
  virtual int textWidth(const Font& font, const std::string& text) = 0;

  // The platform's colour and font dialogs, starting from `initial`; nothing when the player
  // cancels. The font dialog leaves the font's colour as it was.
  virtual std::optional<Color> chooseColor(Color initial) = 0;
  virtual std::optional<Font> chooseFont(const Font& initial) = 0;

  // Whether `bytes` hold a bitmap picture that can be shown.
  virtual bool isBitmap(const std::string& bytes) = 0;

  // The full path of the running executable.
  virtual std::string executablePath() = 0;

  // The places a player looks for files, as paths on disk: the file system's root, the home
  // folder and the mounted volumes that hold files (no pseudo file systems), each once.
  virtual std::vector<std::string> places() = 0;

  // --- the player's files, which outlive a run ------------------------------------------------
  // The folder they live in, made when missing: the desktop's data folder for the program.
  // Throws FileError when it cannot be made.
  virtual std::string dataFolder() = 0;
  // What an update of a data file does, decided from what the file held.
  struct DataFileChange {
    std::optional<std::string> Write;  // the file's new bytes; none leaves it as it is
    // Not empty: the file as it was is first renamed to this name of the data folder (or, when
    // that is taken, the same name with "-2", "-3" ... before its extension).
    std::string SetAsideAs;
  };
  // Reads the data file `name` (nothing when there is none), lets `change` decide, and carries
  // that out, all while holding a lock file beside it: another copy of the program updating the
  // file meanwhile waits its turn, so neither loses what the other wrote. New bytes are written
  // beside the file and renamed over it, so it holds either all of the old or all of the new.
  // Returns the path the old file was set aside to, or "". Throws FileError saying why it could
  // not (the lock not had in time, the folder not writable), the file then as it was.
  virtual std::string updateDataFile(
      const std::string& name,
      const std::function<DataFileChange(const std::optional<std::string>& bytes)>& change) = 0;
  // The local date and time, "2024-05-01 14:03".
  virtual std::string localDateTime();

  // Runs one event handler (a menu command, a key, a timer tick, a drop). An exception that
  // escapes it is shown in the standard error box and the program goes on.
  void dispatch(const std::function<void()>& handler);

  // The program's own modal windows and message boxes open now, nested ones counted.
  // `OnModalWindows` hears the first one open (true) and the last one close (false).
  int openModals() const { return openModals_; }
  std::function<void(bool open)> OnModalWindows;
  // Held by the implementations for as long as a modal window or message box is open.
  class ModalScope {
   public:
    explicit ModalScope(Services& services);
    ~ModalScope();
    ModalScope(const ModalScope&) = delete;
    ModalScope& operator=(const ModalScope&) = delete;

   private:
    Services& services_;
  };

 protected:
  // After every dispatched event: the window layer shows the new state.
  virtual void eventHandled() {}

 private:
  int openModals_ = 0;
};

}  // namespace ruzoror::platform
