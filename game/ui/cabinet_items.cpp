/*
 * Builds, on each query, what a cabinet item is and shows from the main form's current state, and
 * answers Qt's accessibility queries from those facts. Facts dispatches on the item's kind to one
 * builder per kind. The text, rect, state, role and character-count queries each call Facts
 * afresh, so nothing is cached and each answer reflects the form as it is. Rectangles are built in
 * view pixels, and rect maps them to global screen coordinates. ReelsTable registers and owns the
 * fifteen ReelCell interfaces, which it lays out as three rows by five reels.
 */
#include "game/ui/cabinet_items.h"

#include "assets/ui/panel_art.h"
#include "game/main_controls.h"
#include "game/ui/cabinet_accessible.h"
#include "game/ui/main_view.h"
#include "machine/symbol_names.h"
#include "machine/ui/twips.h"

namespace zibor {
namespace {

constexpr const char* kRowNames[3] = {"top", "middle", "bottom"};

QString Q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QRect CoinsBox(int i, const TwipsRect& at) {
  const int left = ToPixels(at.left);
  // The box runs from the read-out's left edge to 2 pixels short of that read-out's right edge in
  // the art, at the shared read-out top and height.
  return {left, art::kReadoutTop, art::kReadoutRight[i] - left - 2, art::kReadoutHeight};
}

// i selects one of the three read-outs. The same index picks the coin rectangle, the dollar
// rectangle and the ReadOutId.
ItemFacts ReadOutFacts(const MainForm& f, int i, bool dollars) {
  static constexpr TwipsRect kCoins[3] = {kPANELBANK, kLABWIN, kLABLAST};
  static constexpr TwipsRect kDollars[3] = {kLblcredit, klblwin, klbllast};
  const ReadOut r = ReadOutOf(f, static_cast<ReadOutId>(i));
  ItemFacts facts;
  facts.role = QAccessible::StaticText;
  const LabelControl& label = dollars ? *r.dollars : *r.coins;
  // The dollar label shares the read-out's name with " in dollars" added. Only the coin label is
  // described as coins.
  facts.name = dollars ? Q(r.name) + QStringLiteral(" in dollars") : Q(r.name);
  facts.text = Q(Trimmed(label.caption));
  facts.description = dollars ? QString() : QStringLiteral("coins");
  facts.rect = dollars ? PxRect(kDollars[i]) : CoinsBox(i, kCoins[i]);
  facts.visible = label.visible;
  return facts;
}

ItemFacts ButtonFacts(const MainForm& f, int i) {
  const CabinetButton& b = kCabinetButtons[static_cast<std::size_t>(i)];
  const ButtonControl state = ButtonState(f, b.command);
  ItemFacts facts;
  facts.role = QAccessible::Button;
  facts.name = Q(b.caption);
  facts.rect = PxRect(b.at);
  facts.visible = state.visible;
  facts.enabled = state.enabled;
  // A button counts as focused when the form's focus target is this button's. state() narrows that
  // further.
  facts.focused = f.focus == b.focus;
  facts.press = b.command;
  return facts;
}

ItemFacts CellFacts(const MainForm& f, int i) {
  // i runs row by row: i = 7 gives reel 3 (7 % 5 + 1) in row 1, the middle (7 / 5).
  const int reel = i % 5 + 1;
  const int row = i / 5;
  ItemFacts facts;
  facts.role = QAccessible::Cell;
  facts.name = Q(PictureName(ShownSymbol(f, reel, row)));
  facts.description = QStringLiteral("Reel %1, %2").arg(reel).arg(QLatin1String(kRowNames[row]));
  facts.rect = QRect(PxPoint(kReelWindowLeft[static_cast<std::size_t>(reel - 1)], kReelWindowTop + row * kCellTwips),
                     QSize(Px(kCellTwips), Px(kCellTwips)));
  return facts;
}

ItemFacts MarkerFacts(const MainForm& f, int n) {
  const PictureControl& marker = f.l[static_cast<std::size_t>(n)];
  ItemFacts facts;
  facts.role = QAccessible::Graphic;
  facts.name = QStringLiteral("Line %1").arg(n);
  // A marker whose picture number is at most kLineCount is described as played; any higher number
  // means not played.
  facts.description = marker.picture <= kLineCount ? QStringLiteral("played") : QStringLiteral("not played");
  facts.rect = QRect(PxPoint(MarkerLeft(n), kMarkerTop[static_cast<std::size_t>(n)]), QSize(Px(kMarkerSize), Px(kMarkerSize)));
  facts.visible = marker.visible;
  return facts;
}

}  // namespace

ItemFacts CabinetItem::Facts() const {
  MainView* view = cabinet_->View();
  // Without a view, the default facts apply: an empty static text that counts as visible and
  // enabled.
  if (view == nullptr) return {};
  const MainForm& f = view->Model().form;
  switch (kind_) {
    case ItemKind::Button: return ButtonFacts(f, index_);
    case ItemKind::ReadOut: return ReadOutFacts(f, index_, false);
    case ItemKind::Dollars: return ReadOutFacts(f, index_, true);
    case ItemKind::Cell: return CellFacts(f, index_);
    case ItemKind::Marker: return MarkerFacts(f, index_);
    case ItemKind::Reels: {
      ItemFacts facts;
      facts.role = QAccessible::Table;
      facts.name = QStringLiteral("Reels");
      facts.description = QStringLiteral("Five reels of three cells");
      // The table's width runs from the first reel window's left edge to the right edge of the
      // fifth (its left plus kReelWindowWidth).
      facts.rect = PxRect({kReelWindowLeft[0], kReelWindowTop, kReelWindowLeft[4] + kReelWindowWidth - kReelWindowLeft[0],
                           kReelWindowHeight});
      return facts;
    }
    case ItemKind::SpinsLeft: {
      ItemFacts facts;
      facts.name = QStringLiteral("Free spins");
      facts.text = Q(Trimmed(f.spinsleft.caption));
      facts.rect = view->SpinsLeftTextRect();
      facts.visible = f.spinsleft.visible;
      return facts;
    }
    case ItemKind::SeriesTotal: {
      ItemFacts facts;
      facts.name = QStringLiteral("Series total");
      facts.text = Q(Trimmed(f.LABWIN.caption));
      facts.rect = QRect(art::kSeriesBannerLeft + art::kSeriesBannerWidth - art::kSeriesRibbonWidth - 6,
                         art::kSeriesBannerTop, art::kSeriesRibbonWidth, art::kSeriesBannerHeight);
      // The series total shows and hides with the free-spins read-out, though its text comes from
      // LABWIN.
      facts.visible = f.spinsleft.visible;
      return facts;
    }
    case ItemKind::NoCredit: {
      ItemFacts facts;
      facts.role = QAccessible::AlertMessage;
      facts.name = QStringLiteral("Not enough credit !");
      facts.text = facts.name;
      facts.rect = PxRect(kSSPanel1);
      facts.visible = f.SSPanel1Visible;
      return facts;
    }
    case ItemKind::AtRisk: {
      ItemFacts facts;
      facts.name = QStringLiteral("Gamble");
      facts.text = Q(Trimmed(f.risklab.caption));
      facts.rect = PxRect(InPanel(kRisklab));
      facts.visible = f.pandoubleVisible;
      return facts;
    }
    case ItemKind::Status: {
      ItemFacts facts;
      facts.role = QAccessible::StatusBar;
      facts.name = cabinet_->Status();
      facts.text = cabinet_->Status();
      // The status line takes the middle read-out's box, the same rectangle as the win read-out.
      facts.rect = CoinsBox(1, kLABWIN);
      return facts;
    }
  }
  return {};
}

// Items stay valid only while the cabinet still has its view.
bool CabinetItem::isValid() const { return cabinet_->View() != nullptr; }

QWindow* CabinetItem::window() const { return cabinet_->window(); }

QAccessibleInterface* CabinetItem::parent() const { return cabinet_; }

QString CabinetItem::text(QAccessible::Text t) const {
  const ItemFacts facts = Facts();
  switch (t) {
    case QAccessible::Name: return facts.name;
    case QAccessible::Description: return facts.description;
    case QAccessible::Value: return facts.text;
    default: return {};
  }
}

QRect CabinetItem::rect() const {
  MainView* view = cabinet_->View();
  if (view == nullptr) return {};
  const QRect local = Facts().rect;
  // Facts are in view coordinates. Accessibility wants screen coordinates, so only the top-left is
  // mapped and the size is kept.
  return {view->mapToGlobal(local.topLeft()), local.size()};
}

QAccessible::State CabinetItem::state() const {
  const ItemFacts facts = Facts();
  QAccessible::State s;
  s.invisible = !facts.visible;
  s.disabled = !facts.enabled;
  // Only items with a press command can take focus. Focus is reported only when the item is
  // visible and enabled and the view itself has keyboard focus.
  if (facts.press) {
    s.focusable = true;
    MainView* view = cabinet_->View();
    s.focused = facts.focused && facts.visible && facts.enabled && view != nullptr && view->hasFocus();
  }
  s.readOnly = !facts.press;
  return s;
}

void* CabinetItem::interface_cast(QAccessible::InterfaceType type) {
  // The action interface goes only to buttons. The text interface goes only to the read-outs, the
  // panels and the status line.
  if (type == QAccessible::ActionInterface && kind_ == ItemKind::Button) return static_cast<QAccessibleActionInterface*>(this);
  const bool reads = kind_ != ItemKind::Button && kind_ != ItemKind::Reels && kind_ != ItemKind::Cell &&
                     kind_ != ItemKind::Marker;
  if (type == QAccessible::TextInterface && reads) return static_cast<QAccessibleTextInterface*>(this);
  return nullptr;
}

QStringList CabinetItem::actionNames() const { return {pressAction()}; }

// Unknown action names and items without a command are ignored. Otherwise the command is handed to
// the view's PressLater, not run here.
void CabinetItem::doAction(const QString& name) {
  if (name != pressAction()) return;
  MainView* view = cabinet_->View();
  const ItemFacts facts = Facts();
  if (view == nullptr || !facts.press) return;
  view->PressLater(*facts.press);
}

QString CabinetItem::text(int start, int end) const {
  const QString all = Facts().text;
  // A negative or too-large end means the end of the text, and start is clamped into 0..end. For
  // "120", text(1, -1) gives "20", and text(5, 2) gives an empty string.
  if (end < 0 || end > all.size()) end = static_cast<int>(all.size());
  start = std::clamp(start, 0, end);
  return all.mid(start, end - start);
}

// One attribute-free run spans the whole text, whatever the offset.
QString CabinetItem::attributes(int offset, int* start, int* end) const {
  *start = 0;
  *end = characterCount();
  (void)offset;
  return {};
}

ReelsTable::ReelsTable(CabinetAccessible* cabinet) : CabinetItem(cabinet, ItemKind::Reels, 0) {
  // Fifteen cells, one per visible reel position, indexed row by row like CellFacts.
  for (int i = 0; i < 15; ++i) cells_.push_back(QAccessible::registerAccessibleInterface(new ReelCell(cabinet, i)));
}

ReelsTable::~ReelsTable() {
  for (const QAccessible::Id id : cells_) QAccessible::deleteAccessibleInterface(id);
}

QAccessibleInterface* ReelsTable::child(int index) const {
  if (index < 0 || index >= static_cast<int>(cells_.size())) return nullptr;
  return QAccessible::accessibleInterface(cells_[static_cast<std::size_t>(index)]);
}

int ReelsTable::indexOfChild(const QAccessibleInterface* child) const {
  for (std::size_t i = 0; i < cells_.size(); ++i)
    if (QAccessible::accessibleInterface(cells_[i]) == child) return static_cast<int>(i);
  return -1;
}

void* ReelsTable::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
  return CabinetItem::interface_cast(type);
}

QAccessibleInterface* ReelsTable::cellAt(int row, int column) const {
  // Row 1, column 2 maps to child 7; any out-of-range coordinate yields nullptr.
  if (row < 0 || row >= 3 || column < 0 || column >= 5) return nullptr;
  return child(row * 5 + column);
}

QString ReelsTable::rowDescription(int row) const {
  return row >= 0 && row < 3 ? QString::fromLatin1(kRowNames[row]) : QString();
}

// The table is found among the cabinet's children by its table interface. If none is found, the
// cabinet serves as parent.
QAccessibleInterface* ReelCell::parent() const {
  for (int i = 0; i < cabinet_->childCount(); ++i) {
    QAccessibleInterface* c = cabinet_->child(i);
    if (c != nullptr && c->tableInterface() != nullptr) return c;
  }
  return cabinet_;
}

void* ReelCell::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::TableCellInterface) return static_cast<QAccessibleTableCellInterface*>(this);
  return CabinetItem::interface_cast(type);
}

}  // namespace zibor
