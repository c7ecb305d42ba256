// What a slot write keeps: the link the player made, the permissions the player
// set, a folder the game may not add files to, another writer's temporary file,
// and the reason when it fails.

#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

#include "storage/record_codec.h"
#include "storage/slot_store.h"
#include "storage/temporary_name.h"
#include "tests/players/slot_test_files.h"
#include "tests/support/sample_players.h"

namespace zibor {
namespace {

using testing::AsBytes;
using testing::Ann;
using testing::Bob;
using testing::Bytes;
using testing::ReadFile;
using testing::TempDirectory;
using testing::WriteFile;
using Names = std::vector<std::string>;


// Keeps all twelve permission bits, including setuid, setgid and sticky, so an exact mode can be
// compared. Returns 0 when stat fails. stat follows links, so this is the target's mode.
unsigned ModeOf(const std::filesystem::path& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return 0;
  return static_cast<unsigned>(st.st_mode) & 07777u;
}

// Returns 0 when stat fails. An unchanged inode shows the file was written where it stands rather
// than replaced by a renamed new file.
ino_t InodeOf(const std::filesystem::path& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

// Four shapes of link at the slot name. In each, the write must land in the final target, leave
// the link a link, and leave nothing behind in the target's folder.
TEST(SlotStoreKeeping, AWriteGoesThroughSymbolicLinksToTheirTarget) {
  const struct {
    const char* what;
    bool absolute;
    bool chain;     // slot -> link -> target
    bool dangling;  // the target does not exist yet
  } cases[] = {
      {"relative link", false, false, false},
      {"absolute link", true, false, false},
      {"chain of two links", false, true, false},
      {"link to a file not yet there", false, false, true},
  };
  for (const auto& c : cases) {
    TempDirectory dir;
    std::filesystem::create_directory(dir / "saves");
    const std::filesystem::path target = dir / "saves" / "mine.dat";
    if (!c.dangling) WriteFile(target, AsBytes(EncodeRecord(Bob())));
    // A relative link's text is resolved from the folder holding the link, so "saves/mine.dat"
    // reaches the target from dir.
    const std::filesystem::path linkTo = c.absolute ? target : std::filesystem::path("saves/mine.dat");
    if (c.chain) {
      std::filesystem::create_symlink(linkTo, dir / "middle");
      // zibor1.dat -> middle -> target, so the store must follow more than one hop.
      std::filesystem::create_symlink("middle", dir / "zibor1.dat");
    } else {
      std::filesystem::create_symlink(linkTo, dir / "zibor1.dat");
    }
    SlotStore store(dir.path());

    ASSERT_TRUE(store.Write("zibor1.dat", Ann())) << c.what;
    // Renaming a new file onto the slot's own path would turn the link into a regular file; this
    // check catches that.
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "zibor1.dat")) << c.what << ": the link was replaced";
    EXPECT_EQ(ReadFile(target), AsBytes(EncodeRecord(Ann()))) << c.what;
    PlayerRecord back;
    EXPECT_TRUE(store.Read("zibor1.dat", back)) << c.what;
    EXPECT_EQ(back, Ann()) << c.what;
    // The temporary file sat beside the target and is gone.
    EXPECT_EQ(std::vector<std::string>{"mine.dat"}, [&] {
      // In the dangling case mine.dat is in this list only because the write created it at the
      // link's end.
      Names n;
      for (const auto& e : std::filesystem::directory_iterator(dir / "saves")) n.push_back(e.path().filename());
      return n;
    }()) << c.what;
  }
}

// Each link names the other, so resolving never ends. The write is refused with ELOOP and reports
// the slot path as given, not some resolved target, and leaves the link in place.
TEST(SlotStoreKeeping, ALinkThatLeadsRoundInACircleIsRefusedWithItsReason) {
  TempDirectory dir;
  std::filesystem::create_symlink("zibor1.dat", dir / "other");
  std::filesystem::create_symlink("other", dir / "zibor1.dat");
  SlotStore store(dir.path());
  EXPECT_FALSE(store.Write("zibor1.dat", Ann()));
  EXPECT_EQ(store.LastProblem().error, ELOOP);
  EXPECT_EQ(store.LastProblem().file, dir / "zibor1.dat");
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "zibor1.dat"));
}

