#include "info/ui/paytable_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <algorithm>

#include "assets/ui/art_palette.h"
#include "info/info_windows.h"
#include "info/paytable_text.h"
#include "machine/info_forms.h"
#include "machine/info_layout.h"
#include "machine/ui/dialog_fonts.h"
#include "machine/ui/twips.h"
#include "platform/qt/frame_place.h"

namespace zibor {
namespace {

// Close Paytable in the cabinet's look: a gold plaque on the pay table's gold
// frame, sunk while pressed and pewter while disabled.
class PlaqueButton : public QPushButton {
 public:
  PlaqueButton(const QString& caption, const Artwork& art, QWidget* parent) : QPushButton(caption, parent), art_(art) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const ButtonLook look = !isEnabled() ? ButtonLook::Disabled : (isDown() ? ButtonLook::Pressed : ButtonLook::Normal);
    p.drawPixmap(rect(), art_.Button(ButtonFace::ClosePaytable, look));
    if (hasFocus()) {
      p.setPen(QPen(QColor(60, 24, 0), 1, Qt::DotLine));
      p.drawRoundedRect(rect().adjusted(4, 4, -5, -5), 3, 3);
    }
  }

 private:
  const Artwork& art_;
};

}  // namespace

PaytableWindow::PaytableWindow(Machine& machine, const Artwork& art) : m_(machine) {
  setObjectName(QStringLiteral("ziborpays"));
  setWindowIcon(art.AppIcon());
  setFont(SansSerifFont(8.25, false));
  resize(Px(kPaytableClientWidth), Px(kPaytableClientHeight));

  // Beyond the picture, a window sized larger than it shows the picture's own
  // dark lacquer, not the desktop's grey.
  QPalette ground = palette();
  ground.setColor(QPalette::Window, palette::kWineDark);
  setPalette(ground);
  setAutoFillBackground(true);

  auto* image1 = new QLabel(this);
  image1->setObjectName(QStringLiteral("Image1"));
  image1->setGeometry(PxRect(kImage1));
  image1->setFrameStyle(QFrame::Box | QFrame::Plain);
  image1->setScaledContents(true);
  image1->setPixmap(art.PaytablePicture());
  image1_ = image1;
  // The picture read aloud: its rows as text.
  image1->setAccessibleName(QStringLiteral("Pay table"));
  QStringList rows;
  for (const std::string& row : PaytableRows()) rows << QString::fromStdString(row);
  image1->setAccessibleDescription(rows.join(QLatin1Char('\n')));

  auto* close = new PlaqueButton(QString::fromUtf8(kBtnunloadpaysCaption), art, this);
  close->setObjectName(QStringLiteral("btnunloadpays"));
  close->setGeometry(PxRect(kBtnunloadpays));
  close->setAutoDefault(false);
  connect(close, &QPushButton::clicked, this, [this] { OnInfoCommand(m_, InfoCommand::btnunloadpays); });
  close_ = close;
}

// The picture keeps its size and stands in the middle of a window sized larger
// than it; in a window smaller than it, at the top-left corner as laid out. The
// close button stays on the picture's top-right corner.
void PaytableWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  const QRect picture = PxRect(kImage1);
  const QPoint offset(std::max(0, (width() - picture.width()) / 2), std::max(0, (height() - picture.height()) / 2));
  image1_->move(picture.topLeft() + offset);
  close_->move(PxRect(kBtnunloadpays).topLeft() + offset);
}

void PaytableWindow::Sync() {
  const WindowControl& w = m_.ziborpays.window;
  const QString caption = QString::fromStdString(w.caption);
  if (windowTitle() != caption) setWindowTitle(caption);
  if (w.visible && !isVisible()) {
    // Loaded afresh each time: its normal size, at its place.
    setWindowState(Qt::WindowNoState);
    resize(Px(kPaytableClientWidth), Px(kPaytableClientHeight));
    PlaceFrame(this, QPoint(Px(w.left), Px(w.top)));
    show();
    raise();
    activateWindow();
  } else if (!w.visible && isVisible()) {
    hide();
  }
}

void PaytableWindow::keyPressEvent(QKeyEvent* event) {
  // Esc closes the window as Close Paytable does.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    OnInfoCommand(m_, InfoCommand::btnunloadpays);
    return;
  }
  QWidget::keyPressEvent(event);
}

void PaytableWindow::closeEvent(QCloseEvent* event) {
  event->ignore();
  OnInfoCommand(m_, InfoCommand::PaytableCloseRequest);
}

}  // namespace zibor
