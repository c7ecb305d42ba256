// The display-mode module against a scripted list of modes: what the record
// holds after the walk, which fields the module sets, and what it requests.

#include "machine/mod_change_res.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace zibor {

// Lets gtest print a record field by field on failure, with the mask in hex and std::dec restoring
// decimal for the rest.
void PrintTo(const DisplayModeRecord& r, std::ostream* os) {
  *os << "{size " << r.dmSize << ", extra " << r.dmDriverExtra << ", fields 0x" << std::hex << r.dmFields
      << std::dec << ", " << r.dmPelsWidth << " x " << r.dmPelsHeight << " x " << r.dmBitsPerPel << " @ "
      << r.dmDisplayFrequency << ", flags " << r.dmDisplayFlags << "}";
}

namespace {

// Just enough platform for the display calls: a list of modes and a recorder.
class ScriptedDisplay : public Platform {
 public:
  // modes is served by index; askedIndices records every index asked, the refused one included;
  // requests records each mode the module asks for.
  std::vector<DisplayModeRecord> modes;
  std::vector<int> askedIndices;
  std::vector<DisplayModeRecord> requests;

  // An index outside modes is refused without writing to mode, so whatever the caller's record
  // held stays.
  bool EnumDisplaySettings(int index, DisplayModeRecord& mode) override {
    askedIndices.push_back(index);
    if (index < 0 || static_cast<std::size_t>(index) >= modes.size()) return false;
    mode = modes[static_cast<std::size_t>(index)];
    return true;
  }
  void ChangeDisplaySettings(const DisplayModeRecord& mode) override { requests.push_back(mode); }

  // The remaining overrides are inert, there only to satisfy the Platform interface.
  void Pause(int) override {}
  void Yield() override {}
  void Redraw() override {}
  void ArmTimer(TimerId, int) override {}
  void DisarmTimer(TimerId) override {}
  void SetTimerHandler(std::function<void(TimerId)>) override {}
  std::uint64_t RandomBits() override { return 0; }
  void PlayWave(ResourceBytes, bool) override {}
  void StopWave() override {}
  std::optional<ResourceBytes> LoadResource(const std::string&, const std::string&) override {
    return std::nullopt;
  }
  void ShowMessage(const std::string&, const std::string&, MessageIcon) override {}
  int DesktopDpi() override { return 96; }
  bool EndingRequested() override { return false; }
  void Quit() override {}
};

// Every field gets a set value, so a test can tell which ones the record took from a mode and
// which the module replaced.
DisplayModeRecord Mode(std::uint32_t width, std::uint32_t height, std::uint32_t bits, std::uint32_t hertz) {
  DisplayModeRecord mode;
  mode.dmSize = 124;
  mode.dmDriverExtra = 7;
  mode.dmFields = 0x005C0000;
  mode.dmBitsPerPel = bits;
  mode.dmPelsWidth = width;
  mode.dmPelsHeight = height;
  mode.dmDisplayFlags = 2;
  mode.dmDisplayFrequency = hertz;
  return mode;
}

// The record a request carries: `base` with only the mask and the two sizes replaced.
DisplayModeRecord Requested(DisplayModeRecord base, std::uint32_t width, std::uint32_t height) {
  // The module's own mask replaces the mode's; every other field stays as in base.
  base.dmFields = 0x00180000;
  base.dmPelsWidth = width;
  base.dmPelsHeight = height;
  return base;
}

// before is the record handed in; expected is both the record afterwards and the one request.
struct ChangeCase {
  std::string name;
  std::vector<DisplayModeRecord> modes;
  DisplayModeRecord before;  // the record as earlier calls left it
  int width, height;
  DisplayModeRecord expected;  // the record afterwards, and the one requested
};

void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.name; }

class ChangeResTest : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(ChangeResTest, WalksAllModesThenRequestsTheSizeOnTheLastOne) {
  const ChangeCase& c = GetParam();
  ScriptedDisplay display;
  display.modes = c.modes;
  DisplayModeRecord record = c.before;

