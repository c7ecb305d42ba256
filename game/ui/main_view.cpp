#include "game/ui/main_view.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

#include "assets/ui/panel_art.h"
#include "assets/ui/stroke_art.h"
#include "game/main_controls.h"
#include "game/ui/cabinet_accessible.h"
#include "game/ui/game_fonts.h"
#include "machine/ui/twips.h"
#include "reels/strips.h"

namespace zibor {
namespace {

constexpr QColor kLabelBlue{0, 0, 255};

// Reel and row of a cell number: down reel 1, up reel 2, down reel 3, ...
QPoint CellOrigin(int cell) {
  const int reel = (cell - 1) / 3;
  const int index = (cell - 1) % 3;
  const int row = reel % 2 == 0 ? index : 2 - index;
  return PxPoint(kReelWindowLeft[static_cast<std::size_t>(reel)], kReelWindowTop + row * kCellTwips);
}

// The panel's children (picture, balls, label, buttons) stand inside its one-pixel border.
QPoint PanelClientOrigin() { return PxPoint(kPanelClientLeft, kPanelClientTop); }

bool IsGambleButton(MainCommand c) {
  return c == MainCommand::betred || c == MainCommand::cancelbet || c == MainCommand::betblack;
}

ButtonLook LookOf(bool enabled, bool pressed) {
  if (!enabled) return ButtonLook::Disabled;
  return pressed ? ButtonLook::Pressed : ButtonLook::Normal;
}

QRect ReelWindow(int reel) {
  return PxRect({kReelWindowLeft[static_cast<std::size_t>(reel - 1)], kReelWindowTop, kReelWindowWidth, kReelWindowHeight});
}

// Copies part of a picture to the view. Under a clip of several rectangles (the
// reel windows repainted together) the raster engine leaves its straight copy
// of rows for span filling and hands each 64 rows to its thread pool, whose
// wake-ups cost more than the copy itself; clipped to the one rectangle it is
// drawing, it copies the rows straight.
void CopyRect(QPainter& p, const QRect& target, const QPixmap& picture, const QRect& source) {
  p.setClipRect(target);
  p.drawPixmap(target, picture, source);
}

}  // namespace

MainView::MainView(Machine& machine, const Artwork& art, QWidget* parent)
    : QWidget(parent), m_(machine), art_(art) {
  setFixedSize(Px(kBackdrop.width), Px(kBackdrop.height));
  setAttribute(Qt::WA_OpaquePaintEvent);
  // The cabinet takes the keyboard: Tab walks its buttons, Enter presses one.
  setFocusPolicy(Qt::StrongFocus);
  InstallGameAccessibility();
}

void MainView::RepaintChanges() {
  // Every layer is painted in order inside the region, so a partial repaint
  // still shows whatever lies over or under the reels.
  if (synced_ && cuesPainted_ == keyboardCues_) {
    // The form as last painted, with the reels as they stand now, equals the
    // form when nothing else moved; it is the form painted either way.
    const ReelTops tops = synced_->reelPictureTop;
    const CellPictures cells = synced_->flasher;
    synced_->reelPictureTop = m_.form.reelPictureTop;
    synced_->flasher = m_.form.flasher;
    if (*synced_ == m_.form) {
      const QRegion changed = ReelChanges(tops, cells);
      if (!changed.isEmpty()) repaint(changed);
      return;
    }
  }
  repaint();
  synced_ = m_.form;
  cuesPainted_ = keyboardCues_;
}

QRect MainView::CellPictureRect(int cell, const CellPicture& shown) const {
  const QPixmap* picture = CellPixmap(shown);
  return picture != nullptr ? QRect(CellOrigin(cell), picture->size()) : QRect();
}

const QPixmap* MainView::CellPixmap(const CellPicture& cell) const {
  if (!cell.visible) return nullptr;
  if (cell.list == CellPictureList::ImageList1 && cell.picture >= 1 && cell.picture <= 19) return &art_.ImageList1(cell.picture);
  if (cell.list == CellPictureList::ImageList2 && cell.picture >= 1 && cell.picture <= 20) return &art_.ImageList2(cell.picture);
  return nullptr;
}

QRegion MainView::ReelChanges(const ReelTops& tops, const CellPictures& cells) const {
  // A reel whose strip moved is drawn whole; on a reel at rest only the cell
  // pictures that changed, where the old and the new picture stood.
  const MainForm& now = m_.form;
  QRegion changed;
  for (int r = 1; r <= kReelCount; ++r) {
    if (tops[static_cast<std::size_t>(r)] != now.reelPictureTop[static_cast<std::size_t>(r)]) {
      changed += ReelWindow(r);
      continue;
    }
    for (int c = 3 * r - 2; c <= 3 * r; ++c) {
      const CellPicture& was = cells[static_cast<std::size_t>(c)];
      const CellPicture& is = now.flasher[static_cast<std::size_t>(c)];
      if (was == is) continue;
      changed += CellPictureRect(c, was);
      changed += CellPictureRect(c, is);
    }
  }
  return changed;
}

std::vector<MainView::Hit> MainView::Buttons() const {
  std::vector<Hit> hits;
  for (const CabinetButton& b : kCabinetButtons) {
    const ButtonControl state = ButtonState(m_.form, b.command);
    hits.push_back({b.command, PxRect(b.at), state.visible, state.enabled});
  }
  return hits;
}

std::optional<MainView::Hit> MainView::HitAt(QPoint pos) const {
  // The gamble panel lies over the reels and is searched first.
  const auto hits = Buttons();
  for (auto it = hits.rbegin(); it != hits.rend(); ++it)
    if (it->visible && it->rect.contains(pos)) return *it;
  return std::nullopt;
}

void MainView::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const auto hit = HitAt(event->position().toPoint());
  pressed_ = hit && hit->enabled ? std::optional(hit->command) : std::nullopt;
  // A button pressed with the mouse takes the focus, as on any desktop.
  if (pressed_)
    if (const CabinetButton* b = FindButton(*pressed_)) m_.form.focus = b->focus;
  update();
}

