#include "platform/qt/qt_platform.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QResource>
#include <QGuiApplication>
#include <QAbstractButton>
#include <QIcon>
#include <QMessageBox>
#include <QScreen>
#include <cerrno>
#include <chrono>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>

#include <X11/Xlib.h>

#include "platform/message_line.h"
#include "platform/qt/desktop_dpi.h"
#include "platform/qt/focus_return.h"
#include "platform/qt/frame_handover.h"
#include "platform/qt/lost_display.h"
#include "platform/qt/pixel_scale.h"
#include "platform/qt/termination_signals.h"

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

// How often an open message box looks whether the game is asked to end.
constexpr int kEndingWatchMs = 50;
// How long the last message of an ending a signal asked for waits for the player.
constexpr int kEndingMessageWaitMs = 5000;

std::int64_t MonotonicNs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return std::int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

std::uint64_t ClockNow() {
  return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

}  // namespace

QtPlatform::QtPlatform() : random_(EntropySeed()) {
  LinkWaveResources();
  // Back in the event loop, waiting for events: whatever pauses come next start a
  // schedule of their own.
  if (auto* dispatcher = QAbstractEventDispatcher::instance()) {
    QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, [this] { schedule_.Restart(); });
  }
  for (std::size_t i = 0; i < timers_.size(); ++i) {
    timers_[i].setTimerType(Qt::PreciseTimer);
    const auto id = static_cast<TimerId>(i);
    QObject::connect(&timers_[i], &QTimer::timeout, this, [this, id] {
      schedule_.Restart();
      if (onTick_) onTick_(id);
    });
  }
}

QtPlatform::~QtPlatform() = default;

void QtPlatform::Pause(int ms) {
  Redraw();
  if (!DisplayConnectionBroken()) AwaitFramesTaken();
  const std::int64_t due = schedule_.Due(MonotonicNs(), ms);
  const timespec until{static_cast<time_t>(due / 1'000'000'000), static_cast<long>(due % 1'000'000'000)};
  while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &until, nullptr) == EINTR) {
  }
}

// Once the X connection is broken nothing is painted or handled any more: the
// game only settles, saves and ends.
void QtPlatform::Yield() {
  if (DisplayConnectionBroken()) return;
  schedule_.Restart();
  HandlePendingEvents();
}

void QtPlatform::YieldBetweenFrames() {
  if (DisplayConnectionBroken()) return;
  const PauseSchedule::Held frames = schedule_.Hold();
  HandlePendingEvents();
  schedule_.Resume(frames);
}

void QtPlatform::HandlePendingEvents() {
  if (redraw_) redraw_();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void QtPlatform::Redraw() {
  if (redraw_ && !DisplayConnectionBroken()) redraw_();
}

bool QtPlatform::EndingRequested() {
  if (TerminationRequested() || DisplayConnectionBroken()) return true;
  // A close box clicked meanwhile reaches the game as its command, which notes
  // the ending on the machine.
  closeWatch_.Look();
  return false;
}

void QtPlatform::ArmTimer(TimerId id, int intervalMs) { timers_[static_cast<std::size_t>(id)].start(intervalMs); }

void QtPlatform::DisarmTimer(TimerId id) { timers_[static_cast<std::size_t>(id)].stop(); }

std::uint64_t QtPlatform::RandomBits() {
  random_.Mix(ClockNow());
  return random_.Next();
}

void QtPlatform::PlayWave(ResourceBytes wave, bool looped) { sound_.Play(wave, looped); }
void QtPlatform::StopWave() { sound_.Stop(); }

std::optional<ResourceBytes> QtPlatform::LoadResource(const std::string& name, const std::string& type) {
  const std::string path = ":/" + type + "/" + name;
  const QResource resource(QString::fromStdString(path));
  // A folder of resources is valid too, but holds no bytes.
  if (!resource.isValid() || resource.data() == nullptr) return std::nullopt;
  const auto view = [](const uchar* bytes, qint64 size) {
    return ResourceBytes(reinterpret_cast<const std::uint8_t*>(bytes), static_cast<std::size_t>(size));
  };
  // The waves are stored as they are, so the game plays them where they lie.
  if (resource.compressionAlgorithm() == QResource::NoCompression) return view(resource.data(), resource.size());
  auto [kept, added] = unpacked_.try_emplace(path);
  if (added) kept->second = resource.uncompressedData();
  return view(reinterpret_cast<const uchar*>(kept->second.constData()), kept->second.size());
}

void QtPlatform::ShowMessage(const std::string& title, const std::string& text, MessageIcon icon) {
  // A signal or the display going away while the box waits closes it, so the
  // handler that showed it returns and the game can end.
  RunMessageBox(title, text, icon, [] { return TerminationRequested() || DisplayConnectionBroken(); });
}

void QtPlatform::ShowEndingMessage(const std::string& title, const std::string& text, MessageIcon icon) {
  std::fprintf(stderr, "%s\n", MessageLine(text).c_str());
  std::fflush(stderr);
  // The player answers it; a signal's ending waits a few seconds for that.
  std::optional<std::int64_t> giveUpAt;
  RunMessageBox(title, text, icon, [&giveUpAt] {
    if (DisplayConnectionBroken()) return true;
    if (!TerminationRequested()) return false;
    if (!giveUpAt) giveUpAt = MonotonicNs() + std::int64_t{kEndingMessageWaitMs} * 1'000'000;
    return MonotonicNs() >= *giveUpAt;
  });
}

void QtPlatform::RunMessageBox(const std::string& title, const std::string& text, MessageIcon icon,
                               const std::function<bool()>& closeNow) {
  if (DisplayConnectionBroken()) return;  // no one to show it to
  // What the game has just set shows behind the box.
  Redraw();
  schedule_.Restart();
  // The game separates lines with carriage returns; Qt breaks lines on line feeds.
  QString shown = QString::fromStdString(text);
  shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  // The box stands over the window it was opened from, which has the focus
  // back once it closes. Never over a disabled window (the main window while a
  // secondary one is open), which would disable the box with it.
  QWidget* owner = MessageOwner();
  const FocusReturn focusBack(owner);
  QMessageBox box(icon == MessageIcon::Information ? QMessageBox::Information : QMessageBox::NoIcon,
                  QString::fromStdString(title), shown, QMessageBox::Ok, owner);
  QTimer endingWatch;
  QObject::connect(&endingWatch, &QTimer::timeout, &box, [&box, &closeNow] {
    if (closeNow()) box.done(QMessageBox::Ok);
  });
  endingWatch.start(kEndingWatchMs);
  // Plain buttons: some styles put a stock tick icon on OK.
  for (QAbstractButton* button : box.buttons()) button->setIcon(QIcon());
  box.exec();
}

int QtPlatform::DesktopDpi() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return EffectiveDesktopDpi(DesktopLogicalDpi(), screen ? screen->devicePixelRatio() : 1.0);
}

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
  if (DisplayConnectionBroken()) return false;
  XrandrDisplay* modes = Modes();
  return modes && modes->EnumDisplaySettings(index, mode);
}

void QtPlatform::ChangeDisplaySettings(const DisplayModeRecord& mode) {
  if (DisplayConnectionBroken()) return;  // the server that held the mode is gone
  if (XrandrDisplay* modes = Modes()) modes->ChangeDisplaySettings(mode);
}

void QtPlatform::Quit() {
  for (auto& hook : quitHooks_) hook();
  std::fflush(nullptr);
  // The game ends at once: no further handler runs, whatever called us.
  std::_Exit(0);
}

}  // namespace zibor
