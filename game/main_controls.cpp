/*
 * Answers questions about the main window from the form model and kCabinetButtons: whether a
 * button shows and is enabled, where Tab moves the focus, which strip symbol a reel shows, which
 * labels make up each read-out, and the status line for screen readers. Nothing here changes the
 * form. The lookups walk kCabinetButtons, so its order is the Tab order, and a command missing
 * from it gets no focus.
 */
#include "game/main_controls.h"

#include <algorithm>
#include <cctype>

#include "reels/strips.h"

namespace zibor {

// A linear scan of the 17 entries; returns nullptr when no entry matches.
const CabinetButton* FindButton(MainCommand command) {
  for (const CabinetButton& b : kCabinetButtons)
    if (b.command == command) return &b;
  return nullptr;
}

const CabinetButton* FindButton(FocusTarget focus) {
  for (const CabinetButton& b : kCabinetButtons)
    if (b.focus == focus) return &b;
  return nullptr;
}

ButtonControl ButtonState(const MainForm& f, MainCommand command) {
  // The form's button arrays are indexed from 1, so the first command of a group maps to index 1
  // and Payline3 maps to index 3.
  const auto at = [](const auto& array, MainCommand first, MainCommand c) {
    return array[static_cast<std::size_t>(static_cast<int>(c) - static_cast<int>(first) + 1)];
  };
  switch (command) {
    case MainCommand::Payline1:
    case MainCommand::Payline2:
    case MainCommand::Payline3:
    case MainCommand::Payline4:
    case MainCommand::Payline5:
      return at(f.payline, MainCommand::Payline1, command);
    case MainCommand::Play1:
    case MainCommand::Play2:
    case MainCommand::Play3:
    case MainCommand::Play4:
    case MainCommand::Play5:
    case MainCommand::Play6:
      return at(f.play, MainCommand::Play1, command);
    case MainCommand::COINSIN: return f.COINSIN;
    case MainCommand::doublebutton: return f.doublebutton;
    case MainCommand::takewin: return f.takewin;
    // The gamble's buttons show with their panel.
    case MainCommand::betred: return {f.pandoubleVisible, f.betred.enabled};
    case MainCommand::cancelbet: return {f.pandoubleVisible, f.cancelbet.enabled};
    case MainCommand::betblack: return {f.pandoubleVisible, f.betblack.enabled};
    // Menu and close commands have no button on the cabinet, so they read as hidden and disabled.
    default: return {false, false};
  }
}

std::optional<MainCommand> FocusedButton(const MainForm& f) {
  const CabinetButton* b = FindButton(f.focus);
  if (b == nullptr || !Pressable(f, b->command)) return std::nullopt;
  return b->command;
}

FocusTarget NextFocus(const MainForm& f, bool forward) {
  const int count = static_cast<int>(kCabinetButtons.size());
  const CabinetButton* current = FindButton(f.focus);
  // From outside the cabinet's buttons the walk starts at the first (or, backwards, the last).
  int index = current != nullptr ? static_cast<int>(current - kCabinetButtons.data()) : (forward ? -1 : count);
  for (int step = 0; step < count; ++step) {
    // The double modulo keeps a backward step in range: from 0 with 17 buttons, (-1 % 17 + 17) %
    // 17 = 16.
    index = ((forward ? index + 1 : index - 1) % count + count) % count;
    const CabinetButton& b = kCabinetButtons[static_cast<std::size_t>(index)];
    if (Pressable(f, b.command)) return b.focus;
  }
  // A full round with no pressable button leaves the focus where it was.
  return f.focus;
}

Symbol ShownSymbol(const MainForm& f, int reel, int row) {
  // A strip picture stands `top` twips above its window; the cell nearest the
  // window's top shows first.
  const int top = f.reelPictureTop[static_cast<std::size_t>(reel)];
  // Rounds to the nearest cell. A top of minus 1.5 cells gives cell 2, since halves round up. A
  // positive top of at least half a cell gives a negative value, which the clamp turns into 0.
  const int first = (-top + kCellTwips / 2) / kCellTwips;
  const int cell = std::clamp(first + row, 0, kStripCells - 1);
  // reel counts from 1 while kStrips counts from 0.
  return kStrips[static_cast<std::size_t>(reel - 1)][static_cast<std::size_t>(cell)];
}

ReadOut ReadOutOf(const MainForm& f, ReadOutId id) {
  switch (id) {
    case ReadOutId::Credit: return {"CREDIT", &f.PANELBANK, &f.Lblcredit};
    case ReadOutId::Win: return {"WIN", &f.LABWIN, &f.lblwin};
    case ReadOutId::LastBet: break;
  }
  // Reached for LastBet, and for any other value as well.
  return {"LAST BET", &f.LABLAST, &f.lbllast};
}

// Drops leading and trailing blanks and turns each inner run of blanks into one space: "  12   500
// " becomes "12 500". A trailing blank sets the flag but never adds a space.
std::string Trimmed(std::string_view text) {
  const auto isBlank = [](unsigned char c) { return std::isspace(c) != 0; };
  std::string out;
  bool blank = false;
  for (const char c : text) {
    if (isBlank(static_cast<unsigned char>(c))) {
      blank = !out.empty();
      continue;
    }
    if (blank) out += ' ';
    blank = false;
    out += c;
  }
  return out;
}

std::string StatusLine(const Machine& m) {
  const MainForm& f = m.form;
  // Checked first, so a running count-up hides every other state.
  if (m.Timerwincounter.Enabled()) return {};
  if (f.SSPanel1Visible) return "Not enough credit !";
  const std::string win = Trimmed(f.LABWIN.caption);
  // Only an all-digit win gets the "Win " prefix; any other caption is read as it stands.
  const bool number = !win.empty() && std::all_of(win.begin(), win.end(), [](unsigned char c) { return std::isdigit(c); });
  const std::string winLine = number ? "Win " + win : win;
  // The series line uses the bare win rather than winLine. A short credit is reported ahead of it,
  // and it is reported ahead of the gamble.
  if (f.spinsleft.visible) return Trimmed(f.spinsleft.caption) + ", series total " + win;
  if (f.pandoubleVisible) return winLine + ", " + Trimmed(f.risklab.caption);
  return winLine;
}

}  // namespace zibor
