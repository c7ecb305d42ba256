/*
 * Checks SlotStore's basic read and write rules on real files in a temporary folder. A missing
 * slot file is created empty and reads as PlayerRecord{}. A short file reads as if padded with
 * zeros, and bytes past kRecordSize are ignored. A write leaves exactly the padded encoding and no
 * temporary or backup file. Bytes that fail to decode are copied to a .bak once, before the next
 * write; directories, missing folders and an unwritable folder are left untouched.
 */
#include "storage/slot_store.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "storage/record_codec.h"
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

// The expected encoding of Bob() up to its last used byte. BobRecord pads it with zeros to
// kRecordSize, the form Write produces.
const Bytes kBobBytes = {0x08, 0x00, 0x03, 0x00, 0x42, 0x6F, 0x62, 0x03, 0x00, 0x00, 0x00,
                         0x94, 0x07, 0x00, 0x00, 0x3C, 0x00, 0x00, 0x00, 0x78, 0x00, 0x00,
                         0x00, 0xD0, 0x07, 0x00, 0x00, 0x02, 0x00, 0x01, 0x00};

Bytes BobRecord() {
  Bytes b = kBobBytes;
  b.resize(kRecordSize, 0);
  return b;
}

// Slot k maps to expected[k - 1], for k from 1 to 6.
TEST(SlotFileName, NamesTheSixSlots) {
  const char* expected[] = {"zibor1.dat", "zibor2.dat", "zibor3.dat", "zibor4.dat", "zibor5.dat", "zibor6.dat"};
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(SlotFileName(k), expected[k - 1]);
}

// r starts as Bob() so the test can show Read replaced it. A missing file counts as a good read of
// the empty record, and it is created at size zero with no other file beside it.
TEST(SlotStore, MissingFileIsCreatedEmptyAndReadsAsTheEmptyRecord) {
  TempDirectory dir;
  SlotStore store(dir.path());
  PlayerRecord r = Bob();
  EXPECT_TRUE(store.Read("zibor1.dat", r));
  EXPECT_EQ(r, PlayerRecord{});
  ASSERT_TRUE(std::filesystem::is_regular_file(dir / "zibor1.dat"));
  EXPECT_EQ(std::filesystem::file_size(dir / "zibor1.dat"), 0u);
  EXPECT_EQ(dir.Names(), Names{"zibor1.dat"});
}

// r starts as Ann() so a field that Read left unset would show. In the cut-off case, every field
// whose bytes are missing comes back zero. The final check proves Read never rewrites what it
// read.
TEST(SlotStore, ReadsWhatIsOnDiskPaddedWithZeros) {
  struct Case {
    const char* what;
    Bytes file;
    PlayerRecord record;
  } cases[] = {
      {"empty file", {}, PlayerRecord{}},
      {"Bob, whole record", BobRecord(), Bob()},
      {"Bob without the unused tail", kBobBytes, Bob()},
      {"Bob cut inside the credit", Bytes(kBobBytes.begin(), kBobBytes.begin() + 12), {"Bob", 3, 0x94, 0, 0, 0, 0, 0}},
      {"longer than a record", [] { Bytes b = BobRecord(); b.resize(100, 0xEE); return b; }(), Bob()},
  };
  for (const Case& c : cases) {
    TempDirectory dir;
    WriteFile(dir / "zibor3.dat", c.file);
    SlotStore store(dir.path());
    PlayerRecord r = Ann();
    EXPECT_TRUE(store.Read("zibor3.dat", r)) << c.what;
    EXPECT_EQ(r, c.record) << c.what;
    EXPECT_EQ(ReadFile(dir / "zibor3.dat"), c.file) << c.what << ": reading changed the file";
  }
}

