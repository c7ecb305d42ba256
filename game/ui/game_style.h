#pragma once
// The desktop's own widget style with the game's own pictures where the style
// would fetch stock icons from image files. A menu bar asks for its overflow
// arrow as it is made, and fetching that arrow loads every image-format plug-in
// the desktop has (SVG, JPEG, GIF, ICO) before the first frame, for a button the
// game's menu never shows: it always fits its window.

#include <QProxyStyle>

namespace zibor {

class GameStyle : public QProxyStyle {
 public:
  QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                     const QWidget* widget = nullptr) const override;
  // The menu bar's titles light up under the pointer and where the keyboard
  // walks, not only while pressed.
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget = nullptr) const override;
  int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                QStyleHintReturn* returnData = nullptr) const override;
};

}  // namespace zibor
