/*
 * Sets the ending flag once the platform asks for an end, and pauses only until it is set.
 */
#include "machine/ending_underway.h"

#include "machine/machine.h"

namespace zibor {

bool EndingUnderway(Machine& m) {
  if (!m.ending && m.platform.EndingRequested()) m.ending = true;
  return m.ending;
}

void PauseUnlessEnding(Machine& m, int ms) {
  if (!EndingUnderway(m)) m.platform.Pause(ms);
}

}  // namespace zibor
