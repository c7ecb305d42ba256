#pragma once
// The form model of the options window `frmziboroptions`: player selection and
// statistics on the left, reel speed, win counter and screen size on the right.
// A default-built form is the window's design state, which a closed window
// starts from at its next opening; a hidden one keeps what it holds.

#include <array>
#include <cstdint>
#include <string>

#include "machine/form_controls.h"

namespace zibor {

inline constexpr const char* kOptionsCaption = "Zibor Options";
inline constexpr const char* kLblplayernameCaption = "Input Player Name                                     Then Enter";
inline constexpr const char* kLabel9Caption =
    "Current Player can be changed at any time by setting name in text box above and pressing ENTER. "
    "Alternativly if Player exists just press button bearing players name. ";
inline constexpr const char* kBtnokplayerCaption = "O.K. Close Options";
inline constexpr const char* kFramecounterCaption = "Win Counter";
inline constexpr const char* kFramespeedCaption = "Reel Speed";
inline constexpr const char* kFrame1Caption = "Screen Size";
inline constexpr const char* kFastslowCaption = "<<<Faster                              Slower>>>";
inline constexpr const char* kSSOption1Caption = "800 X 600 Small";
inline constexpr const char* kSSOption2Caption = "640 X 480  Large";
inline constexpr const char* kLabel5Caption = "Note:- Some machine    configurations may not support this function.";

struct TextBoxControl {
  std::string text;
};

struct OptionsForm {
  // Design place 930, 1305; the Options command moves it to the screen's corner.
  WindowControl window{kOptionsCaption, false, true, 930, 1305, 9285, 4530};

  TextBoxControl player1;
  LabelControl lblcurrentplayer;
  std::array<OptionControl, 7> machine{};  // slots 1..6 (element 0 unused)
  LabelControl lblgames, lblwager, lbltotalwon, lblwinlose, lblreturned, lblinvested;

  std::array<OptionControl, 3> wincounter{};  // 1 on, 2 off (element 0 unused)
  std::array<OptionControl, 5> setspeed{};    // 0..4, fastest first
  LabelControl speedlab;
  // SSOption(1) is `SSOption1`, SSOption(2) `SSOption2` (element 0 unused).
  std::array<OptionControl, 3> SSOption{OptionControl{}, OptionControl{kSSOption1Caption},
                                        OptionControl{kSSOption2Caption}};

  // Counts the moves of the keyboard focus into `player1`, so the window can
  // follow each one even when the focus went elsewhere in between.
  std::uint32_t player1FocusMoves = 0;
};

}  // namespace zibor
