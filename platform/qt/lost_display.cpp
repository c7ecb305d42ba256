#include "platform/qt/lost_display.h"

#include <QGuiApplication>

#include <X11/Xlib.h>
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>

namespace zibor {
namespace {

std::function<void()> lost;
bool closing = false;
bool atExitInstalled = false;

[[noreturn]] void CloseForLostDisplay() {
  // A second failure on the way out (another connection breaking) ends at
  // once: the record was written before anything else touched the display.
  if (!closing && lost) {
    closing = true;
    lost();
  }
  std::fflush(nullptr);
  std::_Exit(0);
}

// Qt's exit(1) after its connection broke: the game closes as it would at its
// close box. Any other exit is left alone.
void AtExit() {
  if (!closing && DisplayConnectionBroken()) CloseForLostDisplay();
}

int OnIoError(Display*) { CloseForLostDisplay(); }

}  // namespace

bool DisplayConnectionBroken() {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
  return connection != nullptr && xcb_connection_has_error(connection) != 0;
}

void CatchLostDisplay(std::function<void()> onLost) {
  lost = std::move(onLost);
  if (!atExitInstalled) {
    atExitInstalled = true;
    std::atexit(AtExit);
  }
  // Replaces Qt's handler, which would end the program with exit(1).
  XSetIOErrorHandler(OnIoError);
}

}  // namespace zibor