void MainView::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !pressed_) return;
  const MainCommand command = *pressed_;
  pressed_.reset();
  const auto hit = HitAt(event->position().toPoint());
  // A click counts when the button is released over the button it went down on.
  if (hit && hit->command == command && hit->enabled && onCommand_) onCommand_(command);
  update();
}

void MainView::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  // Only what the event asks for is drawn, and the backdrop only where no
  // strip covers it: a frame of the reel animation copies little more than
  // the five strips.
  const QRegion& dirty = event->region();
  const QPixmap& backdrop = art_.Backdrop();
  if (backdrop.size() == size()) {
    const QRegion bare = dirty - StripCover();
    for (const QRect& r : bare) CopyRect(p, r, backdrop, r);
    p.setClipping(false);
  } else {
    p.drawPixmap(rect(), backdrop);
  }
  // The winning-line strokes lie beneath the reel windows.
  for (int i = 1; i <= 6; ++i) {
    const LineControl& line = m_.form.Lineflash[static_cast<std::size_t>(i)];
    if (line.visible)
      art::DrawLineStroke(p, PxPoint(line.x1, line.y1), PxPoint(line.x2, line.y2),
                          QColor(line.colour.r, line.colour.g, line.colour.b));
  }
  PaintReels(p);
  for (int n = 1; n <= 20; ++n) {
    const PictureControl& marker = m_.form.l[static_cast<std::size_t>(n)];
    if (!marker.visible || marker.picture < 1 || marker.picture > 40) continue;
    const QPoint at = PxPoint(MarkerLeft(n), kMarkerTop[static_cast<std::size_t>(n)]);
    const QPixmap& picture = art_.LinePicture(marker.picture);
    if (dirty.intersects(QRect(at, picture.size()))) p.drawPixmap(at, picture);
  }
  // Labels lie beneath the buttons, as light controls do: "Freespins Completed"
  // must not cover Take Win.
  PaintLabels(p, dirty);
  if (dirty.boundingRect().bottom() >= Px(kPaylineTop)) PaintButtons(p);
  if (dirty.intersects(PxRect(kPandouble))) PaintGamble(p);
}

MainView::StripView MainView::VisibleStrip(int reel) const {
  const QRect window = ReelWindow(reel);
  const QPixmap& strip = art_.Strip(reel);
  const QRect placed(QPoint(window.left(), window.top() + Px(m_.form.reelPictureTop[static_cast<std::size_t>(reel)])),
                     strip.size());
  const QRect target = placed & window;
  return {target, target.translated(-placed.topLeft())};
}

