// The options dialog "Ruzoror Options": its controls are the settings of a round.
#pragma once

#include "platform/controls.h"
#include "platform/form.h"

namespace ruzoror::game {

class Program;

namespace modalResults {
constexpr int NewCells = 4;
}

class Tfo : public platform::Form {
 public:
  explicit Tfo(Program& program);

  platform::Button OK{"OK", this};
  platform::Button bNewWords{"bNewWords", this};
};

}  // namespace ruzoror::game
