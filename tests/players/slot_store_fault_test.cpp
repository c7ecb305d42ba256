// A slot write interrupted at each of its steps: by a failure the store sees
// (a full disk, an I/O error) and by a kill it never sees. Either way the slot
// file holds a whole record, the old one until the rename and the new one after.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "storage/record_codec.h"
#include "storage/slot_store.h"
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

enum class Step { kCopyAside, kWriteTemporary, kFlushFile, kRename, kFlushDirectory };

const char* StepName(Step s) {
  switch (s) {
    case Step::kCopyAside: return "copy aside";
    case Step::kWriteTemporary: return "write temporary";
    case Step::kFlushFile: return "flush file";
    case Step::kRename: return "rename";
    case Step::kFlushDirectory: return "flush directory";
  }
  return "?";
}

// The real file operations, with a failure or a kill injected at one step.
class FaultyFileSystem : public SlotFileSystem {
 public:
  enum class Fault { kNone, kFail, kKillBefore, kKillAfter };

  void Inject(Step step, Fault fault) {
    step_ = step;
    fault_ = fault;
  }
  const std::vector<Step>& Calls() const { return calls_; }

  bool WriteTemporary(const std::filesystem::path& tmp, const unsigned char* data, std::size_t size,
                      std::optional<unsigned> mode) override {
    if (Hit(Step::kWriteTemporary) == Fault::kFail) {
      // A full disk: part of the record made it into the temporary file.
      SlotFileSystem::WriteTemporary(tmp, data, size / 2, mode);
      errno = ENOSPC;
      return false;
    }
    return After(SlotFileSystem::WriteTemporary(tmp, data, size, mode));
  }
  bool FlushFile(const std::filesystem::path& tmp) override {
    if (Hit(Step::kFlushFile) == Fault::kFail) return false;
    return After(SlotFileSystem::FlushFile(tmp));
  }
  bool Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
    if (Hit(Step::kRename) == Fault::kFail) return false;
    return After(SlotFileSystem::Rename(from, to));
  }
  bool FlushDirectory(const std::filesystem::path& dir) override {
    if (Hit(Step::kFlushDirectory) == Fault::kFail) return false;
    return After(SlotFileSystem::FlushDirectory(dir));
  }
  bool CopyAside(const std::filesystem::path& from, const std::filesystem::path& to) override {
    if (Hit(Step::kCopyAside) == Fault::kFail) return false;
    return After(SlotFileSystem::CopyAside(from, to));
  }

 private:
  // Records the call; a kill before the step ends the process here.
  Fault Hit(Step step) {
    calls_.push_back(step);
    current_ = step;
    if (step == step_ && fault_ == Fault::kKillBefore) ::_exit(0);
    return step == step_ ? fault_ : Fault::kNone;
  }
  bool After(bool result) {
    if (current_ == step_ && fault_ == Fault::kKillAfter) ::_exit(0);
    return result;
  }

  Step step_ = Step::kCopyAside;
  Fault fault_ = Fault::kNone;
  Step current_ = Step::kCopyAside;
  std::vector<Step> calls_;
};

const Bytes kCorrupt = {0x05, 0x00, 0x11, 0x22, 0x33};

struct Scenario {
  Step step;
  bool oldIsCorrupt;  // the old file failed to read, so the write copies it aside first
};

std::string ScenarioText(const Scenario& s) {
  return std::string(StepName(s.step)) + (s.oldIsCorrupt ? " over unreadable" : " over record");
}
void PrintTo(const Scenario& s, std::ostream* os) { *os << ScenarioText(s); }

class SlotWriteFault : public ::testing::TestWithParam<Scenario> {
 protected:
  // Puts the old file in place and reads it, as the game does before writing.
  void SetUp() override {
    old_ = GetParam().oldIsCorrupt ? kCorrupt : AsBytes(EncodeRecord(Bob()));
    WriteFile(dir_ / "zibor1.dat", old_);
    PlayerRecord r;
    ASSERT_EQ(store_.Read("zibor1.dat", r), !GetParam().oldIsCorrupt);
  }

