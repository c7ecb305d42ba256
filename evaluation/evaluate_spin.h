#pragma once
// The evaluation of a drawn spin: its pays, the booking of the bet, the return
// guard, the reel animation, the start of the presentation, the free-spin award
// and count, and the settlement of a paid spin.

namespace zibor {

struct Machine;

enum class SpinVerdict {
  Stands,   // booked, animated and presented
  Voided,   // the return guard undid the booking: draw again
  Refused,  // the booking would leave the 32-bit range: nothing was booked or shown
};

SpinVerdict EvaluateSpin(Machine& m);

}  // namespace zibor
