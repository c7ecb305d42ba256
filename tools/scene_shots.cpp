// Staged pictures of the main window for the people who draw the game: the
// window's own view drawn from form models set by hand, so every scene (a
// winning line, the gamble, free spins) can be looked at without playing for it.
//   scene_shots [output folder]   (default: the current folder)

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <cstdio>
#include <filesystem>

#include "assets/ui/artwork.h"
#include "game/machine.h"
#include "game/ui/main_view.h"
#include "platform/virtual/virtual_platform.h"
#include "presentation/line_geometry.h"
#include "reels/strips.h"

namespace zibor {
namespace {

void SetStops(MainForm& f, const std::array<int, 5>& stops) {
  for (int r = 1; r <= 5; ++r) f.reelPictureTop[static_cast<std::size_t>(r)] = -kCellTwips * stops[static_cast<std::size_t>(r - 1)];
}

void ShowCredit(MainForm& f, const char* coins, const char* dollars) {
  f.PANELBANK.caption = coins;
  f.Lblcredit.caption = dollars;
}

void AtRest(MainForm& f) {
  SetStops(f, {3, 14, 5, 18, 11});
  ShowCredit(f, "1250", "$ 12.5");
  f.LABWIN.caption = "Good Luck";
  f.lblwin.caption = " ";
  f.LABLAST.caption = "20";
  f.lbllast.caption = "$ 0.2";
}

// Line 1 pays four bells, the WILD on reel 4 standing in and doubling.
void WinningLine(MainForm& f) {
  AtRest(f);
  SetStops(f, {6, 9, 6, 10, 1});
  f.LABWIN.caption = "87";
  f.lblwin.caption = "$ 0.87";
  const LineGeometry& line = kLineGeometry[0];
  for (int i = 1; i <= 6; ++i) {
    const Stroke& s = line.strokes[static_cast<std::size_t>(i - 1)];
    f.Lineflash[static_cast<std::size_t>(i)] = {true, s.x1, s.y1, s.x2, s.y2, line.colour};
  }
  f.l[1].visible = false;
  f.flasher[11] = {true, CellPictureList::ImageList2, 15};
}

void GambleOpen(MainForm& f) {
  WinningLine(f);
  for (auto& stroke : f.Lineflash) stroke.visible = false;
  for (auto& cell : f.flasher) cell.visible = false;
  f.l[1].visible = true;
  f.pandoubleVisible = true;
  f.ballVisible[8] = true;
  f.risklab.caption = "At Risk  174";
  f.LABWIN.caption = "87";
  for (auto& b : f.payline) b.enabled = false;
  for (auto& b : f.play) b.enabled = false;
  f.COINSIN.enabled = false;
  f.doublebutton.enabled = false;
}

// Three SCATTERs set the sun going; the bet and line buttons are away.
void FreeSpins(MainForm& f) {
  AtRest(f);
  SetStops(f, {1, 14, 1, 6, 11});
  f.flasher[1] = {true, CellPictureList::ImageList1, 6};
  f.flasher[7] = {true, CellPictureList::ImageList1, 6};
  f.flasher[11] = {true, CellPictureList::ImageList1, 6};
  f.LABWIN.caption = "340";
  f.lblwin.caption = "$ 3.4";
  for (auto& b : f.payline) b.visible = false;
  for (auto& b : f.play) b.visible = false;
  f.COINSIN.visible = false;
  f.doublebutton.visible = false;
  f.spinsleft = {"     Freespins Remaining  12", true};
}

void SeriesOver(MainForm& f) {
  FreeSpins(f);
  for (auto& cell : f.flasher) cell.visible = false;
  f.spinsleft.caption = "Freespins Completed          ";
  f.takewin = {true, true};
}

}  // namespace
}  // namespace zibor

int main(int argc, char** argv) {
  using namespace zibor;
  QApplication app(argc, argv);
  const std::filesystem::path out = argc > 1 ? argv[1] : ".";
  std::filesystem::create_directories(out);
  const std::filesystem::path slotDir = std::filesystem::temp_directory_path() / "zibor_scene_shots";
  std::filesystem::create_directories(slotDir);
  const Artwork art;
  struct Scene {
    const char* file;
    void (*stage)(MainForm&);
  };
  const Scene scenes[] = {{"scene_rest.png", AtRest},
                          {"scene_win.png", WinningLine},
                          {"scene_gamble.png", GambleOpen},
                          {"scene_freespins.png", FreeSpins},
                          {"scene_series_over.png", SeriesOver}};
  int failures = 0;
  for (const Scene& scene : scenes) {
    VirtualPlatform platform;
    Machine machine(platform, slotDir);
    scene.stage(machine.form);
    MainView view(machine, art);
    const auto file = out / scene.file;
    if (view.grab().save(QString::fromStdString(file.string()))) {
      std::printf("wrote %s\n", file.c_str());
    } else {
      std::fprintf(stderr, "cannot write %s\n", file.c_str());
      ++failures;
    }
  }
  std::filesystem::remove_all(slotDir);
  return failures == 0 ? 0 : 1;
}