// Whatever was there before, including a 100-byte file, ends as exactly BobRecord(). So a longer
// file is cut to the record, not just overwritten at its front.
TEST(SlotStore, WriteGivesExactlyTheFortyBytesOfTheRecord) {
  struct Case {
    const char* what;
    std::optional<Bytes> before;  // no value: no file
  } cases[] = {
      {"no file yet", std::nullopt},
      {"empty file", Bytes{}},
      {"another player", AsBytes(EncodeRecord(Ann()))},
      {"a longer file", Bytes(100, 0x41)},
  };
  for (const Case& c : cases) {
    TempDirectory dir;
    if (c.before) WriteFile(dir / "zibor2.dat", *c.before);
    SlotStore store(dir.path());
    EXPECT_TRUE(store.Write("zibor2.dat", Bob())) << c.what;
    EXPECT_EQ(ReadFile(dir / "zibor2.dat"), BobRecord()) << c.what;
    EXPECT_EQ(dir.Names(), Names{"zibor2.dat"}) << c.what << ": a temporary or backup file was left";
    PlayerRecord back;
    EXPECT_TRUE(store.Read("zibor2.dat", back)) << c.what;
    EXPECT_EQ(back, Bob()) << c.what;
  }
}

// The working folder is restored before any EXPECT, so it is set back even when the write failed,
// and before TempDirectory removes the folder.
TEST(SlotStore, EmptyDirectoryMeansTheWorkingDirectory) {
  TempDirectory dir;
  const auto previous = std::filesystem::current_path();
  std::filesystem::current_path(dir.path());
  SlotStore store("");
  const bool written = store.Write("zibor1.dat", Bob());
  std::filesystem::current_path(previous);
  EXPECT_TRUE(written);
  EXPECT_EQ(ReadFile(dir / "zibor1.dat"), BobRecord());
}

// Each case holds bytes that Read rejects. Read returns false and resets r to the empty record.
// The first Write then copies those bytes to .bak, and a second Write must leave that backup
// unchanged.
TEST(SlotStore, UndecodableFileIsCopiedAsideBeforeTheFirstWrite) {
  struct Case {
    const char* what;
    Bytes file;
  } cases[] = {
      {"tag 5", {0x05, 0x00, 0x03, 0x00, 'B', 'o', 'b', 0x01, 0x02}},
      {"name past the record", {0x08, 0x00, 0x28, 0x00, 'B', 'o', 'b'}},
      {"a text file", Bytes{'h', 'e', 'l', 'l', 'o', '\n'}},
      {"a large file", Bytes(10000, 0xA5)},
  };
  for (const Case& c : cases) {
    TempDirectory dir;
    WriteFile(dir / "zibor4.dat", c.file);
    SlotStore store(dir.path());
    PlayerRecord r = Ann();
    EXPECT_FALSE(store.Read("zibor4.dat", r)) << c.what;
    EXPECT_EQ(r, PlayerRecord{}) << c.what;

    EXPECT_TRUE(store.Write("zibor4.dat", Bob())) << c.what;
    EXPECT_EQ(ReadFile(dir / "zibor4.dat.bak"), c.file) << c.what;
    EXPECT_EQ(ReadFile(dir / "zibor4.dat"), BobRecord()) << c.what;

    // The backup is taken once: the next write must not replace it with Bob.
    EXPECT_TRUE(store.Write("zibor4.dat", Ann())) << c.what;
    EXPECT_EQ(ReadFile(dir / "zibor4.dat.bak"), c.file) << c.what;
    EXPECT_EQ(ReadFile(dir / "zibor4.dat"), AsBytes(EncodeRecord(Ann()))) << c.what;
    EXPECT_EQ(dir.Names(), (Names{"zibor4.dat", "zibor4.dat.bak"})) << c.what;
  }
}

// An empty file and a whole record both read well, so a write makes no .bak.
TEST(SlotStore, ReadableFilesAreNotCopiedAside) {
  for (const Bytes& file : {Bytes{}, BobRecord()}) {
    TempDirectory dir;
    WriteFile(dir / "zibor1.dat", file);
    SlotStore store(dir.path());
    PlayerRecord r;
    ASSERT_TRUE(store.Read("zibor1.dat", r));
    EXPECT_TRUE(store.Write("zibor1.dat", Ann()));
    EXPECT_EQ(dir.Names(), Names{"zibor1.dat"});
  }
}

