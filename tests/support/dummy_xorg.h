/*
 * Owns a private Xorg server for the life of the object. The constructor writes a configuration
 * into a fresh temporary directory, then walks up to twenty display numbers, skipping any with a
 * socket or lock file, and spawns Xorg on each until one reports ready through a pipe passed as
 * -displayfd 3. The destructor stops the server and deletes the directory. QueryShownMode reads
 * the active mode back over RandR on a separate connection.
 */
#pragma once
// A real X server for display-mode tests: Xorg with the dummy video driver, one
// output offering 1024x768 (shown at start), 800x600 and 640x480 among its modes,
// started on a free display and stopped with the object. It reads no input
// device and switches no virtual terminal.

#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

// Declared here so posix_spawnp can pass this process's environment to the server.
extern char** environ;

namespace zibor::testing {

// Device hot-plug is turned off so the server opens no input device, and the wide HorizSync and
// VertRefresh ranges cover all three modelines.
inline constexpr const char* kDummyXorgConf = R"(Section "ServerFlags"
  Option "AutoAddDevices" "false"
  Option "AutoEnableDevices" "false"
  Option "DontVTSwitch" "true"
EndSection
Section "Device"
  Identifier "dummy"
  Driver "dummy"
  VideoRam 256000
EndSection
Section "Monitor"
  Identifier "monitor"
  HorizSync 5.0 - 1000.0
  VertRefresh 5.0 - 200.0
  Modeline "1024x768" 65.00 1024 1048 1184 1344 768 771 777 806 -hsync -vsync
  Modeline "800x600" 40.00 800 840 968 1056 600 601 605 628 +hsync +vsync
  Modeline "640x480" 25.175 640 656 752 800 480 490 492 525 -hsync -vsync
EndSection
Section "Screen"
  Identifier "screen"
  Device "dummy"
  Monitor "monitor"
  DefaultDepth 24
  SubSection "Display"
    Depth 24
    Modes "1024x768" "800x600" "640x480"
  EndSubSection
EndSection
)";

