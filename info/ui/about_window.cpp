#include "info/ui/about_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

#include "info/info_windows.h"
#include "machine/info_forms.h"
#include "machine/info_layout.h"
#include "machine/ui/dialog_fonts.h"
#include "machine/ui/twips.h"
#include "platform/qt/frame_place.h"

namespace zibor {

AboutWindow::AboutWindow(Machine& machine, const Artwork& art) : m_(machine) {
  setObjectName(QStringLiteral("aboutzibor"));
  setWindowIcon(art.AppIcon());
  setFont(SansSerifFont(8.25, false));
  // A fixed dialog border with no minimise or maximise button; a tool window
  // stays out of the task bar.
  setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint);
  setFixedSize(Px(kAboutClientWidth), Px(kAboutClientHeight));

  auto* picIcon = new QLabel(this);
  picIcon->setGeometry(PxRect(kPicIcon));
  picIcon->setPixmap(art.AppIcon().pixmap(Px(kPicIcon.width), Px(kPicIcon.height)));

  lblTitle_ = new QLabel(QString::fromUtf8(kAboutTitleText), this);
  lblTitle_->setGeometry(PxRect(kLblTitle));
  lblTitle_->setFont(SansSerifFont(12, true));
  lblTitle_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  // A figure and its sign stay together on one line: "87.5 %" never wraps between them.
  QString description = QString::fromUtf8(kAboutDescriptionText);
  description.replace(QStringLiteral(" %"), QString(QChar(0x00A0)) + QLatin1Char('%'));
  lblDescription_ = new QLabel(description, this);
  lblDescription_->setGeometry(PxRect(kLblDescription));
  lblDescription_->setWordWrap(true);

  auto* sysInfo = new QPushButton(QString::fromUtf8(kCmdSysInfoCaption), this);
  sysInfo->setObjectName(QStringLiteral("cmdSysInfo"));
  sysInfo->setGeometry(PxRect(kCmdSysInfo));
  // Focus left on System Info must not make it the default: Enter always means OK.
  sysInfo->setAutoDefault(false);
  connect(sysInfo, &QPushButton::clicked, this, [this] { OnInfoCommand(m_, InfoCommand::cmdSysInfo); });
  auto* ok = new QPushButton(QString::fromUtf8(kCmdOKCaption), this);
  ok->setObjectName(QStringLiteral("cmdOK"));
  ok->setGeometry(PxRect(kCmdOK));
  ok->setDefault(true);
  ok_ = ok;
  connect(ok, &QPushButton::clicked, this, [this] { OnInfoCommand(m_, InfoCommand::cmdOK); });
}

void AboutWindow::Sync() {
  const AboutForm& a = m_.aboutzibor;
  const QString caption = QString::fromStdString(a.window.caption);
  if (windowTitle() != caption) setWindowTitle(caption);
  lblTitle_->setVisible(a.lblTitle.visible);
  lblDescription_->setVisible(a.lblDescription.visible);
  if (a.window.visible && !isVisible()) {
    PlaceFrame(this, QPoint(Px(a.window.left), Px(a.window.top)));
    show();
    raise();
    activateWindow();
    // Each opening starts afresh, with the focus on OK.
    ok_->setFocus(Qt::OtherFocusReason);
  } else if (!a.window.visible && isVisible()) {
    hide();
  }
}

void AboutWindow::closeEvent(QCloseEvent* event) {
  event->ignore();
  OnInfoCommand(m_, InfoCommand::AboutCloseRequest);
}

void AboutWindow::reject() { OnInfoCommand(m_, InfoCommand::cmdOK); }

}  // namespace zibor
