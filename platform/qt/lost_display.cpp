#include "platform/qt/lost_display.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QMessageBox>

#include <X11/Xlib.h>
#include <glib.h>
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>

namespace zibor {
namespace {

std::function<void()> askToEnd;
std::function<void()> endNow;
bool asked = false;
bool endingNow = false;
bool atExitInstalled = false;
xcb_connection_t* watched = nullptr;
GSource* watch = nullptr;

[[noreturn]] void EndNow() {
  // A second failure on the way out (another connection breaking) ends at
  // once: the record was written before anything else touched the display.
  if (!endingNow && endNow) {
    endingNow = true;
    endNow();
  }
  std::fflush(nullptr);
  std::_Exit(0);
}

// Qt's exit(1) after its connection broke, when the event loop did not see it
// first: the game closes as it would at its close box. Any other exit is left alone.
void AtExit() {
  if (!endingNow && DisplayConnectionBroken()) EndNow();
}

int OnIoError(Display*) { EndNow(); }

// No one can answer a message box any more, and the handler that showed it
// must return for the game to end.
void CloseMessageBoxes() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    auto* box = qobject_cast<QMessageBox*>(widget);
    if (box != nullptr && box->isVisible()) box->done(QMessageBox::Ok);
  }
}

bool Broken() { return watched != nullptr && xcb_connection_has_error(watched) != 0; }

// A glib source served before Qt's: while the connection is broken it stays
// ready and holds back the rest of the loop (Qt's exit(1) among it) until the
// game has ended.
gboolean PrepareWatch(GSource*, gint* timeout) {
  *timeout = -1;
  return Broken() ? TRUE : FALSE;
}
gboolean CheckWatch(GSource*) { return Broken() ? TRUE : FALSE; }
gboolean OnBroken(GSource*, GSourceFunc, gpointer) {
  CloseMessageBoxes();
  if (!asked && askToEnd) {
    asked = true;
    askToEnd();
  }
  return G_SOURCE_CONTINUE;
}
GSourceFuncs watchFuncs = {PrepareWatch, CheckWatch, OnBroken, nullptr, nullptr, nullptr};

void WatchInEventLoop() {
  QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
  // Qt's glib loop on the main thread runs the default context.
  if (watch != nullptr || dispatcher == nullptr || !dispatcher->inherits("QEventDispatcherGlib")) return;
  watch = g_source_new(&watchFuncs, sizeof(GSource));
  g_source_set_priority(watch, G_PRIORITY_HIGH);
  g_source_attach(watch, g_main_context_default());
}

}  // namespace

bool DisplayConnectionBroken() {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
  return connection != nullptr && xcb_connection_has_error(connection) != 0;
}

void CatchLostDisplay(std::function<void()> onLost, std::function<void()> endGameNow) {
  askToEnd = std::move(onLost);
  endNow = std::move(endGameNow);
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  watched = x11 ? x11->connection() : nullptr;
  if (watched != nullptr) WatchInEventLoop();
  if (!atExitInstalled) {
    atExitInstalled = true;
    std::atexit(AtExit);
  }
  // Replaces Qt's handler, which would end the program with exit(1).
  XSetIOErrorHandler(OnIoError);
}

}  // namespace zibor
