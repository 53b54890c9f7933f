// The platform in memory, for tests: scripted answers to message boxes and modal dialogs, a
// manual clock that fires the timers, and a record of everything the game asked for.
//
// One class plays every role, each in a file of its own (memory_event_loop.cpp,
// memory_dialogs.cpp, memory_audio.cpp, memory_desktop.cpp, memory_data_files.cpp): the roles
// share one log, read in the order the game asked whichever role, and one manual clock.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/form.h"
#include "platform/services.h"

namespace ruzoror::platform {

// `text` with its CR, LF and tab written as \r, \n and \t, so that it stays on one line.
std::string escaped(const std::string& text);

class MemoryServices : public Services {
 public:
  MemoryServices();
  ~MemoryServices() override;

  // --- scripting -------------------------------------------------------------------------
  // The next message box gets `answer`. Boxes without a scripted answer get OK, or No when
  // they ask Yes or No.
  void answerMessageBox(MsgResult answer) { answers_.push_back(answer); }
  // The next modal form runs `action` (to set its controls, say) and closes with `result`.
  // Modal forms without a scripted close end with 2, as when closed from the title bar.
  void closeNextModal(int result, std::function<void(Form&)> action = {}) {
    modalClosings_.push_back({result, std::move(action)});
  }
  // What the next colour or font dialog returns; without one scripted, it is cancelled.
  void answerColorDialog(std::optional<platform::Color> color) { colors_.push_back(color); }
  void answerFontDialog(std::optional<Font> font) { fonts_.push_back(std::move(font)); }
  void answerFileDialog(std::optional<std::string> path) { files_.push_back(std::move(path)); }
  // Moves the clock forward, firing every timer whose interval passes, in time order.
  void advance(std::uint32_t milliseconds);
  // How far the clock moves each time the game lets pending messages run (default 1 ms), so
  // that busy waits end; 0 keeps time still.
  std::uint32_t IdleStep = 1;

  // --- what the game did -----------------------------------------------------------------
  // One line per message box, error box, modal form, shell call, beep and stop of sound.
  std::vector<std::string> Log;
  // What a screen reader was told, in order (kept apart from Log, which the scenarios compare).
  std::vector<std::string> Announcements;
  void announce(const std::string& text) override { Announcements.push_back(text); }
  std::vector<std::uint32_t> VolumeHistory;
  std::vector<std::uint64_t> VolumeSetAt;  // the clock when each value was written
  std::uint32_t Volume = 0x0000C000;
  Cursor CurrentCursor = Cursor::Default;
  bool QuitRequested = false;
  int ProcessMessagesCalls = 0;
  std::uint64_t Now = 0;   // milliseconds on the manual clock
  std::uint32_t Seed = 1;  // what the clock gives the random generator

  // The wave-sound call: the image playing (the game's own bytes, not a copy, so that a test sees
  // whether they stay alive and unchanged), whether it loops; null when silent.
  const std::string* PlayingWave = nullptr;
  bool WaveLoops = false;
  // The media player: the open file, whether it plays, whether it loops.
  std::string MediaFile;
  bool MediaPlaying = false;
  bool MediaLoops = false;
  // Files (full paths) the media player cannot open though they exist; missing files it cannot
  // open either.
  std::set<std::string> UnplayableMedia;
  // The media player's file plays to its end: its completion is reported.
  void finishMedia();

  Size WorkArea{1280, 738};
  Size ScreenSize{1280, 800};
  std::string ExecutablePath = "/opt/ruzoror/ruzoror";
  // What places() gives; tests add folders of their own.
  std::vector<std::string> Places{"/"};

  // Visible forms in the order they were shown.
  std::vector<Form*> visibleForms() const { return visible_; }
  // When the timer fires next on the manual clock, if it is on.
  std::optional<std::uint64_t> nextTick(const Timer& timer) const;
  // Called for every form shown or hidden, after the fact (tests watch the splash with it).
  std::function<void(Form&, bool shown)> OnFormVisibility;

  // --- EventLoop (memory_event_loop.cpp) ------------------------------------------------
  void quit() override { QuitRequested = true; }
  void processMessages() override;
  // Only the clock moves.
  void pause(std::uint32_t milliseconds) override { Now += milliseconds; }
  std::uint32_t tickCount() override { return static_cast<std::uint32_t>(Now); }
  std::uint32_t clockSeed() override { return Seed; }
  void setCursor(Cursor cursor) override { CurrentCursor = cursor; }
  void beep() override { Log.push_back("beep"); }
  void timerChanged(Timer& timer) override;
  void timerDestroyed(Timer& timer) override;

