/*
 * Escapes CR, LF and tab so each log entry stays on one line (a line break becomes backslash-n);
 * every other character passes unchanged.
 */
#include "platform/memory/memory_services.h"

namespace ruzoror::platform {

std::string escaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\r')
      out += "\\r";
    else if (c == '\n')
      out += "\\n";
    else if (c == '\t')
      out += "\\t";
    else
      out += c;
  }
  return out;
}

MemoryServices::MemoryServices() = default;
MemoryServices::~MemoryServices() = default;

}  // namespace ruzoror::platform
