/*
 * Implements the test platform by recording each call and keeping a millisecond clock that only
 * moves when asked. Pauses add to the clock, while Yield and RunFor hand control to FireDue.
 * FireDue repeatedly picks the earliest armed timer due by a limit, reschedules it from the
 * current clock and calls the tick handler. Random words come first from a queue a test fills,
 * then from a seeded generator. Note adds a line to the event log only while recording is on.
 */
#include "platform/virtual/virtual_platform.h"

#include <limits>

#include "platform/message_line.h"

namespace zibor {

const char* TimerName(TimerId id) {
  switch (id) {
    case TimerId::Timer1: return "Timer1";
    case TimerId::Timer2: return "Timer2";
    case TimerId::Timer4: return "Timer4";
    case TimerId::Timerrespin: return "Timerrespin";
    case TimerId::Timerwincounter: return "Timerwincounter";
  }
  // Returned for any value the switch does not name.
  return "?";
}

VirtualPlatform::VirtualPlatform() = default;

void VirtualPlatform::Note(std::string line) {
  if (recordEvents) events.push_back(std::move(line));
}

void VirtualPlatform::Pause(int ms) {
  Redraw();
  Note("pause " + std::to_string(ms));
  pauses.push_back(ms);
  // A zero or negative pause is still recorded, but it leaves the clock where it was.
  if (ms > 0) nowMs_ += ms;
}

void VirtualPlatform::Yield() {
  ++yieldCount;
  Note("yield");
  // Fires only the timers already due at the current time, and the clock does not move.
  FireDue(nowMs_, false);
}

void VirtualPlatform::Redraw() {
  if (onRedraw) onRedraw();
  ++redrawCount;
  Note("redraw");
}

// Example: at 0 with Timer1 armed every 100 ms, RunFor(250) fires it at 100 and 200 and leaves the
// clock at 250, even though nothing fires at 250.
void VirtualPlatform::RunFor(std::int64_t ms) {
  const std::int64_t until = nowMs_ + ms;
  FireDue(until, true);
  if (nowMs_ < until) nowMs_ = until;
}

void VirtualPlatform::FireDue(std::int64_t until, bool advanceClock) {
  // In a yield each timer fires at most once, however overdue it is.
  std::array<bool, kTimerCount> firedThisCall{};
  for (;;) {
    std::size_t next = kTimerCount;
    std::int64_t nextDue = std::numeric_limits<std::int64_t>::max();
    for (std::size_t i = 0; i < kTimerCount; ++i) {
      const VirtualTimer& t = timers_[i];
      // The strict comparison keeps the lowest slot among timers due at the same time, so ties
      // fire in slot order.
      if (!t.armed || t.due > until || t.due >= nextDue) continue;
      if (!advanceClock && firedThisCall[i]) continue;
      next = i;
      nextDue = t.due;
    }
    if (next == kTimerCount) return;
    // The clock never goes back. An overdue timer fires at the present time, and its next due time
    // counts from there.
    if (advanceClock && nextDue > nowMs_) nowMs_ = nextDue;
    firedThisCall[next] = true;
    VirtualTimer& t = timers_[next];
    t.due = nowMs_ + t.interval;  // the next tick counts from this one
    const auto id = static_cast<TimerId>(next);
    Note(std::string("tick ") + TimerName(id));
    if (onTick_) onTick_(id);
  }
}

void VirtualPlatform::ArmTimer(TimerId id, int intervalMs) {
  VirtualTimer& t = timers_[Slot(id)];
  t.armed = true;
  // An interval below 1 is raised to 1, so a rescheduled timer is always due later and RunFor
  // cannot fire one forever at a single instant. The note shows the interval as asked.
  t.interval = intervalMs < 1 ? 1 : intervalMs;
  t.due = nowMs_ + t.interval;
  Note(std::string("arm ") + TimerName(id) + " " + std::to_string(intervalMs));
}

void VirtualPlatform::DisarmTimer(TimerId id) {
  timers_[Slot(id)].armed = false;
  Note(std::string("disarm ") + TimerName(id));
}

void VirtualPlatform::SetTimerHandler(std::function<void(TimerId)> onTick) { onTick_ = std::move(onTick); }

std::uint64_t VirtualPlatform::RandomBits() {
  if (!script_.empty()) {
    const std::uint64_t w = script_.front();
    script_.pop_front();
    return w;
  }
  return generator_.Next();
}

void VirtualPlatform::ScriptRandom(std::initializer_list<std::uint64_t> words) {
  script_.insert(script_.end(), words.begin(), words.end());
}

void VirtualPlatform::ScriptStops(std::initializer_list<int> stops) {
  for (int s : stops) script_.push_back(static_cast<std::uint64_t>(s - 1));
}

void VirtualPlatform::PlayWave(ResourceBytes wave, bool looped) {
  waves.push_back({wave.data(), looped, nowMs_});
  Note(looped ? "play looped" : "play");
}

void VirtualPlatform::StopWave() {
  ++stopWaveCount;
  Note("stop");
}

std::optional<ResourceBytes> VirtualPlatform::LoadResource(const std::string& name, const std::string& type) {
  if (type != "WAVE") return std::nullopt;
  // The first entry with a matching name is returned. Any type other than WAVE finds nothing.
  for (const auto& [n, bytes] : resources)
    if (n == name) return ResourceBytes(bytes);
  return std::nullopt;
}

void VirtualPlatform::ShowMessage(const std::string& title, const std::string& text, MessageIcon icon) {
  messages.push_back({title, text, icon});
  // Only the text before the first carriage return goes into the event line, while the whole text
  // is kept in messages.
  Note("message " + text.substr(0, text.find('\r')));
  if (onMessage) onMessage(messages.back());
}

void VirtualPlatform::ShowEndingMessage(const std::string& title, const std::string& text, MessageIcon icon) {
  // The error line is stored before the message is shown, so an onMessage handler already sees it.
  errorLines.push_back(MessageLine(text));
  ShowMessage(title, text, icon);
}

bool VirtualPlatform::EnumDisplaySettings(int index, DisplayModeRecord& mode) {
  if (index < 0 || static_cast<std::size_t>(index) >= displayModes.size()) return false;
  mode = displayModes[static_cast<std::size_t>(index)];
  return true;
}

void VirtualPlatform::ChangeDisplaySettings(const DisplayModeRecord& mode) {
  displayChanges.push_back(mode);
  Note("display " + std::to_string(mode.dmPelsWidth) + "x" + std::to_string(mode.dmPelsHeight));
}

}  // namespace zibor
