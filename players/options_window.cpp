#include "players/options_window.h"

#include "machine/caption.h"
#include "machine/machine.h"
#include "machine/money.h"
#include "machine/option_group.h"
#include "machine/sounds.h"
#include "players/name_case.h"
#include "players/player_slots.h"
#include "players/preferences.h"
#include "players/statistics_text.h"
#include "storage/cp1252.h"
#include "storage/record_codec.h"

namespace zibor {
namespace {

constexpr const char* kTitle = "SLOT_ZIBOR";

void Say(Machine& m, const std::string& text) { m.platform.ShowMessage(kTitle, text, MessageIcon::Information); }

void HideCellPictures(Machine& m) {
  for (int c = 1; c <= 15; ++c) m.form.flasher[static_cast<std::size_t>(c)].visible = false;
}

// Leaving the window turns the reel speed of a new record into the fastest.
void GiveNewPlayerASpeed(Machine& m) {
  if (m.currentPlayer.reelSpeed == 0) m.currentPlayer.reelSpeed = 1;
}

}  // namespace

int CurrentSlot(const Machine& m) {
  for (int k = 1; k <= 6; ++k)
    if (SlotFileName(k) == m.currentSlotFile) return k;
  return 0;
}

void ShowOptionsWindow(Machine& m) {
  OptionsForm& f = m.frmziboroptions;
  f.window.visible = true;
  PlaceWindow(f.window, 0, 0);
  m.platform.Redraw();
  OptionsActivate(m);
}

void OptionsActivate(Machine& m) {
  OptionsForm& f = m.frmziboroptions;
  stopSound(m);
  // The player in memory is the only copy of what happened since the last
  // write: if that write or the read after it fails, the copy in memory stays.
  const PlayerRecord inMemory = m.currentPlayer;
  const bool written = KeepCurrentPlayer(m, KeepMoment::Settled);
  for (int k = 1; k <= 6; ++k) {
    PlayerRecord slot;
    m.slotFiles.Read(SlotFileName(k), slot);
    OptionControl& button = f.machine[static_cast<std::size_t>(k)];
    if (!slot.playerName || slot.playerName->empty()) {
      button.caption = "No User Yet  ";
    } else {
      button.redText = true;
      button.caption = UpperCaseName(*slot.playerName);
    }
  }
  // A spin or a series in play is not in the file as it is in memory: the
  // player in memory stays.
  const bool reread = !PlayerInFlight(m) && ReadPlayerSlot(m, m.currentSlotFile);
  if (!written || !reread) m.currentPlayer = inMemory;

  SelectWinCounterButton(m);
  SelectSpeedButton(m);
  const std::string name = ShownName(m.currentPlayer);
  if (m.currentPlayer.gamesPlayed != 0) {
    f.lblcurrentplayer.caption = kCurrentPlayer4 + name;
    ShowStatistics(f, m.currentPlayer, StatisticsSet::A);
  } else {
    Say(m, "No Information On      " + name + "    Yet");
    ShowStatistics(f, m.currentPlayer, StatisticsSet::B);
    f.lblcurrentplayer.caption = kCurrentPlayer4 + name;
  }
}

void MachineClick(Machine& m, int slot) {
  if (slot < 1 || slot > 6) return;
  OptionsForm& f = m.frmziboroptions;
  const std::string newFile = SlotFileName(slot);
  const bool sameSlot = newFile == m.currentSlotFile;
  // The Options command waits for a spin to settle and refuses an open series,
  // so this window is not shown then; should a click come anyway, the win or
  // series in play stays with the player who played it.
  if (!sameSlot && PlayerInFlight(m)) return;
  // A win offered to the gamble belongs to the player who won it.
  m.form.doublebutton.enabled = false;
  const PlayerRecord inMemory = m.currentPlayer;
  const bool written = KeepCurrentPlayer(m, sameSlot ? KeepMoment::Settled : KeepMoment::SlotChange);
  m.currentSlotFile = newFile;
  // Staying in the slot keeps the player in memory whatever the file says, so
  // only a slot the player turns to tells about a file it could not read.
  const bool read = sameSlot ? !PlayerInFlight(m) && ReadPlayerSlot(m, m.currentSlotFile)
                             : LoadPlayerSlot(m, m.currentSlotFile);
  // Choosing the slot already in play must not lose the player to a failed file.
  if (sameSlot && (!written || !read)) m.currentPlayer = inMemory;
  // Pending events run only once the slot and the player in memory agree, so a
  // close box among them writes the right player to the right file.
  m.form.focus = FocusTarget::OptionsNameBox;
  ++f.player1FocusMoves;
  m.platform.Yield();

  ShowCredit(m);
  const std::string name = ShownName(m.currentPlayer);
  m.form.window.caption = kCaptionPrefix + name;
  if (m.currentPlayer.gamesPlayed != 0) {
    f.lblcurrentplayer.caption = kCurrentPlayer3 + name;
    ShowStatistics(f, m.currentPlayer, StatisticsSet::A);
    SelectWinCounterButton(m);
    SelectSpeedButton(m);
  } else {
    Say(m, "No Information On     " + name + "   Yet");
    f.lblcurrentplayer.caption = kCurrentPlayer4 + name;
    ShowStatistics(f, m.currentPlayer, StatisticsSet::C);
  }
}

void Player1KeyPress(Machine& m, int& keyAscii) {
  if (keyAscii != 13) return;
  keyAscii = 0;
  OptionsForm& f = m.frmziboroptions;
  const int k = CurrentSlot(m);
  const std::string text = f.player1.text;
  if (text.empty()) {
    Say(m, "Nothing Entered");
    f.player1.text.clear();
    if (k != 0) f.machine[static_cast<std::size_t>(k)].caption = ShownName(m.currentPlayer);
    f.lblcurrentplayer.caption = kCurrentPlayer2 + ShownName(m.currentPlayer);
    return;
  }
  // The file holds names in Windows-1252: a letter it has no byte for would come
  // back as "?", so such a name is refused rather than changed.
  if (!Cp1252CanHold(text)) {
    Say(m, "Name Has Characters That Cannot Be Saved");
    f.player1.text.clear();
    f.lblcurrentplayer.caption = kCurrentPlayer2 + ShownName(m.currentPlayer);
    return;
  }
  // The record holds 12 bytes of name: a longer one is refused like one past
  // 21 characters, so no name is ever cut on its way to the file.
  if (!NameFitsRecord(text)) {
    Say(m, "Name Too Long");
    f.player1.text.clear();
    f.lblcurrentplayer.caption = kCurrentPlayer2 + ShownName(m.currentPlayer);
    return;
  }
  m.currentPlayer.playerName = text;
  f.player1.text.clear();
  f.lblcurrentplayer.caption = kCurrentPlayer2 + ShownName(m.currentPlayer);
  ShowCredit(m);
  m.form.window.caption = kCaptionPrefix + ShownName(m.currentPlayer);
  if (k != 0) {
    Select(f.machine, static_cast<std::size_t>(k), [&] { MachineClick(m, k); });
    f.machine[static_cast<std::size_t>(k)].caption = ShownName(m.currentPlayer);
  }
  if (m.currentPlayer.gamesPlayed == 0) {
    ShowStatistics(f, m.currentPlayer, StatisticsSet::C);
    f.player1.text.clear();
  }
}

void BtnokplayerClick(Machine& m) {
  stopSound(m);
  KeepCurrentPlayer(m, KeepMoment::Settled);
  // As the close box does: no win of a player left behind goes to the gamble.
  m.form.doublebutton.enabled = false;
  m.frmziboroptions.player1.text.clear();
  m.form.window.enabled = true;
  m.form.window.visible = true;
  HideCellPictures(m);
  GiveNewPlayerASpeed(m);
  m.frmziboroptions.window.visible = false;
}

void OptionsCloseBox(Machine& m) {
  m.form.window.enabled = true;
  HideCellPictures(m);
  m.form.doublebutton.enabled = false;
  GiveNewPlayerASpeed(m);
  stopSound(m);
  KeepCurrentPlayer(m, KeepMoment::Settled);
  m.frmziboroptions = OptionsForm{};
}

}  // namespace zibor
