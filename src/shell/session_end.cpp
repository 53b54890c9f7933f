#include "shell/session_end.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <utility>

#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>

namespace ruzoror::shell {

namespace {
// A signal handler may only write to a descriptor: the event loop reads the other end.
int signalPipe[2] = {-1, -1};

void onSignal(int) {
  const int saved = errno;
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
  errno = saved;
}
}  // namespace

void CloseWhenTheSessionEnds(std::function<void()> close) {
  auto once = std::make_shared<std::function<void()>>(std::move(close));
  auto closeOnce = [once] {
    if (!*once) return;
    const std::function<void()> run = std::exchange(*once, {});
    run();
  };
  QObject::connect(qGuiApp, &QGuiApplication::commitDataRequest, qGuiApp,
                   [closeOnce](QSessionManager&) { closeOnce(); });

  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalPipe) != 0) return;
  ::fcntl(signalPipe[1], F_SETFL, O_NONBLOCK);
  auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, qGuiApp);
  QObject::connect(notifier, &QSocketNotifier::activated, qGuiApp, [closeOnce, notifier] {
    char byte;
    [[maybe_unused]] const ssize_t read = ::read(signalPipe[0], &byte, 1);
    notifier->setEnabled(false);
    // The close was asked for once; asked again, the program ends at once, as the signal's own
    // action has it, whatever the close is doing.
    struct sigaction standard {};
    standard.sa_handler = SIG_DFL;
    sigemptyset(&standard.sa_mask);
    for (int signal : {SIGTERM, SIGHUP}) ::sigaction(signal, &standard, nullptr);
    closeOnce();
  });
  struct sigaction action {};
  action.sa_handler = onSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int signal : {SIGTERM, SIGHUP}) ::sigaction(signal, &action, nullptr);
}

}  // namespace ruzoror::shell
