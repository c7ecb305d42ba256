// Renders every picture of the game onto one contact sheet, for the people who
// draw them: art_preview [out.png] (default art_preview.png).

#include <QApplication>
#include <QPainter>
#include <cstdio>

#include "assets/ui/artwork.h"
#include "assets/ui/fonts.h"

namespace {

using zibor::Artwork;

class Sheet {
 public:
  // The painter stays active on the image for the Sheet's whole life, so the image must outlive
  // the Sheet, and nothing else should paint on it until the Sheet is destroyed.
  explicit Sheet(QImage& image) : painter_(&image) {
    painter_.setPen(Qt::white);
    painter_.setFont(QFont(QString::fromLatin1(zibor::kSansFamily), 9));
  }
  void Place(const QPixmap& pixmap, const QString& caption) {
    // Wraps when the picture would reach the last 10 pixels: at x_ 1500, a 100-wide picture gives
    // 1600 > 1590, so it starts a new row.
    if (x_ + pixmap.width() > kWidth - 10) NewRow();
    // The caption's baseline sits at y_ + 11 and the picture starts 3 pixels below it.
    painter_.drawPixmap(x_, y_ + 14, pixmap);
    painter_.drawText(x_, y_ + 11, caption);
    x_ += pixmap.width() + 8;
    // The row grows to its tallest picture plus 18 pixels for the caption and the gap.
    rowHeight_ = std::max(rowHeight_, pixmap.height() + 18);
  }
  void NewRow() {
    x_ = 10;
    // On a fresh row rowHeight_ is 0, so a second NewRow in a row does not move down.
    y_ += rowHeight_;
    rowHeight_ = 0;
  }
  static constexpr int kWidth = 1600;

 private:
  QPainter painter_;
  int x_ = 10, y_ = 10, rowHeight_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("art_preview.png");
  const Artwork art;
  // The sheet's height is fixed, so anything placed below 2200 pixels is cut off.
  QImage image(Sheet::kWidth, 2200, QImage::Format_ARGB32_Premultiplied);
  image.fill(QColor(40, 40, 48));
  {
    Sheet sheet(image);
    sheet.Place(art.Backdrop(), "picscreen");
    sheet.Place(art.GamblePanel(), "pandouble");
    sheet.Place(art.PaytablePicture(), "paytable");
    sheet.NewRow();
    for (int i = 0; i < zibor::kSymbolCount; ++i) {
      const auto s = static_cast<zibor::Symbol>(i);
      // The name is built from its data and size, so no terminating null is needed.
      sheet.Place(art.SymbolPicture(s), QString::fromLatin1(zibor::kSymbolNames[static_cast<std::size_t>(i)].data(),
                                                            static_cast<int>(zibor::kSymbolNames[static_cast<std::size_t>(i)].size())));
    }
    sheet.Place(art.Ball(), "ball");
    sheet.Place(art.AppIcon().pixmap(64, 64), "icon");
    sheet.Place(art.AppIcon().pixmap(16, 16), "16");
    sheet.Place(art.AppIcon().pixmap(32, 32), "32");
    sheet.NewRow();
    for (int i = 1; i <= 19; ++i) sheet.Place(art.ImageList1(i), QString("IL1 %1").arg(i));
    sheet.NewRow();
    for (int i = 1; i <= 20; ++i) sheet.Place(art.ImageList2(i), QString("IL2 %1").arg(i));
    sheet.NewRow();
    for (int i = 1; i <= 40; ++i) sheet.Place(art.LinePicture(i), QString::number(i));
    sheet.NewRow();
    for (int f = 0; f < zibor::kButtonFaceCount; ++f) {
      for (int l = 0; l < 3; ++l) {
        sheet.Place(art.Button(static_cast<zibor::ButtonFace>(f), static_cast<zibor::ButtonLook>(l)),
                    QString("%1/%2").arg(f).arg(l));
      }
    }
    sheet.NewRow();
    // Only the top 100 x 1000 pixels of each reel strip are shown.
    for (int r = 1; r <= 5; ++r) sheet.Place(art.Strip(r).copy(0, 0, 100, 1000), QString("reel%1").arg(r));
  }
  if (!image.save(out)) {
    std::fprintf(stderr, "cannot write %s\n", out.toLocal8Bit().constData());
    return 1;
  }
  return 0;
}
