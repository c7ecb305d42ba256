#pragma once
// Looking at a real X display as a player's window manager would: find a
// top-level window by its caption and ask it to close (WM_DELETE_WINDOW).

#include <X11/Xlib.h>

#include <chrono>
#include <optional>
#include <string>

namespace zibor::e2e {

class XConnection {
 public:
  explicit XConnection(const std::string& display);
  ~XConnection();
  XConnection(const XConnection&) = delete;
  XConnection& operator=(const XConnection&) = delete;
  bool Open() const { return display_ != nullptr; }
  ::Display* Raw() const { return display_; }

  struct Found {
    Window window;
    std::string caption;
  };
  // The first window whose caption starts with `prefix`, waiting up to `limit`.
  std::optional<Found> WaitForWindow(const std::string& prefix, std::chrono::milliseconds limit);
  // Sends the close request a window manager sends for the close box.
  void RequestClose(Window window);

 private:
  ::Display* display_ = nullptr;
};

}  // namespace zibor::e2e
