#pragma once
// A PulseAudio server of the test's own, with one null sink and a socket in a
// temporary folder, and a recorder of that sink's monitor: what the server
// would have sent to a loudspeaker, as 16-bit mono samples at 44100 Hz, each
// block stamped with the moment it arrived. Both stop when they go out of scope.
// Header-only, so tests and tools can share it.

#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

extern char** environ;

namespace zibor::sound_test {

using Clock = std::chrono::steady_clock;

inline std::string FindProgram(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::string folders = path != nullptr ? path : "/usr/bin:/bin";
  std::size_t start = 0;
  while (start <= folders.size()) {
    const std::size_t end = std::min(folders.find(':', start), folders.size());
    const std::filesystem::path candidate = std::filesystem::path(folders.substr(start, end - start)) / name;
    if (access(candidate.c_str(), X_OK) == 0) return candidate.string();
    start = end + 1;
  }
  return name;
}

// The process's own environment with `extra` ("NAME=value") in place of any
// inherited entry of the same name: a caller's PULSE_RUNTIME_PATH or HOME must
// not lead a server of ours into someone else's folder.
inline std::vector<std::string> EnvironmentWith(const std::vector<std::string>& extra) {
  auto nameOf = [](const std::string& entry) { return entry.substr(0, entry.find('=')); };
  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string entry = *e;
    const bool replaced = std::any_of(extra.begin(), extra.end(),
                                      [&](const std::string& x) { return nameOf(x) == nameOf(entry); });
    if (!replaced) env.push_back(entry);
  }
  env.insert(env.end(), extra.begin(), extra.end());
  return env;
}

// Starts `argv` with the extra environment entries; its standard output goes
// to `stdoutFd` (or /dev/null), its standard error to /dev/null.
inline pid_t Spawn(std::vector<std::string> argv, const std::vector<std::string>& extraEnv, int stdoutFd = -1) {
  argv[0] = FindProgram(argv[0]);
  const std::vector<std::string> env = EnvironmentWith(extraEnv);
  std::vector<char*> args;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  std::vector<char*> envp;
  for (const auto& e : env) envp.push_back(const_cast<char*>(e.c_str()));
  envp.push_back(nullptr);
  const pid_t parent = getpid();
  const pid_t pid = fork();
  if (pid == 0) {
    // Goes when the test goes, even when the test is killed.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() != parent) _exit(127);
    const int null = open("/dev/null", O_RDWR);
    dup2(stdoutFd >= 0 ? stdoutFd : null, STDOUT_FILENO);
    dup2(null, STDERR_FILENO);
    dup2(null, STDIN_FILENO);
    execve(args[0], args.data(), envp.data());
    _exit(127);
  }
  return pid;
}

inline void StopChild(pid_t& pid) {
  if (pid <= 0) return;
  kill(pid, SIGTERM);
  for (int i = 0; i < 300; ++i) {
    if (waitpid(pid, nullptr, WNOHANG) == pid) {
      pid = -1;
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  pid = -1;
}

class PulseNullSink {
 public:
  // A sink that rewinds, as a desktop's loudspeaker does, or (`Recording`) one
  // that never takes back what it has rendered: its monitor then hears every
  // sample exactly once, even the first of a sound that starts from silence.
  enum class Kind { Plain, Recording };
  explicit PulseNullSink(Kind kind = Kind::Plain) : kind_(kind) {
    char pattern[] = "/tmp/zibor-pulse-XXXXXX";
    if (mkdtemp(pattern) == nullptr) return;
    folder_ = pattern;
    socket_ = (folder_ / "pulse.sock").string();
    std::filesystem::create_directories(folder_ / "runtime");
    Start();
  }
  // Kills the server as a crash would and starts a new one on the same socket.
  bool Restart() {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
      pid_ = -1;
    }
    std::error_code ignored;
    std::filesystem::remove(socket_, ignored);
    Start();
    return ready_;
  }
  ~PulseNullSink() { Stop(); }
  // Stops the server and removes its folder; once is enough.
  void Stop() {
    StopChild(pid_);
    std::error_code ignored;
    if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
    folder_.clear();
    ready_ = false;
  }
  PulseNullSink(const PulseNullSink&) = delete;
  PulseNullSink& operator=(const PulseNullSink&) = delete;

  bool Ready() const { return ready_; }
  // The value of PULSE_SERVER that reaches this server.
  std::string Address() const { return "unix:" + socket_; }

 private:
  void Start() {
    const std::string home = folder_.string();
    const std::vector<std::string> env = {"HOME=" + home, "PULSE_RUNTIME_PATH=" + home + "/runtime",
                                          "XDG_RUNTIME_DIR=" + home + "/runtime", "XDG_CONFIG_HOME=" + home,
                                          "PULSE_STATE_PATH=" + home + "/state"};
    // No default script: only the null sink and our own socket. As root the
    // server needs to be told it is not the system-wide one.
    pid_ = Spawn({"pulseaudio", "-n", "--daemonize=no", "--system=false", "--exit-idle-time=-1",
                  "--disallow-exit", "--disable-shm=true", "-L",
                  std::string("module-null-sink sink_name=zibor_null") + (kind_ == Kind::Recording ? " norewinds=1" : ""),
                  "-L", "module-native-protocol-unix auth-anonymous=1 socket=" + socket_},
                 env);
    // Like a desktop's sound server, which gets real-time slots from the system:
    // on a busy test machine a server held back is heard as gaps. Without the
    // right to do so, it runs as it is.
    sched_param param{};
    param.sched_priority = sched_get_priority_min(SCHED_RR);
    sched_setscheduler(pid_, SCHED_RR, &param);
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    while (Clock::now() < deadline && !Accepts()) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ready_ = Accepts();
  }

  bool Accepts() const {
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, socket_.c_str(), sizeof(address.sun_path) - 1);
    const bool ok = connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
    close(fd);
    return ok;
  }

  Kind kind_;
  std::filesystem::path folder_;
  std::string socket_;
  pid_t pid_ = -1;
  bool ready_ = false;
};

