#pragma once
// Every picture of the game at the pixel sizes the windows use. The pictures are
// drawn by our own code at build time and linked into the program; each becomes
// a pixmap the first time a window asks for it, so a start draws nothing and
// pictures never shown cost nothing. Pictures derived from the rules (the
// strips, the pay table) are drawn from the same tables the rules use.

#include <QByteArray>
#include <QIcon>
#include <QPixmap>
#include <QString>
#include <map>
#include <optional>
#include <vector>

#include "assets/ui/art_catalog.h"
#include "assets/ui/baked_art.h"
#include "assets/ui/cell_frames_art.h"
#include "machine/symbols.h"
#include "reels/strips.h"

namespace zibor {

using art::ButtonFace;
using art::ButtonLook;
using art::kButtonFaceCount;

class Artwork {
 public:
  // The pictures linked into the program; drawn now only if none were.
  Artwork();
  // The pixmaps point into the block this object holds.
  Artwork(const Artwork&) = delete;
  Artwork& operator=(const Artwork&) = delete;

  const QPixmap& Backdrop() const;                 // picscreen, 643 x 456
  const QPixmap& SymbolPicture(Symbol s) const;    // 100 x 100
  const QPixmap& Strip(int reel) const;            // reel1..reel5, 100 x 2900
  const QPixmap& ImageList1(int picture) const;    // 1..18 SCATTER frames, 19 blank cell; 100 x 100
  const QPixmap& ImageList2(int picture) const;    // 1..20 WILD frames; 100 x 100
  const QPixmap& LinePicture(int picture) const;   // linepics 1..40 (21..40 grey); 30 x 30
  const QPixmap& Button(ButtonFace face, ButtonLook look) const;  // at the button's size
  const QPixmap& SeriesBanner() const;             // the free-spin banner's plate, 619 x 82
  const QPixmap& NoCreditPanel() const;            // SSPanel1 with its caption, 329 x 41
  const QPixmap& GamblePanel() const;              // 240 x 310
  const QPixmap& Ball() const;                     // 25 x 25
  const QPixmap& PaytablePicture() const;          // 522 x 480
  const QIcon& AppIcon() const;

  // Pixmaps made so far and the bytes of their pixels (what the art costs now).
  int PixmapsMade() const { return static_cast<int>(made_.size()); }
  qint64 PixmapBytes() const;

 private:
  const QPixmap& Picture(const QString& name) const;
  // The pictures a frame asks for by number (strips, cell frames, line
  // markers) are found once by name, then by number: slot n holds picture n.
  using NumberedPictures = std::vector<const QPixmap*>;
  const QPixmap& Numbered(NumberedPictures& found, int number, QString (*name)(int)) const;

  QByteArray drawn_;  // the block drawn at run time, when the program has none
  art::BakedPictures baked_;
  // A map, not a hash: the references handed out stay valid as it grows.
  mutable std::map<QString, QPixmap> made_;
  mutable std::optional<QIcon> icon_;
  mutable NumberedPictures strips_ = NumberedPictures(kReelCount + 1);
  mutable NumberedPictures imageList1_ = NumberedPictures(art::kScatterFrames + 2);
  mutable NumberedPictures imageList2_ = NumberedPictures(art::kWildFrames + 1);
  mutable NumberedPictures linePictures_ = NumberedPictures(41);
};

}  // namespace zibor
