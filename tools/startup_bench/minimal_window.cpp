// The yardstick of the start-up benchmark: the smallest Qt Widgets window of
// the game's size, watched the same way as the game.

#include <QApplication>
#include <QWidget>

#include "platform/qt/first_frame_probe.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setFixedSize(643, 456);
  window.setWindowTitle(QStringLiteral("minimal"));
  zibor::WatchFirstFrame(&window);
  window.show();
  return QApplication::exec();
}
