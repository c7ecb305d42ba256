#pragma once
// Names for the temporary files a slot write makes beside its target. Each
// carries the writer's process id and a count, so two writers (two copies of the
// game, or two writes in one) never share one; a name left by a writer that has
// died can be recognised and removed.

#include <filesystem>

namespace zibor {

// "<target>.tmp-<pid>-<count>", a count this process has not used before.
std::filesystem::path UniqueTemporaryName(const std::filesystem::path& target);

// Removes the temporary files beside `target` whose writer is no longer running
// (and the "<target>.tmp" of older versions of the game). Failures are ignored:
// a stale temporary file wastes 40 bytes, nothing more.
void RemoveStaleTemporaries(const std::filesystem::path& target);

}  // namespace zibor