  // A size of 0 by 0 selects RestoreRes; RestoreAsksForZeroByZero shows it requests exactly that
  // on the last mode.
  if (c.width == 0 && c.height == 0) {
    RestoreRes(display, record);
  } else {
    ChangeRes(display, record, c.width, c.height);
  }

  std::vector<int> walk;
  // Three modes give 0, 1, 2, 3: each mode, then the first index refused.
  for (int i = 0; i <= static_cast<int>(c.modes.size()); ++i) walk.push_back(i);
  EXPECT_EQ(display.askedIndices, walk) << "every index from 0, up to the first one refused";
  EXPECT_EQ(record, c.expected);
  ASSERT_EQ(display.requests.size(), 1u);
  EXPECT_EQ(display.requests[0], c.expected);
}

// A record as an earlier call left it, used where no mode is reported.
const DisplayModeRecord kOld = Mode(1280, 1024, 16, 75);

INSTANTIATE_TEST_SUITE_P(
    Modes, ChangeResTest,
    ::testing::Values(
        ChangeCase{"LastOfThreeModes",
                   {Mode(640, 480, 32, 60), Mode(800, 600, 32, 72), Mode(1024, 768, 24, 85)},
                   {}, 800, 600, Requested(Mode(1024, 768, 24, 85), 800, 600)},
        ChangeCase{"SizeNoModeHasIsStillRequested",
                   {Mode(1024, 768, 24, 60)}, {}, 333, 222, Requested(Mode(1024, 768, 24, 60), 333, 222)},
        ChangeCase{"RestoreAsksForZeroByZero",
                   {Mode(800, 600, 32, 60), Mode(640, 480, 8, 70)},
                   Requested(Mode(800, 600, 32, 60), 800, 600), 0, 0, Requested(Mode(640, 480, 8, 70), 0, 0)},
        ChangeCase{"NoModeAtAllOnAFreshRecord", {}, {}, 800, 600, Requested({}, 800, 600)},
        ChangeCase{"NoModeKeepsWhatEarlierCallsLeft", {}, kOld, 640, 480, Requested(kOld, 640, 480)},
        ChangeCase{"NegativeSizeWrapsAsTheUnsignedRecordHoldsIt",
                   {Mode(800, 600, 32, 60)}, {}, -1, -2, Requested(Mode(800, 600, 32, 60), 0xFFFFFFFFu, 0xFFFFFFFEu)}),
    [](const ::testing::TestParamInfo<ChangeCase>& info) { return info.param.name; });

// The last mode's dmSize of 0 shows the module copies the field and never writes it; the second
// call reports no modes, so the record still holds the first call's last mode and the restore
// requests 0 by 0 on it.
TEST(ChangeRes, RecordIsKeptBetweenCallsAndOnlyTheThreeFieldsAreSet) {
  ScriptedDisplay display;
  // The platform's own mask and a size field of 0: the module must leave dmSize alone.
  DisplayModeRecord last = Mode(1024, 768, 24, 60);
  last.dmSize = 0;
  display.modes = {Mode(800, 600, 32, 60), last};
  DisplayModeRecord record;

  ChangeRes(display, record, 800, 600);
  // Index 0 is now refused at once, so the record keeps last for both later calls.
  display.modes.clear();  // the display stops reporting modes
  ChangeRes(display, record, 640, 480);
  RestoreRes(display, record);

  ASSERT_EQ(display.requests.size(), 3u);
  EXPECT_EQ(display.requests[0], Requested(last, 800, 600));
  EXPECT_EQ(display.requests[1], Requested(last, 640, 480));
  EXPECT_EQ(display.requests[2], Requested(last, 0, 0));
  // 0 and 2 come from the mode and 7 from Mode, none of them set by the module.
  EXPECT_EQ(record.dmSize, 0u);
  EXPECT_EQ(record.dmDriverExtra, 7u);
  EXPECT_EQ(record.dmDisplayFlags, 2u);
}

}  // namespace
}  // namespace zibor
