// The in-memory desktop and screen: fixed sizes, text measured without fonts, bitmaps told by
// their mark.
#include "platform/memory/memory_services.h"

namespace ruzoror::platform {

int MemoryServices::textWidth(const Font& font, const std::string& text) {
  const int size = font.Size > 0 ? font.Size : 11;
  const int tenths = font.Bold ? 77 : 70;
  return static_cast<int>((static_cast<long>(text.size()) * size * tenths + 99) / 100);
}

bool MemoryServices::isBitmap(const std::string& bytes) {
  return bytes.size() >= 26 && bytes[0] == 'B' && bytes[1] == 'M';
}

}  // namespace ruzoror::platform
