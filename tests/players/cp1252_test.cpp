/*
 * Checks the conversion between UTF-8 and Windows-1252. Some pairs must convert both ways. UTF-8
 * input that no single byte can hold must become '?'. All 256 bytes must map to distinct
 * characters that convert back to the same byte. Cp1252CanHold must report whether text survives
 * the conversion. Parameter names are built from each case's description by NameOf, and the
 * PrintTo overloads make failures show that description rather than raw bytes.
 */
#include "storage/cp1252.h"

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>

namespace zibor {
namespace {

// A test name made of the case's own words.
std::string NameOf(const char* what) {
  // Any character other than an ASCII letter or digit becomes '_', as gtest parameter names allow
  // only these and '_'. For example, "e acute" gives "e_acute".
  std::string name;
  for (const char* p = what; *p != '\0'; ++p) {
    const bool word = (*p >= 'a' && *p <= 'z') || (*p >= 'A' && *p <= 'Z') || (*p >= '0' && *p <= '9');
    name += word ? *p : '_';
  }
  return name;
}

// One string in each encoding, expected to convert in both directions.
struct BothWays {
  const char* what;
  std::string utf8;
  std::string cp1252;
};

// gtest finds this overload by argument-dependent lookup when it prints a failing parameter.
void PrintTo(const BothWays& c, std::ostream* os) { *os << c.what; }

class Cp1252BothWays : public ::testing::TestWithParam<BothWays> {};

TEST_P(Cp1252BothWays, ConvertsThereAndBack) {
  const BothWays& c = GetParam();
  EXPECT_EQ(Utf8ToCp1252(c.utf8), c.cp1252) << c.what;
  EXPECT_EQ(Cp1252ToUtf8(c.cp1252), c.utf8) << c.what;
}

// The undefined bytes 0x81 and 0x9D map to U+0081 and U+009D, so even these round-trip. The two
// y-diaeresis bytes, 0x9F and 0xFF, stay distinct because they map to different characters. The
// nul case passes its length explicitly, since a plain literal would end at the '\0'.
INSTANTIATE_TEST_SUITE_P(
    Names, Cp1252BothWays,
    ::testing::Values(BothWays{"plain", "Bob", "Bob"},
                      BothWays{"empty", "", ""},
                      BothWays{"e acute", "Ren\xC3\xA9", "Ren\xE9"},
                      BothWays{"euro sign", "\xE2\x82\xAC", "\x80"},
                      BothWays{"ligature OE", "\xC5\x92", "\x8C"},
                      BothWays{"trade mark", "\xE2\x84\xA2", "\x99"},
                      BothWays{"y diaeresis at 0x9F", "\xC5\xB8", "\x9F"},
                      BothWays{"y diaeresis at 0xFF", "\xC3\xBF", "\xFF"},
                      BothWays{"no-break space", "\xC2\xA0", "\xA0"},
                      BothWays{"undefined 0x81 keeps its value", "\xC2\x81", "\x81"},
                      BothWays{"undefined 0x9D keeps its value", "\xC2\x9D", "\x9D"},
                      BothWays{"nul byte", std::string("a\0b", 3), std::string("a\0b", 3)}),
    [](const auto& info) { return NameOf(info.param.what); });

struct OneWay {
  const char* what;
  std::string utf8;
  std::string cp1252;
};

void PrintTo(const OneWay& c, std::ostream* os) { *os << c.what; }

class Utf8ToCp1252Lossy : public ::testing::TestWithParam<OneWay> {};

TEST_P(Utf8ToCp1252Lossy, MarksWhatItCannotHold) {
  EXPECT_EQ(Utf8ToCp1252(GetParam().utf8), GetParam().cp1252) << GetParam().what;
}

// Each byte of an invalid or unrepresentable sequence becomes its own '?'. A cut three-byte
// sequence gives two, an overlong three-byte form gives three, and a five-byte lead gives five.
// U+0080 and U+0099 are refused because their bytes already stand for the euro sign and trade
// mark, which keeps the mapping one-to-one.
INSTANTIATE_TEST_SUITE_P(
    Characters, Utf8ToCp1252Lossy,
    ::testing::Values(OneWay{"cyrillic zhe", "\xD0\xB6", "?"},
                      OneWay{"mixed", "A\xD0\xB6\xC3\xA9", "A?\xE9"},
                      OneWay{"emoji, four bytes", "\xF0\x9F\x98\x80!", "?!"},
                      OneWay{"C1 U+0080, whose byte is the euro sign", "\xC2\x80", "?"},
                      OneWay{"C1 U+0099, whose byte is trade mark", "\xC2\x99", "?"},
                      OneWay{"U+0100, just past Latin-1", "\xC4\x80", "?"},
                      OneWay{"stray continuation byte", "a\x80z", "a?z"},
                      OneWay{"byte 0xFF", "\xFF", "?"},
                      OneWay{"cut two-byte sequence at the end", "ab\xC3", "ab?"},
                      OneWay{"cut three-byte sequence at the end", "\xE2\x82", "??"},
                      OneWay{"cut sequence before ASCII", "\xC3(", "?("},
                      OneWay{"overlong slash", "\xC0\xAF", "??"},
                      OneWay{"overlong three-byte", "\xE0\x80\xAF", "???"},
                      OneWay{"surrogate", "\xED\xA0\x80", "???"},
                      OneWay{"past U+10FFFF", "\xF4\x90\x80\x80", "????"},
                      OneWay{"five-byte lead", "\xF8\x88\x80\x80\x80", "?????"}),
    [](const auto& info) { return NameOf(info.param.what); });

// The set catches two bytes that decode to the same UTF-8 text. Converting back then checks that
// each byte returns to itself.
TEST(Cp1252, EveryByteIsADistinctCharacterThatWritesBackToItself) {
  std::set<std::string> seen;
  for (int b = 0; b < 256; ++b) {
    const std::string byte(1, static_cast<char>(b));
    const std::string utf8 = Cp1252ToUtf8(byte);
    EXPECT_EQ(Utf8ToCp1252(utf8), byte) << "byte " << b;
    EXPECT_TRUE(seen.insert(utf8).second) << "byte " << b << " shares its character";
  }
}

TEST(Cp1252, CanHoldTellsWhetherTextComesBackFromTheFileUnchanged) {
  const struct {
    const char* text;
    bool held;
  } cases[] = {
      {"", true},
      {"Bob ?", true},                       // a typed question mark is a character like any other
      {"Zo\xC3\xAB \xE2\x82\xAC", true},      // "Zoë €": Latin-1 and the typographic row
      {"\xC2\x81", true},                    // U+0081, one of the five bytes Windows-1252 leaves undefined
      {"\xC5\x81ukasz", false},              // "Łukasz"
      {"\xE6\x97\xA5", false},                // a CJK character
      {"\xF0\x9F\x8E\xB0", false},             // an emoji
      {"Ann\xE9", false},                     // Latin-1 bytes, not UTF-8
  };
  // Text counts as held only when it is valid UTF-8 and every character has a byte. "Ann\xE9" is
  // refused because it is not UTF-8 at all.
  for (const auto& c : cases) EXPECT_EQ(Cp1252CanHold(c.text), c.held) << c.text;
}

}  // namespace
}  // namespace zibor
