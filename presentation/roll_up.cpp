#include "presentation/roll_up.h"

#include "game/machine.h"
#include "game/money.h"

namespace zibor {

// Until the counting roll-up exists, the first tick shows the whole win and
// the credit that already holds it.
void StartRollUp(Machine&, std::int32_t) {}

void TimerwincounterTick(Machine& m) {
  m.form.LABWIN.caption = std::to_string(m.state.spinWin);
  m.form.lblwin.caption = DollarText(m.state.spinWin);
  ShowCredit(m);
  m.Timerwincounter.SetEnabled(false);
  m.state.rollCounter = 0;
  m.form.takewin.enabled = false;
}

}  // namespace zibor
