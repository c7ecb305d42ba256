#pragma once
// The client area of the main window: draws the form model and turns clicks on
// the named buttons into commands. It holds no game state.

#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "assets/ui/artwork.h"
#include "game/commands.h"
#include "machine/machine.h"

namespace zibor {

class MainView : public QWidget {
 public:
  MainView(Machine& machine, const Artwork& art, QWidget* parent = nullptr);

  void SetCommandHandler(std::function<void(MainCommand)> handler) { onCommand_ = std::move(handler); }
  const Machine& Model() const { return m_; }

  // Presses a button as a click does, when it shows enabled; the focus moves to it.
  void Press(MainCommand command);
  // The same, once the event loop is back: a screen reader's press returns at
  // once and the spin it starts runs as a click's would.
  void PressLater(MainCommand command);
  // Tab and Shift+Tab: the focus to the next or previous button that takes a
  // press, and its ring shown from then on.
  void WalkFocus(bool forward);
  // Where each clickable control stands now, and whether it takes a click.
  struct Hit {
    MainCommand command;
    QRect rect;
    bool visible;
    bool enabled;
  };
  std::vector<Hit> Buttons() const;

  // Paints now what changed in the form model since the last call: when
  // nothing but the reels moved (each frame of the reel animation, each tick
  // of the cell animations) only the reel windows whose strip moved and the
  // cells whose picture changed, else the whole view.
  void RepaintChanges();

  // Where the spins-left text is written on the free-spin banner (empty while hidden).
  QRect SpinsLeftTextRect() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool focusNextPrevChild(bool next) override;

 private:
  void PaintLabels(QPainter& p, const QRegion& dirty) const;
  void PaintReels(QPainter& p) const;
  // Where the reels' picture differs from the one painted with these strip tops and cells.
  using ReelTops = decltype(MainForm::reelPictureTop);
  using CellPictures = decltype(MainForm::flasher);
  QRegion ReelChanges(const ReelTops& tops, const CellPictures& cells) const;
  // A cell's picture (none while hidden or out of range) and where it covers the view.
  const QPixmap* CellPixmap(const CellPicture& cell) const;
  QRect CellPictureRect(int cell, const CellPicture& shown) const;
  void PaintSeriesBanner(QPainter& p) const;
  // The spins-left font, set smaller when the text would not fit, and the text's place.
  QFont SpinsLeftFont(QRect* textRect) const;
  // The part of a strip that shows in its window: where on the view, and from where in the picture.
  struct StripView {
    QRect target, source;
  };
  StripView VisibleStrip(int reel) const;
  // Where opaque strips cover the backdrop.
  QRegion StripCover() const;
  void PaintButtons(QPainter& p) const;
  void PaintFocusRing(QPainter& p) const;
  void PaintGamble(QPainter& p) const;
  std::optional<Hit> HitAt(QPoint pos) const;

  Machine& m_;
  const Artwork& art_;
  std::function<void(MainCommand)> onCommand_;
  std::optional<MainCommand> pressed_;
  std::optional<MainForm> synced_;  // the form as RepaintChanges last painted it
  // The focus ring shows once the keyboard has been used to move or press, as
  // the desktop shows keyboard cues: a mouse player's picture stays as it was.
  bool keyboardCues_ = false;
  bool cuesPainted_ = false;
};

}  // namespace zibor
