/*
 * Counts the nested modal scopes and calls OnModalWindows only when the count moves between zero
 * and one.
 */
#include "platform/dialogs.h"

namespace ruzoror::platform {

Dialogs::ModalScope::ModalScope(Dialogs& dialogs) : dialogs_(dialogs) {
  if (dialogs_.openModals_++ == 0 && dialogs_.OnModalWindows) dialogs_.OnModalWindows(true);
}

Dialogs::ModalScope::~ModalScope() {
  if (--dialogs_.openModals_ == 0 && dialogs_.OnModalWindows) dialogs_.OnModalWindows(false);
}

}  // namespace ruzoror::platform
