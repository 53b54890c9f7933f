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
    return static_cast<int>(
        (static_cast<std::uint64_t>(engine_()) * static_cast<std::uint64_t>(n)) >> 32);
  }

  // A uniform integer 0..n-1 for counts beyond the range of int; 0 when n is 0.
  std::uint64_t below(std::uint64_t n) {
    if (n == 0) return 0;
    if (n <= 0xFFFFFFFFull) return (static_cast<std::uint64_t>(engine_()) * n) >> 32;
    const std::uint64_t wide = static_cast<std::uint64_t>(engine_()) << 32 | engine_();
    return wide % n;
  }

 private:
  std::mt19937 engine_{5489u};
};

}  // namespace ruzoror::platform
