#include "platform/qt/qt_platform.h"

#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QAbstractButton>
#include <QIcon>
#include <QMessageBox>
#include <QThread>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>

#include <X11/Xlib.h>

#include "platform/qt/desktop_dpi.h"

// The waves are compiled into the ui library; the resources of a static library
// are linked into the program only when something names them.
static void LinkWaveResources() { Q_INIT_RESOURCE(waves); }

namespace zibor {
namespace {

std::array<std::uint64_t, 4> EntropySeed() {
  std::random_device device;  // getrandom() on Linux
  std::array<std::uint64_t, 4> seed{};
  for (auto& word : seed) word = (static_cast<std::uint64_t>(device()) << 32) ^ device();
  return seed;
}

std::uint64_t ClockNow() {
  return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

}  // namespace

QtPlatform::QtPlatform() : random_(EntropySeed()) {
  LinkWaveResources();
  for (std::size_t i = 0; i < timers_.size(); ++i) {
    timers_[i].setTimerType(Qt::PreciseTimer);
    const auto id = static_cast<TimerId>(i);
    QObject::connect(&timers_[i], &QTimer::timeout, this, [this, id] {
      if (onTick_) onTick_(id);
    });
  }
}

QtPlatform::~QtPlatform() = default;

void QtPlatform::Pause(int ms) {
  Redraw();
  if (ms > 0) QThread::msleep(static_cast<unsigned long>(ms));
}

void QtPlatform::Yield() {
  if (redraw_) redraw_();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void QtPlatform::Redraw() {
  if (redraw_) redraw_();
}

void QtPlatform::ArmTimer(TimerId id, int intervalMs) { timers_[static_cast<std::size_t>(id)].start(intervalMs); }

void QtPlatform::DisarmTimer(TimerId id) { timers_[static_cast<std::size_t>(id)].stop(); }

std::uint64_t QtPlatform::RandomBits() {
  random_.Mix(ClockNow());
  return random_.Next();
}

void QtPlatform::PlayWave(const std::vector<std::uint8_t>& wave, bool looped) { sound_.Play(wave, looped); }
void QtPlatform::StopWave() { sound_.Stop(); }

std::optional<std::vector<std::uint8_t>> QtPlatform::LoadResource(const std::string& name, const std::string& type) {
  QFile file(QStringLiteral(":/%1/%2").arg(QString::fromStdString(type), QString::fromStdString(name)));
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray bytes = file.readAll();
  return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}

void QtPlatform::ShowMessage(const std::string& title, const std::string& text, MessageIcon icon) {
  // What the game has just set shows behind the box.
  Redraw();
  // The game separates lines with carriage returns; Qt breaks lines on line feeds.
  QString shown = QString::fromStdString(text);
  shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  // A disabled window (the main window while a secondary one is open) would
  // disable the box with it: such a box stands on its own.
  QWidget* owner = QApplication::activeWindow();
  if (owner != nullptr && !owner->isEnabled()) owner = nullptr;
  QMessageBox box(icon == MessageIcon::Information ? QMessageBox::Information : QMessageBox::NoIcon,
                  QString::fromStdString(title), shown, QMessageBox::Ok, owner);
  // Plain buttons: some styles put a stock tick icon on OK.
  for (QAbstractButton* button : box.buttons()) button->setIcon(QIcon());
  box.exec();
}

int QtPlatform::DesktopDpi() { return DesktopLogicalDpi(); }

XrandrDisplay* QtPlatform::Modes() {
  if (!modesOpened_) {
    modesOpened_ = true;
    // Only a desktop shown through X has modes to switch; offscreen or on Wayland
    // the game keeps to the screen it is given.
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (x11 && x11->display()) modes_ = std::make_unique<XrandrDisplay>(DisplayString(x11->display()));
  }
  return modes_.get();
}

bool QtPlatform::EnumDisplaySettings(int index, DisplayModeRecord& mode) {
  XrandrDisplay* modes = Modes();
  return modes && modes->EnumDisplaySettings(index, mode);
}

void QtPlatform::ChangeDisplaySettings(const DisplayModeRecord& mode) {
  if (XrandrDisplay* modes = Modes()) modes->ChangeDisplaySettings(mode);
}

void QtPlatform::Quit() {
  for (auto& hook : quitHooks_) hook();
  std::fflush(nullptr);
  // The game ends at once: no further handler runs, whatever called us.
  std::_Exit(0);
}

}  // namespace zibor
