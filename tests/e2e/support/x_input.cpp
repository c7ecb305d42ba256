/*
 * Gives tests a player's view of an X display: menu bar item centres read from a window's pixels,
 * window points turned into screen points, visibility checks, and polling until a condition holds.
 * Mouse and keyboard input goes through xdotool, started as a ChildProcess for each action with
 * DISPLAY set. An action counts as done when xdotool exits with 0 within 10 s. MenuBarItems takes
 * the colour at the bar's right end as the background and marks the columns that differ from it.
 * It then groups those columns into runs and splits the runs into items at the widest gaps.
 */
#include "tests/e2e/support/x_input.h"

#include <X11/Xutil.h>
#include <sys/wait.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <thread>

#include "tests/e2e/support/child_process.h"

namespace zibor::e2e {
namespace {

bool RunXdotool(const std::string& display, std::vector<std::string> args) {
  args.insert(args.begin(), "xdotool");
  // If xdotool is still running after 10 s, `tool`'s destructor stops it and the action counts as
  // failed.
  ChildProcess tool(args, std::filesystem::temp_directory_path(), {"DISPLAY=" + display});
  const auto status = tool.WaitForExit(std::chrono::seconds(10));
  return status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0;
}

}  // namespace

bool WaitUntil(const std::function<bool()>& pred, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  for (;;) {
    // The predicate is asked at least once, even with a zero limit.
    if (pred()) return true;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
}

std::optional<ScreenPoint> OnScreen(XConnection& conn, Window window, int x, int y) {
  ::Display* d = conn.Raw();
  if (d == nullptr) return std::nullopt;
  int rx = 0, ry = 0;
  Window child = 0;
  // XTranslateCoordinates returns false when the two windows are on different screens.
  if (!XTranslateCoordinates(d, window, DefaultRootWindow(d), x, y, &rx, &ry, &child)) return std::nullopt;
  return ScreenPoint{rx, ry};
}

bool WindowShown(XConnection& conn, Window window) {
  XWindowAttributes attributes{};
  // IsViewable needs the window and all its ancestors mapped, not just the window itself.
  return conn.Raw() != nullptr && XGetWindowAttributes(conn.Raw(), window, &attributes) &&
         attributes.map_state == IsViewable;
}

std::vector<ScreenPoint> MenuBarItems(XConnection& conn, Window window, std::size_t items) {
  ::Display* d = conn.Raw();
  XWindowAttributes attributes{};
  // The width check keeps the sample column at width - 3 inside the window.
  if (d == nullptr || items == 0 || !XGetWindowAttributes(d, window, &attributes) || attributes.width < 8) return {};
  const int width = attributes.width;
  // At most the top 60 rows are grabbed, enough to hold the bar.
  const int height = std::min(attributes.height, 60);
  XImage* image = XGetImage(d, window, 0, 0, static_cast<unsigned>(width), static_cast<unsigned>(height), AllPlanes,
                            ZPixmap);
  if (image == nullptr) return {};
  // The bar's own colour is at its right end, where no item stands; the bar
  // ends at the first row that is not that colour there.
  const unsigned long bar = XGetPixel(image, width - 3, 2);
  int barHeight = 0;
  while (barHeight < height && XGetPixel(image, width - 3, barHeight) == bar) ++barHeight;
  // A column is inked when any of its bar rows has a pixel of another colour.
  std::vector<bool> inked(static_cast<std::size_t>(width), false);
  for (int x = 0; x < width; ++x)
    for (int y = 0; y < barHeight; ++y)
      if (XGetPixel(image, x, y) != bar) inked[static_cast<std::size_t>(x)] = true;
  XDestroyImage(image);

  struct Run {
    int from, to;
  };
  std::vector<Run> runs;
  // Adjacent inked columns join into runs; columns 5, 6, 7 and 10 give the runs 5–7 and 10–10.
  for (int x = 0; x < width; ++x) {
    if (!inked[static_cast<std::size_t>(x)]) continue;
    if (!runs.empty() && runs.back().to == x - 1)
      runs.back().to = x;
    else
      runs.push_back({x, x});
  }
  // Fewer runs than items cannot be split into that many items.
  if (runs.size() < items) return {};
  // The items - 1 widest gaps between inked runs part the items; narrower ones
  // are the blanks and letter gaps inside a caption.
  std::vector<std::size_t> gaps(runs.size() - 1);
  // Gap i lies between run i and run i + 1 and is sorted widest first.
  for (std::size_t i = 0; i + 1 < runs.size(); ++i) gaps[i] = i;
  std::sort(gaps.begin(), gaps.end(), [&](std::size_t a, std::size_t b) {
    return runs[a + 1].from - runs[a].to > runs[b + 1].from - runs[b].to;
  });
  // The items - 1 widest gaps are kept, then re-sorted by position so the items come out left to
  // right.
  gaps.resize(items - 1);
  std::sort(gaps.begin(), gaps.end());
  std::vector<ScreenPoint> centres;
  std::size_t first = 0;
  // With runs A, B, C and D, 2 items and the widest gap at index 1, the first item spans A–B and
  // the second C–D; each centre is the midpoint of its first run's start and its last run's end,
  // at half the bar's height.
  for (std::size_t g = 0; g <= gaps.size(); ++g) {
    const std::size_t last = g < gaps.size() ? gaps[g] : runs.size() - 1;
    const int x = (runs[first].from + runs[last].to) / 2;
    if (auto at = OnScreen(conn, window, x, barHeight / 2)) centres.push_back(*at);
    first = last + 1;
  }
  // If any point could not be turned into a screen point, the count falls short and nothing is
  // returned.
  return centres.size() == items ? centres : std::vector<ScreenPoint>{};
}

bool Click(const std::string& display, ScreenPoint at) {
  // The move and the click go in one xdotool call, so the click lands where the pointer was moved.
  return RunXdotool(display, {"mousemove", std::to_string(at.x), std::to_string(at.y), "click", "1"});
}

bool TypeText(const std::string& display, const std::string& text) {
  // Keys are typed 40 ms apart.
  return RunXdotool(display, {"type", "--delay", "40", text});
}

bool PressKey(const std::string& display, const std::string& key) { return RunXdotool(display, {"key", key}); }

}  // namespace zibor::e2e
