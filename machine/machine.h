#pragma once
// Everything the main window owns for the life of the program: the game state,
// the current player, the form models of the windows, the loaded sounds, the
// five timers and the display-mode record. Handlers are free functions of the
// subsystems that take a Machine.

#include <array>
#include <filesystem>
#include <string>

#include "machine/info_forms.h"
#include "machine/machine_state.h"
#include "machine/main_form.h"
#include "machine/options_form.h"
#include "machine/sounds.h"
#include "machine/timer_control.h"
#include "platform/display_mode.h"
#include "platform/platform.h"
#include "storage/player_record.h"
#include "storage/slot_folder_lock.h"
#include "storage/slot_store.h"

namespace zibor {

struct Machine {
  explicit Machine(Platform& p, std::filesystem::path slotDirectory = ".");
  Machine(const Machine&) = delete;
  Machine& operator=(const Machine&) = delete;

  Platform& platform;
  MachineState state;
  PlayerRecord currentPlayer;
  std::string currentSlotFile = "zibor1.dat";
  SlotStore slotFiles;
  // Set once a failed save after a settled game has been told, until one succeeds.
  bool saveFailureTold = false;
  // A spin is booked but its win has not reached the credit yet: a command run in
  // one of its yields keeps nothing then, as the record would be short by the win.
  // The spin keeps the player itself once it is settled.
  bool spinUnsettled = false;
  // The unsettled spin shows three SCATTERs whose free spins are not yet awarded.
  bool freeSpinAwardDue = false;
  // How many spin requests are drawing and settling a spin (from the bet taken to
  // the win in the credit, the return guard's redraws included).
  int spinsInPlay = 0;
  // Options was clicked while a spin was in play: it runs once the spin has
  // settled and kept the player, as if clicked just after.
  bool optionsHeld = false;
  // False for a machine with no player file (the simulator): nothing is kept.
  bool keepsPlayer = true;
  // Held for the life of the game: one game per slot folder.
  SlotFolderLock slotFolderLock;
  MainForm form;
  // The secondary windows: options, paytable, about.
  OptionsForm frmziboroptions;
  PaytableForm ziborpays;
  AboutForm aboutzibor;
  SoundBuffers sounds;
  // The display-mode module's one record, kept between its calls.
  DisplayModeRecord displayModeRecord;
  // The desktop DPI measured at start-up.
  int measuredDpi = 0;

  TimerControl Timer1, Timer2, Timer4, Timerrespin, Timerwincounter;
  TimerControl& Timer(TimerId id);

  // Set while a timer's tick handler runs, so a yield inside it cannot re-enter it.
  std::array<bool, kTimerCount> tickRunning{};

  // How many handlers of the main window are running (one inside another's yield).
  int handlersRunning = 0;
  // The game has been asked to end: what runs finishes at once, without frames
  // or sounds, and no new command or tick starts.
  bool ending = false;
};

// The platform calls this for every timer tick. The main window owns the timers
// and answers it (game/timer_ticks.cpp).
void OnTimerTick(Machine& m, TimerId id);

}  // namespace zibor
