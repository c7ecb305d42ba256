/*
 * Starts openbox on a display and reads the root window properties a window manager keeps.
 * _NET_SUPPORTING_WM_CHECK shows that one runs, and _NET_ACTIVE_WINDOW shows which client it made
 * active. RootWindowProperty reads a single 32-bit window value and gives 0 when the property is
 * absent or shaped differently. OuterFrame climbs from a client window up to the root's child that
 * holds it and reports that window's geometry.
 */
#include "tests/e2e/support/window_manager.h"

#include <X11/Xatom.h>

#include <chrono>

#include "tests/e2e/support/x_input.h"

namespace zibor::e2e {
namespace {

// One window-valued property of the root window, or 0.
Window RootWindowProperty(XConnection& conn, const char* name) {
  ::Display* d = conn.Raw();
  // With False the atom is created if missing; the property is then simply absent and the value
  // stays 0.
  const Atom atom = XInternAtom(d, name, False);
  Atom type = 0;
  int format = 0;
  unsigned long items = 0, after = 0;
  unsigned char* data = nullptr;
  Window value = 0;
  // Length 1 is counted in 32-bit units; Xlib hands format-32 data back as an array of long, so it
  // is read as unsigned long.
  if (XGetWindowProperty(d, DefaultRootWindow(d), atom, 0, 1, False, XA_WINDOW, &type, &format, &items, &after,
                         &data) == Success &&
      items == 1 && format == 32)
    value = static_cast<Window>(*reinterpret_cast<unsigned long*>(data));
  // Xlib can return data even when the checks fail, so it is freed in every case.
  if (data) XFree(data);
  return value;
}

}  // namespace

bool WindowManagerRuns(XConnection& conn) { return RootWindowProperty(conn, "_NET_SUPPORTING_WM_CHECK") != 0; }

Openbox::Openbox(const std::string& display, const std::filesystem::path& home)
    : process_({"openbox", "--sm-disable"}, home,
               {"DISPLAY=" + display, "HOME=" + home.string(), "XDG_CONFIG_HOME=" + (home / "config").string()}) {}

bool Openbox::Ready(XConnection& conn) {
  using namespace std::chrono_literals;
  // WaitUntil asks every 50 ms for up to 20 s.
  return WaitUntil([&] { return WindowManagerRuns(conn); }, 20s);
}

Window ActiveWindow(XConnection& conn) {
  // XSync makes the server handle earlier requests before the property is read.
  XSync(conn.Raw(), False);
  return RootWindowProperty(conn, "_NET_ACTIVE_WINDOW");
}

std::optional<FrameRect> OuterFrame(XConnection& conn, Window window) {
  ::Display* d = conn.Raw();
  const Window root = DefaultRootWindow(d);
  Window outer = window;
  for (;;) {
    Window treeRoot = 0, parent = 0, *children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(d, outer, &treeRoot, &parent, &children, &count)) return std::nullopt;
    if (children) XFree(children);
    // The climb stops at the child of the root, which for a reparenting manager is its frame.
    if (parent == root || parent == 0) break;
    outer = parent;
  }
  XWindowAttributes attributes{};
  if (!XGetWindowAttributes(d, outer, &attributes)) return std::nullopt;
  // A child of the root has x and y in screen coordinates; the border counts on both sides, so an
  // 800-pixel window with a 1-pixel border is 802 wide.
  return FrameRect{attributes.x, attributes.y, attributes.width + 2 * attributes.border_width,
                   attributes.height + 2 * attributes.border_width};
}

}  // namespace zibor::e2e
