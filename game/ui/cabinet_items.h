/*
 * Declares the interfaces Qt's accessibility layer queries for the painted cabinet: a kind-tagged
 * item that implements the basic, action and text interfaces at once, a table subclass for the
 * reels and a cell subclass. Each item holds only a pointer to its cabinet, a kind and an index.
 * ItemFacts is the value Facts builds per query, and the overrides read from it. Which interfaces
 * an item actually offers is decided at run time by interface_cast. The action and text methods
 * are therefore compiled into every item, but are only handed out for the kinds interface_cast
 * allows.
 */
#pragma once
// The accessible objects of the cabinet's controls. They have no widget of
// their own: each reads what it is from the main window's one description of
// its controls, at the moment it is asked.

#include <QAccessibleActionInterface>
#include <QAccessibleInterface>
#include <QAccessibleTableCellInterface>
#include <QAccessibleTableInterface>
#include <QAccessibleTextInterface>
#include <optional>

#include "game/commands.h"

namespace zibor {

class CabinetAccessible;

// The index means something per kind. Button indexes kCabinetButtons, ReadOut and Dollars take 0
// to 2, Cell takes 0 to 14 and Marker takes 1 to kLineCount; the other kinds use 0.
enum class ItemKind { Button, ReadOut, Dollars, Reels, Cell, Marker, SpinsLeft, SeriesTotal, NoCredit, AtRisk, Status };

// What an item is and shows now.
struct ItemFacts {
  // StaticText is the role of the kinds that set none: free spins, series total and gamble.
  QAccessible::Role role = QAccessible::StaticText;
  QString name;
  QString text;  // what it reads; empty for buttons and cells
  QString description;
  QRect rect;    // on the cabinet, in pixels
  // Kinds that do not set these count as always shown and enabled.
  bool visible = true;
  bool enabled = true;
  bool focused = false;
  // Set only for buttons. Its presence makes an item focusable, not read-only, and able to do its
  // press action.
  std::optional<MainCommand> press;
};

class CabinetItem : public QAccessibleInterface, public QAccessibleActionInterface, public QAccessibleTextInterface {
 public:
  // The cabinet is not owned: it, or ReelsTable for cells, registers the item with QAccessible and
  // deletes it by id.
  CabinetItem(CabinetAccessible* cabinet, ItemKind kind, int index) : cabinet_(cabinet), kind_(kind), index_(index) {}

  ItemKind Kind() const { return kind_; }
  int Index() const { return index_; }
  ItemFacts Facts() const;

  bool isValid() const override;
  // No QObject stands behind an item; it exists only as an accessible interface.
  QObject* object() const override { return nullptr; }
  QWindow* window() const override;
  // A plain item is a leaf: no children, and no hit-testing below it.
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text t) const override;
  // Names and values come from the form and cannot be set from outside.
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override;
  QAccessible::Role role() const override { return Facts().role; }
  QAccessible::State state() const override;
  void* interface_cast(QAccessible::InterfaceType type) override;

  // Press, as a click does; a button that shows disabled does nothing.
  QStringList actionNames() const override;
  void doAction(const QString& name) override;
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

  // The read-only text of read-outs and labels.
  void selection(int, int* start, int* end) const override { *start = *end = 0; }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  QString text(int start, int end) const override;
  // Each call rebuilds the facts, so the count always matches the text that text(start, end) would
  // return at that moment.
  int characterCount() const override { return static_cast<int>(Facts().text.size()); }
  QRect characterRect(int) const override { return {}; }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int offset, int* start, int* end) const override;

 protected:
  CabinetAccessible* cabinet_;
  ItemKind kind_;
  int index_;
};

// The fifteen cells as a table of three rows and five columns, reels left to right.
class ReelsTable : public CabinetItem, public QAccessibleTableInterface {
 public:
  explicit ReelsTable(CabinetAccessible* cabinet);
  ~ReelsTable() override;

  QAccessibleInterface* child(int index) const override;
  // Fixed at fifteen, matching the cells the constructor registers.
  int childCount() const override { return 15; }
  int indexOfChild(const QAccessibleInterface* child) const override;
  void* interface_cast(QAccessible::InterfaceType type) override;

  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  QAccessibleInterface* cellAt(int row, int column) const override;
  int selectedCellCount() const override { return 0; }
  QList<QAccessibleInterface*> selectedCells() const override { return {}; }
  QString columnDescription(int column) const override { return QStringLiteral("Reel %1").arg(column + 1); }
  int columnCount() const override { return 5; }
  QString rowDescription(int row) const override;
  int rowCount() const override { return 3; }
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return 0; }
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override { return {}; }
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int) const override { return false; }
  bool selectRow(int) override { return false; }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  void modelChange(QAccessibleTableModelChangeEvent*) override {}

 private:
  // The cells' ids, owned here and deleted in the destructor.
  std::vector<QAccessible::Id> cells_;
};

// One cell: index 0..14 in reading order, row by row.
class ReelCell : public CabinetItem, public QAccessibleTableCellInterface {
 public:
  ReelCell(CabinetAccessible* cabinet, int index) : CabinetItem(cabinet, ItemKind::Cell, index) {}
  QAccessibleInterface* parent() const override;
  void* interface_cast(QAccessible::InterfaceType type) override;

  bool isSelected() const override { return false; }
  QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  // Column and row come from the index: index 8 is column 3, row 1.
  int columnIndex() const override { return index_ % 5; }
  int rowIndex() const override { return index_ / 5; }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  // The table is the parent, which ReelCell::parent finds among the cabinet's children.
  QAccessibleInterface* table() const override { return parent(); }
};

}  // namespace zibor
