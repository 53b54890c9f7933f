// Any bytes as the Honor Roll file: the reader either takes them as records that write back and
// read again to the same, or refuses them as damaged or newer, never crashing, overflowing or
// running out of stack. Records it takes must also take a round added to them.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "game/honor_roll.h"

using namespace ruzoror::game;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  HonorRoll roll;
  try {
    roll = RecordsFromJson(bytes);
  } catch (const RecordsError&) {
    return 0;
  }
  // What was taken writes back to a file that reads the same.
  const std::string written = RecordsToJson(roll);
  if (RecordsToJson(RecordsFromJson(written)) != written) std::abort();
  RoundRecord round;
  round.Format = "4 letters: 1-2-1";
  round.Words = 10;
  round.Rating = 50;
  round.Outcome = RoundOutcome::Won;
  roll.Add(round);
  RecordsFromJson(RecordsToJson(roll));
  return 0;
}
