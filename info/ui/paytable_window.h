#pragma once
// The paytable window `ziborpays`: the pay-table picture stretched over the
// window, with its close button over the picture's top-right corner.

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
  void keyPressEvent(QKeyEvent* event) override;

 private:
  Machine& m_;
};

}  // namespace zibor
