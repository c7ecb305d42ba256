/*
 * Starts Xvfb with -displayfd set to a pipe's write end, so Xvfb picks a free display itself and
 * writes its number there. The write end is kept open in the child, while the parent closes its
 * own copy and reads the number from the read end. An empty display means the server did not come
 * up.
 */
#include "tests/e2e/support/x_server.h"

#include <poll.h>
#include <unistd.h>

#include <sstream>

namespace zibor::e2e {

std::string ReadDisplayNumber(int fd, int seconds) {
  std::string digits;
  pollfd p{fd, POLLIN, 0};
  // One byte is read per poll, and each poll waits up to `seconds`; reading stops at a newline,
  // end of file or a timeout, so "1\n" gives ":1".
  while (::poll(&p, 1, seconds * 1000) > 0) {
    char c = 0;
    if (::read(fd, &c, 1) != 1) break;
    if (c == '\n') break;
    digits += c;
  }
  return digits.empty() ? std::string() : ":" + digits;
}

Xvfb::Xvfb(const std::string& screen, const std::string& extraArgs) {
  int fds[2];
  // Without a pipe no server is started and Ready stays false.
  if (::pipe(fds) != 0) return;
  std::vector<std::string> argv = {"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", screen,
                                   "-nolisten", "tcp", "-noreset"};
  std::istringstream extra(extraArgs);
  // Extra arguments are split on whitespace.
  for (std::string a; extra >> a;) argv.push_back(a);
  server_ = ChildProcess(argv, "/", {}, fds[1]);
  ::close(fds[1]);
  // The parent has closed its write end, so if Xvfb ends without writing, the read sees end of
  // file instead of waiting out the timeout.
  display_ = ReadDisplayNumber(fds[0], 20);
  ::close(fds[0]);
}

}  // namespace zibor::e2e
