// A program folder of its own and the program started on the in-memory platform.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/main_form.h"
#include "game/options_form.h"
#include "game/program.h"
#include "platform/files.h"
#include "platform/memory/memory_services.h"

namespace ruzoror::testing {

// A 1 x 1 bitmap picture, as the splash and background files are.
inline std::string bitmap(char colour = '\x40') {
  std::string bmp("BM\x3A\0\0\0\0\0\0\0\x36\0\0\0\x28\0\0\0\x01\0\0\0\x01\0\0\0\x01\0\x18\0", 30);
  bmp += std::string(24, '\0');
  bmp += std::string{colour, colour, colour, '\0'};
  return bmp;
}

// Words of every length the formats use, `perLength` of each, of letters drawn at random.
inline std::string AllLengthsList(int perLength) {
  std::string text = "; " + std::string(1000, '=') + "\r\n";
  unsigned state = 12345;
  for (int length : {4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 20, 25}) {
    for (int i = 0; i < perLength; ++i) {
      std::string word;
      for (int k = 0; k < length; ++k) {
        state = state * 1103515245u + 12345u;
        word += static_cast<char>('a' + (state >> 16) % 26);
      }
      text += word + "=[N] a word of " + std::to_string(length) + " letters\r\n";
    }
  }
  return text;
}

class ProgramFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() /
          ("ruzoror-" +
           std::string(::testing::UnitTest::GetInstance()->current_test_suite()->name()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "ty");
    for (int i = 1; i <= 5; ++i) put("ty/splash" + std::to_string(i) + ".bmp", bitmap());
    services.ExecutablePath = (dir / "ruzoror").string();
    services.Volume = 0xC000;
  }
  void TearDown() override {
    program.reset();
    std::filesystem::remove_all(dir);
  }

  void put(const std::string& name, const std::string& bytes) {
    std::filesystem::create_directories((dir / name).parent_path());
    platform::writeFile((dir / name).string(), bytes);
  }

  game::Program& start() {
    program = std::make_unique<game::Program>(services);
    program->Start();
    program->ShowMainWindow();
    return *program;
  }

  game::TfrmMain& main() { return *program->frmMain; }
  game::Tfo& fo() { return *program->fo; }

  bool key(int shortCut) {
    bool handled = false;
    services.dispatch([&] { handled = main().KeyDown(shortCut); });
    return handled;
  }

  std::vector<std::string> takeLog() { return std::exchange(services.Log, {}); }

  std::filesystem::path dir;
  platform::MemoryServices services;
  std::unique_ptr<game::Program> program;
};

}  // namespace ruzoror::testing
