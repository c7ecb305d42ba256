#pragma once
// Plain records of what the game sets on its controls. The front-end draws
// them as they stand; the core never touches a widget.

#include <cstdint>
#include <string>

namespace zibor {

struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;
  bool operator==(const Rgb&) const = default;
};

struct ButtonControl {
  bool visible = true;
  bool enabled = true;
  bool operator==(const ButtonControl&) const = default;
};

struct LabelControl {
  std::string caption;
  bool visible = true;
  bool operator==(const LabelControl&) const = default;
};

// A picture whose number picks a frame from a picture list.
struct PictureControl {
  bool visible = true;
  int picture = 0;
  bool operator==(const PictureControl&) const = default;
};

// A line shape, ends in window twips.
struct LineControl {
  bool visible = false;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  Rgb colour;
  bool operator==(const LineControl&) const = default;
};

// An option button: a caption, chosen or not, and a text colour of its own
// once the game sets one.
struct OptionControl {
  std::string caption;
  bool value = false;
  bool redText = false;
  bool enabled = true;
  bool operator==(const OptionControl&) const = default;
};

struct WindowControl {
  std::string caption;
  bool visible = false;
  bool enabled = true;
  int left = 0, top = 0;      // twips
  int width = 0, height = 0;  // twips
  // Counts the times the game placed the window. The front-end moves the window
  // when this changes or when it shows the window; in between, a window the
  // player moved stays where the player put it.
  int placements = 0;
  bool operator==(const WindowControl&) const = default;
};

// The game places a window at a point of the screen (twips).
inline void PlaceWindow(WindowControl& window, int left, int top) {
  window.left = left;
  window.top = top;
  ++window.placements;
}

}  // namespace zibor
