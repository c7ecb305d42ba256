#pragma once
// The moment a window's first frame has been painted and handed to the display.
//
// OnFirstFrame runs `then` once, just after that moment (or after `atLatestMs`
// when no frame comes, say for a window the desktop keeps unmapped; a negative
// `atLatestMs` waits for the frame however long it takes).
//
// WatchFirstFrame is for the start-up benchmark: when ZIBOR_FIRST_FRAME_FILE
// names a file, the moment (CLOCK_MONOTONIC, in nanoseconds) is written there.
// Without the variable nothing is installed.

#include <QWidget>
#include <functional>

namespace zibor {

void OnFirstFrame(QWidget* widget, int atLatestMs, std::function<void()> then);
void WatchFirstFrame(QWidget* widget);

}  // namespace zibor
