/*
 * Runs a callback once a widget's first paint is done: a probe parented to the widget filters its
 * events, and the first Paint queues a zero-delay report; that report, or an earlier deadline
 * timer, runs the callback once and removes the probe.
 */
#include "platform/qt/first_frame_probe.h"

#include <QEvent>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <utility>

namespace zibor {
namespace {

class FirstFrameProbe : public QObject {
 public:
  FirstFrameProbe(QWidget* widget, int atLatestMs, std::function<void()> then)
      : QObject(widget), then_(std::move(then)) {
    widget->installEventFilter(this);
    if (atLatestMs >= 0) QTimer::singleShot(atLatestMs, this, [this] { Report(); });
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !painting_) {
      painting_ = true;
      // Runs once the paint that is starting now has finished and been flushed.
      QTimer::singleShot(0, this, [this] { Report(); });
    }
    // The event is never swallowed: the paint goes on to the widget.
    return QObject::eventFilter(watched, event);
  }

 private:
  // Once reported, the probe leaves the widget: it sees none of its later events.
  void Report() {
    // Whichever of the paint and the deadline comes second finds then_ empty and does nothing.
    if (!then_) return;
    std::exchange(then_, nullptr)();
    parent()->removeEventFilter(this);
    deleteLater();
  }
  std::function<void()> then_;
  bool painting_ = false;
};

}  // namespace

void OnFirstFrame(QWidget* widget, int atLatestMs, std::function<void()> then) {
  new FirstFrameProbe(widget, atLatestMs, std::move(then));
}

void WatchFirstFrame(QWidget* widget) {
  const char* file = std::getenv("ZIBOR_FIRST_FRAME_FILE");
  if (file == nullptr || *file == '\0') return;
  OnFirstFrame(widget, -1, [file] {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    if (FILE* out = std::fopen(file, "w")) {
      // Seconds and nanoseconds combined into one count: 2 s and 5 ns give 2000000005.
      std::fprintf(out, "%lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
      std::fclose(out);
    }
  });
}

}  // namespace zibor
