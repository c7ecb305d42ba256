#include "presentation/line_display.h"

#include <algorithm>

#include "machine/ending_underway.h"
#include "machine/machine.h"
#include "presentation/line_geometry.h"
#include "reels/strips.h"

namespace zibor {
namespace {

constexpr std::size_t At(int index) { return static_cast<std::size_t>(index); }

int LinesPlayed(const Machine& m) { return std::clamp<int>(m.state.linesPlayed, 0, kLineCount); }

bool AnyLineWon(const Machine& m) {
  for (int n = 1; n <= LinesPlayed(m); ++n)
    if (m.state.lineWon[At(n)] > 0) return true;
  return false;
}

// Stays on the line being shown until its nine ticks are spent, then moves to
// the next winning line, wrapping after the last line played.
void ChooseLine(MachineState& s, int linesPlayed) {
  // One pass over the lines, plus the wrap, always finds the winning line.
  for (int tries = 0; tries <= 2 * (kLineCount + 1); ++tries) {
    if (s.displayLine > linesPlayed || s.displayLine < 0) {
      s.displayLine = 1;
      s.displayTick = 1;
    }
    if (s.lineWon[At(s.displayLine)] != 0 && s.displayTick <= kTicksPerLine) return;
    ++s.displayLine;
    s.displayTick = 1;
  }
}

void DrawLine(Machine& m, int line, bool on) {
  const LineGeometry& g = kLineGeometry[At(line - 1)];
  for (int i = 1; i <= 6; ++i) {
    LineControl& stroke = m.form.Lineflash[At(i)];
    const Stroke& at = g.strokes[At(i - 1)];
    stroke.x1 = at.x1;
    stroke.y1 = at.y1;
    stroke.x2 = at.x2;
    stroke.y2 = at.y2;
    stroke.colour = g.colour;
    stroke.visible = on;
  }
  m.form.l[At(line)].visible = !on;
}

// The cells of the paid run are covered while the strokes show; a WILD among
// them stays covered, showing its own animation.
void BlinkRun(Machine& m, int line, bool on) {
  const LineGeometry& g = kLineGeometry[At(line - 1)];
  const int run = std::clamp<int>(m.state.bestCount[At(line)], 0, kReelCount);
  for (int k = 1; k <= run; ++k) {
    const int cell = g.cells[At(k - 1)];
    m.form.flasher[At(cell)].visible = cell == m.state.wildCell[At(k)] ? true : on;
  }
}

}  // namespace

void StartLineDisplay(Machine& m) {
  if (!m.Timer1.Enabled()) m.state.blinkPhase = 2;
  m.Timer1.SetEnabled(true);
}

// Above 1, the next tick turns the phase to 0: an off tick.
void RestartLineBlink(Machine& m) { m.state.blinkPhase = 2; }

void Timer1Tick(Machine& m) {
  if (!AnyLineWon(m)) {
    m.Timer1.SetEnabled(false);
    return;
  }
  MachineState& s = m.state;
  ++s.displayTick;
  ++s.blinkPhase;
  ChooseLine(s, LinesPlayed(m));
  if (s.blinkPhase > 1) s.blinkPhase = 0;
  if (s.displayTick == kTicksPerLine) s.blinkPhase = 0;

  const int line = s.displayLine;
  const bool on = s.blinkPhase == 1;
  DrawLine(m, line, on);
  BlinkRun(m, line, on);

  m.platform.Yield();
  PauseUnlessEnding(m, kLineTickPauseMs);
}

}  // namespace zibor
