// A program folder of its own and the program started on the in-memory platform.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "board_notation.h"
#include "game/main_form.h"
#include "game/options_form.h"
#include "game/program.h"
#include "platform/files.h"
#include "platform/memory/memory_services.h"
#include "program_folder.h"

namespace ruzoror::testing {

// A 1 x 1 grey picture, as the splash and background files are; tests tell pictures apart by
// their shade.
inline std::string bitmap(char shade = '\x40') {
  const int level = static_cast<unsigned char>(shade);
  return solidBitmap(1, 1, platform::rgb(level, level, level));
}

class ProgramFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    folder.splashPictures(bitmap());
    put("ty/ty.htm", "<html><body><p>How to play</p></body></html>");
    services.ExecutablePath = folder.executable();
    services.Volume = 0xC000;
  }
  // The program goes before its folder does, which is made writable again to go.
  void TearDown() override {
    program.reset();
    if (readOnly_) setWritable(true);
  }

  // The program folder and its folders as installed: nobody may write in them, root included
  // (the program reads the permissions, not only what the system would allow).
  void makeReadOnly() {
    readOnly_ = true;
    setWritable(false);
  }

  void put(const std::string& name, const std::string& bytes) { folder.put(name, bytes); }

  game::Program& start() {
    program = std::make_unique<game::Program>(services);
    program->Start();
    program->ShowMainWindow();
    return *program;
  }

  game::TfrmMain& main() { return *program->frmMain; }
  game::Tfo& fo() { return *program->fo; }
  // A choice made in the settings value, as a menu or dialog would make it.
  void chooseSetting(const std::function<void(game::KeptSettings&)>& edit) {
    program->Settings.Change(edit);
  }
  // Sets a control as the player would, and runs its handler.
  static void pick(platform::SpinEdit& c, int value) {
    c.setValue(value);
    if (c.OnChange) c.OnChange();
  }
  static void pick(platform::TrackBar& c, int value) {
    c.setPosition(value);
    if (c.OnChange) c.OnChange();
  }
  static void pick(platform::CheckBox& c, bool value) {
    c.Checked = value;
    if (c.OnClick) c.OnClick();
  }
  static void pick(platform::RadioButton& c) {
    c.setChecked(true);
    if (c.OnClick) c.OnClick();
  }
  // A split format chosen without the dialog's click, which would also fix the middle cell.
  void pick(platform::RadioGroup& c, int index) {
    c.ItemIndex = index;
    chooseSetting([index](game::KeptSettings& s) { s.Round.Format = index; });
  }
  static void pick(platform::ComboBox& c, const std::string& text) {
    c.setText(text);
    if (c.OnChange) c.OnChange();
  }

  bool key(int shortCut) {
    bool handled = false;
    services.dispatch([&] { handled = main().KeyDown(shortCut); });
    return handled;
  }

  std::vector<std::string> takeLog() { return std::exchange(services.Log, {}); }
  // The message boxes shown since the last look, but the start-up question about news.
  std::vector<std::string> messages() {
    std::vector<std::string> shown;
    for (const std::string& entry : takeLog())
      if (entry.rfind("message ", 0) == 0 && entry.find("new announcements?") == std::string::npos)
        shown.push_back(entry);
    return shown;
  }

  void setWritable(bool writable) {
    namespace fs = std::filesystem;
    std::vector<fs::path> folders{dir};
    for (const auto& entry : fs::recursive_directory_iterator(dir))
      if (entry.is_directory()) folders.push_back(entry.path());
    constexpr fs::perms anyWrite = fs::perms::owner_write | fs::perms::group_write |
                                   fs::perms::others_write;
    for (const auto& path : folders) {
      if (writable)
        fs::permissions(path, fs::perms::owner_write, fs::perm_options::add);
      else
        fs::permissions(path, anyWrite, fs::perm_options::remove);
    }
  }

  bool readOnly_ = false;
  ProgramFolder folder;
  const std::filesystem::path dir = folder.path();
  platform::MemoryServices services;
  std::unique_ptr<game::Program> program;
};

}  // namespace ruzoror::testing
