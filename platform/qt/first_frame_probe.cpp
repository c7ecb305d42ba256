#include "platform/qt/first_frame_probe.h"

#include <QEvent>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace zibor {
namespace {

class FirstFrameProbe : public QObject {
 public:
  FirstFrameProbe(QWidget* widget, const char* file) : QObject(widget), file_(file) { widget->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !seen_) {
      seen_ = true;
      // Runs once the paint that is starting now has finished and been flushed.
      QTimer::singleShot(0, this, [this] { Report(); });
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  void Report() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    if (FILE* out = std::fopen(file_, "w")) {
      std::fprintf(out, "%lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
      std::fclose(out);
    }
  }
  const char* file_;
  bool seen_ = false;
};

}  // namespace

void WatchFirstFrame(QWidget* widget) {
  if (const char* file = std::getenv("ZIBOR_FIRST_FRAME_FILE"); file && *file) new FirstFrameProbe(widget, file);
}

}  // namespace zibor
