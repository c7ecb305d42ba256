#include "tools/scenes/staged_scenes.h"

#include <cstdio>

#include "presentation/line_geometry.h"
#include "reels/strips.h"

namespace zibor::scenes {
namespace {

constexpr std::size_t At(int index) { return static_cast<std::size_t>(index); }

void SetStops(MainForm& f, const std::array<int, 5>& stops) {
  // Reels are numbered 1..5, so entry 0 is never written; each reel's top sits one kCellTwips per
  // stop above zero, e.g. stop 3 gives -3 * kCellTwips.
  for (int r = 1; r <= 5; ++r) f.reelPictureTop[At(r)] = -kCellTwips * stops[At(r - 1)];
}

void ShowCredit(MainForm& f, const char* coins, const char* dollars) {
  f.PANELBANK.caption = coins;
  f.Lblcredit.caption = dollars;
}

void AwayForTheSeries(MainForm& f) {
  for (auto& b : f.payline) b.visible = false;
  for (auto& b : f.play) b.visible = false;
  f.COINSIN.visible = false;
  f.doublebutton.visible = false;
}

}  // namespace

void AtRest(MainForm& f, int) {
  SetStops(f, {3, 14, 5, 18, 11});
  ShowCredit(f, "1250", "$ 12.5");
  f.LABWIN.caption = "Good Luck";
  f.lblwin.caption = " ";
  f.LABLAST.caption = "20";
  f.lbllast.caption = "$ 0.2";
  // All twenty line markers are shown here; WinningLine later hides the marker of the line whose
  // strokes it draws.
  for (int n = 1; n <= 20; ++n) f.l[At(n)] = {true, n};
}

void WinningLine(MainForm& f, int line) {
  AtRest(f);
  SetStops(f, {6, 9, 6, 10, 1});
  f.LABWIN.caption = "87";
  f.lblwin.caption = "$ 0.87";
  f.doublebutton.enabled = true;
  const LineGeometry& g = kLineGeometry[At(line - 1)];
  for (int i = 1; i <= 6; ++i) {
    const Stroke& s = g.strokes[At(i - 1)];
    f.Lineflash[At(i)] = {true, s.x1, s.y1, s.x2, s.y2, g.colour};
  }
  f.l[At(line)].visible = false;
  // The run's cells are covered by the blank picture while the strokes show.
  for (int cell : g.cells) f.flasher[At(cell)] = {true, CellPictureList::ImageList1, 19};
}

void ShowcaseWin(MainForm& f, int) {
  WinningLine(f, 4);
  // A run of three on line 4, the WILD on reel 2 turned to its X2 disc.
  f.flasher[11].visible = false;
  f.flasher[13].visible = false;
  f.flasher[5] = {true, CellPictureList::ImageList2, 15};
  ShowCredit(f, "1337", "$ 13.37");
  f.LABWIN.caption = "120";
  f.lblwin.caption = "$ 1.2";
}

void GambleOpen(MainForm& f, int) {
  AtRest(f);
  SetStops(f, {6, 9, 6, 10, 1});
  f.pandoubleVisible = true;
  f.ballVisible[8] = true;
  f.risklab.caption = "At Risk  174";
  f.LABWIN.caption = "87";
  f.lblwin.caption = "$ 0.87";
  // In the gamble the bet, line, coin and gamble buttons stay visible but disabled, unlike the
  // free-spin series, which hides them.
  for (auto& b : f.payline) b.enabled = false;
  for (auto& b : f.play) b.enabled = false;
  f.COINSIN.enabled = false;
  f.doublebutton.enabled = false;
}

// Three SCATTERs set the sun going; the bet and line buttons are away.
void FreeSpins(MainForm& f, int) {
  AtRest(f);
  SetStops(f, {1, 14, 1, 6, 11});
  // Cells 1, 7 and 11 all show picture 6 of the first list, the three lit SCATTER cells.
  f.flasher[1] = {true, CellPictureList::ImageList1, 6};
  f.flasher[7] = {true, CellPictureList::ImageList1, 6};
  f.flasher[11] = {true, CellPictureList::ImageList1, 6};
  f.LABWIN.caption = "340";
  f.lblwin.caption = "$ 3.4";
  AwayForTheSeries(f);
  f.spinsleft = {"     Freespins Remaining  12", true};
}

void SeriesOver(MainForm& f, int) {
  FreeSpins(f);
  // Clears every lit cell that FreeSpins set; the hidden buttons and the reel stops stay as they
  // are.
  for (auto& cell : f.flasher) cell.visible = false;
  f.LABWIN.caption = "1185";
  f.lblwin.caption = "$ 11.85";
  f.spinsleft.caption = "Freespins Completed          ";
  f.takewin = {true, true};
}

void NoCredit(MainForm& f, int) {
  AtRest(f);
  ShowCredit(f, "15", "$ 0.15");
  f.SSPanel1Visible = true;
}

std::vector<Scene> AllScenes() {
  std::vector<Scene> all{{"scene_rest", AtRest, 0},          {"scene_gamble", GambleOpen, 0},
                         {"scene_freespins", FreeSpins, 0},  {"scene_series_over", SeriesOver, 0},
                         {"scene_no_credit", NoCredit, 0},
                         {"scene_win_showcase", ShowcaseWin, 0}};
  for (int line = 1; line <= 20; ++line) {
    char name[32];
    std::snprintf(name, sizeof name, "scene_win_line%02d", line);
    all.push_back({name, WinningLine, line});
  }
  return all;
}

}  // namespace zibor::scenes
