#include "platform/message_line.h"

namespace zibor {

std::string MessageLine(const std::string& text) {
  std::string body;
  bool breakPending = false;
  for (const char c : text) {
    if (c == '\r' || c == '\n') {
      breakPending = true;
      continue;
    }
    // Breaks at the start or the end leave nothing behind.
    if (breakPending && !body.empty()) body += ' ';
    breakPending = false;
    body += c;
  }
  return body.empty() ? "zibor:" : "zibor: " + body;
}

}  // namespace zibor
