#include "players/ui/model_option_button.h"

namespace zibor {

ModelOptionButton::ModelOptionButton(QWidget* parent) : QRadioButton(parent) {
  // Groups are the game's: no button takes the choice from another by itself.
  setAutoExclusive(false);
}

void ModelOptionButton::Show(const OptionControl& model) {
  const QString caption = QString::fromStdString(model.caption);
  if (text() != caption) setText(caption);
  if (isChecked() != model.value) setChecked(model.value);
  if (isEnabled() != model.enabled) setEnabled(model.enabled);
  // Red once the game gives the button a colour; the window's text colour otherwise.
  const QColor wanted = model.redText ? QColor(255, 0, 0) : QColor(0, 0, 0);
  if (palette().color(QPalette::WindowText) != wanted) {
    QPalette p = palette();
    p.setColor(QPalette::WindowText, wanted);
    p.setColor(QPalette::ButtonText, wanted);
    setPalette(p);
  }
}

}  // namespace zibor