// The null sink renders in blocks of up to 2 s while no client asks for less, and
// a client that joins then waits for the block to end: start the recorder first
// and keep it for as long as the server runs, so later streams start at once.
class MonitorRecorder {
 public:
  static constexpr int kRate = 44100;

  // `latencyMs`: how often parec hands over what it recorded; smaller stamps the
  // samples more finely but takes longer to start on an idle null sink.
  explicit MonitorRecorder(const std::string& pulseServer, int latencyMs = 20) {
    int fds[2];
    if (pipe(fds) != 0) return;
    pid_ = Spawn({"parec", "--server=" + pulseServer, "-d", "zibor_null.monitor", "--raw", "--format=s16le",
                  "--rate=44100", "--channels=1", "--latency-msec=" + std::to_string(latencyMs)},
                 {}, fds[1]);
    close(fds[1]);
    readFd_ = fds[0];
    reader_ = std::thread([this] { Read(); });
  }
  ~MonitorRecorder() { Stop(); }
  void Stop() {
    StopChild(pid_);
    if (reader_.joinable()) reader_.join();
    if (readFd_ >= 0) close(readFd_);
    readFd_ = -1;
  }
  MonitorRecorder(const MonitorRecorder&) = delete;
  MonitorRecorder& operator=(const MonitorRecorder&) = delete;

  std::size_t Count() const {
    std::lock_guard lock(mutex_);
    return samples_.size();
  }
  // The samples received from index `from` on.
  std::vector<double> Samples(std::size_t from = 0) const {
    std::lock_guard lock(mutex_);
    if (from >= samples_.size()) return {};
    return {samples_.begin() + static_cast<std::ptrdiff_t>(from), samples_.end()};
  }
  // When the block holding sample `index` arrived, or nothing when it has not.
  // The null sink hands its samples to the monitor in bursts as it takes them
  // from the streams, so this is when the sample reached the sink, late by at
  // most one block of the recorder.
  std::optional<Clock::time_point> ArrivalOf(std::size_t index) const {
    std::lock_guard lock(mutex_);
    for (const auto& [end, at] : arrivals_) {
      if (index < end) return at;
    }
    return std::nullopt;
  }

  // Waits until `seconds` more of sound have been received; false on a stall.
  bool Wait(double seconds) {
    const auto target = Count() + static_cast<std::size_t>(seconds * kRate);
    return WaitFor([&] { return Count() >= target; }, seconds + 5.0);
  }
  // Waits until the last 10 ms received are louder than `rms`.
  bool WaitForSound(double rms, double limitSeconds) {
    return WaitFor([&] { return LastRms() > rms; }, limitSeconds);
  }

  // Waits until `done()` holds, checking every 2 ms; false after `limitSeconds`.
  template <typename Done>
  static bool WaitFor(Done done, double limitSeconds) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(static_cast<int>(limitSeconds * 1000));
    while (!done()) {
      if (Clock::now() > deadline) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  }

  // The RMS of the last `n` samples received (10 ms unless told).
  double LastRms(std::size_t n = kRate / 100) const {
    std::lock_guard lock(mutex_);
    if (samples_.size() < n) return 0.0;
    double sum = 0.0;
    for (std::size_t i = samples_.size() - n; i < samples_.size(); ++i) sum += samples_[i] * samples_[i];
    return std::sqrt(sum / static_cast<double>(n));
  }

 private:
  void Read() {
    std::vector<char> buffer(4096);
    bool odd = false;
    char pending = 0;
    for (;;) {
      const ssize_t got = read(readFd_, buffer.data(), buffer.size());
      if (got <= 0) return;
      const auto now = Clock::now();
      std::lock_guard lock(mutex_);
      for (ssize_t i = 0; i < got; ++i) {
        if (!odd) {
          pending = buffer[static_cast<std::size_t>(i)];
        } else {
          const auto raw = static_cast<std::uint16_t>(static_cast<std::uint8_t>(pending) |
                                                      (static_cast<std::uint8_t>(buffer[static_cast<std::size_t>(i)]) << 8));
          samples_.push_back(static_cast<std::int16_t>(raw) / 32768.0);
        }
        odd = !odd;
      }
      arrivals_.emplace_back(samples_.size(), now);
    }
  }

  pid_t pid_ = -1;
  int readFd_ = -1;
  std::thread reader_;
  mutable std::mutex mutex_;
  std::vector<double> samples_;
  std::vector<std::pair<std::size_t, Clock::time_point>> arrivals_;  // samples received by then
};

}  // namespace zibor::sound_test
