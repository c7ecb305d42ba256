// Slot Zibor: builds the desktop platform, the game, its main window and the three
// secondary windows.

#include <QApplication>
#include <QMessageBox>

#include "assets/ui/artwork.h"
#include "game/commands.h"
#include "game/ending.h"
#include "game/startup.h"
#include "game/ui/game_style.h"
#include "game/ui/launch.h"
#include "game/ui/main_window.h"
#include "game/ui/window_on_demand.h"
#include "info/ui/about_window.h"
#include "info/ui/paytable_window.h"
#include "machine/machine.h"
#include "platform/qt/first_frame_probe.h"
#include "platform/qt/focus_return.h"
#include "platform/qt/font_warm_up.h"
#include "platform/qt/lost_display.h"
#include "platform/qt/pixel_scale.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/termination_signals.h"
#include "players/ui/options_window.h"

namespace {
// A window the desktop keeps from being drawn does not keep the game silent for long.
constexpr int kLatestSoundMs = 1000;
}  // namespace

int main(int argc, char** argv) {
  zibor::Launch launch = zibor::PrepareLaunch(argc, argv);
  if (launch.exitNow) return *launch.exitNow;
  zibor::FontConfigWarmUp fontConfig;
  // The cabinet fits the 800 x 600 screen only at one device pixel per pixel.
  zibor::KeepOnePixelPerPixel();
  QApplication app(argc, argv);
  launch.display.reset();
  QApplication::setStyle(new zibor::GameStyle);  // the application owns it
  QApplication::setApplicationName(QStringLiteral("slot_zibor"));
  QGuiApplication::setDesktopFileName(QStringLiteral("example.slot_zibor.Zibor"));
  if (!launch.slotFolderProblem.empty()) {
    QMessageBox::information(nullptr, QStringLiteral("SLOT_ZIBOR"), QString::fromStdString(launch.slotFolderProblem));
    return 1;
  }

  zibor::QtPlatform platform;
  // The chime of a start is heard once the cabinet is up: the sound library
  // loads after the first frame, not while it is drawn.
  platform.HoldSound();
  zibor::Machine machine(platform, launch.slotFolder);
  fontConfig.Wait();
  const zibor::Artwork art;
  zibor::MainWindow window(machine, art);
  // The secondary windows have no parent: a disabled main window must not disable
  // them. Each is made when the game first shows it.
  zibor::WindowOnDemand<zibor::OptionsWindow> options(machine.frmziboroptions.window, machine, art);
  zibor::WindowOnDemand<zibor::PaytableWindow> paytable(machine.ziborpays.window, machine, art);
  zibor::WindowOnDemand<zibor::AboutWindow> about(machine.aboutzibor.window, machine, art);
  window.AddCompanion([&options] { options.Sync(); });
  window.AddCompanion([&paytable] { paytable.Sync(); });
  window.AddCompanion([&about] { about.Sync(); });
  zibor::KeepFocusOffDisabledWindows();
  platform.SetRedrawHook([&window] { window.Sync(); });
  zibor::WatchFirstFrame(&window.View());
  zibor::OnFirstFrame(&window.View(), kLatestSoundMs, [&platform] { platform.ReleaseSound(); });

  if (!zibor::LoadMainWindow(machine)) return 0;
  // From here on a kill, Ctrl+C or a logout closes the game as its close box does.
  // Before, one simply ends it: no player is loaded to save, and the display
  // watchdog puts the player's mode back.
  zibor::InstallTerminationSignals([&window] { window.RunCommand(zibor::MainCommand::CloseRequest); });
  // The exit menu while the reels turn ends the game within a frame, as the close box does.
  platform.SetHeldInputPeek(
      [&window](QObject* receiver, const QEvent& event) { window.NoteHeldInput(receiver, event); });
  // The X server going away closes the game the same way, without a display.
  zibor::CatchLostDisplay([&machine] { zibor::RequestEnding(machine); }, [&machine] { zibor::EndGameNow(machine); });
  return QApplication::exec();
}
