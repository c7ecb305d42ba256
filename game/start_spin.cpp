#include "game/start_spin.h"

#include "evaluation/evaluate_spin.h"
#include "evaluation/free_spins.h"
#include "machine/machine.h"
#include "reels/line_sums.h"
#include "reels/stop_draw.h"

namespace zibor {
namespace {

void ResetForSpin(Machine& m) {
  MainForm& f = m.form;
  f.doublebutton.enabled = false;
  f.SSPanel1Visible = false;
  m.Timer1.SetEnabled(false);
  m.Timer2.SetEnabled(false);
  m.Timer4.SetEnabled(false);
  ClearLineSums(m.state);
  m.Timerrespin.SetEnabled(false);
  for (int n = 1; n <= kLineCount; ++n) f.l[static_cast<std::size_t>(n)].visible = true;
  for (int i = 1; i <= 6; ++i) f.Lineflash[static_cast<std::size_t>(i)].visible = false;
  m.platform.Yield();
  for (int c = 1; c <= kCellCount; ++c) {
    CellPicture& cell = f.flasher[static_cast<std::size_t>(c)];
    cell.visible = false;
    cell.list = CellPictureList::ImageList1;
    cell.picture = 19;
  }
  m.platform.Yield();
  m.platform.Yield();
}

}  // namespace

void StopReel(Machine& m, int reel) {
  const auto r = static_cast<std::size_t>(reel);
  const std::int16_t stop = DrawStop(m.platform);
  m.state.reelStop[r] = stop;
  m.state.reelTop[r] = ReelTopOf(stop);
  AddReel(m.state, reel, ReelWindowAt(reel, stop));
}

void StartSpin(Machine& m) {
  // The return guard's void-and-redraw, as a loop: each attempt starts over from
  // the reset with the statistics already undone.
  for (;;) {
    ResetForSpin(m);
    for (int reel = 1; reel <= kReelCount; ++reel) StopReel(m, reel);
    const SpinVerdict verdict = EvaluateSpin(m);
    if (verdict == SpinVerdict::Voided) continue;
    // Nothing else would ever press the next free spin: the series ends here.
    if (verdict == SpinVerdict::Refused) EndRefusedSeries(m);
    return;
  }
}

}  // namespace zibor
