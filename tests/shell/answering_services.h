// The real windows for Qt tests, with message boxes answered at once (No to a question, OK to
// the rest) and recorded, error boxes recorded, the splash waits cut short (they are tested on
// the manual clock), and the executable placed in a test's program folder.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "shell/qt_services.h"

namespace ruzoror::testing {

class AnsweringServices : public shell::QtServices {
 public:
  std::string Executable;
  // The texts of the message boxes and, prefixed "error ", of the error boxes, in order.
  std::vector<std::string> Boxes;

  platform::MsgResult messageBox(const std::string& text, const std::string&, platform::MsgKind,
                                 platform::MsgButtons buttons) override {
    Boxes.push_back(text);
    return buttons == platform::MsgButtons::YesNo ? platform::MsgResult::No
                                                  : platform::MsgResult::Ok;
  }
  void errorBox(const std::string& message) override { Boxes.push_back("error " + message); }
  void waitProcessingMessages(std::uint32_t) override { processMessages(); }
  std::string executablePath() override { return Executable; }
};

}  // namespace ruzoror::testing
