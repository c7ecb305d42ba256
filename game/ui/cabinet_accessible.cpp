/*
 * Exposes the main view to Qt's accessibility layer as one pane whose children are registered item
 * interfaces, and pushes change events to listeners. A factory, installed once, maps the main
 * view, option buttons and caption frames to their interfaces. The pane builds its items in
 * reading order, registers each with QAccessible and keeps only their ids, so child lookups go
 * through QAccessible::accessibleInterface and the destructor frees them by id. After a frame,
 * AnnounceCabinetChanges calls Announce. Announce compares each item's current facts with the
 * snapshot in seen_, sends only the differences, then stores the new snapshot.
 */
#include "game/ui/cabinet_accessible.h"

#include <QAccessibleEvent>

#include "game/main_controls.h"
#include "game/ui/cabinet_items.h"
#include "game/ui/main_view.h"
#include "players/ui/caption_frame.h"
#include "players/ui/model_option_button.h"
#include "players/ui/option_accessible.h"

namespace zibor {
namespace {

// The cabinet's objects in reading order: the read-outs along the top, the reels
// and their line markers, the series banner, the short-credit panel, the gamble,
// the buttons, and the status line last.
std::vector<QAccessibleInterface*> MakeItems(CabinetAccessible* cabinet) {
  // The push order fixes the child indices. The six read-outs take 0 to 5 and the table takes 6,
  // so line marker 1 is child 7. Markers are numbered 1 to kLineCount, the line numbers
  // MarkerFacts reads.
  std::vector<QAccessibleInterface*> items;
  for (int i = 0; i < 3; ++i) {
    items.push_back(new CabinetItem(cabinet, ItemKind::ReadOut, i));
    items.push_back(new CabinetItem(cabinet, ItemKind::Dollars, i));
  }
  items.push_back(new ReelsTable(cabinet));
  for (int n = 1; n <= kLineCount; ++n) items.push_back(new CabinetItem(cabinet, ItemKind::Marker, n));
  items.push_back(new CabinetItem(cabinet, ItemKind::SpinsLeft, 0));
  items.push_back(new CabinetItem(cabinet, ItemKind::SeriesTotal, 0));
  items.push_back(new CabinetItem(cabinet, ItemKind::NoCredit, 0));
  items.push_back(new CabinetItem(cabinet, ItemKind::AtRisk, 0));
  for (int i = 0; i < static_cast<int>(kCabinetButtons.size()); ++i)
    items.push_back(new CabinetItem(cabinet, ItemKind::Button, i));
  items.push_back(new CabinetItem(cabinet, ItemKind::Status, 0));
  return items;
}

void Send(QAccessibleInterface* item, QAccessible::Event type) {
  QAccessibleEvent event(item, type);
  QAccessible::updateAccessibility(&event);
}

// The class name is ignored and the object's dynamic type decides. A nullptr return leaves the
// object to Qt's other factories or its built-in interfaces.
QAccessibleInterface* GameFactory(const QString& className, QObject* object) {
  (void)className;
  if (auto* view = dynamic_cast<MainView*>(object)) return new CabinetAccessible(view);
  if (auto* button = dynamic_cast<ModelOptionButton*>(object)) return new OptionAccessible(button);
  // A frame is a group named by its caption.
  if (auto* frame = dynamic_cast<CaptionFrame*>(object)) return new QAccessibleWidget(frame, QAccessible::Grouping, frame->Caption());
  return nullptr;
}

}  // namespace

CabinetAccessible::CabinetAccessible(MainView* view) : QAccessibleWidget(view, QAccessible::Pane) {
  // Registration hands ownership to QAccessible and returns an id. seen_ gets one default snapshot
  // per item, index-aligned with items_, with visible false. On the first Announce, every item
  // already showing therefore counts as newly shown.
  for (QAccessibleInterface* item : MakeItems(this)) items_.push_back(QAccessible::registerAccessibleInterface(item));
  seen_.resize(items_.size());
}

CabinetAccessible::~CabinetAccessible() {
  // Only the pane's own items are freed here. The reel cells are registered and freed by
  // ReelsTable itself.
  for (const QAccessible::Id id : items_) QAccessible::deleteAccessibleInterface(id);
}

MainView* CabinetAccessible::View() const { return static_cast<MainView*>(widget()); }

int CabinetAccessible::childCount() const { return static_cast<int>(items_.size()); }

QAccessibleInterface* CabinetAccessible::child(int index) const {
  // An out-of-range index yields nullptr rather than touching items_.
  if (index < 0 || index >= childCount()) return nullptr;
  return QAccessible::accessibleInterface(items_[static_cast<std::size_t>(index)]);
}

int CabinetAccessible::indexOfChild(const QAccessibleInterface* child) const {
  for (std::size_t i = 0; i < items_.size(); ++i)
    if (QAccessible::accessibleInterface(items_[i]) == child) return static_cast<int>(i);
  return -1;
}

QAccessibleInterface* CabinetAccessible::childAt(int x, int y) const {
  // The last found is the one on top: the gamble's buttons over the reels.
  QAccessibleInterface* found = nullptr;
  for (int i = 0; i < childCount(); ++i) {
    QAccessibleInterface* c = child(i);
    if (c != nullptr && !c->state().invisible && c->rect().contains(x, y)) found = c;
  }
  return found;
}

// Returns the first focused child in reading order, or nullptr when none holds focus.
QAccessibleInterface* CabinetAccessible::focusChild() const {
  for (int i = 0; i < childCount(); ++i) {
    QAccessibleInterface* c = child(i);
    if (c != nullptr && c->state().focused) return c;
  }
  return nullptr;
}

QString CabinetAccessible::text(QAccessible::Text t) const {
  if (t == QAccessible::Name) return QStringLiteral("Slot machine");
  return QAccessibleWidget::text(t);
}

void CabinetAccessible::Announce() {
  MainView* view = View();
  if (view == nullptr) return;
  const std::string status = StatusLine(view->Model());
  const QString settled = QString::fromStdString(status);
  // An empty status never replaces the kept one, so a blank StatusLine leaves the last settled
  // line readable and announces nothing.
  const bool statusChanged = !settled.isEmpty() && settled != status_;
  if (statusChanged) status_ = settled;

  // The reels are announced once they rest: while they spin every frame differs
  // from the one before, and no one can listen that fast.
  QStringList cells;
  QAccessibleInterface* table = nullptr;
  // The table is found by its table interface rather than by position; if several items offered
  // one, the last would win.
  for (std::size_t i = 0; i < items_.size(); ++i) {
    QAccessibleInterface* item = QAccessible::accessibleInterface(items_[i]);
    if (item != nullptr && item->tableInterface() != nullptr) table = item;
  }
  if (table != nullptr)
    for (int c = 0; c < table->childCount(); ++c) cells << table->child(c)->text(QAccessible::Name);
  // The reels count as resting when their cells match the previous call's. While they spin each
  // frame differs, so the announcement comes on the first call after two equal frames.
  const bool reelsRest = cells == cellsLastSync_;
  if (table != nullptr && reelsRest && cells != cellsAnnounced_) {
    for (int c = 0; c < table->childCount(); ++c)
      if (c >= cellsAnnounced_.size() || cellsAnnounced_[c] != cells[c]) Send(table->child(c), QAccessible::NameChanged);
    cellsAnnounced_ = cells;
  }
  // Updated on every call, resting or not, so the next call compares against this frame.
  cellsLastSync_ = cells;

  for (std::size_t i = 0; i < items_.size(); ++i) {
    auto* item = dynamic_cast<CabinetItem*>(QAccessible::accessibleInterface(items_[i]));
    // Reels and status are handled elsewhere: the cells above, the status line after this loop.
    if (item == nullptr || item->Kind() == ItemKind::Reels || item->Kind() == ItemKind::Status) continue;
    const ItemFacts facts = item->Facts();
    Seen& was = seen_[i];
    const bool showing = facts.visible;
    // A visibility flip sends a state change on the invisible flag, then show or hide. A no-credit
    // panel that appears also raises an alert.
    if (showing != was.visible) {
      QAccessible::State changed;
      changed.invisible = true;
      QAccessibleStateChangeEvent event(item, changed);
      QAccessible::updateAccessibility(&event);
      Send(item, showing ? QAccessible::ObjectShow : QAccessible::ObjectHide);
      if (showing && item->Kind() == ItemKind::NoCredit) Send(item, QAccessible::Alert);
    }
    if (facts.enabled != was.enabled) {
      QAccessible::State changed;
      changed.disabled = true;
      QAccessibleStateChangeEvent event(item, changed);
      QAccessible::updateAccessibility(&event);
    }
    // What changes out of sight is told when it shows.
    const bool inSight = facts.visible || was.visible;
    // A change counts when the item shows now or showed before, so a change while hidden is told
    // when the item becomes visible.
    if (facts.name != was.name && inSight) Send(item, QAccessible::NameChanged);
    if (facts.text != was.text && inSight) {
      // The text event carries both the old and the new text, so a reader can speak the new value.
      QAccessibleTextUpdateEvent event(item, 0, was.text, facts.text);
      QAccessible::updateAccessibility(&event);
    }
    const bool focused = item->state().focused;
    // Focus is sent only on the transition into focus, not on every call while it stays focused.
    if (focused && !was.focused) Send(item, QAccessible::Focus);
    // The snapshot is taken after the events, so the next call compares against what was just
    // announced.
    was = {facts.name, facts.text, facts.visible, facts.enabled, focused};
  }

  if (statusChanged) {
    // A status bar's new line is what a screen reader speaks unasked.
    for (std::size_t i = 0; i < items_.size(); ++i) {
      auto* item = dynamic_cast<CabinetItem*>(QAccessible::accessibleInterface(items_[i]));
      if (item == nullptr || item->Kind() != ItemKind::Status) continue;
      const QString before = seen_[i].text;
      Send(item, QAccessible::NameChanged);
      QAccessibleTextUpdateEvent event(item, 0, before, status_);
      QAccessible::updateAccessibility(&event);
      // Both name and text are stored, keeping seen_ in step with what the status item last
      // announced.
      seen_[i].text = seen_[i].name = status_;
    }
  }
}

void InstallGameAccessibility() {
  // The static's initialiser runs once, so later calls install nothing more.
  static const bool installed = [] {
    QAccessible::installFactory(GameFactory);
    return true;
  }();
  (void)installed;
}

void AnnounceCabinetChanges(MainView* view) {
  // When no assistive technology listens, nothing is built or compared. The query below goes
  // through the installed factory, so the pane is made on first use.
  if (!QAccessible::isActive()) return;
  if (auto* cabinet = dynamic_cast<CabinetAccessible*>(QAccessible::queryAccessibleInterface(view))) cabinet->Announce();
}

}  // namespace zibor
