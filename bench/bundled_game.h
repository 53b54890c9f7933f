// The program on the in-memory platform, started from the build's program folder with its
// bundled word lists, for benchmarks of the game's own work.
#pragma once

#include <memory>
#include <string>

#include "game/main_form.h"
#include "game/options_form.h"
#include "game/program.h"
#include "platform/memory/memory_services.h"

namespace ruzoror::bench {

struct BundledGame {
  platform::MemoryServices services;
  std::unique_ptr<game::Program> program;
  BundledGame() {
    services.ExecutablePath = std::string(RUZOROR_PROGRAM_DIR) + "/ruzoror";
    program = std::make_unique<game::Program>(services);
    program->Start();
    program->ShowMainWindow();
    services.IdleStep = 0;
    services.Log.clear();
  }
  game::TfrmMain& main() { return *program->frmMain; }
  game::Tfo& fo() { return *program->fo; }
};

}  // namespace ruzoror::bench
