/*
 * Builds the texts shown when a slot file cannot be read or saved, or when the slot folder is
 * taken. Each text names the file by its absolute, normalized path and turns the errno into plain
 * words, with carriage returns between lines.
 */
#include "players/slot_messages.h"

#include <cerrno>
#include <cstring>
#include <system_error>

namespace zibor {
namespace {

// The full path, so the player can find the file; relative to nothing.
std::string Shown(const std::filesystem::path& file) {
  std::error_code ec;
  const std::filesystem::path absolute = std::filesystem::absolute(file, ec);
  // When no absolute path can be made, the path is shown as given, so the message still appears.
  return (ec ? file : absolute.lexically_normal()).string();
}

}  // namespace

std::string PlainReason(int error) {
  switch (error) {
    case 0: return "its contents are not a player record of this game";
    case EACCES:
    case EPERM: return "the game is not allowed to use that file or its folder (permission denied)";
    case ENOSPC:
    case EDQUOT: return "the disk is full";
    case EROFS: return "the disk is read-only";
    case EISDIR: return "a folder stands under that name";
    case EINVAL: return "it is not an ordinary file";
    case ENOENT:
    case ENOTDIR: return "its folder does not exist";
    case ELOOP: return "it is a link that leads round in a circle";
    case EIO: return "the disk reported an error";
    // Codes not listed above use std::strerror's wording.
    default: return std::strerror(error);
  }
}

std::string SaveFailedText(const SlotProblem& problem, const std::string& consequence) {
  return "The player could not be saved to\r" + Shown(problem.file) + "\rbecause " + PlainReason(problem.error) +
         ".\r\r" + consequence;
}

std::string ReadFailedText(const SlotProblem& problem, const std::string& keptAs) {
  std::string text = "The player file\r" + Shown(problem.file) + "\rcould not be read because " +
                     PlainReason(problem.error) + ".\r\r";
  if (!keptAs.empty()) {
    text += "Its bytes were kept in " + keptAs + ".\r";
  } else {
    text += "It is left as it is; the game will not write over it.\r";
  }
  return text + "This slot starts as a new player.";
}

std::string AlreadyRunningText(const std::string& folder) {
  // Shown makes the folder absolute against the current directory, so a folder given as "."
  // appears as the full working folder.
  return "Slot Zibor is already running in the folder\r" + Shown(folder) +
         "\r\rOnly one game at a time can keep its players there. This copy ends.";
}

}  // namespace zibor
