#pragma once
// Lets the X server take the last frame while the game sleeps, not when the
// next frame starts.

#include <QWidget>

namespace zibor {

// Marks a top-level window whose every frame is flushed whole and never
// scrolled, which may be handed over early.
void MarkFrameHandover(QWidget& window);

// Waits until the X server has read the frames flushed so far from the memory
// it shares with the marked windows' backing stores.
void AwaitFramesTaken();

}  // namespace zibor
