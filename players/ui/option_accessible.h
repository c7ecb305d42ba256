#pragma once
// An option button of the options window as a screen reader meets it: a radio
// button (its group is the game's, not the toolkit's, so the toolkit would call
// it a check box), named by its caption or, where the caption is empty or says
// nothing of what the button sets, by the name the window gave it.

#include <QAccessibleWidget>

#include "players/ui/model_option_button.h"

namespace zibor {

class OptionAccessible : public QAccessibleWidget {
 public:
  explicit OptionAccessible(ModelOptionButton* button) : QAccessibleWidget(button, QAccessible::RadioButton) {}

  QString text(QAccessible::Text t) const override;
  QAccessible::State state() const override;
  QStringList actionNames() const override;
  void doAction(const QString& name) override;

 private:
  ModelOptionButton* Button() const { return static_cast<ModelOptionButton*>(widget()); }
};

}  // namespace zibor