QRegion MainView::StripCover() const {
  QRegion cover;
  for (int r = 1; r <= kReelCount; ++r)
    if (!art_.Strip(r).hasAlphaChannel()) cover += VisibleStrip(r).target;
  return cover;
}

void MainView::PaintReels(QPainter& p) const {
  for (int r = 1; r <= kReelCount; ++r) {
    const StripView shown = VisibleStrip(r);
    if (!shown.target.isEmpty()) CopyRect(p, shown.target, art_.Strip(r), shown.source);
  }
  p.setClipping(false);
  for (int c = 1; c <= 15; ++c)
    if (const QPixmap* picture = CellPixmap(m_.form.flasher[static_cast<std::size_t>(c)])) p.drawPixmap(CellOrigin(c), *picture);
}

static ButtonFace FaceOf(MainCommand command) {
  switch (command) {
    case MainCommand::Payline1: return ButtonFace::Lines1;
    case MainCommand::Payline2: return ButtonFace::Lines5;
    case MainCommand::Payline3: return ButtonFace::Lines10;
    case MainCommand::Payline4: return ButtonFace::Lines15;
    case MainCommand::Payline5: return ButtonFace::Lines20;
    case MainCommand::Play1: return ButtonFace::Bet1;
    case MainCommand::Play2: return ButtonFace::Bet2;
    case MainCommand::Play3: return ButtonFace::Bet3;
    case MainCommand::Play4: return ButtonFace::Bet5;
    case MainCommand::Play5: return ButtonFace::Bet10;
    case MainCommand::Play6: return ButtonFace::Bet20;
    case MainCommand::COINSIN: return ButtonFace::Coins;
    case MainCommand::doublebutton: return ButtonFace::DoubleUp;
    case MainCommand::takewin: return ButtonFace::TakeWin;
    case MainCommand::betred: return ButtonFace::BetRed;
    case MainCommand::cancelbet: return ButtonFace::CancelBet;
    default: return ButtonFace::BetBlack;
  }
}

void MainView::PaintButtons(QPainter& p) const {
  for (const Hit& hit : Buttons()) {
    if (!hit.visible || IsGambleButton(hit.command)) continue;
    p.drawPixmap(hit.rect.topLeft(), art_.Button(FaceOf(hit.command), LookOf(hit.enabled, pressed_ == hit.command)));
  }
  if (const auto focused = FocusedButton(m_.form); focused && !IsGambleButton(*focused)) PaintFocusRing(p);
}

void MainView::PaintLabels(QPainter& p, const QRegion& dirty) const {
  const MainForm& f = m_.form;
  // The coin counts stand at their labels' left edges, each padded alike inside
  // its cream read-out and centred on its height.
  const std::pair<const LabelControl*, TwipsRect> readouts[3] = {
      {&f.PANELBANK, kPANELBANK}, {&f.LABWIN, kLABWIN}, {&f.LABLAST, kLABLAST}};
  // A font is made only when a label of its kind is drawn: a reel frame draws none.
  bool coinsFont = false;
  for (std::size_t i = 0; i < 3; ++i) {
    const auto& [label, at] = readouts[i];
    const int left = ToPixels(at.left);
    const QRect box(left, art::kReadoutTop, art::kReadoutRight[i] - left - 2, art::kReadoutHeight);
    if (!label->visible || !dirty.intersects(box)) continue;
    if (!coinsFont) {
      p.setFont(GameFont(GameFontRole::Coins));
      p.setPen(kLabelBlue);
      coinsFont = true;
    }
    p.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, QString::fromStdString(label->caption));
  }
  bool dollarsFont = false;
  for (const auto& [label, at] : {std::pair{&f.Lblcredit, kLblcredit}, {&f.lblwin, klblwin}, {&f.lbllast, klbllast}}) {
    if (!label->visible || !dirty.intersects(PxRect(at))) continue;
    if (!dollarsFont) {
      p.setFont(GameFont(GameFontRole::Dollars));
      p.setPen(Qt::white);
      dollarsFont = true;
    }
    p.drawText(PxRect(at), Qt::AlignLeft | Qt::AlignTop, QString::fromStdString(label->caption));
  }

  const QRect banner(art::kSeriesBannerLeft, art::kSeriesBannerTop, art::kSeriesBannerWidth, art::kSeriesBannerHeight);
  if (f.spinsleft.visible && dirty.intersects(banner)) PaintSeriesBanner(p);
  if (f.SSPanel1Visible) {
    const QPixmap& panel = art_.NoCreditPanel();
    const QPoint at = PxRect(kSSPanel1).topLeft();
    if (dirty.intersects(QRect(at, panel.size()))) p.drawPixmap(at, panel);
  }
}

