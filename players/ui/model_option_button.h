#pragma once
// An option button drawn from its form model. A click reports itself and
// changes nothing on its own: whether the button is chosen is the game's
// decision, which comes back through Show.

#include <QRadioButton>

#include "machine/form_controls.h"

namespace zibor {

class ModelOptionButton : public QRadioButton {
 public:
  explicit ModelOptionButton(QWidget* parent);
  void Show(const OptionControl& model);

 protected:
  // A click must not choose the button by itself.
  void nextCheckState() override {}
};

}  // namespace zibor
