/*
 * Checks a string of at most 255 Windows-1251 characters that is stored as a length byte followed
 * by the characters. Writing appends to a byte vector, and reading walks the same bytes with a
 * position that moves only on success.
 */
#include "core/text/short_string.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace zarvex {
namespace {

TEST(ShortStringTest, KeepsAtMost255Characters) {
  // The limit counts converted characters. Cutting the UTF-8 text at 255 bytes would leave only
  // 127 whole letters.
  std::string utf8;
  for (int i = 0; i < 300; ++i)
    utf8 += "Ж";  // two UTF-8 bytes, one Windows-1251 byte (0xC6)
  const ShortString fromUtf8 = ShortString::FromUtf8(utf8);
  EXPECT_EQ(fromUtf8.Length(), 255u);
  EXPECT_EQ(fromUtf8.Cp1251(), std::string(255, '\xC6'));

  EXPECT_EQ(ShortString::FromCp1251(std::string(300, 'x')).Length(), 255u);
  EXPECT_EQ(ShortString::FromCp1251(std::string(255, 'x')).Length(), 255u);
}

TEST(ShortStringTest, ConvertsBetweenCodePages) {
  const ShortString s = ShortString::FromUtf8("Блок");
  EXPECT_EQ(s.Cp1251(), "\xC1\xEB\xEE\xEA");
  EXPECT_EQ(s.ToUtf8(), "Блок");
  EXPECT_EQ(s, ShortString::FromCp1251("\xC1\xEB\xEE\xEA"));
}

TEST(ShortStringTest, WritesLengthByteThenCharacters) {
  // The first byte stands for earlier content that AppendTo must keep.
  std::vector<std::uint8_t> out = {0x11};
  ShortString::FromUtf8("Блок").AppendTo(out);
  ShortString().AppendTo(out);
  ShortString::FromCp1251(std::string(255, 'z')).AppendTo(out);

  ASSERT_EQ(out.size(), 1u + 5u + 1u + 256u);
  const std::vector<std::uint8_t> head(out.begin(), out.begin() + 7);
  EXPECT_EQ(head, (std::vector<std::uint8_t>{0x11, 4, 0xC1, 0xEB, 0xEE, 0xEA, 0}));
  EXPECT_EQ(out[7], 255);

  // Starts behind the marker byte. Each read moves past the length byte and its characters: 1 + 1
  // + 4 = 6, then 7 after the empty string.
  std::size_t pos = 1;
  EXPECT_EQ(ShortString::ReadFrom(out, pos), ShortString::FromUtf8("Блок"));
  EXPECT_EQ(pos, 6u);
  EXPECT_EQ(ShortString::ReadFrom(out, pos), ShortString());
  EXPECT_EQ(pos, 7u);
  EXPECT_EQ(ShortString::ReadFrom(out, pos), ShortString::FromCp1251(std::string(255, 'z')));
  EXPECT_EQ(pos, out.size());
}

TEST(ShortStringTest, ReadStopsWhenDataEndEarly) {
  struct Case {
    const char* name;
    std::vector<std::uint8_t> data;
    std::size_t pos;
  };
  const std::vector<Case> cases = {
      {"no length byte", {}, 0},
      {"position at the end", {1, 'a'}, 2},
      {"characters cut short", {3, 'a', 'b'}, 0},
      {"length byte 255 with one character", {255, 'a'}, 0},
  };
  for (const Case& c : cases) {
    std::size_t pos = c.pos;
    EXPECT_FALSE(ShortString::ReadFrom(c.data, pos).has_value()) << c.name;
    // An unchanged position lets the caller see where the incomplete string began.
    EXPECT_EQ(pos, c.pos) << c.name;
  }
}

}  // namespace
}  // namespace zarvex
