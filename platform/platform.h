#pragma once
// The one door between the game's rules and the outside world. The core reaches
// time, randomness, sound, messages, resources and the display only through here:
// QtPlatform drives a real desktop, VirtualPlatform a clock and a script for tests.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "platform/display_mode.h"

namespace zibor {

// The five timers of the main window.
enum class TimerId { Timer1, Timer2, Timer4, Timerrespin, Timerwincounter };
inline constexpr int kTimerCount = 5;

enum class MessageIcon { None, Information };

// The bytes of a resource compiled into the program: a read-only view, valid for
// as long as the platform that handed it out.
using ResourceBytes = std::span<const std::uint8_t>;

class Platform {
 public:
  virtual ~Platform() = default;

  // Time. Pause redraws first, then blocks without handling any event until
  // its due time. Pacing rule: pauses that follow one another with only drawing
  // between them are a schedule, each due ms after the due time of the one
  // before (the first, ms after it is asked), so drawing time does not add up
  // over an animation; a pause whose due time has passed ends at once, and the
  // schedule goes on from then. Handling events (Yield, a timer tick, a message
  // box) starts a new schedule. On virtual time every pause is exactly ms.
  // Yield handles the events that are pending, once (timers among them).
  // YieldBetweenFrames is the yield of an animation that lets events in between
  // its frames (the gamble's ball): whatever runs in it starts a schedule of its
  // own, and the frames keep theirs across it unless something handled there
  // paused, ticked or showed a message box.
  virtual void Pause(int ms) = 0;
  virtual void Yield() = 0;
  virtual void YieldBetweenFrames() { Yield(); }
  // Brings every window up to date with its form model and paints it now.
  virtual void Redraw() = 0;

  // Timers. Arm (re)starts the countdown of a timer at the interval given;
  // Disarm stops it. The platform calls the tick handler set here.
  virtual void ArmTimer(TimerId id, int intervalMs) = 0;
  virtual void DisarmTimer(TimerId id) = 0;
  virtual void SetTimerHandler(std::function<void(TimerId)> onTick) = 0;

  // Randomness: 64 uniform bits per call.
  virtual std::uint64_t RandomBits() = 0;

  // Sound: one wave at a time; a new request cuts the one playing. The wave is
  // played where it lies (a resource), never copied.
  virtual void PlayWave(ResourceBytes wave, bool looped) = 0;
  virtual void StopWave() = 0;

  // A resource compiled into the program, or nothing when it is missing. Asking
  // twice gives the same bytes; nothing is copied for the asking.
  virtual std::optional<ResourceBytes> LoadResource(const std::string& name, const std::string& type) = 0;

  // A message box with one OK button; returns when it is closed.
  virtual void ShowMessage(const std::string& title, const std::string& text, MessageIcon icon) = 0;
  // A message the player must not miss as the game ends (a save that failed).
  // A desktop writes it to the standard error as one line, always, and shows it
  // as ShowMessage does while it has a display: then the box waits for the
  // player, also when a signal asked the game to end (for a few seconds at most).
  virtual void ShowEndingMessage(const std::string& title, const std::string& text, MessageIcon icon) {
    ShowMessage(title, text, icon);
  }

  // The desktop's logical pixels per inch.
  virtual int DesktopDpi() = 0;

  // Display modes: enumerate mode `index` of the current display into `mode`
  // (false when there is no such mode, leaving `mode` untouched) and request a change.
  virtual bool EnumDisplaySettings(int index, DisplayModeRecord& mode) = 0;
  virtual void ChangeDisplaySettings(const DisplayModeRecord& mode) = 0;

  // Whether the game has been asked to end (a termination signal, the display
  // gone) or a close request is waiting. Cheap enough to ask before every frame
  // of an animation, so a pause that handles no events still lets the game end
  // within a frame. Looking may hand a waiting close request to the game as its
  // usual command; it handles no input, timer or other request.
  virtual bool EndingRequested() = 0;

  // Ends the program at once: no further handler runs.
  virtual void Quit() = 0;
};

}  // namespace zibor
