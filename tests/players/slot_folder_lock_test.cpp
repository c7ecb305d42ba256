// One game per slot folder, also where no lock file can be had: the folder's
// own lock keeps a second game out.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "storage/slot_folder_lock.h"
#include "tests/support/temp_dir.h"

namespace zibor {
namespace {

using testing::TempDir;

struct LockCase {
  const char* name;
  // What stands at "zibor.lock" before the first game starts.
  std::function<void(const std::filesystem::path& folder)> prepare;
  bool lockFileAfter;  // whether the folder holds an ordinary lock file afterwards
};

void PrintTo(const LockCase& c, std::ostream* os) { *os << c.name; }

class SlotFolderLockTest : public ::testing::TestWithParam<LockCase> {
 protected:
  void SetUp() override { GetParam().prepare(dir.path()); }
  TempDir dir;
};

TEST_P(SlotFolderLockTest, ASecondGameIsRefusedUntilTheFirstIsGone) {
  {
    SlotFolderLock first;
    ASSERT_EQ(first.Acquire(dir.path()), SlotFolderLock::Result::Held);
    EXPECT_TRUE(first.Held());
    EXPECT_EQ(first.Acquire(dir.path()), SlotFolderLock::Result::Held) << "held stays held";

    SlotFolderLock second;
    EXPECT_EQ(second.Acquire(dir.path()), SlotFolderLock::Result::Busy);
    EXPECT_FALSE(second.Held());

    // Another folder is free.
    TempDir other;
    SlotFolderLock elsewhere;
    EXPECT_EQ(elsewhere.Acquire(other.path()), SlotFolderLock::Result::Held);
  }
  EXPECT_EQ(std::filesystem::is_regular_file(std::filesystem::symlink_status(dir / kLockFileName)),
            GetParam().lockFileAfter);
  SlotFolderLock next;
  EXPECT_EQ(next.Acquire(dir.path()), SlotFolderLock::Result::Held) << "the first game's locks went with it";
}

TEST(SlotFolderLock, AGameHoldingOnlyTheLockFileStillKeepsANewOneOut) {
  // A game that holds "zibor.lock" but not the folder (as an earlier build of
  // the game did) still counts.
  TempDir dir;
  const UniqueFd older(::open((dir / kLockFileName).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666));
  ASSERT_TRUE(older.valid());
  ASSERT_EQ(::flock(older.get(), LOCK_EX | LOCK_NB), 0);
  SlotFolderLock newer;
  EXPECT_EQ(newer.Acquire(dir.path()), SlotFolderLock::Result::Busy);
  EXPECT_FALSE(newer.Held()) << "nothing is kept of a refused claim";
}

TEST(SlotFolderLock, AMissingFolderHasNoLockAndThatIsNoRefusal) {
  TempDir dir;
  SlotFolderLock lock;
  EXPECT_EQ(lock.Acquire(dir / "gone"), SlotFolderLock::Result::Unavailable);
  EXPECT_FALSE(lock.Held());
}

INSTANTIATE_TEST_SUITE_P(
    LockFiles, SlotFolderLockTest,
    ::testing::Values(
        LockCase{"NoLockFileYet", [](const std::filesystem::path&) {}, true},
        LockCase{"ALockFileFromAnEarlierGame",
                 [](const std::filesystem::path& d) { std::ofstream(d / kLockFileName).flush(); },
                 true},
        // No lock file can be opened at all: a link that leads nowhere is never followed.
        LockCase{"ALinkInPlaceOfTheLockFile",
                 [](const std::filesystem::path& d) {
                   std::filesystem::create_symlink(d / "nowhere", d / kLockFileName);
                 },
                 false},
        LockCase{"ALinkThatLoops",
                 [](const std::filesystem::path& d) {
                   std::filesystem::create_symlink(kLockFileName, d / kLockFileName);
                 },
                 false}),
    [](const ::testing::TestParamInfo<LockCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zibor
