/*
 * Hands out the game's pictures as pixmaps, each made on first request from a block of baked
 * pictures and cached by name for the life of the object. The block is the one linked into the
 * program or, when that is empty, one drawn and packed at construction into drawn_. Numbered
 * pictures keep a second cache of pointers into the name cache, and every accessor clamps its
 * number or enum into range before building a name.
 */
#include "assets/ui/artwork.h"

#include <algorithm>

#include "assets/ui/cell_frames_art.h"
#include "assets/ui/fonts.h"
#include "reels/strips.h"

namespace zibor {
namespace {

// Out-of-range picture numbers get the nearest picture rather than undefined memory.
int Clamped(int picture, int count) { return std::clamp(picture, 1, count); }

// Returns a view of the linked block when it holds pictures; otherwise draws every picture, packs
// them into `drawn` and returns a view of that, so `drawn` must outlive the result.
art::BakedPictures Linked(QByteArray& drawn) {
  art::BakedPictures linked(art::LinkedArtBlock());
  if (!linked.Empty()) return linked;
  LoadArtFonts();
  drawn = art::PackPictures(art::DrawEveryPicture());
  return art::BakedPictures({reinterpret_cast<const std::uint8_t*>(drawn.constData()),
                             static_cast<std::size_t>(drawn.size())});
}

}  // namespace

// The comma runs LoadGameFonts before Linked, and drawn_ is declared before baked_, so it already
// exists when Linked fills it.
Artwork::Artwork() : baked_((LoadGameFonts(), Linked(drawn_))) {}

const QPixmap& Artwork::Picture(const QString& name) const {
  auto it = made_.find(name);
  // A name with no picture gives a null image, which is cached as a null pixmap.
  if (it == made_.end()) it = made_.emplace(name, QPixmap::fromImage(baked_.Find(name))).first;
  return it->second;
}

qint64 Artwork::PixmapBytes() const {
  qint64 bytes = 0;
  // A 100 x 100 pixmap at depth 32 counts 100 * 100 * 32 / 8 = 40000 bytes.
  for (const auto& [name, pixmap] : made_) bytes += static_cast<qint64>(pixmap.width()) * pixmap.height() * pixmap.depth() / 8;
  return bytes;
}

const QPixmap& Artwork::Backdrop() const { return Picture(art::names::Backdrop()); }

const QPixmap& Artwork::SymbolPicture(Symbol s) const {
  return Picture(art::names::Symbol(static_cast<Symbol>(std::clamp(Index(s), 0, kSymbolCount - 1))));
}

const QPixmap& Artwork::Numbered(NumberedPictures& found, int number, QString (*name)(int)) const {
  // Numbers clamp to 1..size-1, so slot 0 is never used; with 41 line slots, LinePicture(45) gives
  // picture 40. The stored pointer stays valid because map nodes never move.
  const int n = Clamped(number, static_cast<int>(found.size()) - 1);
  const QPixmap*& slot = found[static_cast<std::size_t>(n)];
  if (slot == nullptr) slot = &Picture(name(n));
  return *slot;
}

const QPixmap& Artwork::Strip(int reel) const { return Numbered(strips_, reel, art::names::Strip); }

const QPixmap& Artwork::ImageList1(int picture) const { return Numbered(imageList1_, picture, art::names::ImageList1); }

const QPixmap& Artwork::ImageList2(int picture) const { return Numbered(imageList2_, picture, art::names::ImageList2); }

const QPixmap& Artwork::LinePicture(int picture) const { return Numbered(linePictures_, picture, art::names::LinePicture); }

const QPixmap& Artwork::Button(ButtonFace face, ButtonLook look) const {
  const int f = std::clamp(static_cast<int>(face), 0, kButtonFaceCount - 1);
  const int l = std::clamp(static_cast<int>(look), 0, 2);
  return Picture(art::names::Button(static_cast<ButtonFace>(f), static_cast<ButtonLook>(l)));
}

const QPixmap& Artwork::SeriesBanner() const { return Picture(art::names::SeriesBanner()); }
const QPixmap& Artwork::NoCreditPanel() const { return Picture(art::names::NoCreditPanel()); }
const QPixmap& Artwork::GamblePanel() const { return Picture(art::names::GamblePanel()); }
const QPixmap& Artwork::Ball() const { return Picture(art::names::Ball()); }
const QPixmap& Artwork::PaytablePicture() const { return Picture(art::names::Paytable()); }

const QIcon& Artwork::AppIcon() const {
  // Built on the first call, with one pixmap for each size in kIconSizes.
  if (!icon_) {
    icon_.emplace();
    for (int size : art::kIconSizes) icon_->addPixmap(QPixmap::fromImage(baked_.Find(art::names::Icon(size))));
  }
  return *icon_;
}

}  // namespace zibor
