#include "platform/qt/close_watch.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <QInputEvent>

namespace zibor {

void CloseWatch::Look() {
  QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
  if (looking_ || dispatcher == nullptr || QCoreApplication::instance() == nullptr) return;
  looking_ = true;
  QCoreApplication::instance()->installEventFilter(this);
  // One pass of the event loop serves only the kind of event that is ready
  // first, so a few passes are made while there is something to serve.
  constexpr auto kNoTimersNoSockets = QEventLoop::ExcludeSocketNotifiers | QEventLoop::X11ExcludeTimers;
  for (int pass = 0; pass < 4 && dispatcher->processEvents(kNoTimersNoSockets); ++pass) {
  }
  QCoreApplication::instance()->removeEventFilter(this);
  looking_ = false;
  for (auto& [receiver, event] : held_)
    if (receiver) QCoreApplication::postEvent(receiver, event.release());
  held_.clear();
}

bool CloseWatch::eventFilter(QObject* watched, QEvent* event) {
  // A menu's access key reaches the menu bar as a shortcut, not as input.
  const bool held = dynamic_cast<QInputEvent*>(event) != nullptr || event->type() == QEvent::Shortcut;
  if (!looking_ || !held) return false;
  held_.emplace_back(watched, event->clone());
  if (peek_) peek_(watched, *event);
  return true;
}

}  // namespace zibor
