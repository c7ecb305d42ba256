// What waits for the first frame of a window runs once, just after that frame
// has been painted; and once at the latest moment given when no frame comes.

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QWidget>
#include <gtest/gtest.h>

#include "platform/qt/first_frame_probe.h"
#include "tests/ui/support/qt_application.h"

namespace zibor {
namespace {

class CountingWidget : public QWidget {
 public:
  int paints = 0;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter(this).fillRect(rect(), Qt::darkRed);
    ++paints;
  }
};

// Handles events until `done` or `ms` have passed.
template <typename Done>
void HandleEventsUntil(Done done, int ms) {
  QElapsedTimer clock;
  clock.start();
  while (!done() && clock.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 10);
}

TEST(FirstFrame, RunsOnceJustAfterTheFirstPaint) {
  ui_test::EnsureQtApplication();
  CountingWidget widget;
  widget.resize(120, 80);
  int calls = 0;
  int paintsSeen = -1;
  OnFirstFrame(&widget, 10000, [&] {
    ++calls;
    paintsSeen = widget.paints;
  });
  HandleEventsUntil([] { return false; }, 100);
  EXPECT_EQ(calls, 0) << "nothing painted yet";

  widget.show();
  HandleEventsUntil([&] { return calls > 0; }, 5000);
  ASSERT_EQ(calls, 1);
  EXPECT_EQ(paintsSeen, 1) << "after the first paint, not before it";
  widget.update();
  HandleEventsUntil([&] { return widget.paints > 1; }, 2000);
  EXPECT_EQ(calls, 1) << "later frames do not run it again";
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(widget.findChildren<QObject*>(Qt::FindDirectChildrenOnly).isEmpty())
      << "the watch is gone: later events of the widget pass no filter of it";
}

TEST(FirstFrame, RunsAtTheLatestMomentWhenNoFrameComes) {
  ui_test::EnsureQtApplication();
  CountingWidget widget;  // never shown
  int calls = 0;
  OnFirstFrame(&widget, 50, [&] { ++calls; });
  HandleEventsUntil([&] { return calls > 0; }, 5000);
  EXPECT_EQ(calls, 1);
  widget.resize(60, 40);
  widget.show();
  HandleEventsUntil([&] { return widget.paints > 0; }, 5000);
  HandleEventsUntil([] { return false; }, 50);
  EXPECT_EQ(calls, 1) << "a frame after the latest moment does not run it again";
}

}  // namespace
}  // namespace zibor
