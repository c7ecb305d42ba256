#pragma once
// For the start-up benchmark: when ZIBOR_FIRST_FRAME_FILE names a file, the
// moment the widget's first frame has been painted (CLOCK_MONOTONIC, in
// nanoseconds) is written there. Without the variable nothing is installed.

#include <QWidget>

namespace zibor {

void WatchFirstFrame(QWidget* widget);

}  // namespace zibor
