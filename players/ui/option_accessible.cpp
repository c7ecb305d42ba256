/*
 * Describes a game-controlled option button to assistive tools: its name, a state always marked
 * checkable, and a press action that goes through an ordinary click.
 */
#include "players/ui/option_accessible.h"

namespace zibor {

QString OptionAccessible::text(QAccessible::Text t) const {
  if (t != QAccessible::Name) return QAccessibleWidget::text(t);
  const QString given = Button()->accessibleName();
  // Trimmed so the blanks around a caption are not read out.
  return given.isEmpty() ? Button()->text().trimmed() : given;
}

QAccessible::State OptionAccessible::state() const {
  QAccessible::State s = QAccessibleWidget::state();
  s.checkable = true;
  s.checked = Button()->isChecked();
  return s;
}

QStringList OptionAccessible::actionNames() const {
  QStringList names = QAccessibleWidget::actionNames();
  // A disabled button offers no press action.
  if (Button()->isEnabled()) names.prepend(pressAction());
  return names;
}

void OptionAccessible::doAction(const QString& name) {
  // As a click: the game decides whether the button is chosen.
  if (name == pressAction()) {
    if (Button()->isEnabled()) Button()->click();
    return;
  }
  QAccessibleWidget::doAction(name);
}

}  // namespace zibor
