#pragma once
// The paytable window `ziborpays`: the pay-table picture, with its close button
// over the picture's top-right corner; sized larger by the player, the window
// shows the picture in its middle on the picture's own dark ground.

#include <QWidget>

#include "assets/ui/artwork.h"
#include "machine/machine.h"

namespace zibor {

class PaytableWindow : public QWidget {
 public:
  PaytableWindow(Machine& machine, const Artwork& art);
  void Sync();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  Machine& m_;
  QWidget* image1_ = nullptr;
  QWidget* close_ = nullptr;
};

}  // namespace zibor
