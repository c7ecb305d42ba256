#pragma once
// The display-mode module: switch the display to a width and height, and back
// to the mode the player had before the game. One record is kept between calls;
// of its fields only dmFields, dmPelsWidth and dmPelsHeight are ever set here,
// the rest hold what the last enumeration reported.

#include "platform/display_mode.h"
#include "platform/platform.h"

namespace zibor {

struct Machine;

// Walks the modes of the current display into the record (it keeps the last one
// reported, or its old content when there is none), asks for width x height and
// requests the change. The result is not looked at: a size the display cannot
// take leaves its mode as it is.
void ChangeRes(Platform& platform, DisplayModeRecord& record, int width, int height);
// The same with 0 x 0, which the platform takes as the player's own mode.
void RestoreRes(Platform& platform, DisplayModeRecord& record);

void ChangeRes(Machine& m, int width, int height);
void RestoreRes(Machine& m);

}  // namespace zibor
