// Slot Zibor: builds the desktop platform, the game and its main window.

#include <QApplication>

#include "assets/ui/artwork.h"
#include "game/machine.h"
#include "game/startup.h"
#include "game/ui/main_window.h"
#include "platform/qt/first_frame_probe.h"
#include "platform/qt/qt_platform.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("slot_zibor"));

  zibor::QtPlatform platform;
  zibor::Machine machine(platform);
  const zibor::Artwork art;
  zibor::MainWindow window(machine, art);
  platform.SetRedrawHook([&window] { window.Sync(); });
  zibor::WatchFirstFrame(&window.View());

  if (!zibor::LoadMainWindow(machine)) return 0;
  return QApplication::exec();
}
