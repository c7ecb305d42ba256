#include "platform/qt/frame_handover.h"

#include <QApplication>
#include <QBackingStore>
#include <QGuiApplication>
#include <QVariant>

namespace zibor {
namespace {

constexpr char kHandover[] = "zibor-frame-handover";

}  // namespace

void MarkFrameHandover(QWidget& window) { window.setProperty(kHandover, true); }

// On X11 a flushed frame is read by the server from memory shared with the
// window's backing store. Before painting there again, Qt makes sure the
// server is done with it: a round trip at the start of each frame, waiting on
// the server. Opening the store for painting and closing it again, with
// nothing painted, makes that wait here, at the start of a pause that sleeps
// anyway; the next frame then starts at once. Only opaque windows qualify
// (opening a translucent store clears it), and only those that never scroll
// (the open drops what the server scrolled).
void AwaitFramesTaken() {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (!window->isVisible() || !window->property(kHandover).toBool() ||
        window->testAttribute(Qt::WA_TranslucentBackground))
      continue;
    QBackingStore* store = window->backingStore();
    if (store == nullptr) continue;
    store->beginPaint(QRegion(QRect(QPoint(), store->size())));
    store->endPaint();
  }
}

}  // namespace zibor
