#include "info/info_windows.h"

#include "machine/info_forms.h"
#include "machine/machine.h"
#include "machine/sounds.h"

namespace zibor {
namespace {

void ClosePaytable(Machine& m) {
  m.form.window.enabled = true;
  m.ziborpays = PaytableForm{};
}

void CloseAbout(Machine& m) {
  m.aboutzibor = AboutForm{};
  m.form.window.enabled = true;
}

}  // namespace

void PlaceAtCorner(WindowControl& window, WindowState reference) {
  if (reference != WindowState::Normal) return;
  PlaceWindow(window, 0, 0);
}

void PaytableCommand(Machine& m) {
  if (m.state.freeSpinsAwarded > 0) return;
  stopSound(m);
  m.form.SSPanel1Visible = false;
  m.form.window.enabled = false;
  m.ziborpays = PaytableForm{};
  m.ziborpays.window.visible = true;
  // CenterForm: the paytable is its own reference, and a window just loaded
  // is in its normal state.
  PlaceAtCorner(m.ziborpays.window, WindowState::Normal);
}

void AboutCommand(Machine& m) {
  if (m.state.freeSpinsAwarded > 0) return;
  stopSound(m);
  m.form.window.enabled = false;
  m.aboutzibor = AboutForm{};
  m.aboutzibor.window.visible = true;
  m.aboutzibor.window.caption = std::string("About ") + kApplicationTitle;
  m.aboutzibor.lblTitle.visible = true;
  m.aboutzibor.lblDescription.visible = true;
  m.aboutzibor.window.height = 2805;
  // centreform: the reference is the main window, whose menu was just used, so
  // it is in its normal state (it can be neither maximised nor used minimised).
  PlaceAtCorner(m.aboutzibor.window, WindowState::Normal);
}

void StartSysInfo(Machine& m) {
  m.platform.ShowMessage(kApplicationTitle, "System Information Is Unavailable At This Time", MessageIcon::None);
}

void OnInfoCommand(Machine& m, InfoCommand command) {
  switch (command) {
    case InfoCommand::btnunloadpays:
    case InfoCommand::PaytableCloseRequest:
      if (m.ziborpays.window.visible) ClosePaytable(m);
      break;
    case InfoCommand::cmdOK:
    case InfoCommand::AboutCloseRequest:
      if (m.aboutzibor.window.visible) CloseAbout(m);
      break;
    case InfoCommand::cmdSysInfo:
      if (m.aboutzibor.window.visible) StartSysInfo(m);
      break;
  }
  m.platform.Redraw();
}

}  // namespace zibor