QFont MainView::SpinsLeftFont(QRect* textRect) const {
  const MainForm& f = m_.form;
  const QRect banner(art::kSeriesBannerLeft, art::kSeriesBannerTop, art::kSeriesBannerWidth, art::kSeriesBannerHeight);
  // The text reads whole in the banner's free part: left of Take Win while the
  // button stands on the banner, else left of the ribbon with the total.
  int right = banner.right() - art::kSeriesRibbonWidth - 14;
  if (f.takewin.visible) right = std::min(right, PxRect(kTakewin).left() - 8);
  const QRect zone(QPoint(banner.left() + 12, banner.top() + 6), QPoint(right, banner.bottom() - 6));
  const QString text = QString::fromStdString(f.spinsleft.caption).trimmed();
  QFont font = GameFont(GameFontRole::SpinsLeft);
  // A text too long for the zone is set smaller rather than cut.
  for (int guard = 0; guard < 40 && QFontMetrics(font).horizontalAdvance(text) > zone.width(); ++guard)
    font.setPointSizeF(font.pointSizeF() * 0.94);
  const QFontMetrics metrics(font);
  const QSize size(metrics.horizontalAdvance(text), metrics.height());
  if (textRect) *textRect = QRect(QPoint(zone.center().x() - size.width() / 2, zone.center().y() - size.height() / 2), size);
  return font;
}

QRect MainView::SpinsLeftTextRect() const {
  if (!m_.form.spinsleft.visible) return {};
  QRect r;
  SpinsLeftFont(&r);
  return r;
}

void MainView::PaintSeriesBanner(QPainter& p) const {
  const MainForm& f = m_.form;
  p.drawPixmap(art::kSeriesBannerLeft, art::kSeriesBannerTop, art_.SeriesBanner());
  QRect textRect;
  p.setFont(SpinsLeftFont(&textRect));
  p.setPen(kLabelBlue);
  p.drawText(textRect, Qt::AlignCenter, QString::fromStdString(f.spinsleft.caption).trimmed());
  // The series total (what LABWIN shows during a series) on the ribbon, under its heading.
  const QRect ribbon(art::kSeriesBannerLeft + art::kSeriesBannerWidth - art::kSeriesRibbonWidth - 6,
                     art::kSeriesBannerTop + art::kSeriesBannerHeight / 2, art::kSeriesRibbonWidth,
                     art::kSeriesBannerHeight / 2 - 8);
  p.setFont(GameFont(GameFontRole::Coins));
  p.setPen(QColor(255, 236, 160));
  p.drawText(ribbon, Qt::AlignCenter, QString::fromStdString(f.LABWIN.caption));
}

void MainView::PaintGamble(QPainter& p) const {
  const MainForm& f = m_.form;
  if (!f.pandoubleVisible) return;
  const QRect panel = PxRect(kPandouble);
  p.setPen(Qt::black);
  p.drawRect(panel.adjusted(0, 0, -1, -1));
  const QPoint origin = PanelClientOrigin();
  p.drawPixmap(origin, art_.GamblePanel());
  for (int b = 1; b <= 16; ++b)
    if (f.ballVisible[static_cast<std::size_t>(b)])
      p.drawPixmap(origin + PxPoint(kBallPosition[static_cast<std::size_t>(b)].left,
                                    kBallPosition[static_cast<std::size_t>(b)].top),
                   art_.Ball());
  p.setFont(GameFont(GameFontRole::Coins));
  p.setPen(QColor(255, 0, 0));
  p.drawText(PxRect(kRisklab).translated(origin), Qt::AlignCenter, QString::fromStdString(f.risklab.caption));
  for (const Hit& hit : Buttons())
    if (IsGambleButton(hit.command))
      p.drawPixmap(hit.rect.topLeft(), art_.Button(FaceOf(hit.command), LookOf(hit.enabled, pressed_ == hit.command)));
  if (const auto focused = FocusedButton(f); focused && IsGambleButton(*focused)) PaintFocusRing(p);
}

}  // namespace zibor
