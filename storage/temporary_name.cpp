#include "storage/temporary_name.h"

#include <signal.h>
#include <sys/types.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <string>
#include <system_error>

namespace zibor {
namespace {

// Atomic, so concurrent writes in one process never draw the same count.
std::atomic<unsigned long> nextCount{0};

std::string Prefix(const std::filesystem::path& target) { return target.filename().string() + ".tmp"; }

// True when `suffix` ("-<pid>-<count>") names a writer that is gone.
bool WriterIsGone(std::string_view suffix) {
  if (suffix.empty()) return true;  // the shared name of older versions
  if (suffix.front() != '-') return false;
  suffix.remove_prefix(1);
  long pid = 0;
  const auto [end, ec] = std::from_chars(suffix.data(), suffix.data() + suffix.size(), pid);
  if (ec != std::errc{} || end == suffix.data() || pid <= 0 || *end != '-') return false;
  if (pid == static_cast<long>(::getpid())) return false;  // ours: each is removed by its own write
  // Signal 0 only probes: ESRCH means no such process, while EPERM (a live process of another
  // user) keeps the file.
  return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

}  // namespace

std::filesystem::path UniqueTemporaryName(const std::filesystem::path& target) {
  std::filesystem::path tmp = target;
  tmp += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(nextCount.fetch_add(1));
  return tmp;
}

void RemoveStaleTemporaries(const std::filesystem::path& target) {
  const std::string prefix = Prefix(target);
  const std::filesystem::path dir = target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
  std::error_code ec;
  std::filesystem::directory_iterator it(dir, ec);
  for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.compare(0, prefix.size(), prefix) != 0) continue;
    // For "zibor1.dat.tmp-42-7" the suffix judged is "-42-7".
    if (!WriterIsGone(std::string_view(name).substr(prefix.size()))) continue;
    ::unlink((dir / name).c_str());
  }
}

}  // namespace zibor
