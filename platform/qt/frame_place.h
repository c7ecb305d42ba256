#pragma once
// Placing a top-level window by its frame: the window manager's title bar and
// border go to the point, not the window's own area.

#include <QPoint>

class QWidget;

namespace zibor {

// Puts `window`'s frame at `corner` of the screen, whether the window is shown
// or about to be. A window shown before and hidden since has lost its frame
// (the window manager takes it away with the window), and Qt would place its
// own area where the frame should go, the title bar off the screen above: the
// window manager is asked for the frame's place instead.
void PlaceFrame(QWidget* window, QPoint corner);

}  // namespace zibor
