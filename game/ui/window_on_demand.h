#pragma once
// A secondary window (options, pay table, about) made the first time the game
// shows it, not at start-up: building one lays out its controls and loads its
// fonts, work the first frame would wait for. Until then its form model is all
// there is of it; once made, the window follows the model as usual.

#include <optional>

#include "machine/form_controls.h"

namespace zibor {

struct Machine;
class Artwork;

template <typename Window>
class WindowOnDemand {
 public:
  WindowOnDemand(const WindowControl& model, Machine& machine, const Artwork& art)
      : model_(model), machine_(machine), art_(art) {}

  void Sync() {
    if (!window_ && model_.visible) window_.emplace(machine_, art_);
    if (window_) window_->Sync();
  }
  bool Made() const { return window_.has_value(); }

 private:
  const WindowControl& model_;
  Machine& machine_;
  const Artwork& art_;
  std::optional<Window> window_;
};

}  // namespace zibor
