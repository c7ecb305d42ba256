#include "game/ending.h"

#include "game/exit.h"
#include "machine/machine.h"

namespace zibor {

void RequestEnding(Machine& m) {
  // A second request (a signal after the close box) asks for nothing new.
  if (m.ending) return;
  m.ending = true;
  if (m.handlersRunning == 0) ExitGame(m);
}

void EndGameNow(Machine& m) {
  m.ending = true;
  ExitGame(m);
}

namespace detail {

void EnterHandler(Machine& m) { ++m.handlersRunning; }

void LeaveHandler(Machine& m) {
  --m.handlersRunning;
  if (m.handlersRunning == 0 && m.ending) ExitGame(m);
}

}  // namespace detail
}  // namespace zibor
