#pragma once
// What the player does in the options window, as the front-end reports it.
// A click of an option button gives it the choice and then runs its Click.

#include <string>

namespace zibor {

struct Machine;

enum class OptionsCommand {
  machine,      // index: slot 1..6
  wincounter,   // index: 1 on, 2 off
  setspeed,     // index: 0..4
  SSOption,     // index: 1 for SSOption1, 2 for SSOption2
  btnokplayer,
  CloseBox,
};

void OnOptionsCommand(Machine& m, OptionsCommand command, int index = 0);

// The name box: its text as the player edits it, and each key typed into it
// (the handler may set the key to 0 to swallow it).
void OnPlayer1Edited(Machine& m, std::string text);
void OnPlayer1KeyPress(Machine& m, int& keyAscii);

}  // namespace zibor