  TempDirectory dir_;
  FaultyFileSystem fs_;
  SlotStore store_{dir_.path(), &fs_};
  Bytes old_;
};

TEST_P(SlotWriteFault, FailedStepLeavesAWholeRecordAndNoTemporaryFile) {
  const Step step = GetParam().step;
  fs_.Inject(step, FaultyFileSystem::Fault::kFail);
  EXPECT_FALSE(store_.Write("zibor1.dat", Ann()));

  const bool renamed = step == Step::kFlushDirectory;
  EXPECT_EQ(ReadFile(dir_ / "zibor1.dat"), renamed ? AsBytes(EncodeRecord(Ann())) : old_);
  ASSERT_FALSE(fs_.Calls().empty());
  EXPECT_EQ(fs_.Calls().back(), step) << "the write went on after the failed step";
  Names expected{"zibor1.dat"};
  if (GetParam().oldIsCorrupt && step != Step::kCopyAside) expected.push_back("zibor1.dat.bak");
  EXPECT_EQ(dir_.Names(), expected);

  // Once the failure passes, the next write goes through and the unreadable
  // file is still the one in the backup.
  fs_.Inject(step, FaultyFileSystem::Fault::kNone);
  EXPECT_TRUE(store_.Write("zibor1.dat", Bob()));
  EXPECT_EQ(ReadFile(dir_ / "zibor1.dat"), AsBytes(EncodeRecord(Bob())));
  if (GetParam().oldIsCorrupt) {
    EXPECT_EQ(ReadFile(dir_ / "zibor1.dat.bak"), kCorrupt);
  }
}

using SlotWriteFaultDeathTest = SlotWriteFault;

TEST_P(SlotWriteFaultDeathTest, KillAtAnyStepLeavesTheOldOrTheNewRecord) {
  const Step step = GetParam().step;
  for (auto fault : {FaultyFileSystem::Fault::kKillBefore, FaultyFileSystem::Fault::kKillAfter}) {
    const bool killedAfter = fault == FaultyFileSystem::Fault::kKillAfter;
    SCOPED_TRACE(std::string(killedAfter ? "killed after " : "killed before ") + StepName(step));
    WriteFile(dir_ / "zibor1.dat", old_);
    fs_.Inject(step, fault);
    EXPECT_EXIT(store_.Write("zibor1.dat", Ann()), ::testing::ExitedWithCode(0), "");

    const bool renamed = step == Step::kFlushDirectory || (step == Step::kRename && killedAfter);
    EXPECT_EQ(ReadFile(dir_ / "zibor1.dat"), renamed ? AsBytes(EncodeRecord(Ann())) : old_);
    if (GetParam().oldIsCorrupt && (step != Step::kCopyAside || killedAfter)) {
      EXPECT_EQ(ReadFile(dir_ / "zibor1.dat.bak"), kCorrupt);
    }

    // A temporary file left behind by the kill does not stop the next write.
    SlotStore fresh(dir_.path());
    EXPECT_TRUE(fresh.Write("zibor1.dat", Bob()));
    EXPECT_EQ(ReadFile(dir_ / "zibor1.dat"), AsBytes(EncodeRecord(Bob())));
    for (const std::string& name : dir_.Names()) {
      EXPECT_EQ(name.find(".tmp"), std::string::npos) << name;
    }
  }
}

std::vector<Scenario> AllScenarios() {
  std::vector<Scenario> all;
  for (Step s : {Step::kWriteTemporary, Step::kFlushFile, Step::kRename, Step::kFlushDirectory}) {
    all.push_back({s, false});
    all.push_back({s, true});
  }
  all.push_back({Step::kCopyAside, true});
  return all;
}

std::string ScenarioName(const ::testing::TestParamInfo<Scenario>& info) {
  std::string name = ScenarioText(info.param);
  for (char& c : name) {
    if (c == ' ') c = '_';
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(EachStep, SlotWriteFault, ::testing::ValuesIn(AllScenarios()), ScenarioName);
INSTANTIATE_TEST_SUITE_P(EachStep, SlotWriteFaultDeathTest, ::testing::ValuesIn(AllScenarios()), ScenarioName);

}  // namespace
}  // namespace zibor
