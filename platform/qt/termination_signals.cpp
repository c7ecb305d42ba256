#include "platform/qt/termination_signals.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSocketNotifier>

#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

namespace zibor {
namespace {

// The self-pipe: the handler writes one byte, the event loop reads it.
int wakeRead = -1;
int wakeWrite = -1;
std::function<void()> terminate;
QPointer<QSocketNotifier> notifier;
bool terminating = false;
// Read by any thread (the message box's watch, the animations), set by the
// handler: a lock-free atomic is both safe in a handler and free of data races.
std::atomic<bool> requested{false};
static_assert(std::atomic<bool>::is_always_lock_free, "a signal handler may only touch lock-free atomics");

void NoteSignal(int) {
  requested.store(true, std::memory_order_relaxed);
  const int saved = errno;
  const char byte = 1;
  // Non-blocking: when the loop is behind, the bytes already there say enough.
  [[maybe_unused]] const ssize_t ignored = ::write(wakeWrite, &byte, 1);
  errno = saved;
}

void OnWake() {
  char bytes[64];
  while (::read(wakeRead, bytes, sizeof bytes) > 0) {
  }
  // The close path may yield to the event loop; a second signal meanwhile waits
  // for nothing more than the first already asked for.
  if (terminating || !terminate) return;
  terminating = true;
  terminate();
  terminating = false;
}

bool OpenWakePipe() {
  if (wakeRead >= 0) return true;
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) return false;
  wakeRead = ends[0];
  wakeWrite = ends[1];
  return true;
}

}  // namespace

bool TerminationRequested() { return requested.load(std::memory_order_relaxed); }

void InstallTerminationSignals(std::function<void()> onTerminate) {
  // Without an event loop to hand the signal to, the signals keep their default.
  if (!QCoreApplication::instance() || !OpenWakePipe()) return;
  terminate = std::move(onTerminate);
  if (!notifier) {
    notifier = new QSocketNotifier(wakeRead, QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier.data(), &QSocketNotifier::activated, notifier.data(), [] { OnWake(); });
  }
  struct sigaction action {};
  action.sa_handler = &NoteSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) ::sigaction(signal, &action, nullptr);
}

}  // namespace zibor
