// Plain pictures at their final sizes, until the game's own artwork is drawn.
#include "assets/ui/artwork.h"

#include <QPainter>

#include "reels/strips.h"

namespace zibor {
namespace {

QPixmap Plain(int width, int height, const QColor& colour, const QString& text = {}) {
  QPixmap picture(width, height);
  picture.fill(colour);
  if (!text.isEmpty()) {
    QPainter p(&picture);
    p.drawText(picture.rect(), Qt::AlignCenter, text);
  }
  return picture;
}

QSize FaceSize(ButtonFace face) {
  switch (face) {
    case ButtonFace::Bet20:
    case ButtonFace::Coins: return {90, 40};
    case ButtonFace::DoubleUp: return {93, 80};
    case ButtonFace::TakeWin: return {151, 40};
    default: return {87, 40};
  }
}

}  // namespace

Artwork::Artwork() {
  backdrop_ = Plain(643, 456, QColor(40, 20, 60));
  for (int s = 0; s < kSymbolCount; ++s)
    symbols_[static_cast<std::size_t>(s)] =
        Plain(100, 100, QColor(250, 240, 220), QString::fromLatin1(kSymbolNames[static_cast<std::size_t>(s)].data()));
  for (int r = 0; r < kReelCount; ++r) {
    QPixmap& strip = strips_[static_cast<std::size_t>(r)];
    strip = QPixmap(100, 100 * kStripCells);
    QPainter p(&strip);
    for (int c = 0; c < kStripCells; ++c)
      p.drawPixmap(0, 100 * c, symbols_[static_cast<std::size_t>(Index(kStrips[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]))]);
  }
  for (auto& frame : imageList1_) frame = Plain(100, 100, QColor(230, 220, 180), QStringLiteral("SCATTER"));
  for (auto& frame : imageList2_) frame = Plain(100, 100, QColor(230, 200, 50), QStringLiteral("WILD"));
  for (int i = 0; i < 40; ++i)
    linePictures_[static_cast<std::size_t>(i)] = Plain(30, 30, i < 20 ? Qt::green : Qt::gray, QString::number(i % 20 + 1));
  for (int f = 0; f < kButtonFaceCount; ++f)
    for (auto& look : buttons_[static_cast<std::size_t>(f)])
      look = Plain(FaceSize(static_cast<ButtonFace>(f)).width(), FaceSize(static_cast<ButtonFace>(f)).height(), Qt::darkYellow);
  gamblePanel_ = Plain(240, 310, Qt::darkGreen);
  ball_ = Plain(25, 25, Qt::white);
  paytable_ = Plain(522, 480, Qt::white);
  icon_ = QIcon(ball_);
}

const QPixmap& Artwork::Backdrop() const { return backdrop_; }
const QPixmap& Artwork::SymbolPicture(Symbol s) const { return symbols_[static_cast<std::size_t>(Index(s))]; }
const QPixmap& Artwork::Strip(int reel) const { return strips_[static_cast<std::size_t>(reel - 1)]; }
const QPixmap& Artwork::ImageList1(int picture) const { return imageList1_[static_cast<std::size_t>(picture - 1)]; }
const QPixmap& Artwork::ImageList2(int picture) const { return imageList2_[static_cast<std::size_t>(picture - 1)]; }
const QPixmap& Artwork::LinePicture(int picture) const { return linePictures_[static_cast<std::size_t>(picture - 1)]; }
const QPixmap& Artwork::Button(ButtonFace face, ButtonLook look) const {
  return buttons_[static_cast<std::size_t>(face)][static_cast<std::size_t>(look)];
}
const QPixmap& Artwork::GamblePanel() const { return gamblePanel_; }
const QPixmap& Artwork::Ball() const { return ball_; }
const QPixmap& Artwork::PaytablePicture() const { return paytable_; }
const QIcon& Artwork::AppIcon() const { return icon_; }

}  // namespace zibor
