/*
 * Paints a widget's border by hand: a raised outline when there is no caption, otherwise an etched
 * rectangle whose top edge is broken by the caption text.
 */
#include "players/ui/caption_frame.h"

#include <QPainter>

#include "machine/ui/dialog_fonts.h"

namespace zibor {

CaptionFrame::CaptionFrame(const QString& caption, QWidget* parent)
    : QWidget(parent), caption_(caption), captionFont_(SansSerifFont(8.25, true)) {}

void CaptionFrame::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QColor light(255, 255, 255), dark(128, 128, 128);
  QRect r = rect().adjusted(0, 0, -1, -1);
  if (caption_.isEmpty()) {
    p.setPen(light);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(dark);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    return;
  }
  // An etched border that starts half a line down, broken by the caption.
  const QFontMetrics fm(captionFont_);
  // The top line runs through the middle of the caption's height.
  r.setTop(fm.height() / 2);
  p.setPen(dark);
  // A dark outline and a light one shifted a pixel right and down make the etched groove.
  p.drawRect(r.adjusted(0, 0, -1, -1));
  p.setPen(light);
  p.drawRect(r.adjusted(1, 1, 0, 0));
  const QRect text(8, 0, fm.horizontalAdvance(caption_) + 4, fm.height());
  // The window colour erases the border behind the caption; the box starts 8 px in and is 4 px
  // wider than the centred text.
  p.fillRect(text, palette().color(QPalette::Window));
  p.setPen(QColor(0, 0, 255));
  p.setFont(captionFont_);
  p.drawText(text, Qt::AlignCenter, caption_);
}

}  // namespace zibor
