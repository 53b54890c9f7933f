// The round model as the game's windows use it: its cells, rating, story and operations are the
// rules' own, named here as the game names them.
#pragma once

#include "rules/board_model.h"
#include "rules/round_story.h"

namespace ruzoror::game {
using namespace ruzoror::rules;
}  // namespace ruzoror::game
