// A short, stable fingerprint of bytes (32-bit FNV-1a): the same on every machine and in every
// build, for names made from content (a list's name in a board code, records copied without a
// home's name). Not a guard against anyone who means harm.
#pragma once

#include <cstdint>
#include <string_view>

namespace ruzoror::game {

inline std::uint32_t Fingerprint(std::string_view bytes) {
  std::uint32_t hash = 2166136261u;
  for (const unsigned char c : bytes) hash = (hash ^ c) * 16777619u;
  return hash;
}

}  // namespace ruzoror::game
