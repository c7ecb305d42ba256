// Reel animation benchmark. The animation is the game's heartbeat: it should
// last the sum of its pauses plus as little drawing as can be. In a real window
// under an Xvfb of its own, for each speed:
//   - ratio: wall time of AnimateReels / sum of the pauses it asked for (ideal 1.00)
//   - sleep: the same pauses slept without drawing, against their sum: what the
//            machine's timer and scheduler alone add (a loaded machine adds a lot)
//   - draw:  median, 99th percentile and worst time of one frame's redraw, and
//            the median and 99th percentile of the processor time it takes
//            (which neighbours on a busy machine cannot inflate)
// and then the CPU the game takes while it sits after a spin with the SCATTER,
// WILD and winning-line animations running (getrusage over 5 seconds).
//
//   zibor-reel-bench [spins per speed]   (default 3)

#include <sys/resource.h>
#include <time.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "assets/ui/artwork.h"
#include "game/ui/main_window.h"
#include "machine/machine.h"
#include "platform/qt/qt_platform.h"
#include "presentation/cell_animation.h"
#include "presentation/line_display.h"
#include "reels/reel_animation.h"
#include "reels/strips.h"
#include "tests/e2e/support/x_server.h"

namespace zibor {
namespace {

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double ThreadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// The desktop platform, with every pause summed and every redraw timed.
class MeasuringPlatform : public QtPlatform {
 public:
  void Pause(int ms) override {
    pausedMs += ms;
    pauses.push_back(ms);
    QtPlatform::Pause(ms);
  }
  void Redraw() override {
    const double cpuStart = ThreadCpuMs();
    const auto start = Clock::now();
    QtPlatform::Redraw();
    drawMs.push_back(MsSince(start));
    drawCpuMs.push_back(ThreadCpuMs() - cpuStart);
  }
  long long pausedMs = 0;
  std::vector<int> pauses;
  std::vector<double> drawMs;
  std::vector<double> drawCpuMs;  // the game's own processor time, whatever else runs
};

double Percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const auto index = static_cast<std::size_t>(p * static_cast<double>(v.size() - 1) + 0.5);
  return v[std::min(index, v.size() - 1)];
}

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void HandleEventsFor(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

int Run(int spinsPerSpeed) {
  MeasuringPlatform platform;
  Machine m(platform);
  const Artwork art;
  MainWindow window(m, art);
  platform.SetRedrawHook([&window] { window.Sync(); });
  m.form.window.visible = true;
  window.Sync();
  HandleEventsFor(500);  // mapped and exposed

  std::printf("reel animation in a %d x %d window\n", window.View().width(), window.View().height());
  std::printf("speed  frames  pauses ms  wall ms  ratio  sleep only  draw median  draw p99  draw max  cpu median  cpu p99 (ms)\n");
  // Stops that change every spin, so every strip row gets drawn.
  const std::array<std::array<int, 5>, 4> stopSets{{{1, 9, 1, 7, 9}, {22, 3, 15, 20, 5}, {11, 17, 6, 1, 22}, {4, 12, 19, 8, 14}}};
  for (const std::int16_t speed : {1, 2, 4, 8, 10}) {
    m.currentPlayer.reelSpeed = speed;
    platform.pausedMs = 0;
    platform.pauses.clear();
    platform.drawMs.clear();
    platform.drawCpuMs.clear();
    double wallMs = 0;
    for (int spin = 0; spin < spinsPerSpeed; ++spin) {
      const auto& stops = stopSets[static_cast<std::size_t>(spin) % stopSets.size()];
      for (int r = 1; r <= kReelCount; ++r) m.state.reelTop[static_cast<std::size_t>(r)] = -kCellTwips * stops[static_cast<std::size_t>(r - 1)];
      const auto start = Clock::now();
      AnimateReels(m);
      wallMs += MsSince(start);
      HandleEventsFor(50);
    }
    const double paused = static_cast<double>(platform.pausedMs);
    const auto sleepStart = Clock::now();
    for (int ms : platform.pauses) QThread::msleep(static_cast<unsigned long>(ms));
    const double sleptMs = MsSince(sleepStart);
    std::printf("%5d  %6zu  %9.0f  %7.1f  %5.3f  %10.3f  %11.3f  %8.3f  %8.3f  %10.3f  %7.3f\n", speed, platform.drawMs.size(), paused,
                wallMs, wallMs / paused, sleptMs / paused, Percentile(platform.drawMs, 0.5), Percentile(platform.drawMs, 0.99),
                Percentile(platform.drawMs, 1.0), Percentile(platform.drawCpuMs, 0.5), Percentile(platform.drawCpuMs, 0.99));
  }

  // After a spin: two SCATTERs animate, a WILD in a paid run on line 1 animates,
  // and the winning line blinks.
  m.state.scatterCell = {0, 3, 0, 0, 0, 15};
  m.state.scatterCount = 2;
  m.state.wildCell = {0, 0, 5, 0, 0, 0};
  m.state.lineWon[1] = 40;
  m.state.bestCount[1] = 3;
  ResetCellAnimations(m);
  m.Timer4.SetEnabled(true);
  StartLineDisplay(m);
  m.Timer2.SetEnabled(true);
  platform.drawMs.clear();
  const double cpuBefore = CpuSeconds();
  const auto start = Clock::now();
  HandleEventsFor(5000);
  const double wallS = MsSince(start) / 1000.0;
  const double cpu = CpuSeconds() - cpuBefore;
  std::printf("idle with SCATTER, WILD and line animations: %.1f%% of one core (%.3f s CPU in %.2f s, %zu redraws, "
              "draw p99 %.3f ms)\n",
              100.0 * cpu / wallS, cpu, wallS, platform.drawMs.size(), Percentile(platform.drawMs, 0.99));
  return 0;
}

}  // namespace
}  // namespace zibor

int main(int argc, char** argv) {
  const int spins = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
  zibor::e2e::Xvfb server("800x600x24");
  if (!server.Ready()) {
    std::fprintf(stderr, "could not start Xvfb\n");
    return 1;
  }
  setenv("DISPLAY", server.Display().c_str(), 1);
  setenv("QT_QPA_PLATFORM", "xcb", 1);
  int qtArgc = 1;
  char name[] = "zibor-reel-bench";
  char* qtArgv[] = {name, nullptr};
  QApplication app(qtArgc, qtArgv);
  return zibor::Run(spins);
}
