/*
 * Puts a stored format caption into the player's language, splitting it at " letters: " and
 * passing other captions through unchanged.
 */
#include "game/split_formats.h"

#include "platform/catalogue.h"

namespace ruzoror::game {

std::string ShownFormat(const std::string& caption) {
  static constexpr std::string_view Letters = " letters: ";
  const auto at = caption.find(Letters);
  if (at == std::string::npos) return caption;
  return i18n("%1 letters: %2", caption.substr(0, at), caption.substr(at + Letters.size()));
}

}  // namespace ruzoror::game
