/*
 * Finds screen points on the game's main window from the game's own layout constants, converted
 * from twips with ToPixels. A left click at the coin button is delivered as synthetic X events
 * rather than by moving the pointer. ControlCentre takes the view to sit at the bottom of the
 * window, with the menu bar taking up what is above it.
 */
#include "tests/e2e/support/game_window.h"

#include "machine/main_layout.h"

namespace zibor::e2e {

std::optional<ScreenPoint> WindowOrigin(XConnection& conn, Window window) { return OnScreen(conn, window, 0, 0); }

std::optional<ScreenPoint> ControlCentre(XConnection& conn, Window window, int left, int top, int width, int height) {
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(conn.Raw(), window, &attributes)) return std::nullopt;
  // For example, a window 640 px high with a view of 600 px puts the view's top at 40 px.
  const int viewTop = attributes.height - ToPixels(kMainWindowHeight);
  // A window shorter than the view has no place for it, so there is no point.
  if (viewTop < 0) return std::nullopt;
  return OnScreen(conn, window, ToPixels(left + width / 2), viewTop + ToPixels(top + height / 2));
}

std::optional<ScreenPoint> CoinButton(XConnection& conn, Window window) {
  return ControlCentre(conn, window, kCOINSIN.left, kCOINSIN.top, kCOINSIN.width, kCOINSIN.height);
}

bool SendCoinClick(XConnection& conn, Window window) {
  ::Display* d = conn.Raw();
  const auto at = CoinButton(conn, window);
  // The origin turns the screen point into the window-relative x and y the event also carries.
  const auto origin = WindowOrigin(conn, window);
  if (!at || !origin) return false;
  for (const int type : {ButtonPress, ButtonRelease}) {
    XEvent event{};
    XButtonEvent& button = event.xbutton;
    button.type = type;
    button.display = d;
    button.window = window;
    button.root = DefaultRootWindow(d);
    button.time = CurrentTime;
    button.x = at->x - origin->x;
    button.y = at->y - origin->y;
    button.x_root = at->x;
    button.y_root = at->y;
    button.button = Button1;
    // state holds the buttons down before the event: none on press, Button1 on release.
    button.state = type == ButtonRelease ? Button1Mask : 0;
    button.same_screen = True;
    // XSendEvent returns 0 when it cannot convert the event, which ends the click early.
    if (!XSendEvent(d, window, False, type == ButtonPress ? ButtonPressMask : ButtonReleaseMask, &event))
      return false;
  }
  // XSync makes the server take both events before the caller goes on, such as sending a close
  // request.
  XSync(d, False);
  return true;
}

}  // namespace zibor::e2e
