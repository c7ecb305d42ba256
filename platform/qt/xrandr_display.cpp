#include "platform/qt/xrandr_display.h"

#include <string>
#include <vector>

#include "platform/qt/xrandr_mode_switch.h"

namespace zibor {
namespace {

// The fields a mode walk fills, as the classic record names them.
constexpr std::uint32_t kModeFieldBitsPerPel = 0x00040000;
constexpr std::uint32_t kModeFieldDisplayFlags = 0x00200000;
constexpr std::uint32_t kModeFieldDisplayFrequency = 0x00400000;
constexpr std::uint32_t kDisplayInterlaced = 0x00000002;
constexpr std::uint16_t kRecordSize = 124;

}  // namespace

struct XrandrDisplay::Connection {
  Display* dpy = nullptr;
  ~Connection() {
    if (dpy) XCloseDisplay(dpy);
  }
};

// The modes of the output in use, as read at index 0.
struct XrandrDisplay::ModeWalk {
  std::vector<xrandr::OutputMode> modes;
};

// The output and mode shown before the game's first change.
struct XrandrDisplay::PlayersMode {
  RROutput output = 0;
  xrandr::OutputMode mode;
};

XrandrDisplay::XrandrDisplay(const std::string& displayName, std::string watchdogProgram)
    : watchdogProgram_(std::move(watchdogProgram)) {
  auto connection = std::make_unique<Connection>();
  connection->dpy = XOpenDisplay(displayName.empty() ? nullptr : displayName.c_str());
  if (connection->dpy && xrandr::HasRandr12(connection->dpy)) display_ = std::move(connection);
}

XrandrDisplay::~XrandrDisplay() {
  if (saved_) RestorePlayersMode();
  // Should that have failed, the watchdog gets its try when the link closes.
  watchdog_.LetGo();
}

bool XrandrDisplay::EnumDisplaySettings(int index, DisplayModeRecord& mode) {
  if (!display_ || index < 0) return false;
  Display* dpy = display_->dpy;
  if (index == 0 || !walk_) {
    walk_ = std::make_unique<ModeWalk>();
    const RROutput output = xrandr::OutputInUse(dpy);
    if (output != 0) walk_->modes = xrandr::ModesOf(dpy, output);
  }
  const std::vector<xrandr::OutputMode>& modes = walk_->modes;
  if (static_cast<std::size_t>(index) >= modes.size()) return false;
  const xrandr::OutputMode& found = modes[static_cast<std::size_t>(index)];
  mode = DisplayModeRecord{};
  mode.dmSize = kRecordSize;
  mode.dmFields = kModeFieldBitsPerPel | kModeFieldPelsWidth | kModeFieldPelsHeight | kModeFieldDisplayFlags |
                  kModeFieldDisplayFrequency;
  mode.dmBitsPerPel = static_cast<std::uint32_t>(DefaultDepth(dpy, DefaultScreen(dpy)));
  mode.dmPelsWidth = found.width;
  mode.dmPelsHeight = found.height;
  mode.dmDisplayFlags = found.interlaced ? kDisplayInterlaced : 0;
  mode.dmDisplayFrequency = found.hertz;
  return true;
}

void XrandrDisplay::ChangeDisplaySettings(const DisplayModeRecord& mode) {
  if (!display_) return;
  if (mode.dmPelsWidth == 0 && mode.dmPelsHeight == 0) {
    RestorePlayersMode();
  } else {
    SwitchTo(mode.dmPelsWidth, mode.dmPelsHeight);
  }
}

void XrandrDisplay::SwitchTo(unsigned width, unsigned height) {
  Display* dpy = display_->dpy;
  const RROutput output = saved_ ? saved_->output : xrandr::OutputInUse(dpy);
  if (output == 0) return;
  const std::optional<xrandr::OutputMode> now = xrandr::CurrentMode(dpy, output);
  if (!now || (now->width == width && now->height == height)) return;
  const std::optional<xrandr::OutputMode> wanted = xrandr::FindMode(xrandr::ModesOf(dpy, output), 0, width, height);
  if (!wanted) return;  // a size the output cannot show: the mode stays as it is
  if (!saved_) {
    // The first change: remember the player's mode and leave it with the watchdog
    // before the display shows anything else.
    saved_ = std::make_unique<PlayersMode>(PlayersMode{output, *now});
    watchdog_.Start(watchdogProgram_, {DisplayString(dpy), std::to_string(output), std::to_string(now->id),
                                       std::to_string(now->width), std::to_string(now->height)});
  }
  xrandr::SetMode(dpy, output, wanted->id);
}

void XrandrDisplay::RestorePlayersMode() {
  if (!saved_) return;
  Display* dpy = display_->dpy;
  const std::optional<xrandr::OutputMode> players =
      xrandr::FindMode(xrandr::ModesOf(dpy, saved_->output), saved_->mode.id, saved_->mode.width,
                       saved_->mode.height);
  if (!players) return;
  const std::optional<xrandr::OutputMode> now = xrandr::CurrentMode(dpy, saved_->output);
  if (!now || now->id != players->id) {
    if (!xrandr::SetMode(dpy, saved_->output, players->id)) return;
  }
  watchdog_.SayGoodbye();
  saved_.reset();
}

}  // namespace zibor