// The fixed umask 022 makes the new-file case predictable: 0666 masked by 022 gives 0644. The 0400
// case is expected to succeed because the replaced file's own mode is what is kept, not a bar to
// the write.
TEST(SlotStoreKeeping, AReplacedFileKeepsItsPermissions) {
  const mode_t previous = ::umask(022);
  for (unsigned mode : {0600u, 0640u, 0644u, 0664u, 0400u}) {
    TempDirectory dir;
    WriteFile(dir / "zibor1.dat", AsBytes(EncodeRecord(Bob())));
    ASSERT_EQ(::chmod((dir / "zibor1.dat").c_str(), mode), 0);
    SlotStore store(dir.path());
    EXPECT_TRUE(store.Write("zibor1.dat", Ann())) << std::oct << mode;
    EXPECT_EQ(ModeOf(dir / "zibor1.dat"), mode) << std::oct << mode;
    EXPECT_EQ(ReadFile(dir / "zibor1.dat"), AsBytes(EncodeRecord(Ann())));
  }
  // A new file gets what the user's umask gives any new file.
  TempDirectory dir;
  SlotStore store(dir.path());
  EXPECT_TRUE(store.Write("zibor1.dat", Ann()));
  EXPECT_EQ(ModeOf(dir / "zibor1.dat"), 0644u);
  ::umask(previous);
}

// The unreadable file is 0600. Both the .bak copy and the rewritten slot must keep 0600, not fall
// back to the umask default.
TEST(SlotStoreKeeping, ABackupKeepsThePermissionsOfTheUnreadableFile) {
  TempDirectory dir;
  WriteFile(dir / "zibor1.dat", {0x05, 0x00, 0x01});
  ASSERT_EQ(::chmod((dir / "zibor1.dat").c_str(), 0600), 0);
  SlotStore store(dir.path());
  PlayerRecord r;
  ASSERT_FALSE(store.Read("zibor1.dat", r));
  ASSERT_TRUE(store.Write("zibor1.dat", Ann()));
  EXPECT_EQ(ModeOf(dir / "zibor1.dat.bak"), 0600u);
  EXPECT_EQ(ModeOf(dir / "zibor1.dat"), 0600u);
}

// Records the temporary names a write uses.
class NameRecorder : public SlotFileSystem {
 public:
  // Only notes the name before passing the call on, so the write still goes through the real file
  // operations.
  bool WriteTemporary(const std::filesystem::path& tmp, const unsigned char* data, std::size_t size,
                      std::optional<unsigned> mode) override {
    names.push_back(tmp.filename());
    return SlotFileSystem::WriteTemporary(tmp, data, size, mode);
  }
  Names names;
};

// Two stores share one recorder, and the same store writes twice. All three temporary names must
// differ, even between the first store's own two writes.
TEST(SlotStoreKeeping, TwoWritersNeverShareATemporaryName) {
  TempDirectory dir;
  NameRecorder fs;
  SlotStore first(dir.path(), &fs), second(dir.path(), &fs);
  ASSERT_TRUE(first.Write("zibor1.dat", Ann()));
  ASSERT_TRUE(second.Write("zibor1.dat", Bob()));
  ASSERT_TRUE(first.Write("zibor1.dat", Ann()));
  ASSERT_EQ(fs.names.size(), 3u);
  EXPECT_NE(fs.names[0], fs.names[1]);
  EXPECT_NE(fs.names[1], fs.names[2]);
  EXPECT_NE(fs.names[0], fs.names[2]);
  // rfind with position 0 matches only at the start, so this is a starts-with test for the
  // "zibor1.dat.tmp-" prefix.
  for (const std::string& name : fs.names) EXPECT_EQ(name.rfind("zibor1.dat.tmp-", 0), 0u) << name;
}

