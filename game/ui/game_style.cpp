/*
 * Wraps another style and changes three of its behaviours. Toolbar overflow buttons get a drawn
 * double-chevron icon in the widget's button-text colour. An enabled menu-bar item that is
 * selected is drawn sunken. Alt alone walks into the menu bar. Every other request goes to the
 * wrapped style unchanged.
 */
#include "game/ui/game_style.h"

#include <QIcon>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStyleOption>
#include <QWidget>

namespace zibor {
namespace {

// A double chevron pointing right (horizontal) or down, in the given colour.
QPixmap OverflowArrow(bool horizontal, const QColor& colour, int size) {
  QPixmap arrow(size, size);
  arrow.fill(Qt::transparent);
  QPainter painter(&arrow);
  painter.setRenderHint(QPainter::Antialiasing);
  // The stroke width scales with size but never drops below 1: at 16 pixels it is 2.
  QPen pen(colour, qMax(1.0, size / 8.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  painter.setPen(pen);
  const qreal s = size;
  // Two chevrons side by side, drawn pointing right and turned for the downward one.
  if (!horizontal) {
    // Translating by the width before the quarter turn keeps the turned shape inside the same
    // square, now pointing down.
    painter.translate(s, 0);
    painter.rotate(90);
  }
  // Each chevron is a quarter of the size wide. At 16 pixels they span x 3.52 to 7.52 and 8 to 12,
  // tip at half height.
  for (const qreal left : {0.22 * s, 0.50 * s}) {
    QPainterPath chevron;
    chevron.moveTo(left, 0.25 * s);
    chevron.lineTo(left + 0.25 * s, 0.50 * s);
    chevron.lineTo(left, 0.75 * s);
    painter.drawPath(chevron);
  }
  return arrow;
}

}  // namespace

QIcon GameStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const {
  if (icon == SP_ToolBarHorizontalExtensionButton || icon == SP_ToolBarVerticalExtensionButton) {
    // Without a widget there is no palette, so the arrow is drawn in black.
    const QColor ink = widget != nullptr ? widget->palette().color(QPalette::ButtonText) : QColor(Qt::black);
    return QIcon(OverflowArrow(icon == SP_ToolBarHorizontalExtensionButton, ink, 16));
  }
  return QProxyStyle::standardIcon(icon, option, widget);
}

void GameStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                            const QWidget* widget) const {
  if (element == CE_MenuBarItem && option != nullptr && (option->state & State_Selected) &&
      (option->state & State_Enabled)) {
    if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option)) {
      // A copy carries the added sunken flag, so the caller's option is left as it was.
      QStyleOptionMenuItem lit = *item;
      lit.state |= State_Sunken;
      QProxyStyle::drawControl(element, &lit, painter, widget);
      return;
    }
  }
  QProxyStyle::drawControl(element, option, painter, widget);
}

int GameStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                         QStyleHintReturn* returnData) const {
  // Alt alone walks into the menu bar, as the game's desktop does it.
  if (hint == SH_MenuBar_AltKeyNavigation) return 1;
  return QProxyStyle::styleHint(hint, option, widget, returnData);
}

}  // namespace zibor
