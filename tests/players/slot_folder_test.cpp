// Where a start of the game keeps the six slot files.

#include "players/slot_folder.h"

#include <gtest/gtest.h>

namespace zibor {
namespace {

using std::filesystem::path;

// One row of the table: the inputs handed to ChooseSlotFolder, the folder and create flag it must
// return, and a name streamed with any failing expectation so the bad row can be found.
struct Case {
  const char* name;
  // Filled in by position; going by the row texts, these are the working folder, the home folder,
  // XDG_DATA_HOME, a named folder, and whether zibor1.dat is already there.
  SlotFolderInputs in;
  SlotFolder want;
};

// Traced from the rows: home "/home/ann" with no usable XDG_DATA_HOME gives
// "/home/ann/.local/share/slot-zibor". A named "saves/../players" from "/home/ann/games" gives
// "/home/ann/games/players", so ".." is folded away. create is true for a data-home or named pick
// and false whenever the working folder itself is returned.
const Case kCases[] = {
    {"menu start in the home folder goes to the data home",
     {"/home/ann", path("/home/ann"), std::nullopt, std::nullopt, false},
     {"/home/ann/.local/share/slot-zibor", true}},
    {"the home folder written with a trailing slash is the same folder",
     {"/home/ann", path("/home/ann/"), std::nullopt, std::nullopt, false},
     {"/home/ann/.local/share/slot-zibor", true}},
    {"XDG_DATA_HOME is the data home",
     {"/home/ann", path("/home/ann"), path("/data/ann"), std::nullopt, false},
     {"/data/ann/slot-zibor", true}},
    {"a relative XDG_DATA_HOME is ignored",
     {"/home/ann", path("/home/ann"), path("data"), std::nullopt, false},
     {"/home/ann/.local/share/slot-zibor", true}},
    {"an empty XDG_DATA_HOME is ignored",
     {"/home/ann", path("/home/ann"), path(""), std::nullopt, false},
     {"/home/ann/.local/share/slot-zibor", true}},
    {"a home folder that already holds zibor1.dat keeps its players",
     {"/home/ann", path("/home/ann"), path("/data/ann"), std::nullopt, true},
     {"/home/ann", false}},
    {"any other working folder holds the slots",
     {"/home/ann/games", path("/home/ann"), path("/data/ann"), std::nullopt, false},
     {"/home/ann/games", false}},
    {"a folder above the home folder is not the home folder",
     {"/home", path("/home/ann"), std::nullopt, std::nullopt, false},
     {"/home", false}},
    {"no home folder: the working folder",
     {"/srv/zibor", std::nullopt, path("/data/ann"), std::nullopt, false},
     {"/srv/zibor", false}},
    {"the root folder as home, started there",
     {"/", path("/"), std::nullopt, std::nullopt, false},
     {"/.local/share/slot-zibor", true}},
    {"a named absolute folder wins over everything",
     {"/home/ann", path("/home/ann"), path("/data/ann"), path("/media/usb/zibor"), true},
     {"/media/usb/zibor", true}},
    {"a named relative folder is found from the working folder",
     {"/home/ann/games", path("/home/ann"), std::nullopt, path("saves/../players"), false},
     {"/home/ann/games/players", true}},
    {"an empty named folder names nothing",
     {"/home/ann/games", path("/home/ann"), std::nullopt, path(""), false},
     {"/home/ann/games", false}},
};

// Every row runs in one test, and EXPECT rather than ASSERT lets a failing row be reported without
// hiding the rows after it.
TEST(SlotFolderTest, TheRuleForEveryKindOfStart) {
  for (const Case& c : kCases) {
    const SlotFolder got = ChooseSlotFolder(c.in);
    EXPECT_EQ(got.folder, c.want.folder) << c.name;
    EXPECT_EQ(got.create, c.want.create) << c.name;
  }
}

}  // namespace
}  // namespace zibor
