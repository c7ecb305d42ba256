#include "presentation/cell_animation.h"

#include <algorithm>

#include "machine/machine.h"
#include "reels/strips.h"

namespace zibor {
namespace {

constexpr std::size_t At(int index) { return static_cast<std::size_t>(index); }
constexpr bool IsCell(int cell) { return cell >= 1 && cell <= kCellCount; }

// Gives every WILD cell frame `frame`; whether a cell is seen is the
// winning-line display's business, never this one's.
void ShowWildFrame(Machine& m, int frame) {
  for (int r = 1; r <= kReelCount; ++r) {
    const int cell = m.state.wildCell[At(r)];
    if (!IsCell(cell)) continue;
    CellPicture& picture = m.form.flasher[At(cell)];
    picture.list = CellPictureList::ImageList2;
    picture.picture = frame;
  }
}

}  // namespace

void ResetCellAnimations(Machine& m) {
  m.state.scatterFrame = 1;
  m.state.wildFrame = 1;
}

void Timer2Tick(Machine& m) {
  std::int16_t& frame = m.state.scatterFrame;
  frame = static_cast<std::int16_t>(frame + 1);
  if (frame > kScatterFrames || frame < 1) frame = 1;
  for (int r = 1; r <= kReelCount; ++r) {
    const int cell = m.state.scatterCell[At(r)];
    if (!IsCell(cell)) continue;
    CellPicture& picture = m.form.flasher[At(cell)];
    picture.list = CellPictureList::ImageList1;
    picture.picture = frame;
    picture.visible = true;
  }
}

// The WILD cells carry their current frame from the moment the animation
// starts: the winning-line display may uncover them before Timer4's first tick,
// and a cell still holding the blank picture would flash empty parchment.
void StartWildAnimation(Machine& m) {
  ShowWildFrame(m, std::clamp<int>(m.state.wildFrame, 1, kWildFrames));
  m.Timer4.SetEnabled(true);
}

// The WILD frames are seen only where the winning-line display has uncovered the cell.
void Timer4Tick(Machine& m) {
  std::int16_t& frame = m.state.wildFrame;
  frame = static_cast<std::int16_t>(frame + 1);
  if (frame > kWildFrames) frame = kWildLoopStart;
  if (frame < 1) frame = 1;
  ShowWildFrame(m, frame);
}

}  // namespace zibor
