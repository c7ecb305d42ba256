#pragma once
// The platform on a real desktop: precise Qt timers, synchronous repaints and
// sleeps kept to a schedule (see pause_schedule.h), the event loop, message boxes, the program's resources, and the
// desktop's real DPI.

#include <QObject>
#include <QByteArray>
#include <QTimer>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/pause_schedule.h"
#include "platform/platform.h"
#include "platform/qt/close_watch.h"
#include "platform/qt/pulse_sound_output.h"
#include "platform/qt/xrandr_display.h"
#include "platform/random_source.h"

namespace zibor {

class QtPlatform : public QObject, public Platform {
 public:
  QtPlatform();
  ~QtPlatform() override;

  // Brings the windows up to date with their form models and paints them now.
  void SetRedrawHook(std::function<void()> hook) { redraw_ = std::move(hook); }
  // Runs just before the program ends (the display layer says goodbye here).
  void AddQuitHook(std::function<void()> hook) { quitHooks_.push_back(std::move(hook)); }
  // Sound requests are taken but not yet fed to the sound server until released
  // (see PulseSoundOutput::Hold): the game holds them until its first frame is up.
  void HoldSound() { sound_.Hold(); }
  void ReleaseSound() { sound_.Release(); }
  // Sees the input held back while an animation looks for the close box (see CloseWatch).
  void SetHeldInputPeek(std::function<void(QObject*, const QEvent&)> peek) { closeWatch_.SetPeek(std::move(peek)); }

  void Pause(int ms) override;
  void Yield() override;
  void YieldBetweenFrames() override;
  void Redraw() override;
  void ArmTimer(TimerId id, int intervalMs) override;
  void DisarmTimer(TimerId id) override;
  void SetTimerHandler(std::function<void(TimerId)> onTick) override { onTick_ = std::move(onTick); }
  std::uint64_t RandomBits() override;
  void PlayWave(ResourceBytes wave, bool looped) override;
  void StopWave() override;
  std::optional<ResourceBytes> LoadResource(const std::string& name, const std::string& type) override;
  void ShowMessage(const std::string& title, const std::string& text, MessageIcon icon) override;
  void ShowEndingMessage(const std::string& title, const std::string& text, MessageIcon icon) override;
  int DesktopDpi() override;
  bool EndingRequested() override;
  bool EnumDisplaySettings(int index, DisplayModeRecord& mode) override;
  void ChangeDisplaySettings(const DisplayModeRecord& mode) override;
  void Quit() override;

 private:
  // A message box that waits for the player until `closeNow` holds (asked every few ms).
  void RunMessageBox(const std::string& title, const std::string& text, MessageIcon icon,
                     const std::function<bool()>& closeNow);
  // Paints what the form models say, then handles the pending events once.
  void HandlePendingEvents();

  std::array<QTimer, kTimerCount> timers_;
  std::function<void(TimerId)> onTick_;
  PauseSchedule schedule_;
  std::function<void()> redraw_;
  std::vector<std::function<void()>> quitHooks_;
  CloseWatch closeWatch_;
  RandomSource random_;
  // Resources that were stored packed, unpacked once for as long as the platform
  // lives (before the sound output, which may be playing from them as it goes).
  std::map<std::string, QByteArray> unpacked_;
  // Display modes of the X server Qt shows the game on; opened at the first call.
  XrandrDisplay* Modes();
  std::unique_ptr<XrandrDisplay> modes_;
  bool modesOpened_ = false;
  PulseSoundOutput sound_;
};

// The logical DPI the desktop asks for: Xft.dpi on X11, 96 when it is unset.
int DesktopLogicalDpi();

}  // namespace zibor
