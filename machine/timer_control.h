#pragma once
// A timer of the main window as the game sees it: on or off, and an interval.
// Switching it on when it is already on changes nothing; a new interval while
// it is on restarts the countdown. An interval of 0 never fires.

#include "platform/platform.h"

namespace zibor {

class TimerControl {
 public:
  TimerControl(Platform& platform, TimerId id, int intervalMs)
      : platform_(&platform), id_(id), interval_(intervalMs) {}

  bool Enabled() const { return enabled_; }
  int Interval() const { return interval_; }

  void SetEnabled(bool on) {
    if (on == enabled_) return;
    enabled_ = on;
    Apply();
  }
  void SetInterval(int ms) {
    if (ms == interval_) return;
    interval_ = ms;
    if (enabled_) Apply();
  }

 private:
  void Apply() {
    if (enabled_ && interval_ > 0)
      platform_->ArmTimer(id_, interval_);
    else
      platform_->DisarmTimer(id_);
  }

  Platform* platform_;
  TimerId id_;
  int interval_;
  bool enabled_ = false;
};

}  // namespace zibor