// Two forked writers each replace the file 300 times while the parent keeps reading it. A read
// equal to neither whole encoding counts as torn, and the test requires none.
TEST(SlotStoreKeeping, TwoProcessesWritingAtOnceBothSucceedAndAReaderOnlyEverSeesWholeRecords) {
  TempDirectory dir;
  WriteFile(dir / "zibor1.dat", AsBytes(EncodeRecord(Bob())));
  const Bytes bob = AsBytes(EncodeRecord(Bob())), ann = AsBytes(EncodeRecord(Ann()));
  pid_t writers[2] = {};
  for (int w = 0; w < 2; ++w) {
    writers[w] = ::fork();
    if (writers[w] == 0) {
      SlotStore store(dir.path());
      bool all = true;
      // The call is placed before "&& all" so every write still runs after one fails; in the other
      // order short-circuiting would skip them.
      for (int i = 0; i < 300; ++i) all = store.Write("zibor1.dat", w == 0 ? Bob() : Ann()) && all;
      ::_exit(all ? 0 : 1);
    }
    ASSERT_GT(writers[w], 0);
  }
  int torn = 0, reads = 0;
  // The file is read at least once per pass, and running is recounted each pass. A reaped writer's
  // pid is set to 0 so waitpid is never asked about it again.
  for (int running = 2; running > 0;) {
    const Bytes seen = ReadFile(dir / "zibor1.dat");
    ++reads;
    if (seen != bob && seen != ann) ++torn;
    running = 0;
    for (pid_t& w : writers) {
      if (w == 0) continue;
      int status = 0;
      // WNOHANG returns at once while the child still runs, so reading goes on during the writes.
      const pid_t done = ::waitpid(w, &status, WNOHANG);
      if (done == w) {
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a write failed while another ran";
        w = 0;
      } else {
        ++running;
      }
    }
  }
  EXPECT_EQ(torn, 0) << "of " << reads << " reads";
  EXPECT_EQ(dir.Names(), Names{"zibor1.dat"}) << "no temporary file is left";
}

// Temporary names end in "-<pid>-<n>". The reaped child's pid names a process that has ended,
// while getppid names one that is surely running for as long as this test does.
TEST(SlotStoreKeeping, AnotherWritersTemporaryFileIsLeftAloneAndADeadOnesIsRemoved) {
  TempDirectory dir;
  // A writer that has ended: a child that exits at once and is reaped.
  const pid_t dead = ::fork();
  if (dead == 0) ::_exit(0);
  ASSERT_GT(dead, 0);
  ::waitpid(dead, nullptr, 0);
  // The parent process is running, so this file belongs to a live writer and must be left alone.
  const std::string live = "zibor1.dat.tmp-" + std::to_string(::getppid()) + "-0";
  const std::string gone = "zibor1.dat.tmp-" + std::to_string(dead) + "-7";
  WriteFile(dir / live, {1, 2});
  WriteFile(dir / gone, {3, 4});
  WriteFile(dir / "zibor1.dat.tmp", {5});  // the shared name of older versions

  SlotStore store(dir.path());
  ASSERT_TRUE(store.Write("zibor1.dat", Ann()));
  // Only the slot file and the live writer's file remain: the dead writer's file and the name with
  // no pid in it were both removed by one write.
  EXPECT_EQ(dir.Names(), (Names{"zibor1.dat", live}));
  EXPECT_EQ(ReadFile(dir / live), (Bytes{1, 2})) << "a running writer's file is never touched";
}

// KeepAside copies the unreadable bytes to .bak on request. Afterwards IsUnreadable is false, so
// the following Write takes no second backup.
TEST(SlotStoreKeeping, UnreadableBytesCanBeKeptAsideBeforeAnyWrite) {
  TempDirectory dir;
  const Bytes corrupt = {0x05, 0x00, 0x11, 0x22};
  WriteFile(dir / "zibor2.dat", corrupt);
  SlotStore store(dir.path());
  PlayerRecord r;
  ASSERT_FALSE(store.Read("zibor2.dat", r));
  // An error of 0 after a failed Read means the file opened and read, but its bytes did not
  // decode.
  EXPECT_EQ(store.LastProblem().error, 0) << "the bytes are there but no record";
  EXPECT_TRUE(store.IsUnreadable("zibor2.dat"));
  ASSERT_TRUE(store.KeepAside("zibor2.dat"));
  EXPECT_EQ(ReadFile(dir / "zibor2.dat.bak"), corrupt);
  EXPECT_FALSE(store.IsUnreadable("zibor2.dat"));
  // The write that follows replaces the file and leaves the backup as it was.
  WriteFile(dir / "zibor2.dat", {0x07});  // even if the file changes meanwhile
  // The slot file now holds other bytes, yet .bak must still hold the first copy, because the
  // unreadable mark was cleared by KeepAside.
  ASSERT_TRUE(store.Write("zibor2.dat", Ann()));
  EXPECT_EQ(ReadFile(dir / "zibor2.dat.bak"), corrupt);
  EXPECT_EQ(dir.Names(), (Names{"zibor2.dat", "zibor2.dat.bak"}));
}

