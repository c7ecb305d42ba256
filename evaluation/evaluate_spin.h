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

// Completes at once a spin that is booked but not yet settled, where its
// evaluation cannot go on (the game ends from a place nothing returns to): the
// free spins it shows are awarded and its win goes to the series total or into
// the credit, with no frame or sound. Does nothing when no spin is unsettled.
void SettleBookedSpin(Machine& m);

}  // namespace zibor
