#include "game/ui/main_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QShortcutEvent>
#include <QWindow>
#include <QPalette>

#include "game/ui/cabinet_accessible.h"
#include "game/ui/game_fonts.h"
#include "machine/ui/twips.h"
#include "platform/qt/first_frame_probe.h"
#include "platform/qt/frame_handover.h"

namespace zibor {

MainWindow::MainWindow(Machine& machine, const Artwork& art) : m_(machine) {
  setObjectName(QStringLiteral("zibor"));
  MarkFrameHandover(*this);
  setFont(GameFont(GameFontRole::Window));
  // The cabinet stands at the top left of a stage of its darkest lacquer,
  // which shows once the screen-size buttons have widened the window.
  auto* stage = new QWidget(this);
  QPalette lacquer = stage->palette();
  lacquer.setColor(QPalette::Window, QColor(18, 4, 10));
  stage->setPalette(lacquer);
  stage->setAutoFillBackground(true);
  view_ = new MainView(machine, art, stage);
  setCentralWidget(stage);
  view_->SetCommandHandler([this](MainCommand c) { RunCommand(c); });
  // The icon is for the desktop's task bar and switcher, not for the cabinet's
  // first frame: converting its pictures for the X server waits until that frame
  // is up.
  OnFirstFrame(view_, -1, [this, &art] { setWindowIcon(art.AppIcon()); });

  // The menu stays in the window whatever the desktop offers: the form's size
  // counts it, and asking the desktop for a global menu bar costs a session-bus
  // connection before the first frame.
  QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);

  struct MenuItem {
    const char* caption;
    MainCommand command;
  };
  static constexpr MenuItem kMenu[] = {{"&about", MainCommand::mnuabout},
                                       {"&Zero Credit", MainCommand::mnuzerocredit},
                                       {"&Paytable", MainCommand::mnuptble},
                                       {"Options", MainCommand::mnuplayer},
                                       {"Quick Credit", MainCommand::mnuquickcredit},
                                       {"&exit", MainCommand::mnuexit}};
  for (const auto& item : kMenu) {
    QAction* action = menuBar()->addAction(QString::fromLatin1(item.caption));
    const MainCommand command = item.command;
    connect(action, &QAction::triggered, this, [this, command] { RunCommand(command); });
    if (command == MainCommand::mnuexit) exitAction_ = action;
  }
  // A fixed-size dialog-style window: no maximise, no resizing.
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  FollowSize();
  view_->setFocus(Qt::OtherFocusReason);
}

bool MainWindow::focusNextPrevChild(bool next) {
  // Tab belongs to the cabinet's buttons wherever the keyboard was.
  view_->setFocus(Qt::TabFocusReason);
  view_->WalkFocus(next);
  return true;
}

void MainWindow::FollowSize() {
  // The form's size in twips, never smaller than the menu bar over the cabinet.
  QSize wanted(view_->width(), view_->height() + menuBar()->sizeHint().height());
  const WindowControl& w = m_.form.window;
  if (w.width > 0 && w.height > 0) wanted = wanted.expandedTo(QSize(Px(w.width), Px(w.height)));
  if (size() != wanted || minimumSize() != wanted || maximumSize() != wanted) setFixedSize(wanted);
  followedSize_ = QSize(w.width, w.height);
}

void MainWindow::RunCommand(MainCommand command) {
  OnMainCommand(m_, command);
  Sync();
}

void MainWindow::NoteHeldInput(QObject* receiver, const QEvent& event) {
  bool exit = false;
  if (event.type() == QEvent::Shortcut) {
    // The access key of "&exit", as the menu bar would take it.
    exit = receiver == menuBar() &&
           static_cast<const QShortcutEvent&>(event).key() == QKeySequence::mnemonic(exitAction_->text());
  } else if ((event.type() == QEvent::MouseButtonPress || event.type() == QEvent::MouseButtonRelease) &&
             receiver == static_cast<QObject*>(windowHandle())) {
    // A menu bar item is clicked when the left button is let go over it after
    // it was pressed on the bar.
    const auto& mouse = static_cast<const QMouseEvent&>(event);
    if (mouse.button() != Qt::LeftButton) return;
    const QPoint onBar = menuBar()->mapFrom(this, mouse.position().toPoint());
    const bool onMenuBar = menuBar()->rect().contains(onBar);
    if (event.type() == QEvent::MouseButtonPress) {
      pressOnMenuBar_ = onMenuBar;
      return;
    }
    exit = pressOnMenuBar_ && onMenuBar && menuBar()->actionAt(onBar) == exitAction_;
    pressOnMenuBar_ = false;
  }
  if (exit) RunCommand(MainCommand::mnuexit);
}

void MainWindow::Sync() {
  const WindowControl& w = m_.form.window;
  const QString caption = QString::fromStdString(w.caption);
  if (windowTitle() != caption) setWindowTitle(caption);
  if (isEnabled() != w.enabled) setEnabled(w.enabled);
  // Placed when shown and when the game places it again, never at every redraw:
  // a window the player dragged elsewhere stays there.
  const bool placed = w.placements != placementsSeen_;
  placementsSeen_ = w.placements;
  // Measuring the menu bar lays out all its titles: done when the form's size
  // changes, not at every frame of an animation.
  if (QSize(w.width, w.height) != followedSize_) FollowSize();
  if (w.visible && !isVisible()) {
    move(Px(w.left), Px(w.top));
    show();
  } else if (!w.visible && isVisible()) {
    hide();
  } else if (placed && isVisible()) {
    move(Px(w.left), Px(w.top));
  }
  if (isVisible()) {
    view_->RepaintChanges();
    AnnounceCabinetChanges(view_);
  }
  for (const auto& sync : companions_) sync();
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
  const QString text = event->text();
  if (!m_.form.keyPreview || text.isEmpty()) {
    QMainWindow::keyPressEvent(event);
    return;
  }
  int keyAscii = text.at(0).unicode();
  OnMainKeyPress(m_, keyAscii);
  Sync();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // The close box asks the game, which saves the player, restores the display and ends.
  event->ignore();
  RunCommand(MainCommand::CloseRequest);
}

}  // namespace zibor
