#include "game/keyboard.h"

#include <limits>

#include "game/commands.h"
#include "game/ending.h"
#include "machine/machine.h"
#include "machine/sounds.h"

namespace zibor {

void PressPlayButton(Machine& m, int index) {
  if (index < 1 || index > 6) return;
  if (!m.form.play[static_cast<std::size_t>(index)].enabled) return;
  OnMainCommand(m, static_cast<MainCommand>(static_cast<int>(MainCommand::Play1) + index - 1));
}

namespace {

void KeyPress(Machine& m, int& keyAscii) {
  MachineState& s = m.state;
  const std::int32_t totalBet = std::int32_t{s.betPerLine} * s.linesPlayed;
  if (m.currentPlayer.credits < totalBet) {
    playSound(m, Sound::sndNoCredit);
    m.form.SSPanel1Visible = true;
    m.form.COINSIN.enabled = true;
    return;
  }
  // A press that arrives while another is being handled (the space bar held
  // down during a spin) only raises the count, which the press being handled
  // sets back.
  if (s.keyPressCount < std::numeric_limits<std::int16_t>::max()) ++s.keyPressCount;
  if (s.keyPressCount > 1) return;
  if (keyAscii == 32)
    PressPlayButton(m, BetButtonOf(s.betPerLine));
  else
    keyAscii = 32;
  s.keyPressCount = 0;
}

}  // namespace

void OnMainKeyPress(Machine& m, int& keyAscii) {
  if (!m.form.keyPreview || m.ending) return;
  RunHandler(m, [&] { KeyPress(m, keyAscii); });
}

}  // namespace zibor
