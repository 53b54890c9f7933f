// The end of the desktop session: a desktop logging out asks the session's programs to save what
// they would lose (Qt's session management), and then, or instead, ends them with SIGTERM, or
// SIGHUP when their terminal goes. Either way the program ends as if its main window had been
// closed, so what a close keeps is kept; what it cannot keep is said on the standard error, as
// nobody is there to read a message box. A second signal ends the program at once.
#pragma once

#include <functional>

namespace ruzoror::shell {

// `close` runs in the event loop, once, when the session ends or one of those signals comes.
void CloseWhenTheSessionEnds(std::function<void()> close);

}  // namespace ruzoror::shell
