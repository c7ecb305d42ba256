#pragma once
// A frame with its caption set into the top of its border, in the blue bold
// the options window gives its frame captions; no caption draws a plain raised
// 3-D frame.

#include <QFont>
#include <QString>
#include <QWidget>

namespace zibor {

class CaptionFrame : public QWidget {
 public:
  CaptionFrame(const QString& caption, QWidget* parent);
  const QString& Caption() const { return caption_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString caption_;
  QFont captionFont_;  // the controls inside keep the window's font
};

}  // namespace zibor
