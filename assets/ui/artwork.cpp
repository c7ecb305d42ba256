#include "assets/ui/artwork.h"

#include <QPainter>
#include <algorithm>

#include "assets/ui/art_paint.h"
#include "assets/ui/cell_frames_art.h"
#include "assets/ui/fonts.h"
#include "assets/ui/panel_art.h"
#include "assets/ui/symbol_art.h"
#include "game/main_layout.h"
#include "info/info_layout.h"
#include "reels/strips.h"

namespace zibor {
namespace {

struct FaceSpec {
  const char* text;
  art::FaceStyle style;
  TwipsRect size;  // only width and height matter
};

constexpr TwipsRect kNarrow{0, 0, kButtonWidth, kButtonHeight};

const FaceSpec& SpecOf(ButtonFace face) {
  static const FaceSpec specs[kButtonFaceCount] = {
      {"1 LINE", art::FaceStyle::Lines, kNarrow},
      {"5 LINES", art::FaceStyle::Lines, kNarrow},
      {"10 LINES", art::FaceStyle::Lines, kNarrow},
      {"15 LINES", art::FaceStyle::Lines, kNarrow},
      {"20 LINES", art::FaceStyle::Lines, kNarrow},
      {"BET 1", art::FaceStyle::Bet, kNarrow},
      {"BET 2", art::FaceStyle::Bet, kNarrow},
      {"BET 3", art::FaceStyle::Bet, kNarrow},
      {"BET 5", art::FaceStyle::Bet, kNarrow},
      {"BET 10", art::FaceStyle::Bet, kNarrow},
      {"BET 20", art::FaceStyle::Bet, kPlay6},
      {"20 COINS", art::FaceStyle::Coins, kCOINSIN},
      {"DOUBLE UP", art::FaceStyle::Double, kDoublebutton},
      {"Take Win", art::FaceStyle::Take, kTakewin},
      {"RED", art::FaceStyle::GambleRed, kBetred},
      {"TAKE WIN", art::FaceStyle::GambleGold, kCancelbet},
      {"BLACK", art::FaceStyle::GambleBlack, kBetblack},
      {"Close Paytable", art::FaceStyle::Plaque, kBtnunloadpays},
  };
  return specs[static_cast<int>(face)];
}

// Out-of-range picture numbers get the nearest picture rather than undefined memory.
std::size_t Clamped(int picture, std::size_t count) {
  return static_cast<std::size_t>(std::clamp(picture, 1, static_cast<int>(count)) - 1);
}

}  // namespace

Artwork::Artwork() {
  LoadGameFonts();
  backdrop_ = QPixmap::fromImage(art::DrawBackdrop());

  std::array<QImage, kSymbolCount> cells;
  for (int i = 0; i < kSymbolCount; ++i) {
    cells[static_cast<std::size_t>(i)] = art::DrawSymbol(static_cast<Symbol>(i));
    symbols_[static_cast<std::size_t>(i)] = QPixmap::fromImage(cells[static_cast<std::size_t>(i)]);
  }

  // The strips are laid cell by cell from the same table the rules read.
  for (int reel = 0; reel < kReelCount; ++reel) {
    QImage strip = art::NewCanvas(art::kCellPixels, art::kCellPixels * kStripCells);
    QPainter p(&strip);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    for (int cell = 0; cell < kStripCells; ++cell) {
      const Symbol s = kStrips[static_cast<std::size_t>(reel)][static_cast<std::size_t>(cell)];
      p.drawImage(0, cell * art::kCellPixels, cells[static_cast<std::size_t>(Index(s))]);
    }
    p.end();
    strips_[static_cast<std::size_t>(reel)] = QPixmap::fromImage(strip);
  }

  const std::vector<QImage> scatter = art::DrawScatterFrames();
  for (std::size_t i = 0; i < scatter.size() && i < imageList1_.size(); ++i) {
    imageList1_[i] = QPixmap::fromImage(scatter[i]);
  }
  imageList1_[18] = QPixmap::fromImage(art::DrawBlankCell());
  const std::vector<QImage> wild = art::DrawWildFrames(cells[static_cast<std::size_t>(Index(Symbol::WILD))]);
  for (std::size_t i = 0; i < wild.size() && i < imageList2_.size(); ++i) {
    imageList2_[i] = QPixmap::fromImage(wild[i]);
  }

  for (int n = 1; n <= 20; ++n) {
    linePictures_[static_cast<std::size_t>(n - 1)] = QPixmap::fromImage(art::DrawLineMarker(n, true));
    linePictures_[static_cast<std::size_t>(n + 19)] = QPixmap::fromImage(art::DrawLineMarker(n, false));
  }

  for (int f = 0; f < kButtonFaceCount; ++f) {
    const FaceSpec& face = SpecOf(static_cast<ButtonFace>(f));
    const int w = ToPixels(face.size.width);
    const int h = ToPixels(face.size.height);
    const art::FaceLook looks[3] = {art::FaceLook::Normal, art::FaceLook::Pressed, art::FaceLook::Disabled};
    for (int l = 0; l < 3; ++l) {
      buttons_[static_cast<std::size_t>(f)][static_cast<std::size_t>(l)] =
          QPixmap::fromImage(art::DrawButtonFace(QString::fromLatin1(face.text), face.style, looks[l], w, h));
    }
  }

  seriesBanner_ = QPixmap::fromImage(art::DrawSeriesBanner(art::kSeriesBannerWidth, art::kSeriesBannerHeight));
  noCreditPanel_ = QPixmap::fromImage(
      art::DrawNoCreditPanel(ToPixels(kSSPanel1.width), ToPixels(kSSPanel1.height), QStringLiteral("Not enough credit !")));
  gamblePanel_ = QPixmap::fromImage(art::DrawGamblePanel());
  ball_ = QPixmap::fromImage(art::DrawBall());
  paytable_ = QPixmap::fromImage(art::DrawPaytable(cells, wild[static_cast<std::size_t>(art::kWildFrames - 6)]));
  icon_ = art::DrawAppIcon();
}

const QPixmap& Artwork::Backdrop() const { return backdrop_; }

const QPixmap& Artwork::SymbolPicture(Symbol s) const {
  return symbols_[static_cast<std::size_t>(std::clamp(Index(s), 0, kSymbolCount - 1))];
}

const QPixmap& Artwork::Strip(int reel) const { return strips_[Clamped(reel, strips_.size())]; }

const QPixmap& Artwork::ImageList1(int picture) const { return imageList1_[Clamped(picture, imageList1_.size())]; }

const QPixmap& Artwork::ImageList2(int picture) const { return imageList2_[Clamped(picture, imageList2_.size())]; }

const QPixmap& Artwork::LinePicture(int picture) const {
  return linePictures_[Clamped(picture, linePictures_.size())];
}

const QPixmap& Artwork::Button(ButtonFace face, ButtonLook look) const {
  const int f = std::clamp(static_cast<int>(face), 0, kButtonFaceCount - 1);
  const int l = std::clamp(static_cast<int>(look), 0, 2);
  return buttons_[static_cast<std::size_t>(f)][static_cast<std::size_t>(l)];
}

const QPixmap& Artwork::SeriesBanner() const { return seriesBanner_; }
const QPixmap& Artwork::NoCreditPanel() const { return noCreditPanel_; }
const QPixmap& Artwork::GamblePanel() const { return gamblePanel_; }
const QPixmap& Artwork::Ball() const { return ball_; }
const QPixmap& Artwork::PaytablePicture() const { return paytable_; }
const QIcon& Artwork::AppIcon() const { return icon_; }

}  // namespace zibor
