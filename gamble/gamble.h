#pragma once
// The red/black gamble: DOUBLE UP opens it with the win at risk, RED and BLACK
// send the ball round the wheel, TAKE WIN on the panel collects the stake.

namespace zibor {

struct Machine;

void DoublebuttonClick(Machine& m);
void BetredClick(Machine& m);
void BetblackClick(Machine& m);
void CancelbetClick(Machine& m);

}  // namespace zibor
