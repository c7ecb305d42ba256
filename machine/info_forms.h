#pragma once
// The form models of the two information windows: the paytable `ziborpays` and
// the about window `aboutzibor`. Each exists only while shown: a default-built
// form is a window not loaded.

#include "machine/form_controls.h"

namespace zibor {

inline constexpr const char* kApplicationTitle = "slot_zibor";

enum class WindowState { Normal, Minimized, Maximized };

inline constexpr const char* kPaytableCaption = "ZIBOR PAYTABLE";
inline constexpr const char* kBtnunloadpaysCaption = "Close Paytable";

struct PaytableForm {
  WindowControl window{kPaytableCaption, false, true, 0, 0, 7785, 6630};
};

inline constexpr const char* kAboutTitleText = "Slot Zibor\nVersion 1.0";
inline constexpr const char* kAboutDescriptionText =
    "A five-reel video slot like the machines of clubs and casinos, returning 87.5 % on average.";
inline constexpr const char* kCmdSysInfoCaption = "&System Info...";
inline constexpr const char* kCmdOKCaption = "OK";

struct AboutForm {
  WindowControl window{"", false, true, 0, 0, 5730, 2805};
  LabelControl lblTitle{kAboutTitleText, false};
  LabelControl lblDescription{kAboutDescriptionText, false};
};

}  // namespace zibor
