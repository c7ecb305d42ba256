#pragma once
// The about window `aboutzibor`: the program's icon, title and description, and
// two buttons. OK is the default and the cancel button, so Enter and Esc close it.

#include <QDialog>

#include "assets/ui/artwork.h"
#include "machine/machine.h"

class QLabel;
class QPushButton;

namespace zibor {

class AboutWindow : public QDialog {
 public:
  AboutWindow(Machine& machine, const Artwork& art);
  void Sync();

 protected:
  void closeEvent(QCloseEvent* event) override;
  // Esc: the cancel button, which is OK.
  void reject() override;

 private:
  Machine& m_;
  QLabel* lblTitle_;
  QLabel* lblDescription_;
  QPushButton* ok_;
};

}  // namespace zibor