// Fails every temporary file as a full disk does.
class FullDisk : public SlotFileSystem {
 public:
  // Setting errno to ENOSPC before failing is what lets the store report that reason through
  // LastProblem.
  bool WriteTemporary(const std::filesystem::path&, const unsigned char*, std::size_t,
                      std::optional<unsigned>) override {
    errno = ENOSPC;
    return false;
  }
};

// Four failures, each checked for its errno: a directory at the slot name (EISDIR for both read
// and write), a FIFO (EINVAL), a full disk (ENOSPC, with the old bytes kept), and a missing folder
// (ENOENT).
TEST(SlotStoreKeeping, AFailedReadOrWriteSaysWhichFileAndWhy) {
  {
    TempDirectory dir;
    std::filesystem::create_directory(dir / "zibor3.dat");
    SlotStore store(dir.path());
    PlayerRecord r;
    EXPECT_FALSE(store.Read("zibor3.dat", r));
    EXPECT_EQ(store.LastProblem().error, EISDIR);
    EXPECT_FALSE(store.Write("zibor3.dat", Ann()));
    EXPECT_EQ(store.LastProblem().error, EISDIR);
    EXPECT_EQ(store.LastProblem().file, dir / "zibor3.dat");
  }
  {
    TempDirectory dir;
    // A FIFO is not an ordinary file, so both calls are refused with EINVAL.
    ASSERT_EQ(::mkfifo((dir / "zibor1.dat").c_str(), 0600), 0);
    SlotStore store(dir.path());
    PlayerRecord r;
    EXPECT_FALSE(store.Read("zibor1.dat", r));
    EXPECT_EQ(store.LastProblem().error, EINVAL) << "not an ordinary file";
    EXPECT_FALSE(store.Write("zibor1.dat", Ann()));
    EXPECT_EQ(store.LastProblem().error, EINVAL);
  }
  {
    TempDirectory dir;
    FullDisk full;
    WriteFile(dir / "zibor1.dat", AsBytes(EncodeRecord(Bob())));
    SlotStore store(dir.path(), &full);
    EXPECT_FALSE(store.Write("zibor1.dat", Ann()));
    EXPECT_EQ(store.LastProblem().error, ENOSPC);
    EXPECT_EQ(ReadFile(dir / "zibor1.dat"), AsBytes(EncodeRecord(Bob())));
  }
  {
    TempDirectory dir;
    SlotStore store(dir / "gone");
    EXPECT_FALSE(store.Write("zibor1.dat", Ann()));
    EXPECT_EQ(store.LastProblem().error, ENOENT);
  }
}

constexpr uid_t kNobody = 65534;

