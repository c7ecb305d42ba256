#pragma once
// The form model of the main window `zibor`: every control the game names,
// holding exactly what the game has set on it.

#include <array>
#include <string>

#include "machine/form_controls.h"
#include "machine/main_layout.h"

namespace zibor {

// Which control has the keyboard focus: the game moves it to a bet button or the
// options window's name box; Tab and a click move it among the cabinet's buttons.
enum class FocusTarget {
  None, Play1, Play2, Play3, Play4, Play5, Play6, OptionsNameBox,
  Payline1, Payline2, Payline3, Payline4, Payline5, COINSIN, doublebutton, takewin, betred, cancelbet, betblack,
};

// Which picture list a cell picture `flasher` shows its frame from.
enum class CellPictureList { ImageList1, ImageList2 };

struct CellPicture {
  bool visible = false;
  CellPictureList list = CellPictureList::ImageList1;
  int picture = 19;  // the blank parchment cell
  bool operator==(const CellPicture&) const = default;
};

struct MainForm {
  WindowControl window{"", false, true, 0, 0, kMainWindowWidth, kMainWindowHeight};
  bool keyPreview = true;
  FocusTarget focus = FocusTarget::None;

  LabelControl PANELBANK, LABWIN, LABLAST;
  LabelControl Lblcredit, lblwin, lbllast;
  LabelControl spinsleft{"", false};
  LabelControl risklab;

  // Strip picture tops in twips, reels 1..5 (element 0 unused).
  std::array<int, 6> reelPictureTop{0, 0, -45, -45, -45, -45};
  std::array<CellPicture, 16> flasher{};         // 1..15
  std::array<PictureControl, 21> l{};            // payline markers 1..20
  std::array<LineControl, 7> Lineflash{};        // 1..6

  std::array<ButtonControl, 6> payline{};        // 1..5 (element 0 unused)
  std::array<ButtonControl, 7> play{};           // 1..6
  ButtonControl COINSIN;
  ButtonControl doublebutton{true, false};  // enabled only while a gamble is offered
  ButtonControl takewin{false, true};
  bool SSPanel1Visible = false;

  // The gamble panel.
  bool pandoubleVisible = false;
  std::array<bool, 17> ballVisible{};            // 1..16
  ButtonControl betred, betblack, cancelbet;

  bool operator==(const MainForm&) const = default;

  MainForm() {
    for (int n = 1; n <= 20; ++n) l[static_cast<std::size_t>(n)].picture = n;
  }
};

}  // namespace zibor
