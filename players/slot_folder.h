#pragma once
// Where the six slot files live. The game keeps them in its working folder, but a
// game started from the desktop's menu runs in the home folder, and players must
// not find zibor1.dat .. zibor6.dat strewn loose there: such a start keeps them
// under the desktop's data folder instead.

#include <filesystem>
#include <optional>

namespace zibor {

// The folder name under the data home ($XDG_DATA_HOME, or ~/.local/share).
inline constexpr const char* kSlotFolderName = "slot-zibor";

struct SlotFolderInputs {
  std::filesystem::path workingFolder;                  // absolute, symbolic links resolved
  std::optional<std::filesystem::path> homeFolder;      // $HOME, resolved; none when unset or empty
  std::optional<std::filesystem::path> xdgDataHome;     // $XDG_DATA_HOME as set; none when unset
  std::optional<std::filesystem::path> chosenFolder;    // the folder the player named on the command line
  bool workingFolderHoldsSlot1 = false;                 // zibor1.dat is in the working folder
};

struct SlotFolder {
  std::filesystem::path folder;
  bool create = false;  // made (with its parents) when missing
  bool operator==(const SlotFolder&) const = default;
};

// The rule, in order:
// 1. A folder the player named is used (relative to the working folder), created when missing.
// 2. Started in the home folder, which holds no zibor1.dat: <data home>/slot-zibor,
//    created when missing. The data home is $XDG_DATA_HOME when that is an absolute
//    path (the desktop's rule ignores a relative one), else ~/.local/share.
// 3. Otherwise the working folder, as it stands: a first start there creates zibor1.dat.
SlotFolder ChooseSlotFolder(const SlotFolderInputs& in);

}  // namespace zibor