// In a child that has dropped root (root may write anywhere, and kill() lets it
// signal anyone), with no group of root's left. Exits with 0 when `act` returns
// true.
template <typename Act>
void AsNobody(Act act) {
  // Supplementary groups and the gid are dropped before the uid, because once the uid is no longer
  // root those calls are not permitted. Exit code 2 tells a failed drop apart from act returning
  // false, which exits 1. A non-root run skips the drop and runs act as itself.
  const pid_t child = ::fork();
  if (child == 0) {
    if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setresgid(kNobody, kNobody, kNobody) != 0 ||
                             ::setresuid(kNobody, kNobody, kNobody) != 0))
      ::_exit(2);
    ::_exit(act() ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

// The folder is made 0777 so the unprivileged child can create files in it. The live file carries
// this root process's pid and the dead one a reaped child's pid.
TEST(SlotStoreKeeping, AnOrdinaryUsersWriteKeepsAnotherUsersLiveWriterAndSweepsADeadOne) {
  // To an ordinary user kill() answers EPERM, not ESRCH, for another user's
  // running process: that writer is alive and its file is in use.
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to become another user";
  TempDirectory dir;
  ASSERT_EQ(::chmod(dir.path().c_str(), 0777), 0);
  const pid_t dead = ::fork();
  if (dead == 0) ::_exit(0);
  ASSERT_GT(dead, 0);
  ::waitpid(dead, nullptr, 0);
  const pid_t rootsLive = ::getpid();  // this test, running as root
  const std::string live = "zibor1.dat.tmp-" + std::to_string(rootsLive) + "-3";
  const std::string gone = "zibor1.dat.tmp-" + std::to_string(dead) + "-7";
  WriteFile(dir / live, {1, 2});
  WriteFile(dir / gone, {3, 4});

  AsNobody([&] {
    // errno is read right after kill. The test counts only when this premise holds, so a passing
    // store write alone cannot make it succeed.
    const bool othersProcess = ::kill(rootsLive, 0) != 0 && errno == EPERM;
    SlotStore store(dir.path());
    return othersProcess && store.Write("zibor1.dat", Ann());
  });
  EXPECT_EQ(dir.Names(), (Names{"zibor1.dat", live}));
  EXPECT_EQ(ReadFile(dir / live), (Bytes{1, 2})) << "another user's running writer keeps its file";
  EXPECT_EQ(ReadFile(dir / "zibor1.dat"), AsBytes(EncodeRecord(Ann())));
}

// In a 0555 folder no temporary file can be created and no rename made, but the 0666 file is still
// writable. The store must write into the existing file, which keeps its inode and mode, and
// create no other name.
TEST(SlotStoreKeeping, AWritableFileInAReadOnlyFolderIsOverwrittenInPlace) {
  TempDirectory dir;
  WriteFile(dir / "zibor1.dat", AsBytes(EncodeRecord(Bob())));
  ASSERT_EQ(::chmod((dir / "zibor1.dat").c_str(), 0666), 0);
  ASSERT_EQ(::chmod(dir.path().c_str(), 0555), 0);
  const ino_t before = InodeOf(dir / "zibor1.dat");

  AsNobody([&] {
    SlotStore store(dir.path());
    PlayerRecord r;
    return store.Read("zibor1.dat", r) && r == Bob() && store.Write("zibor1.dat", Ann()) &&
           store.Read("zibor1.dat", r) && r == Ann();
  });
  EXPECT_EQ(ReadFile(dir / "zibor1.dat"), AsBytes(EncodeRecord(Ann())));
  EXPECT_EQ(InodeOf(dir / "zibor1.dat"), before) << "the same file, written where it stands";
  EXPECT_EQ(ModeOf(dir / "zibor1.dat"), 0666u);
  EXPECT_EQ(dir.Names(), Names{"zibor1.dat"});
}

TEST(SlotStoreKeeping, AnUnreadableFileInAReadOnlyFolderIsNeverOverwritten) {
  // Its bytes cannot be copied aside there, so the write must not go ahead.
  TempDirectory dir;
  const Bytes corrupt = {0x05, 0x00, 0x09};
  WriteFile(dir / "zibor1.dat", corrupt);
  ASSERT_EQ(::chmod((dir / "zibor1.dat").c_str(), 0666), 0);
  ASSERT_EQ(::chmod(dir.path().c_str(), 0555), 0);
  AsNobody([&] {
    SlotStore store(dir.path());
    PlayerRecord r;
    // KeepAside cannot create the .bak in the 0555 folder and reports EACCES. Write then refuses
    // too, so the unreadable bytes survive.
    return !store.Read("zibor1.dat", r) && !store.KeepAside("zibor1.dat") &&
           store.LastProblem().error == EACCES && !store.Write("zibor1.dat", Ann());
  });
  EXPECT_EQ(ReadFile(dir / "zibor1.dat"), corrupt);
  EXPECT_EQ(dir.Names(), Names{"zibor1.dat"});
}

// Here neither way of writing is open: the 0444 file cannot be written in place, and the 0555
// folder allows no temporary file. The write fails with EACCES and the old record stays.
TEST(SlotStoreKeeping, AReadOnlyFileInAReadOnlyFolderFailsWithPermissionDenied) {
  TempDirectory dir;
  WriteFile(dir / "zibor1.dat", AsBytes(EncodeRecord(Bob())));
  ASSERT_EQ(::chmod((dir / "zibor1.dat").c_str(), 0444), 0);
  ASSERT_EQ(::chmod(dir.path().c_str(), 0555), 0);
  AsNobody([&] {
    SlotStore store(dir.path());
    return !store.Write("zibor1.dat", Ann()) && store.LastProblem().error == EACCES;
  });
  EXPECT_EQ(ReadFile(dir / "zibor1.dat"), AsBytes(EncodeRecord(Bob())));
}

}  // namespace
}  // namespace zibor