  // --- Dialogs (memory_dialogs.cpp) ------------------------------------------------------
  MsgResult messageBox(const std::string& text, const std::string& caption, MsgKind kind,
                       MsgButtons buttons) override;
  void errorBox(const std::string& message) override;
  int showModal(Form& form) override;
  void formShown(Form& form) override;
  void formHidden(Form& form) override;
  void formDestroyed(Form& form) override;
  std::optional<platform::Color> chooseColor(platform::Color initial) override;
  std::optional<Font> chooseFont(const Font& initial) override;
  std::optional<std::string> chooseFileToOpen(const std::string& caption,
                                              const std::string& filter) override;
  std::optional<std::string> chooseFileToSave(const std::string& caption,
                                              const std::string& filter,
                                              const std::string& name) override;

  // --- Audio (memory_audio.cpp) ----------------------------------------------------------
  std::uint32_t waveOutGetVolume() override { return Volume; }
  void waveOutSetVolume(std::uint32_t volume) override;
  bool playWave(const std::string& image, bool loop) override;
  void stopSound() override;
  void mediaOpen(const std::string& path) override;
  void mediaPlay(bool loop, std::function<void()> onFinished) override;
  void mediaStop() override;
  void mediaClose() override;

  // --- Desktop and Screen (memory_desktop.cpp) -------------------------------------------
  bool shellOpen(const std::string& target) override {
    Log.push_back("shell open " + target + (ShellOpens ? "" : " (failed)"));
    return ShellOpens;
  }
  // Whether the desktop opens what the shell is given.
  bool ShellOpens = true;
  std::string executablePath() override { return ExecutablePath; }
  std::vector<std::string> places() override { return Places; }
  DesktopLook desktopLook() override { return Look; }
  void onDesktopLookChanged(std::function<void()> changed) override {
    LookChanged = std::move(changed);
  }
  // The desktop's look; a test changes it through setDesktopLook, which tells the program.
  DesktopLook Look;
  std::function<void()> LookChanged;
  void showLook(const platform::DesktopLook& look) override { LookShown = look; }
  platform::DesktopLook LookShown;
  void setDesktopLook(const DesktopLook& look) {
    Look = look;
    if (LookChanged) dispatch(LookChanged);
  }
  Size workArea() override { return WorkArea; }
  Size screenSize() override { return ScreenSize; }
  // Without a screen every character is taken as wide as a capital of a common sans-serif font:
  // 0.7 of the font's pixel size, bold a tenth more.
  int textWidth(const Font& font, const std::string& text) override;
  bool isBitmap(const std::string& bytes) override;

  // --- Clipboard ---------------------------------------------------------------------------
  // What the game put on the clipboard last; kept apart from Log, which the scenarios compare.
  std::string ClipboardText;
  bool setClipboardText(const std::string& text) override {
    ClipboardText = text;
    return true;
  }
  // What the game put there last in UTF-8 (ClipboardText is left as it was).
  std::string ClipboardUtf8;
  bool setClipboardUtf8(const std::string& text) override {
    ClipboardUtf8 = text;
    return true;
  }

  // --- DataFiles (memory_data_files.cpp) -------------------------------------------------
  // The player's data folder: the one a test sets, or else a fresh temporary folder made when
  // first asked for and removed with the services.
  std::string DataFolder;
  std::string dataFolder() override;
  // Under a lock of this process: threads updating at once take turns.
  std::string updateDataFile(
      const std::string& name,
      const std::function<DataFileChange(const std::optional<std::string>&)>& change) override;
  // The configuration folder, likewise: the one a test sets, or a fresh temporary one.
  std::string ConfigFolder;
  std::string configFolder() override;
  std::string updateConfigFile(
      const std::string& name,
      const std::function<DataFileChange(const std::optional<std::string>&)>& change) override;
  // The cache folder, likewise.
  std::string CacheFolder;
  std::string cacheFolder() override;
  // None unless a test gives one: the machine's own lists stay out of the tests' catalogues.
  std::string SystemWordListFolder;
  std::string systemWordListFolder() override { return SystemWordListFolder; }
  std::string localDateTime() override { return DateTime; }
  std::string DateTime = "2024-05-01 14:03";

 protected:
  void handlerFailed(const std::string& message) override { errorBox(message); }

 private:
  struct ModalClosing {
    int result;
    std::function<void(Form&)> action;
  };
  void runTimersUntil(std::uint64_t time);

  std::deque<MsgResult> answers_;
  std::deque<ModalClosing> modalClosings_;
  std::deque<std::optional<platform::Color>> colors_;
  std::deque<std::optional<Font>> fonts_;
  std::deque<std::optional<std::string>> files_;
  std::vector<Form*> visible_;
  std::vector<Timer*> timers_;  // in creation order: equal due times fire in this order
  std::map<const Timer*, std::uint64_t> due_;
  std::set<const Timer*> firing_;
  std::function<void()> mediaFinished_;
  struct TemporaryFolder {
    std::string Path;
    // `set` made when missing, or else this folder, made the first time.
    std::string Made(const std::string& set, const char* kind);
    ~TemporaryFolder();
  } ownDataFolder_, ownConfigFolder_, ownCacheFolder_;
};

}  // namespace ruzoror::platform
