#pragma once
// The main window `zibor`: the menu bar over the drawn client area. It turns
// menu commands, keys and the close box into the core's handlers and follows
// the form model's caption, place and enabled state.

#include <QMainWindow>
#include <QAction>
#include <functional>
#include <vector>

#include "assets/ui/artwork.h"
#include "game/ui/main_view.h"
#include "machine/machine.h"

namespace zibor {

class MainWindow : public QMainWindow {
 public:
  MainWindow(Machine& machine, const Artwork& art);

  // Brings the window up to date with the form model and paints it now.
  void Sync();
  MainView& View() { return *view_; }
  void RunCommand(MainCommand command);
  // An input held back while an animation runs (see CloseWatch): a click on the
  // exit menu, or its access key, ends the game now as the close box does; the
  // rest waits for the game's next yield.
  void NoteHeldInput(QObject* receiver, const QEvent& event);
  // The secondary windows follow their form models at every Sync too.
  void AddCompanion(std::function<void()> sync) { companions_.push_back(std::move(sync)); }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool focusNextPrevChild(bool next) override;

 private:
  // The size the form model gives the window (twips), or the cabinet's own.
  void FollowSize();

  Machine& m_;
  MainView* view_;
  QAction* exitAction_ = nullptr;
  bool pressOnMenuBar_ = false;  // the held left press landed on the menu bar
  std::vector<std::function<void()>> companions_;
  int placementsSeen_ = 0;
  QSize followedSize_;  // the form's size (twips) the window last followed
};

}  // namespace zibor