class DummyXorg {
 public:
  // When mkdtemp fails, dir_ stays empty and no server is started, so the destructor has nothing
  // to remove.
  DummyXorg() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zibor-xorg-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
      failure_ = "no temporary directory";
      return;
    }
    dir_ = pattern;
    std::filesystem::create_directory(dir_ / "conf.d");
    // Xorg wants at least one file in its configuration directory.
    std::ofstream(dir_ / "conf.d" / "00-none.conf") << "\n";
    std::ofstream(dir_ / "xorg.conf") << kDummyXorgConf;
    // Spread the tests that run at once over the numbers; take the next free one.
    const int first = 100 + static_cast<int>(::getpid() % 500);
    // A taken number also uses up a try; when every Start fails, Failure() keeps the reason from
    // the last attempt.
    for (int n = first, tries = 0; tries < 20 && !Running(); ++n, ++tries) {
      if (Taken(n)) continue;
      Start(n);
    }
  }

  ~DummyXorg() {
    // The server gets SIGTERM and five seconds to exit, then SIGKILL and a blocking waitpid, so no
    // child is left unreaped.
    if (pid_ > 0) {
      ::kill(pid_, SIGTERM);
      if (!WaitFor(pid_, std::chrono::seconds(5))) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
      }
    }
    std::error_code ignored;
    if (!dir_.empty()) std::filesystem::remove_all(dir_, ignored);
  }
  DummyXorg(const DummyXorg&) = delete;
  DummyXorg& operator=(const DummyXorg&) = delete;

  bool Running() const { return pid_ > 0; }
  // ":N"
  const std::string& Name() const { return name_; }
  // Why it is not running, with the end of the server's log.
  const std::string& Failure() const { return failure_; }

 private:
  static bool Taken(int n) {
    // The error_code overloads return false instead of throwing when the check itself fails.
    std::error_code error;
    return std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(n), error) ||
           std::filesystem::exists("/tmp/.X" + std::to_string(n) + "-lock", error);
  }

  // Polls waitpid every 10 ms without blocking; a negative result, such as no such child, also
  // counts as gone.
  static bool WaitFor(pid_t pid, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
      const pid_t done = ::waitpid(pid, nullptr, WNOHANG);
      if (done == pid || done < 0) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  }

  void Start(int n) {
    int ready[2];
    // Both ends are close-on-exec; the dup2 to descriptor 3 gives the child a copy without that
    // flag, so the server inherits only its write end.
    if (::pipe2(ready, O_CLOEXEC) != 0) return;
    const std::string display = ":" + std::to_string(n);
    std::vector<std::string> words{"Xorg", display, "-config", (dir_ / "xorg.conf").string(),
                                   "-configdir", (dir_ / "conf.d").string(), "-noreset", "-nolisten", "tcp",
                                   "-sharevts", "-novtswitch", "-keeptty", "-logfile", (dir_ / "x.log").string(),
                                   "-displayfd", "3"};
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    const std::string out = (dir_ / "xorg.out").string();

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // In the child, standard input reads /dev/null, standard output and error append to xorg.out,
    // the pipe's write end becomes descriptor 3, and every descriptor from 4 up is closed.
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    posix_spawn_file_actions_adddup2(&actions, ready[1], 3);
    posix_spawn_file_actions_addclosefrom_np(&actions, 4);
    pid_t pid = 0;
    const int failed = ::posix_spawnp(&pid, "Xorg", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(ready[1]);
    if (failed != 0) {
      ::close(ready[0]);
      failure_ = "Xorg could not be started";
      return;
    }
    // The server writes its display number when it takes connections, or dies.
    std::string said;
    pollfd wait{ready[0], POLLIN, 0};
    // Reads until a newline arrives, the pipe gives end of file or an error, or 20 seconds pass
    // with nothing to read.
    while (said.find('\n') == std::string::npos && ::poll(&wait, 1, 20000) > 0) {
      char buffer[32];
      const ssize_t got = ::read(ready[0], buffer, sizeof buffer);
      if (got <= 0) break;
      said.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(ready[0]);
    if (said.find('\n') != std::string::npos) {
      pid_ = pid;
      name_ = display;
      return;
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    std::ifstream log(dir_ / "x.log");
    std::stringstream text;
    text << log.rdbuf();
    const std::string all = text.str();
    // Keeps only the last 2000 characters: a 5000-character log is cut from offset 3000.
    failure_ = "Xorg " + display + " did not come up; log ends:\n" + all.substr(all.size() > 2000 ? all.size() - 2000 : 0);
  }

  std::filesystem::path dir_;
  std::string name_;
  std::string failure_;
  pid_t pid_ = 0;
};

// What the display shows, seen from a connection of its own: the size of the
// first lit output's mode and the size of the screen.
struct ShownMode {
  unsigned width = 0, height = 0;
  int screenWidth = 0, screenHeight = 0;
  bool operator==(const ShownMode&) const = default;
};

// The expected value when the screen is exactly as large as the mode.
inline ShownMode Shown(unsigned width, unsigned height) {
  return {width, height, static_cast<int>(width), static_cast<int>(height)};
}

inline std::ostream& operator<<(std::ostream& os, const ShownMode& m) {
  return os << m.width << "x" << m.height << " on a " << m.screenWidth << "x" << m.screenHeight << " screen";
}

// Returns nothing when the display cannot be opened or no connected output has a CRTC; otherwise
// gives the first such output's CRTC size with the screen size, freeing every RandR structure it
// fetched.
inline std::optional<ShownMode> QueryShownMode(const std::string& display) {
  Display* dpy = XOpenDisplay(display.c_str());
  if (!dpy) return std::nullopt;
  std::optional<ShownMode> shown;
  if (XRRScreenResources* res = XRRGetScreenResourcesCurrent(dpy, DefaultRootWindow(dpy))) {
    for (int i = 0; i < res->noutput && !shown; ++i) {
      XRROutputInfo* output = XRRGetOutputInfo(dpy, res, res->outputs[i]);
      if (output && output->connection == RR_Connected && output->crtc) {
        if (XRRCrtcInfo* crtc = XRRGetCrtcInfo(dpy, res, output->crtc)) {
          shown = ShownMode{crtc->width, crtc->height, DisplayWidth(dpy, DefaultScreen(dpy)),
                            DisplayHeight(dpy, DefaultScreen(dpy))};
          XRRFreeCrtcInfo(crtc);
        }
      }
      if (output) XRRFreeOutputInfo(output);
    }
    XRRFreeScreenResources(res);
  }
  XCloseDisplay(dpy);
  return shown;
}

}  // namespace zibor::testing
