/*
 * Computes each pause's due time from the last one and counts every pause and restart, so Resume
 * can tell whether anything paused or restarted while the schedule was held.
 */
#include "platform/pause_schedule.h"

#include <algorithm>

namespace zibor {

std::int64_t PauseSchedule::Due(std::int64_t nowNs, int ms) {
  const std::int64_t length = std::int64_t{std::max(ms, 0)} * 1'000'000;
  // With a last due time of 100 ms, a 16 ms pause asked at 110 ms ends at 116 ms; asked at 130 ms,
  // it ends at once.
  const std::int64_t due = lastDue_ ? std::max(*lastDue_ + length, nowNs) : nowNs + length;
  lastDue_ = due;
  ++uses_;
  return due;
}

PauseSchedule::Held PauseSchedule::Hold() {
  const Held held{lastDue_, uses_};
  lastDue_.reset();
  return held;
}

void PauseSchedule::Resume(const Held& held) {
  if (uses_ == held.uses)
    lastDue_ = held.lastDue;
  else
    Restart();
}

}  // namespace zibor
