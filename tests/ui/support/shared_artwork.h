#pragma once
// One Artwork for a whole test process, made on first need, after the Qt
// application (and so gone before it). Its pixmaps are made as tests ask.

#include "assets/ui/artwork.h"
#include "tests/ui/support/qt_application.h"

namespace zibor::ui_test {

inline const Artwork& SharedArtwork() {
  EnsureQtApplication();
  static const Artwork art;
  return art;
}

}  // namespace zibor::ui_test
