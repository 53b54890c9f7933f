#include "game/program.h"

#include "game/about_form.h"
#include "game/background_form.h"
#include "game/help_form.h"
#include "game/honor_roll_form.h"
#include "game/main_form.h"
#include "game/news_form.h"
#include "game/options_form.h"
#include "game/story_form.h"
#include "game/style_form.h"
#include "platform/files.h"

namespace ruzoror::game {

std::string ProgramDirOf(const std::string& executablePath) {
  std::string folder = executablePath.substr(0, executablePath.find_last_of('/') + 1);
  while (!folder.empty() && folder.back() == '/') folder.pop_back();
  return folder + "/";
}

Program::Program(platform::Services& services) : services_(services) {}

// The windows go in the reverse order of their creation.
Program::~Program() {
  frmStory.reset();
  frmHonorRoll.reset();
  frmHelp.reset();
  frmStyle.reset();
  frmNews.reset();
  frmBG.reset();
  fo.reset();
  frmAbout.reset();
  frmMain.reset();
}

void Program::Start() {
  services_.Application.Title = ApplicationTitle;
  StartupStep();

  frmMain = std::make_unique<TfrmMain>(*this, services_);
  frmMain->FormCreate();
  Forms.push_back(frmMain.get());
  frmAbout = std::make_unique<TfrmAbout>(*this, services_);
  Forms.push_back(frmAbout.get());
  fo = std::make_unique<Tfo>(*this, services_, services_);
  frmMain->Sounds.Attach(*fo);
  // A missing sound folder is reported and the program goes on without those sounds.
  services_.dispatch([this] { fo->FormCreate(); });
  Forms.push_back(fo.get());
  frmBG = std::make_unique<TfrmBG>(*this, services_, services_);
  Forms.push_back(frmBG.get());
  frmNews = std::make_unique<TfrmNews>(services_);
  Forms.push_back(frmNews.get());
  frmStyle = std::make_unique<TfrmStyle>(*this);
  Forms.push_back(frmStyle.get());
}

TfrmHelp& Program::HelpWindow() {
  if (!frmHelp) {
    frmHelp = std::make_unique<TfrmHelp>(services_);
    Forms.push_back(frmHelp.get());
  }
  return *frmHelp;
}

TfrmHonorRoll& Program::HonorRollWindow() {
  if (!frmHonorRoll) {
    frmHonorRoll = std::make_unique<TfrmHonorRoll>(*this, services_);
    Forms.push_back(frmHonorRoll.get());
  }
  return *frmHonorRoll;
}

TfrmStory& Program::StoryWindow() {
  if (!frmStory) {
    frmStory = std::make_unique<TfrmStory>(services_);
    Forms.push_back(frmStory.get());
  }
  return *frmStory;
}

void Program::StartupStep() {
  Random.seed(services_.clockSeed());
  services_.Application.HintHidePause = 7000;
  ProgramDir = ProgramDirOf(services_.executablePath());
  WriteDir = ProgramDir;
  if (!platform::folderWritable(ProgramDir)) {
    // Without a data folder the writes go on being tried where the program is, and each one
    // that fails says why.
    try {
      WriteDir = services_.dataFolder() + "/";
    } catch (const platform::FileError&) {
    }
  }
}

std::vector<std::string> Program::ReadDirs(const std::string& relative) const {
  std::vector<std::string> folders;
  if (WriteDir != ProgramDir) folders.push_back(platform::resolveIgnoringCase(WriteDir, relative));
  folders.push_back(platform::resolveIgnoringCase(ProgramDir, relative));
  return folders;
}

void Program::ShowMainWindow() {
  // Both are events of the main window: an error in them is shown, and the program goes on.
  services_.dispatch([this] { frmMain->Show(); });
  // The main window is the active window once it is on the screen.
  services_.dispatch([this] { frmMain->FormActivate(); });
}

}  // namespace ruzoror::game
