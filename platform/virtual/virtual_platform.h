#pragma once
// The platform the tests play on: a virtual clock in milliseconds, random
// numbers from a script, and a record of every sound, message, redraw, pause and
// display call. A pause advances the clock and fires nothing; a yield, and
// RunFor, fire the timers that are due, in time order, each at most once per
// due time, as a desktop event loop would.

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/platform.h"
#include "platform/random_source.h"

namespace zibor {

struct RecordedWave {
  const std::uint8_t* wave;  // where the bytes asked for lie (the machine holds a view of them)
  bool looped;
  std::int64_t atMs;
};

struct RecordedMessage {
  std::string title, text;
  MessageIcon icon;
};

class VirtualPlatform : public Platform {
 public:
  VirtualPlatform();

  // --- The seam ---
  void Pause(int ms) override;
  void Yield() override;
  // Counted, then a yield like any other: virtual time keeps every pause exact.
  void YieldBetweenFrames() override {
    ++frameYieldCount;
    Yield();
  }
  void Redraw() override;
  void ArmTimer(TimerId id, int intervalMs) override;
  void DisarmTimer(TimerId id) override;
  void SetTimerHandler(std::function<void(TimerId)> onTick) override;
  std::uint64_t RandomBits() override;
  void PlayWave(ResourceBytes wave, bool looped) override;
  void StopWave() override;
  std::optional<ResourceBytes> LoadResource(const std::string& name, const std::string& type) override;
  void ShowMessage(const std::string& title, const std::string& text, MessageIcon icon) override;
  // Shown as any message, and its line kept in `errorLines` as a desktop writes it.
  void ShowEndingMessage(const std::string& title, const std::string& text, MessageIcon icon) override;
  int DesktopDpi() override { return dpi; }
  bool EnumDisplaySettings(int index, DisplayModeRecord& mode) override;
  void ChangeDisplaySettings(const DisplayModeRecord& mode) override;
  bool EndingRequested() override {
    ++endingChecks;
    return endingRequested;
  }
  void Quit() override { ++quitCount; }

  // --- Driving the clock ---
  std::int64_t Now() const { return nowMs_; }
  // Advances the clock by ms, firing due timers in time order on the way.
  void RunFor(std::int64_t ms);
  bool TimerArmed(TimerId id) const { return timers_[Slot(id)].armed; }
  std::int64_t TimerDue(TimerId id) const { return timers_[Slot(id)].due; }

  // --- Scripts ---
  // Raw 64-bit words handed out by RandomBits before the seeded generator takes over.
  // A word w drawn as a choice among n gives w % n, so the word s - 1 picks choice s.
  void ScriptRandom(std::initializer_list<std::uint64_t> words);
  // "The reels stop at 1, 9, 1, 7, 9": one word per reel, stop s scripted as s - 1.
  void ScriptStops(std::initializer_list<int> stops);
  void SeedRandom(std::uint64_t seed) { generator_ = RandomSource(seed); }
  std::size_t ScriptedRandomLeft() const { return script_.size(); }

  // Resources the program "contains", by name. LoadResource hands out views of
  // these bytes: a test that changes or clears them loads the sounds again.
  std::vector<std::pair<std::string, std::vector<std::uint8_t>>> resources;
  // Display modes the screen offers, in enumeration order.
  std::vector<DisplayModeRecord> displayModes;

  // --- Records ---
  int dpi = 96;
  int quitCount = 0;
  // What EndingRequested answers (a signal or a lost display), and how often it was asked.
  bool endingRequested = false;
  int endingChecks = 0;
  int redrawCount = 0;
  int yieldCount = 0;
  int frameYieldCount = 0;  // the yields among them made between an animation's frames
  std::vector<int> pauses;                       // every pause, in ms, in order
  std::vector<RecordedWave> waves;               // every play request
  int stopWaveCount = 0;
  std::vector<RecordedMessage> messages;
  std::vector<std::string> errorLines;            // what a desktop writes to the standard error
  std::vector<DisplayModeRecord> displayChanges;
  std::vector<std::string> events;               // one line per call, in order: "pause 20", "play", "stop", "tick Timer1", "yield", "redraw"
  bool recordEvents = true;
  // Called at every redraw (before it is recorded), so a test can look at a frame.
  std::function<void()> onRedraw;
  // What a message box does when shown (a test can answer or look).
  std::function<void(const RecordedMessage&)> onMessage;

 private:
  struct VirtualTimer {
    bool armed = false;
    int interval = 0;
    std::int64_t due = 0;
  };
  static std::size_t Slot(TimerId id) { return static_cast<std::size_t>(id); }
  void Note(std::string line);
  // Fires every timer due at or before `until`, in due-time order; returns when none is due.
  void FireDue(std::int64_t until, bool advanceClock);

  std::int64_t nowMs_ = 0;
  std::array<VirtualTimer, kTimerCount> timers_{};
  std::function<void(TimerId)> onTick_;
  std::deque<std::uint64_t> script_;
  RandomSource generator_{0x5EEDF00DULL};
};

const char* TimerName(TimerId id);

}  // namespace zibor
