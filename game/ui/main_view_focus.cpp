// The cabinet and the keyboard: presses from Enter and from a screen reader,
// the Tab walk, and the focus ring.

#include <QKeyEvent>
#include <QPainter>
#include <algorithm>

#include "game/main_controls.h"
#include "game/ui/cabinet_accessible.h"
#include "game/ui/main_view.h"
#include "machine/ui/twips.h"

namespace zibor {

void MainView::Press(MainCommand command) {
  if (!Pressable(m_.form, command)) return;
  if (const CabinetButton* b = FindButton(command)) m_.form.focus = b->focus;
  if (onCommand_) onCommand_(command);
}

void MainView::PressLater(MainCommand command) {
  QMetaObject::invokeMethod(this, [this, command] { Press(command); }, Qt::QueuedConnection);
}

void MainView::WalkFocus(bool forward) {
  m_.form.focus = NextFocus(m_.form, forward);
  keyboardCues_ = true;
  RepaintChanges();
  AnnounceCabinetChanges(this);
}

bool MainView::focusNextPrevChild(bool next) {
  WalkFocus(next);
  return true;
}

void MainView::keyPressEvent(QKeyEvent* event) {
  // Enter presses the button with the focus; character keys go on to the
  // window's key handler, the space bar among them.
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (!enter || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
    event->ignore();
    return;
  }
  event->accept();
  keyboardCues_ = true;
  if (const auto command = FocusedButton(m_.form)) {
    Press(*command);
  } else {
    RepaintChanges();
  }
}

void MainView::PaintFocusRing(QPainter& p) const {
  if (!keyboardCues_) return;
  const auto command = FocusedButton(m_.form);
  if (!command) return;
  // A ring of the cabinet's pale gold on a dark keel, set in from the button's
  // own rim so it cannot pass for it, over a faint light on the face: the keel
  // carries it on the gold faces, the gold on the dark ones.
  const QRect face = PxRect(FindButton(*command)->at);
  const int in = std::clamp(face.height() / 8, 3, 6);  // the gamble's small buttons keep room for their words
  const QRect r = face.adjusted(in, in, -in - 1, -in - 1);
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(30, 8, 0), 5));
  p.setBrush(QColor(255, 255, 255, 40));
  p.drawRoundedRect(r, 5, 5);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(255, 244, 170), 2));
  p.drawRoundedRect(r, 5, 5);
  p.restore();
}

}  // namespace zibor
