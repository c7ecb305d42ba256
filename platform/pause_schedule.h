#pragma once
// The pacing rule of the game's pauses on a real clock. Pauses that follow one
// another with nothing but drawing in between (the frames of the reel
// animation) form a schedule: each ends at its due time, counted from the due
// time of the pause before, not from when it was asked. Drawing time and a
// sleep that overran are so taken out of the next pause instead of adding up
// over a spin. A frame that is already late is not made later: its pause ends
// at once, so it still shows for its drawing time, and the schedule goes on
// from there (no rush of short frames to catch up). Handling events, or a timer
// tick, ends the schedule: the next pause counts from when it is asked. An
// animation that lets pending events in between its frames (the gamble's ball)
// holds its schedule over them: whatever runs meanwhile starts its own, and the
// frames go on from their last due time unless something in between paused or
// ended the schedule.

#include <cstdint>
#include <optional>

namespace zibor {

class PauseSchedule {
 public:
  // When a pause of `ms` milliseconds asked at `nowNs` (a steady clock, in
  // nanoseconds) ends.
  std::int64_t Due(std::int64_t nowNs, int ms);
  // The next pause starts a new schedule.
  void Restart() {
    lastDue_.reset();
    ++uses_;
  }

  // A schedule put aside while events are handled between two frames.
  struct Held {
    std::optional<std::int64_t> lastDue;
    std::uint64_t uses;
  };
  // Puts the schedule aside: the next pause starts a new one.
  Held Hold();
  // Takes the held schedule back if nothing paused or restarted since it was
  // held; otherwise the next pause starts a new schedule.
  void Resume(const Held& held);

 private:
  std::optional<std::int64_t> lastDue_;
  std::uint64_t uses_ = 0;  // pauses and restarts so far
};

}  // namespace zibor
