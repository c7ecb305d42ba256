#include "tests/e2e/support/game_window.h"

#include "game/main_layout.h"

namespace zibor::e2e {

std::optional<ScreenPoint> WindowOrigin(XConnection& conn, Window window) { return OnScreen(conn, window, 0, 0); }

std::optional<ScreenPoint> CoinButton(XConnection& conn, Window window) {
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(conn.Raw(), window, &attributes)) return std::nullopt;
  const int viewTop = attributes.height - ToPixels(kMainWindowHeight);
  if (viewTop < 0) return std::nullopt;
  return OnScreen(conn, window, ToPixels(kCOINSIN.left + kCOINSIN.width / 2),
                  viewTop + ToPixels(kCOINSIN.top + kCOINSIN.height / 2));
}

}  // namespace zibor::e2e
