// Gamble ball benchmark. The ball's frames are paced by their pauses (a x lap
// on the laps, b x step on the run-out); like the reels, the run should last
// the sum of those pauses plus as little drawing as can be. In a real window
// under an Xvfb of its own, each bet on RED and on BLACK is played with the ball
// ending on each of the eight sector middles in turn, and for each colour:
//   - ratio: wall time of the ball's run (from the click to the end of its last
//            frame) / sum of the frame pauses it asked for (ideal 1.00)
//   - sleep: the same pauses slept without drawing, against their sum: what the
//            machine's timer and scheduler alone add
//   - late:  median and 99th percentile of how much longer a frame lasted than
//            its pause (drawing that the schedule did not take out of it)
//
//   zibor-gamble-bench [rounds]   (default 1: sixteen bets)

#include <QApplication>
#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "assets/ui/artwork.h"
#include "gamble/ball_draw.h"
#include "gamble/gamble.h"
#include "game/ui/main_window.h"
#include "machine/machine.h"
#include "platform/qt/qt_platform.h"
#include "tests/e2e/support/x_server.h"

namespace zibor {
namespace {

using Clock = std::chrono::steady_clock;

double MsBetween(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

// The desktop platform with a scripted ball and every pause noted with the
// time it ended.
class MeasuringPlatform : public QtPlatform {
 public:
  void Pause(int ms) override {
    QtPlatform::Pause(ms);
    pauses.push_back({ms, Clock::now()});
  }
  // A kept word w draws position w % 16 + 1; an even position is final.
  std::uint64_t RandomBits() override { return static_cast<std::uint64_t>(nextBall - 1); }

  struct Noted {
    int ms;
    Clock::time_point ended;
  };
  std::vector<Noted> pauses;
  int nextBall = 2;
};

double Percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const auto index = static_cast<std::size_t>(p * static_cast<double>(v.size() - 1) + 0.5);
  return v[std::min(index, v.size() - 1)];
}

void HandleEventsFor(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

// The pauses of the ball's frames for a bet ending on `position`.
long long BallPausesMs(const BetRule& rule, int position) {
  long long sum = 0;
  for (int lap = 1; lap <= rule.laps; ++lap) sum += 16LL * rule.lapPauseFactor * lap;
  for (int i = 1; i <= position; ++i) sum += static_cast<long long>(rule.runPauseFactor) * i;
  return sum;
}

int Run(int rounds) {
  MeasuringPlatform platform;
  Machine m(platform);
  m.keepsPlayer = false;  // no player file: the bench keeps nothing
  const Artwork art;
  MainWindow window(m, art);
  platform.SetRedrawHook([&window] { window.Sync(); });
  m.form.window.visible = true;
  window.Sync();
  HandleEventsFor(500);  // mapped and exposed

  std::printf("gamble ball in a %d x %d window\n", window.View().width(), window.View().height());
  std::printf("colour  bets  frames  pauses ms  wall ms  ratio  worst bet  sleep only  late median  late p99 (ms)\n");
  struct Colour {
    const char* name;
    const BetRule& rule;
    void (*click)(Machine&);
  };
  const Colour colours[] = {{"red", kRedBet, BetredClick}, {"black", kBlackBet, BetblackClick}};
  for (const Colour& colour : colours) {
    long long pausedMs = 0;
    double wallMs = 0, worst = 0;
    std::size_t frames = 0;
    std::vector<int> slept;
    std::vector<double> lates;
    int bets = 0;
    for (int round = 0; round < rounds; ++round) {
      for (int position = 2; position <= kBallPositions; position += 2) {
        // A win of 100 coins offered and taken up.
        m.currentPlayer.credits = 100000;
        m.state.spinWin = 100;
        m.state.collectedSeriesWin = 0;
        m.form.doublebutton.enabled = true;
        DoublebuttonClick(m);
        if (!m.form.pandoubleVisible) {
          std::fprintf(stderr, "the gamble did not open\n");
          return 1;
        }
        platform.nextBall = position;
        platform.pauses.clear();
        const auto start = Clock::now();
        colour.click(m);
        // The ball's frames come first; a lost bet adds its one pause after them.
        const std::size_t ballFrames = static_cast<std::size_t>(16 * colour.rule.laps + position);
        if (platform.pauses.size() < ballFrames) {
          std::fprintf(stderr, "the ball made %zu frames, not %zu\n", platform.pauses.size(), ballFrames);
          return 1;
        }
        long long asked = 0;
        Clock::time_point frameStart = start;
        for (std::size_t i = 0; i < ballFrames; ++i) {
          const MeasuringPlatform::Noted& pause = platform.pauses[i];
          asked += pause.ms;
          lates.push_back(MsBetween(frameStart, pause.ended) - pause.ms);
          slept.push_back(pause.ms);
          frameStart = pause.ended;
        }
        if (asked != BallPausesMs(colour.rule, position)) {
          std::fprintf(stderr, "the ball asked for %lld ms, the rule says %lld\n", asked, BallPausesMs(colour.rule, position));
          return 1;
        }
        const double wall = MsBetween(start, platform.pauses[ballFrames - 1].ended);
        worst = std::max(worst, wall / static_cast<double>(asked));
        wallMs += wall;
        pausedMs += asked;
        frames += ballFrames;
        ++bets;
        if (m.form.pandoubleVisible) CancelbetClick(m);  // won: take it
        HandleEventsFor(50);
      }
    }
    const auto sleepStart = Clock::now();
    for (int ms : slept) QThread::msleep(static_cast<unsigned long>(ms));
    const double sleptMs = MsBetween(sleepStart, Clock::now());
    const double paused = static_cast<double>(pausedMs);
    std::printf("%-6s  %4d  %6zu  %9lld  %7.1f  %5.3f  %9.3f  %10.3f  %11.3f  %8.3f\n", colour.name, bets, frames, pausedMs,
                wallMs, wallMs / paused, worst, sleptMs / paused, Percentile(lates, 0.5), Percentile(lates, 0.99));
  }
  return 0;
}

}  // namespace
}  // namespace zibor

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1;
  zibor::e2e::Xvfb server("800x600x24");
  if (!server.Ready()) {
    std::fprintf(stderr, "could not start Xvfb\n");
    return 1;
  }
  setenv("DISPLAY", server.Display().c_str(), 1);
  setenv("QT_QPA_PLATFORM", "xcb", 1);
  int qtArgc = 1;
  char name[] = "zibor-gamble-bench";
  char* qtArgv[] = {name, nullptr};
  QApplication app(qtArgc, qtArgv);
  return zibor::Run(rounds);
}
