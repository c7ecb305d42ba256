// The one UTF-8 reader and writer under the slot file's names and the names
// shown on the slot buttons.

#include "storage/utf8.h"

#include <gtest/gtest.h>

#include <string>

#include "players/name_case.h"
#include "storage/cp1252.h"

namespace zibor {
namespace {

TEST(Utf8, EveryLengthEncodesAndDecodesBackAtItsEdges) {
  const struct {
    char32_t c;
    std::string bytes;
  } cases[] = {
      {U'\0', std::string(1, '\0')}, {0x7F, "\x7F"},         {0x80, "\xC2\x80"},
      {0x7FF, "\xDF\xBF"},           {0x800, "\xE0\xA0\x80"}, {0xD7FF, "\xED\x9F\xBF"},
      {0xE000, "\xEE\x80\x80"},      {0xFFFF, "\xEF\xBF\xBF"}, {0x10000, "\xF0\x90\x80\x80"},
      {0x10FFFF, "\xF4\x8F\xBF\xBF"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<unsigned>(c.c));
    std::string out;
    AppendUtf8(out, c.c);
    EXPECT_EQ(out, c.bytes);
    const std::string text = c.bytes + "z";  // a sequence is read alone, not the byte after it
    char32_t read = U'?';
    EXPECT_EQ(DecodeUtf8(text, 0, read), c.bytes.size());
    EXPECT_EQ(read, c.c);
  }
}

TEST(Utf8, TheFileAndTheShownNameRefuseTheSameBytes) {
  // The file writes "?" for each byte that is not UTF-8, the slot button shows
  // that byte as it came; the characters around it are read alike.
  const struct {
    const char* what;
    std::string text, file, shown;
  } cases[] = {
      {"stray continuation byte", "a\x80z", "a?z", "A\x80Z"},
      {"cut sequence before ASCII", "\xC3(", "?(", "\xC3("},
      {"cut three bytes at the end", "\xE2\x82", "??", "\xE2\x82"},
      {"overlong slash", "\xC0\xAF", "??", "\xC0\xAF"},
      {"overlong three bytes", "\xE0\x80\xAF", "???", "\xE0\x80\xAF"},
      {"surrogate", "\xED\xA0\x80", "???", "\xED\xA0\x80"},
      {"past U+10FFFF", "\xF4\x90\x80\x80", "????", "\xF4\x90\x80\x80"},
      {"a lead no sequence begins with", "\xF5z", "?z", "\xF5Z"},
      {"e acute after a refused lead", "\xE0\xC3\xA9", "?\xE9", "\xE0\xC3\x89"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Utf8ToCp1252(c.text), c.file);
    EXPECT_EQ(UpperCaseName(c.text), c.shown);
  }
}

}  // namespace
}  // namespace zibor
