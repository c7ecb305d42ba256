#pragma once
// How a request to end the game meets the game in play. A request while no
// handler runs ends the game at once. A request that arrives inside a handler
// (in one of its yields, or seen by the platform during an animation) lets that
// handler finish at once, without further frames or sounds, and the game ends
// when the outermost handler returns: the spin it was playing is settled first.

namespace zibor {

struct Machine;

// The exit menu, the close box, a termination signal.
void RequestEnding(Machine& m);

// Whether the game is ending; asks the platform too, so a signal or a close box
// during an animation is noticed within a frame.
bool EndingUnderway(Machine& m);

// A pause of an animation, skipped once the game is ending.
void PauseUnlessEnding(Machine& m, int ms);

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
