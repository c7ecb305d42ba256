#pragma once
// How a request to end the game meets the game in play. A request while no
// handler runs ends the game at once. A request that arrives inside a handler
// (in one of its yields, or seen by the platform during an animation) lets that
// handler finish at once, without further frames or sounds, and the game ends
// when the outermost handler returns: the spin it was playing is settled first.

#include "machine/ending_underway.h"

namespace zibor {

struct Machine;

// The exit menu, the close box, a termination signal.
void RequestEnding(Machine& m);

// Runs a handler of the main window (a command, a key, a timer tick). When the
// outermost one returns and an ending was asked for meanwhile, the game ends.
template <typename Handler>
void RunHandler(Machine& m, Handler&& handler);

// Ends the game now, whatever runs: used only when nothing can be returned to.
void EndGameNow(Machine& m);

namespace detail {
void EnterHandler(Machine& m);
void LeaveHandler(Machine& m);
}  // namespace detail

template <typename Handler>
void RunHandler(Machine& m, Handler&& handler) {
  detail::EnterHandler(m);
  try {
    handler();
  } catch (...) {
    detail::LeaveHandler(m);
    throw;
  }
  detail::LeaveHandler(m);
}

}  // namespace zibor
