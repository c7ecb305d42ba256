/*
 * Wraps an Xlib connection to a named display. A process-wide error handler swallows X errors, so
 * windows that vanish during a search do not end the test. WaitForWindow searches the window tree
 * depth first from the root every 50 ms for a WM_NAME caption that starts with a prefix.
 * RequestClose sends the WM_DELETE_WINDOW client message a window manager sends when its close box
 * is clicked.
 */
#include "tests/e2e/support/x_windows.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <functional>
#include <thread>

namespace zibor::e2e {

namespace {
// Windows come and go while a test looks at them: a window destroyed between
// finding it and reading it is not an error worth ending the test for.
int IgnoreError(::Display*, XErrorEvent*) { return 0; }
}  // namespace

XConnection::XConnection(const std::string& display) {
  // The handler is process-wide and set before opening, so it covers this connection and any
  // other.
  XSetErrorHandler(IgnoreError);
  // XOpenDisplay gives null on failure; Open is then false and WaitForWindow finds nothing.
  display_ = XOpenDisplay(display.c_str());
}

XConnection::~XConnection() {
  if (display_) XCloseDisplay(display_);
}

namespace {

std::optional<std::string> Caption(::Display* d, Window w) {
  XTextProperty property{};
  // XGetWMName fails for a window that has no WM_NAME.
  if (!XGetWMName(d, w, &property) || !property.value) return std::nullopt;
  // The caption is the property's raw bytes, nitems long.
  std::string caption(reinterpret_cast<const char*>(property.value), property.nitems);
  XFree(property.value);
  return caption;
}

std::optional<XConnection::Found> Search(::Display* d, Window w, const std::string& prefix) {
  // rfind at position 0 tests for a prefix, so an empty prefix matches the first window that has
  // any caption.
  if (auto caption = Caption(d, w); caption && caption->rfind(prefix, 0) == 0) return XConnection::Found{w, *caption};
  Window root = 0, parent = 0, *children = nullptr;
  unsigned int count = 0;
  if (!XQueryTree(d, w, &root, &parent, &children, &count)) return std::nullopt;
  std::optional<XConnection::Found> found;
  // The search is depth first and stops at the first match, so a window is found before any of its
  // children.
  for (unsigned int i = 0; i < count && !found; ++i) found = Search(d, children[i], prefix);
  if (children) XFree(children);
  return found;
}

}  // namespace

std::optional<XConnection::Found> XConnection::WaitForWindow(const std::string& prefix,
                                                              std::chrono::milliseconds limit) {
  if (!display_) return std::nullopt;
  const auto deadline = std::chrono::steady_clock::now() + limit;
  // The do-while searches at least once, even with a zero limit.
  do {
    // XSync makes the server handle pending requests, so the tree read reflects them.
    XSync(display_, False);
    if (auto found = Search(display_, DefaultRootWindow(display_), prefix)) return found;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  } while (std::chrono::steady_clock::now() < deadline);
  return std::nullopt;
}

void XConnection::RequestClose(Window window) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  // Per ICCCM, l[0] names the protocol and l[1] carries the timestamp.
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  // With an empty event mask, X delivers the event to the client that created the window.
  XSendEvent(display_, window, False, NoEventMask, &event);
  // XFlush sends the request without waiting for a reply.
  XFlush(display_);
}

}  // namespace zibor::e2e
