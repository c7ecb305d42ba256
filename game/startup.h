#pragma once
// Loading the main window: the program's first act.

#include "machine/caption.h"

namespace zibor {

struct Machine;

// Measures the desktop's logical DPI, keeps it, and tells whether it is 96.
bool IsScreenFontSmall(Machine& m);

// Start-up in its order. Returns false when the program must end at once
// (large fonts, or another game running in the slot folder): then nothing
// has been switched, created or written.
bool LoadMainWindow(Machine& m);

}  // namespace zibor
