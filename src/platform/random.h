// The program's one random generator, seeded once at start-up.
#pragma once

#include <cstdint>
#include <random>

namespace ruzoror::platform {

class Random {
 public:
  void seed(std::uint32_t seed) { engine_.seed(seed); }
  // A uniform integer 0..n-1; 0 when n is 0 or less.
  int operator()(int n) {
    if (n <= 0) return 0;
    return static_cast<int>((static_cast<std::uint64_t>(engine_()) * static_cast<std::uint64_t>(n)) >> 32);
  }

 private:
  std::mt19937 engine_{5489u};
};

}  // namespace ruzoror::platform
