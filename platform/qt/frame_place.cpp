#include "platform/qt/frame_place.h"

#include <QWidget>
#include <QWindow>

namespace zibor {

void PlaceFrame(QWidget* window, QPoint corner) {
  QWindow* handle = window->windowHandle();
  if (handle == nullptr || !window->testAttribute(Qt::WA_WState_Created)) {
    // Never shown: Qt places a new window by its frame already.
    window->move(corner);
    return;
  }
  if (!window->isVisible()) {
    // A window manager's frame is not known before it is shown again: the
    // window is made anew, and placed as a new one is, by its frame.
    handle->destroy();
    window->move(corner);
    return;
  }
  handle->setFramePosition(corner);
}

}  // namespace zibor
