#pragma once
// The mix of the game's nineteen sounds: each wave's role and the loudness it
// is made at (LUFS as played). The wins are ordered by their size: the small
// wins sit together, the big, large and huge fanfares stand above them in that
// order; the reel click sits under everything it follows, the free-spin music
// under the fanfares it plays beside, and the SCATTER sounds grow reel by reel.

#include <array>
#include <string_view>

namespace zibor::loudness {

enum class Role { SmallWin, BigWin, LargeWin, HugeWin, ReelStop, Scatter, FreeSpinMusic, FreeSpinJingle, Refusal, GambleLost };

struct MixEntry {
  int resource;  // RESOURCE_ID_101 .. 119
  std::string_view name;
  Role role;
  double targetLufs;
};

constexpr std::array<MixEntry, 19> kMix = {{
    {101, "sndBigWin", Role::BigWin, -14.5},
    {102, "sndFreeSpinsJingle", Role::FreeSpinJingle, -16.0},
    {103, "sndWin3", Role::SmallWin, -17.0},
    {104, "sndWin4", Role::SmallWin, -17.0},
    {105, "sndHugeWin", Role::HugeWin, -14.0},
    {106, "sndWin2", Role::SmallWin, -17.0},
    {107, "sndNoCredit", Role::Refusal, -18.0},
    {108, "sndGambleLost", Role::GambleLost, -18.0},
    {109, "sndWin1", Role::SmallWin, -17.0},
    {110, "sndChimeA", Role::SmallWin, -17.0},
    {111, "sndChimeB", Role::SmallWin, -17.0},
    {112, "sndLargeWin", Role::LargeWin, -14.25},
    {113, "sndReelStop", Role::ReelStop, -21.5},
    {114, "sndScatter1", Role::Scatter, -19.0},
    {115, "sndScatter2", Role::Scatter, -18.5},
    {116, "sndScatter3", Role::Scatter, -18.0},
    {117, "sndScatter4", Role::Scatter, -17.5},
    {118, "sndScatter5", Role::Scatter, -17.0},
    {119, "sndFreeSpinsLoop", Role::FreeSpinMusic, -18.0},
}};

// No wave's true peak may come nearer full scale than this (dBTP).
constexpr double kTruePeakCeilingDb = -1.0;

constexpr std::string_view RoleName(Role role) {
  switch (role) {
    case Role::SmallWin: return "small win";
    case Role::BigWin: return "big win";
    case Role::LargeWin: return "large win";
    case Role::HugeWin: return "huge win";
    case Role::ReelStop: return "reel stop";
    case Role::Scatter: return "scatter";
    case Role::FreeSpinMusic: return "free-spin music";
    case Role::FreeSpinJingle: return "free-spin jingle";
    case Role::Refusal: return "refused bet";
    case Role::GambleLost: return "gamble lost";
  }
  return "";
}

}  // namespace zibor::loudness
