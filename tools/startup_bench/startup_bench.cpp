// Start-up benchmark: time from process start to the first painted frame of the
// main window, and resident memory once started, beside a minimal Qt Widgets
// window measured the same way. Runs the two programs in turn, several times,
// under an Xvfb of its own and prints medians.
//
// The Xvfb stands for a desktop session: one client stays connected throughout,
// as a window manager or a panel would. An X server with no client at all is
// slow to take the next connection (some 20 ms on Xvfb, at random), which no
// desktop shows and which would drown what the programs themselves take.
//
//   startup_bench <zibor executable> <minimal window executable> [runs]

#include <time.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/e2e/support/child_process.h"
#include "tests/e2e/support/x_server.h"
#include "tests/support/temp_dir.h"

namespace {

using zibor::e2e::ChildProcess;

long long MonotonicNs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

long ResidentKiB(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  return -1;
}

struct Sample {
  double firstFrameMs;
  long residentKiB;
};

bool Measure(const std::string& program, const std::string& display, Sample& out) {
  zibor::testing::TempDir dir;
  const auto stamp = dir / "first-frame";
  const long long start = MonotonicNs();
  ChildProcess child({program}, dir.path(),
                     {"DISPLAY=" + display, "QT_QPA_PLATFORM=xcb", "ZIBOR_FIRST_FRAME_FILE=" + stamp.string(),
                      "XDG_RUNTIME_DIR=" + dir.path().string(), "PULSE_SERVER=unix:/nonexistent"}, -1, std::getenv("BENCH_VERBOSE") == nullptr);
  long long painted = 0;
  for (int i = 0; i < 6000 && painted == 0; ++i) {
    std::ifstream in(stamp);
    if (!(in >> painted)) painted = 0;
    if (painted == 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  if (painted == 0) return false;
  // Let start-up settle (sounds loaded, first events handled) before reading memory.
  std::this_thread::sleep_for(std::chrono::milliseconds(1000));
  out = {static_cast<double>(painted - start) / 1e6, ResidentKiB(child.Pid())};
  child.Stop();
  return true;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s <zibor> <minimal window> [runs]\n", argv[0]);
    return 2;
  }
  const int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 7;
  zibor::e2e::Xvfb x("1024x768x24");
  if (!x.Ready()) {
    std::fprintf(stderr, "Xvfb did not start\n");
    return 1;
  }
  xcb_connection_t* session = xcb_connect(x.Display().c_str(), nullptr);
  if (xcb_connection_has_error(session) != 0) {
    std::fprintf(stderr, "cannot connect to the Xvfb\n");
    return 1;
  }
  std::printf("%-16s %22s %22s\n", "program", "first_frame_ms_median", "resident_kib_median");
  // The programs start in folders of their own, so their paths must not be relative.
  struct Program {
    const char* name;
    std::string path;
    std::vector<double> times, memory;
  };
  Program programs[] = {{"zibor", std::filesystem::absolute(argv[1]).string(), {}, {}},
                        {"minimal_qt", std::filesystem::absolute(argv[2]).string(), {}, {}}};
  // In turn, so a neighbour busy for a while weighs on both alike.
  for (int i = 0; i < runs; ++i) {
    for (Program& p : programs) {
      Sample s{};
      if (!Measure(p.path, x.Display(), s)) {
        std::fprintf(stderr, "%s: no first frame\n", p.name);
        return 1;
      }
      p.times.push_back(s.firstFrameMs);
      p.memory.push_back(static_cast<double>(s.residentKiB));
    }
  }
  for (const Program& p : programs) std::printf("%-16s %22.1f %22.0f\n", p.name, Median(p.times), Median(p.memory));
  // Every run, for a closer look at how the figures spread.
  if (std::getenv("BENCH_VERBOSE") != nullptr) {
    for (const Program& p : programs) {
      std::fprintf(stderr, "%s:", p.name);
      for (double t : p.times) std::fprintf(stderr, " %.1f", t);
      std::fprintf(stderr, "\n");
    }
  }
  xcb_disconnect(session);
  return 0;
}
