// The program as a whole: the start-up step, the six windows in their order of creation, and
// the state every window reaches (the random generator, the program folder).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/kept_settings.h"
#include "platform/random.h"
#include "platform/services.h"

namespace ruzoror::platform {
class Form;
}

namespace ruzoror::game {

class TfrmMain;
class TfrmAbout;
class Tfo;
class TfrmBG;
class TfrmNews;
class TfrmStyle;
class TfrmHelp;
class TfrmHonorRoll;
class TfrmStory;

inline constexpr const char* ApplicationTitle = "Ruzoror";

// The folder part of the executable's path followed by exactly one separator.
std::string ProgramDirOf(const std::string& executablePath);

class Program {
 public:
  explicit Program(platform::Services& services);
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // Everything before the message loop but the showing of the main window: the application
  // title, the start-up step, and the six windows created once, in order.
  void Start();
  // Shows the main window: the splash sequence runs first, then its first activation.
  void ShowMainWindow();

  // The window layer every window is shown through.
  platform::Dialogs& dialogs() const { return services_; }
  platform::DataFiles& dataFiles() const { return services_; }
  platform::Screen& screen() const { return services_; }

  platform::Random Random;
  // The player's choices: what every window shows and changes, and what is remembered.
  PlayerSettings Settings;
  std::string ProgramDir;
  // Where the program's own files go (the background picture, the sound folder's conversions):
  // the program folder when it can be written, as in a build or a copied folder; the user's data
  // folder when it cannot, as when installed. Ends in a separator.
  std::string WriteDir;
  // The folders `relative` ("sound/") is read from: WriteDir's first, then the program
  // folder's, or the program folder's alone when the two are one.
  std::vector<std::string> ReadDirs(const std::string& relative) const;

  std::unique_ptr<TfrmMain> frmMain;
  std::unique_ptr<TfrmAbout> frmAbout;
  std::unique_ptr<Tfo> fo;
  std::unique_ptr<TfrmBG> frmBG;
  std::unique_ptr<TfrmNews> frmNews;
  std::unique_ptr<TfrmStyle> frmStyle;

  // The help page's own window, made the first time it is needed (and then in Forms too).
  TfrmHelp& HelpWindow();
  std::unique_ptr<TfrmHelp> frmHelp;
  // The records' windows, likewise made when first needed.
  TfrmHonorRoll& HonorRollWindow();
  TfrmStory& StoryWindow();
  std::unique_ptr<TfrmHonorRoll> frmHonorRoll;
  std::unique_ptr<TfrmStory> frmStory;

  // The windows in the order they were created: the six made at start, then any made later.
  std::vector<platform::Form*> Forms;

 private:
  void StartupStep();

  // The platform: each window is handed the roles it uses as it is made, and reaches no other.
  platform::Services& services_;
};

}  // namespace ruzoror::game
