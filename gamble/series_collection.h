#pragma once
// Take Win at the end of a free-spin series: the series total goes into the
// credit, and DOUBLE UP offers it whole to the gamble.

namespace zibor {

struct Machine;

void TakewinClick(Machine& m);

}  // namespace zibor