// The unreadable mark follows the latest Read: a good read after a bad one clears it, and no
// backup is made.
TEST(SlotStore, UnreadableFileReadWellLaterIsNotCopiedAside) {
  TempDirectory dir;
  WriteFile(dir / "zibor1.dat", {0x05, 0x00});
  SlotStore store(dir.path());
  PlayerRecord r;
  ASSERT_FALSE(store.Read("zibor1.dat", r));
  WriteFile(dir / "zibor1.dat", BobRecord());  // the passing failure is over
  ASSERT_TRUE(store.Read("zibor1.dat", r));
  EXPECT_EQ(r, Bob());
  EXPECT_TRUE(store.Write("zibor1.dat", Ann()));
  EXPECT_EQ(dir.Names(), Names{"zibor1.dat"});
}

// A directory at the slot name fails both calls, and the directory and its contents stay as they
// were.
TEST(SlotStore, SlotNameTakenByADirectoryIsNeitherReadNorReplaced) {
  TempDirectory dir;
  std::filesystem::create_directory(dir / "zibor5.dat");
  WriteFile(dir / "zibor5.dat" / "inside", {1, 2, 3});
  SlotStore store(dir.path());
  PlayerRecord r = Ann();
  EXPECT_FALSE(store.Read("zibor5.dat", r));
  EXPECT_EQ(r, PlayerRecord{});
  EXPECT_FALSE(store.Write("zibor5.dat", Bob()));
  EXPECT_TRUE(std::filesystem::is_directory(dir / "zibor5.dat"));
  EXPECT_EQ(ReadFile(dir / "zibor5.dat" / "inside"), (Bytes{1, 2, 3}));
  EXPECT_EQ(dir.Names(), Names{"zibor5.dat"});
}

// Neither call creates the missing folder, nor anything inside the test folder.
TEST(SlotStore, MissingDirectoryFailsWithoutCreatingAnything) {
  TempDirectory dir;
  SlotStore store(dir / "gone");
  PlayerRecord r = Ann();
  EXPECT_FALSE(store.Read("zibor1.dat", r));
  EXPECT_EQ(r, PlayerRecord{});
  EXPECT_FALSE(store.Write("zibor1.dat", Bob()));
  EXPECT_TRUE(dir.Names().empty());
}

// In a child process that has dropped root, whose power over permission bits
// would make any directory writable. Exits 0 when the read worked and the write
// failed, as it must.
[[noreturn]] void ReadAndWriteWithoutRoot(const std::filesystem::path& dir) {
  // setgid comes before setuid, because after setuid away from root the gid can no longer be
  // changed. A failed drop exits 2.
  if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(2);
  SlotStore store(dir);
  PlayerRecord r;
  const bool read = store.Read("zibor1.dat", r) && r == Bob();
  const bool written = store.Write("zibor1.dat", Ann());
  ::_exit(read && !written ? 0 : 1);
}

// The folder is 0555, and the 0644 file grants write only to its owner. As the unprivileged user,
// neither replacing nor writing in place is possible, but reading is. The uid is dropped in the
// death test's child, so this process keeps its own rights.
TEST(SlotStoreDeathTest, UnwritableDirectoryKeepsTheOldFile) {
  TempDirectory dir;
  WriteFile(dir / "zibor1.dat", BobRecord());
  std::filesystem::permissions(dir / "zibor1.dat", std::filesystem::perms(0644));
  std::filesystem::permissions(dir.path(), std::filesystem::perms(0555));
  EXPECT_EXIT(ReadAndWriteWithoutRoot(dir.path()), ::testing::ExitedWithCode(0), "");
  // After the child's failed write the old record is still whole, and no temporary file was left.
  EXPECT_EQ(ReadFile(dir / "zibor1.dat"), BobRecord());
  EXPECT_EQ(dir.Names(), Names{"zibor1.dat"});
}

}  // namespace
}  // namespace zibor
