#pragma once
// Every control of the main window as one description: where it stands, what it
// is called, what it shows and whether it takes a press now. The picture, the
// keyboard's focus walk and the desktop's accessible tree all read this one list,
// so a button is drawn, reached with Tab and read aloud by the same name.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/commands.h"
#include "machine/machine.h"
#include "machine/main_form.h"
#include "machine/main_layout.h"
#include "machine/symbols.h"

namespace zibor {

struct CabinetButton {
  MainCommand command;
  FocusTarget focus;
  std::string_view caption;  // the text on its face, which is also its name
  TwipsRect at;              // on the cabinet, the gamble's buttons inside the open panel
};

// The gamble panel's children stand inside its one-pixel border.
inline constexpr int kPanelClientLeft = kPandouble.left + kTwipsPerPixel;
inline constexpr int kPanelClientTop = kPandouble.top + kTwipsPerPixel;
constexpr TwipsRect InPanel(const TwipsRect& r) {
  return {kPanelClientLeft + r.left, kPanelClientTop + r.top, r.width, r.height};
}

// In reading order, the order Tab walks them: lines, coins, bets, DOUBLE UP, then
// Take Win of a finished series and the gamble's RED, TAKE WIN, BLACK.
inline constexpr std::array<CabinetButton, 17> kCabinetButtons = {{
    {MainCommand::Payline1, FocusTarget::Payline1, "1 LINE", {kButtonLeft[0], kPaylineTop, kButtonWidth, kButtonHeight}},
    {MainCommand::Payline2, FocusTarget::Payline2, "5 LINES", {kButtonLeft[1], kPaylineTop, kButtonWidth, kButtonHeight}},
    {MainCommand::Payline3, FocusTarget::Payline3, "10 LINES", {kButtonLeft[2], kPaylineTop, kButtonWidth, kButtonHeight}},
    {MainCommand::Payline4, FocusTarget::Payline4, "15 LINES", {kButtonLeft[3], kPaylineTop, kButtonWidth, kButtonHeight}},
    {MainCommand::Payline5, FocusTarget::Payline5, "20 LINES", {kButtonLeft[4], kPaylineTop, kButtonWidth, kButtonHeight}},
    {MainCommand::COINSIN, FocusTarget::COINSIN, "20 COINS", kCOINSIN},
    {MainCommand::Play1, FocusTarget::Play1, "BET 1", {kButtonLeft[0], kPlayTop, kButtonWidth, kButtonHeight}},
    {MainCommand::Play2, FocusTarget::Play2, "BET 2", {kButtonLeft[1], kPlayTop, kButtonWidth, kButtonHeight}},
    {MainCommand::Play3, FocusTarget::Play3, "BET 3", {kButtonLeft[2], kPlayTop, kButtonWidth, kButtonHeight}},
    {MainCommand::Play4, FocusTarget::Play4, "BET 5", {kButtonLeft[3], kPlayTop, kButtonWidth, kButtonHeight}},
    {MainCommand::Play5, FocusTarget::Play5, "BET 10", {kButtonLeft[4], kPlayTop, kButtonWidth, kButtonHeight}},
    {MainCommand::Play6, FocusTarget::Play6, "BET 20", kPlay6},
    {MainCommand::doublebutton, FocusTarget::doublebutton, "DOUBLE UP", kDoublebutton},
    {MainCommand::takewin, FocusTarget::takewin, "Take Win", kTakewin},
    {MainCommand::betred, FocusTarget::betred, "RED", InPanel(kBetred)},
    {MainCommand::cancelbet, FocusTarget::cancelbet, "TAKE WIN", InPanel(kCancelbet)},
    {MainCommand::betblack, FocusTarget::betblack, "BLACK", InPanel(kBetblack)},
}};

const CabinetButton* FindButton(MainCommand command);
const CabinetButton* FindButton(FocusTarget focus);

// Whether a button shows and takes a press as the form stands.
ButtonControl ButtonState(const MainForm& f, MainCommand command);
inline bool Pressable(const MainForm& f, MainCommand command) {
  const ButtonControl b = ButtonState(f, command);
  return b.visible && b.enabled;
}

// The button that has the focus and takes a press, if any.
std::optional<MainCommand> FocusedButton(const MainForm& f);

// Where Tab (forward) or Shift+Tab leads from the focus: the next button in
// reading order that shows and is enabled, round the end; the focus stays
// where it is when no button takes a press.
FocusTarget NextFocus(const MainForm& f, bool forward);

// The symbol the strip picture of `reel` (1..5) shows in `row` (0 top .. 2 bottom)
// where it stands now, mid-spin included.
Symbol ShownSymbol(const MainForm& f, int reel, int row);

// What the cabinet's text parts read, for the accessible tree.
enum class ReadOutId { Credit, Win, LastBet };
struct ReadOut {
  std::string_view name;         // the caption printed over the box
  const LabelControl* coins;     // the coin count in the box
  const LabelControl* dollars;   // the dollars beside it
};
ReadOut ReadOutOf(const MainForm& f, ReadOutId id);

// The one line a screen reader speaks when the game's state settles: the win
// once its count-up ends, the spins left and the series total, the gamble's
// stake, a short credit. Empty while a count-up is still running: a count in
// steps is not read out step by step.
std::string StatusLine(const Machine& m);

// A label's text as it reads, without the blanks that only place it.
std::string Trimmed(std::string_view text);

}  // namespace zibor
