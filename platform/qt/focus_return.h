#pragma once
// The keyboard focus among the game's windows, whatever the window manager does
// with it. A message box opened from a secondary window (about, options) gives
// the focus back to that window when it closes; and the main window, disabled
// while a secondary window is open, hands any focus it is given on to that
// window, so a player on the keyboard is never left in a window that takes no key.

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace zibor {

// The window a message box stands over: the active window while it takes input,
// else the window that last did and still can (an open secondary window), else
// none.
QWidget* MessageOwner();

// Takes a window's focus when a message box opens over it and gives it back when
// the box has closed: the window is raised and activated, its focus widget
// focused again. Nothing happens when the window is gone, hidden or disabled by then.
class FocusReturn {
 public:
  explicit FocusReturn(QWidget* window);
  ~FocusReturn();
  FocusReturn(const FocusReturn&) = delete;
  FocusReturn& operator=(const FocusReturn&) = delete;

 private:
  QPointer<QWidget> window_;
  QPointer<QWidget> focus_;
};

// Watches which window has the focus (installed once, for the application's life).
void KeepFocusOffDisabledWindows();

}  // namespace zibor
