#include "players/name_case.h"

#include <gtest/gtest.h>

namespace zibor {
namespace {

TEST(UpperCaseName, TheLettersOfTheWesternCodePageGetTheirCapitals) {
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},
      {"Bob", "BOB"},
      {"jo-ann 2", "JO-ANN 2"},
      {"zoë", "ZOË"},
      {"àéîõüçñþ", "ÀÉÎÕÜÇÑÞ"},
      {"ÿ š œ ž", "Ÿ Š Œ Ž"},
      {"straße ÷ µ", "STRAßE ÷ µ"},  // no capitals of their own in the code page
      {"日本", "日本"},
      {"smile😀", "SMILE😀"},
      {std::string("a\xC3") , std::string("A\xC3")},              // cut sequence
      {std::string("\xE9t\xE9"), std::string("\xE9T\xE9")},       // Latin-1 bytes, not UTF-8
      {std::string("\x80x"), std::string("\x80X")},               // stray continuation byte
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(UpperCaseName(in), out) << in;
}

}  // namespace
}  // namespace zibor
