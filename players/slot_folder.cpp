/*
 * Picks the folder for the slot files from the working, home, data-home and chosen folders,
 * comparing paths only after lexical normalization.
 */
#include "players/slot_folder.h"

namespace zibor {
namespace {

// "/home/ann/" and "/home/ann" are the same folder.
std::filesystem::path Normal(const std::filesystem::path& p) {
  std::filesystem::path n = p.lexically_normal();
  // A trailing separator leaves an empty filename, so "/home/ann/" becomes "/home/ann". The root
  // "/" has no relative path and stays as it is.
  if (!n.has_filename() && n.has_relative_path()) n = n.parent_path();
  return n;
}

}  // namespace

SlotFolder ChooseSlotFolder(const SlotFolderInputs& in) {
  if (in.chosenFolder && !in.chosenFolder->empty()) return {Normal(in.workingFolder / *in.chosenFolder), true};
  const bool inHome = in.homeFolder && !in.homeFolder->empty() && in.homeFolder->is_absolute() &&
                      Normal(*in.homeFolder) == Normal(in.workingFolder);
  if (!inHome || in.workingFolderHoldsSlot1) return {Normal(in.workingFolder), false};
  const bool xdgUsable = in.xdgDataHome && in.xdgDataHome->is_absolute();
  const std::filesystem::path dataHome = xdgUsable ? *in.xdgDataHome : *in.homeFolder / ".local" / "share";
  return {Normal(dataHome / kSlotFolderName), true};
}

}  // namespace zibor
