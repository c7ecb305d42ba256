// A message of the game as the one line a desktop writes to the standard error.

#include <gtest/gtest.h>

#include "platform/message_line.h"

namespace zibor {
namespace {

TEST(MessageLine, EveryBreakBecomesOneBlankBehindTheProgramsName) {
  const struct {
    const char* text;
    const char* line;
  } cases[] = {
      {"Saved.", "zibor: Saved."},
      {"The player could not be saved to\r/tmp/zibor1.dat\rbecause the disk is full.\r\rThe game ends.",
       "zibor: The player could not be saved to /tmp/zibor1.dat because the disk is full. The game ends."},
      {"one\r\ntwo\n\nthree", "zibor: one two three"},
      {"trailing\r\r", "zibor: trailing"},
      {"\rleading", "zibor: leading"},
      {"", "zibor:"},
  };
  for (const auto& c : cases) EXPECT_EQ(MessageLine(c.text), c.line) << c.text;
}

}  // namespace
}  // namespace zibor
