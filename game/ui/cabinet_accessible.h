#pragma once
// The painted cabinet on the desktop's accessibility bus: each control of the
// main window's one description (game/main_controls.h) becomes an accessible
// object with its role, name, state, text and a Press action that runs the
// click's handler. None of it exists until a screen reader asks: the desktop's
// bridge makes these objects only when assistive technology is listening.

#include <QAccessibleWidget>
#include <QString>
#include <vector>

namespace zibor {

class MainView;

class CabinetAccessible : public QAccessibleWidget {
 public:
  explicit CabinetAccessible(MainView* view);
  ~CabinetAccessible() override;

  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;
  QAccessibleInterface* focusChild() const override;
  QAccessible::Role role() const override { return QAccessible::Pane; }
  QString text(QAccessible::Text t) const override;

  MainView* View() const;
  // The status line last settled (see StatusLine).
  const QString& Status() const { return status_; }
  // Tells listeners what changed since the last call.
  void Announce();

 private:
  struct Seen {
    QString name, text;
    bool visible = false, enabled = false, focused = false;
  };
  std::vector<QAccessible::Id> items_;
  std::vector<Seen> seen_;
  QString status_;
  QStringList cellsLastSync_, cellsAnnounced_;
};

// Installs the factory that gives the game's painted and model-driven widgets
// their accessible objects. Cheap: nothing is made until asked for.
void InstallGameAccessibility();

// After a frame: tells listening assistive technology what changed on the cabinet.
// Does nothing when none listens.
void AnnounceCabinetChanges(MainView* view);

}  // namespace zibor
